// The wire bytes of the pipe messages: what the other side of the pipe, built separately, relies on.
// A message that lacks a required field is written with SerializePartialAsString: the protobuf
// runtime that Debian ships stops the process when SerializeAsString meets such a message.
#include "messages.pb.h"

#include <QtTest>

#include <cstring>
#include <string>

// Registers std::string with Qt's meta-type system so that QTest data columns can hold raw wire
// bytes.
Q_DECLARE_METATYPE(std::string)

namespace {

// Turns a hex text into the raw bytes of an expected wire image.
std::string fromHex(const char *hex)
{
    return QByteArray::fromHex(hex).toStdString();
}

// Copies the eight bytes of the double exactly as the host stores them.
std::string doubleBytes(double value)
{
    std::string bytes(sizeof value, '\0');
    std::memcpy(bytes.data(), &value, sizeof value); // the wire's little-endian order is the host's here
    return bytes;
}

// Builds a Bottle whose request carries params with all three fields set.
tzpipe::Bottle requestParams(double top, double bottom, tzpipe::eAlignment alignment)
{
    tzpipe::Bottle bottle;
    auto *params = bottle.mutable_request()->mutable_params();
    params->set_diametertop(top);
    params->set_diameterbottom(bottom);
    params->set_alignment(alignment);
    return bottle;
}

} // namespace

class TestMessages : public QObject
{
    Q_OBJECT

private slots:
    void bottleBytes_data();
    void bottleBytes();
    void outOfRangeAlignmentIsKeptAsUnknownField_data();
    void outOfRangeAlignmentIsKeptAsUnknownField();
    void missingRequiredFieldStillTravels();
    void oneofMembers();
    void replyOneofIsFoundByName();
};

// Each row pairs what SerializeAsString produces with a hand-written wire image. An empty bottle
// writes no bytes at all. A false accept that was set explicitly is still written, so the accept
// and refuse rows differ only in their last byte.
void TestMessages::bottleBytes_data()
{
    QTest::addColumn<std::string>("serialized");
    QTest::addColumn<std::string>("expected");

    QTest::newRow("empty bottle") << tzpipe::Bottle().SerializeAsString() << std::string();

    tzpipe::Bottle info;
    info.mutable_request()->mutable_info();
    QTest::newRow("request info") << info.SerializeAsString() << fromHex("0a020a00");

    tzpipe::Bottle done;
    done.mutable_response()->mutable_done();
    QTest::newRow("response done") << done.SerializeAsString() << fromHex("12021a00");

    tzpipe::Bottle accept;
    accept.mutable_request()->mutable_done()->set_accept(true);
    QTest::newRow("request done, accept") << accept.SerializeAsString() << fromHex("0a041a020801");

    tzpipe::Bottle refuse;
    refuse.mutable_request()->mutable_done()->set_accept(false);
    QTest::newRow("request done, refuse (present and false)")
            << refuse.SerializeAsString() << fromHex("0a041a020800");

    // Expected length: 4 bytes from fromHex, 1 + 8 for the top diameter, 1 + 8 for the bottom
    // diameter and 2 for the alignment, which makes 24.
    QTest::newRow("request params, 24 bytes")
            << requestParams(100, 120, tzpipe::Middle).SerializeAsString()
            << fromHex("0a161214") + "\x09" + doubleBytes(100) + "\x11" + doubleBytes(120) + fromHex("1801");
}

void TestMessages::bottleBytes()
{
    QFETCH(std::string, serialized);
    QFETCH(std::string, expected);

    // Compared as hex so that a mismatch prints readable text.
    QCOMPARE(QByteArray::fromStdString(serialized).toHex(), QByteArray::fromStdString(expected).toHex());

    tzpipe::Bottle parsed;
    // The hand-written image must also parse and serialize back unchanged, so this runtime treats
    // it as the one canonical form.
    QVERIFY(parsed.ParseFromString(expected));
    QCOMPARE(parsed.SerializeAsString(), expected);
}

void TestMessages::outOfRangeAlignmentIsKeptAsUnknownField_data()
{
    QTest::addColumn<std::string>("alignmentVarint");

    QTest::newRow("3") << fromHex("03");
    // A negative value is written as a ten-byte varint, so the unknown field holds all ten bytes.
    QTest::newRow("-1, ten bytes") << fromHex("ffffffffffffffffff01");
}

void TestMessages::outOfRangeAlignmentIsKeptAsUnknownField()
{
    QFETCH(std::string, alignmentVarint);

    const std::string bytes
            = "\x09" + doubleBytes(100) + "\x11" + doubleBytes(120) + "\x18" + alignmentVarint;
    tzpipe::RequestParams params;

    // Parsing reports failure because the out-of-range value leaves alignment unset. The two
    // diameters read before it are still kept.
    QVERIFY(!params.ParseFromString(bytes));
    QVERIFY(params.has_diametertop());
    QVERIFY(params.has_diameterbottom());
    QVERIFY(!params.has_alignment());
    // With nothing stored, the accessor falls back to the default value, Top.
    QCOMPARE(params.alignment(), tzpipe::Top);
    // The value is not dropped: it survives as the single unknown field, number 3. Partial
    // serialization then writes the input back byte for byte.
    QCOMPARE(params.GetReflection()->GetUnknownFields(params).field_count(), 1);
    QCOMPARE(params.GetReflection()->GetUnknownFields(params).field(0).number(), 3);
    QCOMPARE(params.SerializePartialAsString(), bytes);
}

// A sender can still write a message that lacks a required field. ParseFromString on the receiving
// side returns false, but every field it did read is kept, and so is the oneof case.
void TestMessages::missingRequiredFieldStillTravels()
{
    tzpipe::Bottle sent = requestParams(100, 0, tzpipe::Bottom);
    sent.mutable_request()->mutable_params()->clear_diameterbottom();

    tzpipe::Bottle received;
    QVERIFY(!received.ParseFromString(sent.SerializePartialAsString()));

    QCOMPARE(received.letter_case(), tzpipe::Bottle::kRequest);
    const tzpipe::RequestParams &params = received.request().params();
    QVERIFY(params.has_diametertop());
    QVERIFY(!params.has_diameterbottom());
    QVERIFY(params.has_alignment());
    QCOMPARE(params.alignment(), tzpipe::Bottom);
}

void TestMessages::oneofMembers()
{
    tzpipe::Bottle reply;
    reply.mutable_response()->mutable_info()->set_labelwidth(10);
    // Reading a oneof member that is not set yields a default instance with zero, false and empty
    // fields.
    const tzpipe::ResponseParams &absent = reply.response().params();
    QVERIFY(!absent.flat());
    QVERIFY(!absent.overlaps());
    QCOMPARE(absent.circumference(), 0.0);
    QVERIFY(absent.error().empty());

    tzpipe::Bottle_Request request;
    request.mutable_info();
    request.mutable_params();
    // Setting a second member of the oneof clears the first, so info is no longer present.
    QCOMPARE(int(request.data_case()), 2);
    QVERIFY(!request.has_info());

    // Two members of one oneof on the wire: the last one read wins.
    tzpipe::Bottle both;
    // Parsing succeeds even though the two images each set a different member of the Bottle's
    // oneof.
    QVERIFY(both.ParseFromString(fromHex("0a020a00") + fromHex("12021a00")));
    QCOMPARE(both.letter_case(), tzpipe::Bottle::kResponse);
}

void TestMessages::replyOneofIsFoundByName()
{
    // Guards the oneof's name, its member count and its member order, which other code relies on
    // when it looks the oneof up by name.
    const google::protobuf::OneofDescriptor *data
            = tzpipe::Bottle_Response::descriptor()->FindOneofByName("data");
    QVERIFY(data);
    QCOMPARE(data->field_count(), 3);
    QCOMPARE(data->field(0)->message_type()->full_name(), std::string("tzpipe.ResponseInfo"));
    QCOMPARE(data->field(1)->message_type()->full_name(), std::string("tzpipe.ResponseParams"));
    QCOMPARE(data->field(2)->message_type()->full_name(), std::string("tzpipe.ResponseDone"));
}

// Generates a main that runs the tests without creating a Qt application object.
QTEST_APPLESS_MAIN(TestMessages)
#include "tst_messages.moc"
