/*
 * Stands in for the plug-in's end of the pipe in tests. Each request is recorded first, then
 * answered by `reply` when it is set, by an empty string for the close marker, or else by the
 * plug-in's real request handler over a fake label. The fake label's unit query always reports 2.
 * paramsRequests reads the recorded parameters requests back out, and responseOfKind builds
 * serialised replies of a chosen kind.
 */
#include "fakeplugin.h"

FakePlugin::FakePlugin(double labelWidth, double labelHeight)
    : label(plugin::Real(labelWidth), plugin::Real(labelHeight)), handler(label, [](std::int16_t &units) {
          units = 2; // centimetres
          return 0;
      })
{ }

std::string FakePlugin::request(const std::string &message)
{
    // Recorded before anything can throw, so a message whose `reply` throws still counts.
    messages.push_back(message);
    if (reply)
        return reply(message);
    if (message == "#!child:close")
        return std::string();
    return handler.HandleMessage(message);
}

std::vector<tzpipe::RequestParams> FakePlugin::paramsRequests() const
{
    std::vector<tzpipe::RequestParams> requests;
    for (const std::string &message : messages) {
        tzpipe::Bottle bottle;
        // Messages that fail to parse, or that carry no parameters request, are skipped.
        if (bottle.ParseFromString(message) && bottle.request().has_params())
            requests.push_back(bottle.request().params());
    }
    return requests;
}

std::string responseOfKind(tzpipe::Bottle_Response::DataCase kind)
{
    tzpipe::Bottle bottle;
    tzpipe::Bottle_Response *response = bottle.mutable_response();
    if (kind == tzpipe::Bottle_Response::kInfo)
        response->mutable_info();
    else if (kind == tzpipe::Bottle_Response::kParams)
        response->mutable_params();
    else if (kind == tzpipe::Bottle_Response::kDone)
        response->mutable_done();
    // The response's data case is set by asking for its empty submessage. Any other kind leaves
    // the response with no data case. The partial serialisation skips the check for required
    // fields.
    return bottle.SerializePartialAsString();
}
