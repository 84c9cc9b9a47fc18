#include "plugin/tests/requestprobe.h"

#include "messages.pb.h"
#include "plugin/exception.h"
#include "plugin/requesthandler.h"
#include "tests/support/fakelabelcontext.h"

#include <iterator>
#include <stdexcept>

namespace {

bool IsHandlingError(const std::string &text)
{
    return text == "Received Bottle has no request."
           || text == "Unknown message received from 'Paginor' app.";
}

// Label sizes the plug-in meets: ordinary, a line of no width or no height, nothing visible at all,
// and a sliver.
const plugin::Real kLabelSizes[][2] = { { 300, 50 }, { 0, 50 }, { 300, 0 }, { 0, 0 }, { 1e-3f, 50 } };

} // namespace

std::string ProbeRequest(const std::string &bytes)
{
    // The message's length also picks the label's size, independently of the ruler unit below.
    const plugin::Real *size = kLabelSizes[(bytes.size() / 3) % std::size(kLabelSizes)];
    FakeLabelContext context(size[0], size[1]);
    // The message's length picks the ruler unit, so codes below, inside and above the table and a
    // failing query all occur.
    plugin::RequestHandler handler(context, [&bytes](std::int16_t &units) {
        units = std::int16_t(int(bytes.size() % 16) - 3);
        return hostsdk::ErrorCode(bytes.size() % 7 == 0 ? -1 : 0);
    });

    std::string reply;
    try {
        reply = handler.HandleMessage(bytes);
    } catch (const std::runtime_error &e) {
        return IsHandlingError(e.what()) ? std::string()
                                         : std::string("unexpected runtime error: ") + e.what();
    } catch (const plugin::Exception &e) {
        return std::string("plug-in exception escaped: ") + e.Message();
    }

    tzpipe::Bottle bottle;
    bottle.ParseFromString(reply);
    if (bottle.letter_case() != tzpipe::Bottle::kResponse
        || bottle.response().data_case() == tzpipe::Bottle_Response::DATA_NOT_SET)
        return "the reply carries no response";
    if (context.nonFiniteVertices != 0)
        return "the mesh got " + std::to_string(context.nonFiniteVertices) + " vertices that are not finite";
    return std::string();
}
