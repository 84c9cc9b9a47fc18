// Random and mutated bytes into request handling: every message is answered or refused with the
// handling's own error, and no cone puts a vertex that is not a finite number into the mesh.
// VELUMO_FUZZ_SEED and VELUMO_FUZZ_ITERATIONS repeat or lengthen a run.
#include "messages.pb.h"
#include "plugin/tests/requestprobe.h"

#include <QtTest>

#include <google/protobuf/stubs/logging.h>

#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

// Written over eight bytes of a message. They include negative zero, a subnormal, values beyond
// float range, the largest double, both infinities and NaN, so a mutated diameter can land on any
// of them.
const double kAwkwardDoubles[] = { 0.0,
                                   -0.0,
                                   0.01,
                                   -100,
                                   1e-310,
                                   3.5e38,
                                   1e300,
                                   std::numeric_limits<double>::max(),
                                   std::numeric_limits<double>::infinity(),
                                   -std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::quiet_NaN() };

// Builds 23 valid starting messages: an info request, an accepted done request, and a params
// request for each of the 7 diameter pairs with each of the 3 alignments.
std::vector<std::string> seedRequests()
{
    std::vector<std::string> seeds;
    tzpipe::Bottle bottle;
    bottle.mutable_request()->mutable_info();
    seeds.push_back(bottle.SerializeAsString());
    bottle.mutable_request()->mutable_done()->set_accept(true);
    seeds.push_back(bottle.SerializeAsString());
    const double diameters[][2] = { { 100, 100 }, { 100, 60 },  { 60, 100 }, { 100, 100.015 },
                                    { 10, 8 },    { 0.015, 0 }, { 100, 0 } };
    for (const auto &pair : diameters) {
        for (int alignment = 0; alignment < 3; ++alignment) {
            tzpipe::RequestParams *params = bottle.mutable_request()->mutable_params();
            params->set_diametertop(pair[0]);
            params->set_diameterbottom(pair[1]);
            params->set_alignment(tzpipe::eAlignment(alignment));
            seeds.push_back(bottle.SerializeAsString());
        }
    }
    return seeds;
}

class Mutator
{
public:
    // Every choice comes from m_random, so one seed replays the same message sequence on the same
    // standard library.
    explicit Mutator(unsigned seed) : m_random(seed) { }

    std::string next(const std::vector<std::string> &seeds)
    {
        // One message in four is 0 to 47 random bytes. The rest copy a seed and apply 1 to 4
        // mutations to it.
        if (pick(4) == 0)
            return randomBytes(pick(48));
        std::string bytes = seeds[pick(int(seeds.size()))];
        for (int count = 1 + pick(4); count > 0; --count)
            mutate(bytes, seeds);
        return bytes;
    }

private:
    int pick(int below)
    {
        // A bound of zero or less returns 0 without drawing, so an empty range never builds a
        // distribution whose maximum is below its minimum.
        return below <= 0 ? 0 : std::uniform_int_distribution<int>(0, below - 1)(m_random);
    }

    std::string randomBytes(int length)
    {
        std::string bytes;
        for (int i = 0; i < length; ++i)
            bytes += char(pick(256));
        return bytes;
    }

    void mutate(std::string &bytes, const std::vector<std::string> &seeds)
    {
        // at runs from 0 to size inclusive, so inserts and truncation can act at the very end. The
        // flip and overwrite cases check bounds themselves, and erase at the end removes nothing.
        const int at = pick(int(bytes.size()) + 1);
        // 0 flips one bit, 1 inserts a random byte, 2 erases up to 4 bytes, 3 truncates, 4 appends
        // another seed, and the rest overwrite eight bytes with an awkward double.
        switch (pick(6)) {
        case 0:
            if (at < int(bytes.size()))
                bytes[at] = char(bytes[at] ^ (1 << pick(8)));
            break;
        case 1:
            bytes.insert(bytes.begin() + at, char(pick(256)));
            break;
        case 2:
            bytes.erase(at, 1 + pick(4));
            break;
        case 3:
            bytes.resize(at);
            break;
        case 4:
            bytes += seeds[pick(int(seeds.size()))];
            break;
        default:
            // Only when all eight bytes fit after at. memcpy copies the host's byte order, which
            // on a little-endian host matches protobuf's encoding of a double.
            if (at + 8 <= int(bytes.size())) {
                const double value = kAwkwardDoubles[pick(int(std::size(kAwkwardDoubles)))];
                std::memcpy(&bytes[at], &value, sizeof value);
            }
            break;
        }
    }

    std::mt19937 m_random;
};

} // namespace

class TestRequestFuzz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomAndMutatedMessages();
};

void TestRequestFuzz::initTestCase()
{
    // Every mutated request that lacks a field makes the protobuf runtime write a line; thousands of
    // them would bury a failure's message.
    google::protobuf::SetLogHandler(nullptr);
}

void TestRequestFuzz::randomAndMutatedMessages()
{
    bool seedSet = false;
    // The flag is set only when the variable parses as an integer, so an unset or malformed value
    // falls back to the built-in seed.
    const unsigned seed = unsigned(qEnvironmentVariableIntValue("VELUMO_FUZZ_SEED", &seedSet));
    bool iterationsSet = false;
    const int iterations = qEnvironmentVariableIntValue("VELUMO_FUZZ_ITERATIONS", &iterationsSet);
    Mutator mutator(seedSet ? seed : 20261213u);
    const std::vector<std::string> seeds = seedRequests();

    // An iteration count of zero or below runs no messages.
    for (int i = 0; i < (iterationsSet ? iterations : 20000); ++i) {
        const std::string bytes = mutator.next(seeds);
        const std::string problem = ProbeRequest(bytes);
        // The hex dump of the failing bytes lets the message be replayed directly.
        QVERIFY2(problem.empty(), qPrintable(QString::fromStdString(problem) + " for message "
                                             + QByteArray::fromStdString(bytes).toHex(' ')));
    }
}

QTEST_APPLESS_MAIN(TestRequestFuzz)
#include "tst_requestfuzz.moc"
