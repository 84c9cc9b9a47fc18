#pragma once

#include "host/sdk/messages.h"
#include "host/sim/hosthandles.h"
#include "host/sim/simdocument.h"
#include "host/sim/simmenus.h"
#include "platform/alert.h"

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace hostsim {

// The simulated host: one document, its menus and undo, the suites it serves for its host
// generation, and the one plug-in build it loads. One SimHost at a time per process; everything runs
// on the main thread (the thread that makes it becomes the platform's main thread).
class SimHost
{
public:
    struct Command
    {
        std::string name;
        bool silent;
        bool changed;
    };

    // A host of a major version that is not known (see isKnownMajor) cannot be made.
    explicit SimHost(int major = 25);
    ~SimHost();
    SimHost(const SimHost &) = delete;
    SimHost &operator=(const SimHost &) = delete;
    // The SimHost alive now; the suites reach it through here.
    static SimHost &active();
    // Whether a host of that major version can be made (16-25), and what is said when it cannot.
    static bool isKnownMajor(int major);
    static constexpr const char *kUnknownMajor = "The host's major version must be between 16 and 25";

    int major() const { return mMajor; }
    SimDocument &document() { return mDocument; }
    // Opens the document in this host (its hostMajor becomes the host's).
    void setDocument(SimDocument document);
    SimMenus &menus() { return mMenus; }
    HostHandles &handles() { return mHandles; }
    const hostsdk::BasicSuite &basicSuite() const;

    // Loads the plug-in build; one build per process.
    void loadPlugin(const std::string &path);
    hostsdk::ErrorCode startUp();
    hostsdk::ErrorCode shutDown();
    // The host drops an idle plug-in's code and loads it again later, keeping the plug-in's globals:
    // unloadPlugin sends the unload message and unloads the code, reloadPlugin loads it again (at
    // whatever place) and sends the reload message; reload does both. The plug-in's answer.
    hostsdk::ErrorCode unloadPlugin();
    hostsdk::ErrorCode reloadPlugin();
    hostsdk::ErrorCode reload();
    // Whether the plug-in build's code is in memory (the system may keep code it cannot unload).
    static bool pluginCodeMapped();
    bool isStarted() const { return mStarted; }

    // Asks the plug-in to update every item that wants it.
    void updateMenus();
    // Updates the menus and runs the item as one command; throws std::runtime_error for an unknown
    // or disabled item. The plug-in's answer.
    hostsdk::ErrorCode chooseMenuItem(const std::string &text);

    // Undo: a command starts with a snapshot of the document; undoChanges restores it exactly. Between
    // commands it takes back what changed since the last one ended (or the document was opened).
    void beginCommand(const std::string &name);
    void endCommand();
    void undoChanges();
    void setSilent(bool silent);
    const std::vector<Command> &history() const { return mHistory; }
    const std::vector<bool> &silentCalls() const { return mSilentCalls; }
    void countRedraw() { ++mRedraws; }
    int redraws() const { return mRedraws; }

    // Alerts the plug-in showed; the answerer (if any) sees each before it is recorded.
    const std::vector<platform::Alert> &alerts() const { return mAlerts; }
    void setAlertAnswerer(std::function<void(const platform::Alert &)> answerer);

    // Makes the named suite operation ("Art.GetArtType") answer code after skip successful calls.
    void failOperation(const std::string &operation, hostsdk::ErrorCode code, int skip = 0);
    void clearFailures() { mFailures.clear(); }
    // The injected failure for this call, or 0; also writes the call to the call log.
    hostsdk::ErrorCode enter(const char *operation);
    // Receives "seconds operation" for every suite call the plug-in makes, and "seconds main-thread
    // task" whenever a task another thread queued (a worker's hop, one per request of a label run)
    // starts on the main thread.
    void setCallLog(std::function<void(const std::string &)> log);

private:
    static void loadCode(const std::string &path);
    hostsdk::ErrorCode send(const char *caller, const char *selector, void *message);
    void log(const char *what);
    void present(const platform::Alert &alert);

    int mMajor;
    SimDocument mDocument;
    SimDocument mSnapshot;
    SimMenus mMenus;
    HostHandles mHandles;
    hostsdk::MessageData mMessage {};
    bool mStarted = false;
    std::string mCommand;
    bool mSilent = false;
    std::vector<Command> mHistory;
    std::vector<bool> mSilentCalls;
    int mRedraws = 0;
    std::vector<platform::Alert> mAlerts;
    std::function<void(const platform::Alert &)> mAnswerer;
    struct Failure
    {
        hostsdk::ErrorCode code;
        int skip;
    };
    std::map<std::string, Failure> mFailures;
    std::function<void(const std::string &)> mCallLog;
    std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();
};

} // namespace hostsim
