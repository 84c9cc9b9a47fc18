// Request handling against a fake label run: each reply kind, the refusals, the errors and the ruler
// units, built once per host real type.
#include "messages.pb.h"
#include "plugin/requesthandler.h"
#include "tests/support/fakelabelcontext.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

using plugin::RequestHandler;

// Lets request bytes be a QTest data column.
Q_DECLARE_METATYPE(std::string)

namespace {

// Expected texts are compared exactly with what the handler reports or throws, so any change in
// their wording breaks these tests.
const char kInvalidRequest[] = "Invalid request, one or more required parameters are missed";
const char kRadiiError[] = "The difference between two cone radiuses is bigger than the label height. You "
                           "can't make such label.";
const char kIntersectError[] = "The resulting label intersects itself, it cannot be printed.";
// Every done request must get exactly these four bytes back, compared byte for byte.
const char kResponseDone[] = "\x12\x02\x1a\x00";

// Alignment -1 marks it absent; any other value outside 0-2 goes on the wire as the raw varint, the
// way a peer with another schema could send it.
std::string paramsBytes(double top, double bottom, int alignment)
{
    tzpipe::Bottle bottle;
    tzpipe::RequestParams *params = bottle.mutable_request()->mutable_params();
    params->set_diametertop(top);
    params->set_diameterbottom(bottom);
    // eAlignment_IsValid accepts only the enum's defined values, so 7 or -5 cannot go through the
    // typed setter and are written as an unknown field instead.
    if (tzpipe::eAlignment_IsValid(alignment))
        params->set_alignment(tzpipe::eAlignment(alignment));
    else if (alignment != -1)
        params->mutable_unknown_fields()->AddVarint(3, std::uint64_t(std::int64_t(alignment)));
    // The partial form writes the message even when required fields are unset, which the rows that
    // omit fields need.
    return bottle.SerializePartialAsString();
}

// A negative accept leaves the field unset. Any other nonzero value means true.
std::string doneRequest(int accept)
{
    tzpipe::Bottle bottle;
    tzpipe::RequestDone *done = bottle.mutable_request()->mutable_done();
    if (accept >= 0)
        done->set_accept(accept != 0);
    return bottle.SerializePartialAsString();
}

tzpipe::Bottle_Response reply(const std::string &bytes)
{
    tzpipe::Bottle bottle;
    // A reply that fails to parse is not reported here. The checks on its contents catch it.
    bottle.ParseFromString(bytes);
    return bottle.response();
}

// Returns the what() text of a runtime_error, or an empty string if the call returns normally.
// Other exception types pass through to the caller.
QString thrownBy(const std::function<void()> &call)
{
    try {
        call();
    } catch (const std::runtime_error &e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

} // namespace

class TestRequestHandler : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void infoRequest_data();
    void infoRequest();
    void paramsRequest_data();
    void paramsRequest();
    void invalidParams_data();
    void invalidParams();
    void refusedConeLeavesTheRunGoing();
    void acceptedIsOneWay_data();
    void acceptedIsOneWay();
    void requestsThatCannotBeDispatched_data();
    void requestsThatCannotBeDispatched();
    void packResponseRefusesOtherTypes();
    void otherFailuresOfTheContextPassThrough();

private:
    std::unique_ptr<FakeLabelContext> m_context;
    // Read by the query lambda on each call, so a test sets it after init and before
    // HandleMessage.
    std::int32_t m_queryError = 0;
    std::int16_t m_unitCode = 0;
    // Declared after m_context, so it is destroyed before the context it was given.
    std::unique_ptr<RequestHandler> m_handler;
};

void TestRequestHandler::init()
{
    // QtTest runs init before every test function and row, so each starts from a fresh 100 by 50
    // fake label and a fresh handler.
    m_context = std::make_unique<FakeLabelContext>(100, 50);
    m_queryError = 0;
    m_unitCode = 0;
    m_handler = std::make_unique<RequestHandler>(*m_context, [this](std::int16_t &units) {
        units = m_unitCode;
        return m_queryError;
    });
}

void TestRequestHandler::infoRequest_data()
{
    QTest::addColumn<int>("queryError");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("pointsPerUnit");

    QTest::newRow("inches") << 0 << 1 << "in" << 72.0;
    QTest::newRow("centimetres") << 0 << 2 << "cm" << 28.3465;
    QTest::newRow("millimetres") << 0 << 5 << "mm" << 2.83465;
    QTest::newRow("Q") << 0 << 7 << "qs" << 0.7086625;
    QTest::newRow("feet") << 0 << 8 << "ft" << 864.0;
    QTest::newRow("code above the table") << 0 << 12 << "ft" << 864.0;
    QTest::newRow("code 0 means points") << 0 << 0 << "pt" << 1.0;
    QTest::newRow("failed query means points") << 1 << 1 << "pt" << 1.0;
    QTest::newRow("negative code") << 0 << -2 << "??" << 1.0;
}

void TestRequestHandler::infoRequest()
{
    QFETCH(int, queryError);
    QFETCH(int, code);
    QFETCH(QString, name);
    QFETCH(double, pointsPerUnit);

    m_queryError = queryError;
    m_unitCode = std::int16_t(code);
    const std::string request = QByteArray::fromHex("0a020a00").toStdString();
    const tzpipe::Bottle_Response response = reply(m_handler->HandleMessage(request));

    QCOMPARE(response.data_case(), tzpipe::Bottle_Response::kInfo);
    QVERIFY(response.info().IsInitialized());
    QCOMPARE(response.info().labelwidth(), 100.0);
    QCOMPARE(response.info().labelheight(), 50.0);
    QCOMPARE(QString::fromStdString(response.info().unitname()), name);
    // QCOMPARE on doubles is fuzzy, so rounding differences in the handler's division still pass.
    QCOMPARE(response.info().unitmultiplier(), 1 / pointsPerUnit);
}

void TestRequestHandler::paramsRequest_data()
{
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("flat");
    QTest::addColumn<bool>("overlaps");
    QTest::addColumn<double>("circumference");
    QTest::addColumn<QString>("error");

    const double pi = plugin::kPi;
    // With the label 100 wide, a diameter of 50 gives a circumference of about 157, which covers
    // the label. A diameter of 20 gives about 62.8, so the label overlaps itself.
    QTest::newRow("cylinder") << 50.0 << 50.0 << 0 << true << false << pi * 50 << "";
    QTest::newRow("cylinder too thin") << 20.0 << 20.0 << 0 << true << true << pi * 20 << "";
    QTest::newRow("cone, bottom") << 100.0 << 60.0 << 2 << false << false << pi * 60 << "";
    // Radii 150 and 50 differ by 100, more than the label height of 50.
    QTest::newRow("cone refused: radii too far apart")
            << 300.0 << 100.0 << 1 << true << false << 0.0 << kRadiiError;
    // Radii 5.25 and 0.25 differ by 5, which passes the height check, so the refusal comes from
    // the intersection check.
    QTest::newRow("cone refused: beyond a full turn")
            << 10.5 << 0.5 << 2 << true << false << 0.0 << kIntersectError;
}

void TestRequestHandler::paramsRequest()
{
    QFETCH(double, top);
    QFETCH(double, bottom);
    QFETCH(int, alignment);
    QFETCH(bool, flat);
    QFETCH(bool, overlaps);
    QFETCH(double, circumference);
    QFETCH(QString, error);

    const tzpipe::Bottle_Response response
            = reply(m_handler->HandleMessage(paramsBytes(top, bottom, alignment)));

    QCOMPARE(response.data_case(), tzpipe::Bottle_Response::kParams);
    const tzpipe::ResponseParams &params = response.params();
    QVERIFY(params.IsInitialized());
    QCOMPARE(params.flat(), flat);
    QCOMPARE(params.overlaps(), overlaps);
    // Tolerance absorbs the gap between this pi product and the handler's own arithmetic.
    QVERIFY2(std::abs(params.circumference() - circumference) < 1e-4,
             QByteArray::number(params.circumference()));
    QCOMPARE(QString::fromStdString(params.error()), error);
    // The fake counts cones applied and non-finite vertices it receives. A refused cone must apply
    // nothing.
    QCOMPARE(m_context->conesApplied, error.isEmpty() ? 1 : 0);
    QCOMPARE(m_context->nonFiniteVertices, 0);
}

void TestRequestHandler::invalidParams_data()
{
    QTest::addColumn<std::string>("request");
    QTest::addColumn<bool>("invalid");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    tzpipe::Bottle noBottom;
    noBottom.mutable_request()->mutable_params()->set_diametertop(100);
    noBottom.mutable_request()->mutable_params()->set_alignment(tzpipe::Top);

    QTest::newRow("no alignment") << paramsBytes(100, 60, -1) << true;
    QTest::newRow("alignment 7") << paramsBytes(100, 60, 7) << true;
    QTest::newRow("alignment -5") << paramsBytes(100, 60, -5) << true;
    QTest::newRow("no bottom diameter") << noBottom.SerializePartialAsString() << true;
    QTest::newRow("negative top") << paramsBytes(-100, 60, 0) << true;
    QTest::newRow("negative bottom") << paramsBytes(100, -0.5, 2) << true;
    QTest::newRow("NaN top") << paramsBytes(nan, 60, 0) << true;
    QTest::newRow("NaN top and bottom") << paramsBytes(nan, nan, 1) << true;
    QTest::newRow("infinite bottom") << paramsBytes(100, infinity, 0) << true;
    QTest::newRow("both infinite") << paramsBytes(-infinity, -infinity, 2) << true;
    // Beyond the range of a 32-bit host real, but an ordinary double.
    QTest::newRow("1e300") << paramsBytes(1e300, 1e300, 0) << (hostsdk::kHostMajor == 16);
}

void TestRequestHandler::invalidParams()
{
    QFETCH(std::string, request);
    QFETCH(bool, invalid);

    bool applyCalled = false;
    // Records whether the handler reached the context's apply step. Invalid requests must stop
    // before it.
    m_context->beforeApply = [&] { applyCalled = true; };
    const tzpipe::Bottle_Response response = reply(m_handler->HandleMessage(request));

    QCOMPARE(response.data_case(), tzpipe::Bottle_Response::kParams);
    const tzpipe::ResponseParams &params = response.params();
    QCOMPARE(applyCalled, !invalid);
    QCOMPARE(m_context->nonFiniteVertices, 0);
    // The 1e300 row is valid on other host versions and is only checked for reaching apply.
    if (!invalid)
        return;
    QCOMPARE(params.error(), std::string(kInvalidRequest));
    // An invalid request's reply carries only the error. The other fields stay unset rather than
    // zero.
    QVERIFY(!params.has_flat());
    QVERIFY(!params.has_overlaps());
    QVERIFY(!params.has_circumference());
}

void TestRequestHandler::refusedConeLeavesTheRunGoing()
{
    // Radii 60 and 5 differ by 55, more than the height of 50. The refusal must leave the handler
    // able to apply the next cone.
    const tzpipe::ResponseParams refused = reply(m_handler->HandleMessage(paramsBytes(120, 10, 0))).params();
    QCOMPARE(refused.error(), std::string(kRadiiError));

    const tzpipe::ResponseParams applied = reply(m_handler->HandleMessage(paramsBytes(100, 60, 0))).params();
    QVERIFY(applied.IsInitialized());
    QCOMPARE(applied.error(), std::string());
    QVERIFY(!applied.flat());
    QCOMPARE(m_context->conesApplied, 1);
}

void TestRequestHandler::acceptedIsOneWay_data()
{
    // Each done request: 1 accept, 0 refuse, -1 without the field.
    QTest::addColumn<QList<int>>("requests");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("accept") << QList<int> { 1 } << true;
    QTest::newRow("refuse") << QList<int> { 0 } << false;
    QTest::newRow("no accept field") << QList<int> { -1 } << false;
    QTest::newRow("refuse twice") << QList<int> { 0, 0 } << false;
    // Once accepted, a later refusal does not clear it.
    QTest::newRow("accept, then refuse") << QList<int> { 1, 0 } << true;
}

void TestRequestHandler::acceptedIsOneWay()
{
    QFETCH(QList<int>, requests);
    QFETCH(bool, accepted);

    for (int accept : requests)
        QCOMPARE(m_handler->HandleMessage(doneRequest(accept)), std::string(kResponseDone, 4));
    QCOMPARE(m_context->accepted, accepted);
}

void TestRequestHandler::requestsThatCannotBeDispatched_data()
{
    QTest::addColumn<std::string>("bytes");
    QTest::addColumn<QString>("error");

    // A reply bottle, empty input and unparseable bytes all give the same error. Only a request
    // with no data case gives the other one.
    QTest::newRow("a reply") << std::string(kResponseDone, 4) << "Received Bottle has no request.";
    QTest::newRow("nothing") << std::string() << "Received Bottle has no request.";
    QTest::newRow("not a message") << std::string("\xff\xff\xff\x07", 4) << "Received Bottle has no request.";
    QTest::newRow("request without data")
            << std::string("\x0a\x00", 2) << "Unknown message received from 'Paginor' app.";
}

void TestRequestHandler::requestsThatCannotBeDispatched()
{
    QFETCH(std::string, bytes);
    QFETCH(QString, error);

    QCOMPARE(thrownBy([&] { m_handler->HandleMessage(bytes); }), error);
}

void TestRequestHandler::packResponseRefusesOtherTypes()
{
    // Any message that is not a response type is refused, and the error names its full type.
    QCOMPARE(thrownBy([] { RequestHandler::PackResponse(tzpipe::RequestInfo()); }),
             QString("Bottle does not support provided response type: tzpipe.RequestInfo"));
}

void TestRequestHandler::otherFailuresOfTheContextPassThrough()
{
    // An exception other than the refusals tested above reaches the caller unchanged.
    m_context->beforeApply = [] { throw std::logic_error("host failure"); };
    QVERIFY_EXCEPTION_THROWN(m_handler->HandleMessage(paramsBytes(100, 60, 0)), std::logic_error);
}

QTEST_APPLESS_MAIN(TestRequestHandler)
#include "tst_requesthandler.moc"
