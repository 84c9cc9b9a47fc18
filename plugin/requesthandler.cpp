#include "plugin/requesthandler.h"

#include "messages.pb.h"
#include "plugin/exception.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace plugin {

namespace {

struct RulerUnit
{
    const char *name;
    double pointsPerUnit;
};

// Indexed by the host's ruler-unit code; codes above the table show as its last entry.
const RulerUnit kRulerUnits[] = {
    { "??", 1 },       { "in", 72 }, { "cm", 28.3465 },   { "pt", 1 },   { "pc", 12 },
    { "mm", 2.83465 }, { "px", 1 },  { "qs", 0.7086625 }, { "ft", 864 },
};
const int kLastRulerUnit = int(std::size(kRulerUnits)) - 1;
const int kPointsCode = 3;

const char kInvalidRequest[] = "Invalid request, one or more required parameters are missed";

// A diameter must survive being taken over into the host's real type as a finite number (NaN or an
// infinity passes every comparison of the cone verdict and would end as NaN vertices in the
// document), and no cone has a negative one.
bool IsUsableDiameter(double diameter)
{
    return std::isfinite(diameter) && diameter >= 0 && diameter <= std::numeric_limits<Real>::max();
}

} // namespace

RequestHandler::RequestHandler(ILabelContext &context, RulerUnitsQuery rulerUnits)
    : m_context(context), m_rulerUnits(std::move(rulerUnits))
{ }

std::string RequestHandler::HandleMessage(const std::string &bytes)
{
    // What the oneof cases say decides, not whether the parse succeeded: a request that lacks a
    // required field still reaches its handler, which checks for itself.
    tzpipe::Bottle bottle;
    bottle.ParseFromString(bytes);
    if (bottle.letter_case() != tzpipe::Bottle::kRequest)
        throw std::runtime_error("Received Bottle has no request.");

    const tzpipe::Bottle_Request &request = bottle.request();
    switch (request.data_case()) {
    case tzpipe::Bottle_Request::kInfo:
        return HandleInfoRequest();
    case tzpipe::Bottle_Request::kParams:
        return HandleParamsRequest(request.params());
    case tzpipe::Bottle_Request::kDone:
        if (request.done().has_accept() && request.done().accept())
            m_context.MarkAccepted();
        return PackResponse(tzpipe::ResponseDone());
    case tzpipe::Bottle_Request::DATA_NOT_SET:
        break;
    }
    throw std::runtime_error("Unknown message received from 'Paginor' app.");
}

std::string RequestHandler::HandleInfoRequest()
{
    const int code = RulerUnitCode();
    const RulerUnit &unit = kRulerUnits[code < 0 ? 0 : std::min(code, kLastRulerUnit)];

    tzpipe::ResponseInfo info;
    info.set_labelwidth(m_context.LabelWidth());
    info.set_labelheight(m_context.LabelHeight());
    info.set_unitname(unit.name);
    info.set_unitmultiplier(1 / unit.pointsPerUnit);
    return PackResponse(info);
}

std::string RequestHandler::HandleParamsRequest(const tzpipe::RequestParams &request)
{
    // An alignment outside the enumeration is absent here: parsing set it aside as an unknown field.
    if (!request.has_diametertop() || !request.has_diameterbottom() || !request.has_alignment()
        || !IsUsableDiameter(request.diametertop()) || !IsUsableDiameter(request.diameterbottom())) {
        tzpipe::ResponseParams invalid;
        invalid.set_error(kInvalidRequest);
        return PackResponse(invalid);
    }

    const ConeParameters cone { Real(request.diametertop()), Real(request.diameterbottom()),
                                request.alignment() };
    ConeVerdict verdict;
    std::string error;
    try {
        m_context.ApplyCone(cone, verdict);
    } catch (const Exception &refused) {
        // The mesh keeps the shape of the last cone that made a label.
        verdict = { true, false, 0 };
        error = refused.Message();
    }

    tzpipe::ResponseParams response;
    response.set_flat(verdict.flat);
    response.set_overlaps(verdict.overlaps);
    response.set_circumference(verdict.circumference);
    response.set_error(error);
    return PackResponse(response);
}

std::string RequestHandler::PackResponse(const google::protobuf::Message &response)
{
    tzpipe::Bottle bottle;
    tzpipe::Bottle_Response *reply = bottle.mutable_response();
    const std::string &type = response.GetDescriptor()->full_name();

    // The reply's place is the member of the oneof "data" whose type is the response's type.
    const google::protobuf::OneofDescriptor *data
            = tzpipe::Bottle_Response::descriptor()->FindOneofByName("data");
    for (int i = 0; i < data->field_count(); ++i) {
        const google::protobuf::FieldDescriptor *field = data->field(i);
        if (field->message_type()->full_name() != type)
            continue;
        google::protobuf::Message *copy = response.New();
        copy->CopyFrom(response);
        reply->GetReflection()->SetAllocatedMessage(reply, copy, field);
        return bottle.SerializePartialAsString();
    }
    throw std::runtime_error("Bottle does not support provided response type: " + type);
}

int RequestHandler::RulerUnitCode() const
{
    std::int16_t units = 0;
    if (m_rulerUnits(units) != 0 || units == 0)
        return kPointsCode;
    return units;
}

} // namespace plugin
