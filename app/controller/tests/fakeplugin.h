#pragma once

#include "pipe/iserverconnection.h"

#include "messages.pb.h"
#include "plugin/requesthandler.h"
#include "tests/support/fakelabelcontext.h"

#include <functional>
#include <string>
#include <vector>

// The plug-in's end of a label run without a pipe: every request is answered by the plug-in's real
// request handling over a fake label, unless `reply` is set; every request is kept.
class FakePlugin : public tzpipe::IServerConnection
{
public:
    FakePlugin(double labelWidth, double labelHeight);

    std::string request(const std::string &message) override;

    // The parameters requests received, in order.
    std::vector<tzpipe::RequestParams> paramsRequests() const;

    std::vector<std::string> messages;
    // When set, answers in place of the plug-in (it may throw, as a broken pipe does).
    std::function<std::string(const std::string &message)> reply;
    FakeLabelContext label;

private:
    plugin::RequestHandler handler;
};

// A reply Bottle carrying the given response case, serialised.
std::string responseOfKind(tzpipe::Bottle_Response::DataCase kind);
