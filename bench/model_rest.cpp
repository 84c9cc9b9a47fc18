// The model framework's animation and data providers against plain Qt doing the same work, measured
// in the same run (median of the repeats):
//   valueAt    Animation::valueAt on keys built in one go (no undo stack): the time per call at 100 000
//              keys against 10 keys (goal <= 3), and against QVariantAnimation's setCurrentTime and
//              currentValue with the same key values (goal <= 4); for times played forward frame by
//              frame, and for times scattered over the range (where memory latency, not the search,
//              sets the cost at 100 000 keys).
//   providers  1 000 DataProviders on one store property and 10 000 changes of it, against 1 000
//              receivers of one NOTIFY signal that each emit a signal of their own (goal <= 3).
#include "toolbox/qt/model/animation/animation.h"
#include "toolbox/qt/model/animation/interpolatorregistry.h"
#include "toolbox/qt/model/animation/key.h"
#include "toolbox/qt/model/datastore.h"
#include "toolbox/qt/model/document.h"
#include "toolbox/qt/ui/providers/dataprovider.h"

#include <QCoreApplication>
#include <QVariantAnimation>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

using namespace toolbox::qt::model;
using namespace toolbox::qt::model::animation;
using toolbox::qt::ui::DataProvider;

namespace {

using Clock = std::chrono::steady_clock;
using Time = toolbox::qt::model::animation::time_t;

const int repeats = 9;
const Time keySpacing = 10;

class Scene : public DataStore
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit Scene(toolbox::qt::model::Document *doc) : DataStore(doc)
    {
        registerProperty("level", QVariant(0.0));
    }
};

// The plain-Qt counterpart of a store property.
class Level : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double level READ level WRITE setLevel NOTIFY levelChanged)

public:
    double level() const { return m_level; }
    void setLevel(double level)
    {
        if (level == m_level)
            return;
        m_level = level;
        emit levelChanged();
    }

signals:
    void levelChanged();

private:
    double m_level = 0;
};

// A receiver that passes a notification on, as a provider does.
class Relay : public QObject
{
    Q_OBJECT

public slots:
    void relay() { emit valueChanged(); }

signals:
    void valueChanged();
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Nanoseconds per call of `work`, run `calls` times; the median of the repeats.
double nanosPerCall(int calls, const std::function<void(int)> &work)
{
    std::vector<double> results;
    for (int r = 0; r < repeats; ++r) {
        const auto start = Clock::now();
        for (int i = 0; i < calls; ++i)
            work(i);
        results.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count() / calls);
    }
    return median(results);
}

double keyValue(int i)
{
    return (i % 7) * 10.0;
}

// Query times: playback steps forward a few time units at a time, as frames are shown; scattered
// jumps across the whole range in an order that no cache can follow.
enum class Queries { Playback, Scattered };

Time queryTime(Queries queries, int i, int keys)
{
    const unsigned range = unsigned(keys) * keySpacing;
    const unsigned stride = queries == Queries::Playback ? 3u : 7919u;
    return Time((unsigned(i) * stride) % range);
}

struct AnimationFixture
{
    explicit AnimationFixture(int keys)
    {
        auto scene = std::make_shared<Scene>(&document);
        document.registerStore(scene);
        document.setModel(scene);
        animation = std::make_shared<Animation>(&document, "level");
        document.registerStore(animation);
        QVariantList items;
        for (int i = 0; i < keys; ++i) {
            auto key = std::make_shared<Key>(&document);
            key->setTime(Time(i) * keySpacing);
            key->setValue(keyValue(i));
            items.append(variantFromSubmodel(key));
        }
        animation->setItemsList(items);
    }

    Document document { nullptr, {}, UndoStackPtr() };
    std::shared_ptr<Animation> animation;
};

double valueAtNanos(const AnimationFixture &fixture, int keys, int calls, Queries queries)
{
    double sink = 0;
    const double nanos = nanosPerCall(calls, [&](int i) {
        sink += fixture.animation->valueAt(queryTime(queries, i, keys)).toDouble();
    });
    std::fprintf(stderr, "%s", sink < 0 ? "." : "");
    return nanos;
}

double variantAnimationNanos(int keys, int calls, Queries queries)
{
    QVariantAnimation animation;
    const int duration = keys * int(keySpacing);
    QVariantAnimation::KeyValues values;
    for (int i = 0; i < keys; ++i)
        values.append({ double(i) * keySpacing / duration, keyValue(i) });
    values.append({ 1.0, keyValue(keys - 1) });
    animation.setDuration(duration);
    animation.setKeyValues(values);
    double sink = 0;
    const double nanos = nanosPerCall(calls, [&](int i) {
        animation.setCurrentTime(int(queryTime(queries, i, keys)));
        sink += animation.currentValue().toDouble();
    });
    std::fprintf(stderr, "%s", sink < 0 ? "." : "");
    return nanos;
}

double providersNanos(int providers, int changes)
{
    Document document(nullptr, {}, UndoStackPtr());
    auto scene = std::make_shared<Scene>(&document);
    document.registerStore(scene);
    std::vector<std::unique_ptr<DataProvider>> list;
    int heard = 0;
    for (int i = 0; i < providers; ++i) {
        list.push_back(std::make_unique<DataProvider>(scene.get(), "level", QVariantMap()));
        list.back()->initialize();
        QObject::connect(list.back().get(), &DataProvider::valueChanged, [&heard] { ++heard; });
    }
    return nanosPerCall(changes, [&](int i) { scene->setDataProperty("level", double(i % 2 + 1)); });
}

double relaysNanos(int receivers, int changes)
{
    Level level;
    std::vector<std::unique_ptr<Relay>> relays;
    int heard = 0;
    for (int i = 0; i < receivers; ++i) {
        relays.push_back(std::make_unique<Relay>());
        QObject::connect(&level, &Level::levelChanged, relays.back().get(), &Relay::relay);
        QObject::connect(relays.back().get(), &Relay::valueChanged, [&heard] { ++heard; });
    }
    return nanosPerCall(changes, [&](int i) { level.setProperty("level", double(i % 2 + 1)); });
}

} // namespace

int main(int argc, char **argv)
{
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    QCoreApplication app(argc, argv);
    registerKeyInterpolator<double>("double.linear", Interpolation::linear<double>);

    const int fewKeys = 10;
    const int manyKeys = smoke ? 1000 : 100000;
    const int queries = smoke ? 1000 : 200000;
    const AnimationFixture few(fewKeys), many(manyKeys);
    for (Queries kind : { Queries::Playback, Queries::Scattered }) {
        const char *name = kind == Queries::Playback ? "playback" : "scattered";
        const double fewNanos = valueAtNanos(few, fewKeys, queries, kind);
        const double manyNanos = valueAtNanos(many, manyKeys, queries, kind);
        const double plainNanos = variantAnimationNanos(manyKeys, queries, kind);
        std::printf("valueAt, %s: %d keys %.1f ns, %d keys %.1f ns, QVariantAnimation at %d keys %.1f ns\n",
                    name, fewKeys, fewNanos, manyKeys, manyNanos, manyKeys, plainNanos);
        std::printf("ratio valueAt %.2f (%s, %d keys against %d; %s)\n", manyNanos / fewNanos, name, manyKeys,
                    fewKeys, kind == Queries::Playback ? "goal <= 3" : "memory latency, for information");
        std::printf("ratio valueAt %.2f (%s, against QVariantAnimation at %d keys; goal <= 4)\n",
                    manyNanos / plainNanos, name, manyKeys);
    }

    const int providers = smoke ? 10 : 1000;
    const int changes = smoke ? 100 : 10000;
    const double bound = providersNanos(providers, changes);
    const double relayed = relaysNanos(providers, changes);
    std::printf("providers: %d on one property, %.0f ns per change; %d relays %.0f ns per change\n",
                providers, bound, providers, relayed);
    std::printf("ratio providers %.2f (goal <= 3)\n", bound / relayed);
    return 0;
}

#include "model_rest.moc"
