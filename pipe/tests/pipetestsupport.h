#pragma once

#include "pipe/iservercallback.h"

#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A fresh pipe name for each test run, so tests running at the same time never share a socket.
std::string uniquePipeName();

// A callback that records every message and answers with reply(message).
class RecordingCallback : public tzpipe::IServerCallback
{
public:
    explicit RecordingCallback(std::function<std::string(const std::string &)> reply);
    std::string OnMessage(const std::string &message) override;
    std::vector<std::string> messages();

private:
    std::function<std::string(const std::string &)> reply_;
    std::mutex mutex_;
    std::vector<std::string> messages_;
};

// Runs body on its own thread; outcome() is "client_exited" when the body ended with that exception,
// the text of any other exception, "returned" when it returned, or "timed out" when it did not end
// within 10 seconds.
class BoundedRun
{
public:
    explicit BoundedRun(std::function<void()> body);
    ~BoundedRun();
    std::string outcome();
    std::thread::native_handle_type thread() { return thread_.native_handle(); }

private:
    std::future<std::string> outcome_;
    std::thread thread_;
};

// Serves the pipe of the given name on a thread of this process, watching this process's own id.
std::unique_ptr<BoundedRun> serveInThread(const std::string &name, tzpipe::IServerCallback *callback);

// Sends this process's standard output to a file while it lives.
class CapturedOutput
{
public:
    explicit CapturedOutput(const std::string &path);
    ~CapturedOutput();

private:
    int saved_;
};
