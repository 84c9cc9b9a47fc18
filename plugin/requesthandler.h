#pragma once

#include "host/sdk/types.h"
#include "plugin/ilabelcontext.h"

#include <cstdint>
#include <functional>
#include <string>

namespace google::protobuf {
class Message;
}

namespace tzpipe {
class RequestParams;
}

namespace plugin {

// Answers the application's requests of one label run: parses the request bytes, asks the label
// context for what the request needs and returns the serialised reply. Holds no state of its own.
// Runs on the host's main thread, one request at a time.
class RequestHandler
{
public:
    // The host's query of the current document's ruler units: returns the host's error code (0 when
    // it succeeded) and sets units to the host's unit code.
    using RulerUnitsQuery = std::function<hostsdk::ErrorCode(std::int16_t &units)>;

    RequestHandler(ILabelContext &context, RulerUnitsQuery rulerUnits);

    // The reply to one request. Throws std::runtime_error for bytes that carry no request it knows;
    // any other exception of the handlers passes through.
    std::string HandleMessage(const std::string &bytes);

    std::string HandleInfoRequest();
    std::string HandleParamsRequest(const tzpipe::RequestParams &request);

    // A Bottle carrying the response (ResponseInfo, ResponseParams or ResponseDone) in its reply,
    // serialised without insisting on required fields.
    static std::string PackResponse(const google::protobuf::Message &response);

    // The document's ruler-unit code; points when the query fails or reports no unit.
    int RulerUnitCode() const;

private:
    ILabelContext &m_context;
    RulerUnitsQuery m_rulerUnits;
};

} // namespace plugin
