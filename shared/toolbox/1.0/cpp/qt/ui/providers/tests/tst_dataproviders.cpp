/*
 * Tests both providers, against a plain QObject (Holder) and against a data store (Sheet). It
 * checks options, unit conversion, signal order, detachment, construction errors, bounds and key
 * paths. A handler installed once collects error events into events(); init() clears them before
 * each test, and cleanup() resets the singleton manager to points. BoundProvider builds the same
 * scenario on either binding, so data rows run against both.
 */
#include "toolbox/error/dispatcher.h"
#include "toolbox/error/exception.h"
#include "toolbox/paper/paperlength.h"
#include "toolbox/qt/model/datastore.h"
#include "toolbox/qt/model/document.h"
#include "toolbox/qt/ui/providers/dataprovider.h"
#include "toolbox/qt/ui/providers/dataproviderqobj.h"
#include "toolbox/qt/ui/providers/dataprovidersmanager.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtTest>

#include <cmath>
#include <memory>
#include <stdexcept>

using namespace toolbox;
using namespace toolbox::qt::ui;
namespace model = toolbox::qt::model;

namespace {

// An object with the kinds of property a provider meets.
class Holder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant length READ length WRITE setLength NOTIFY lengthChanged)
    Q_PROPERTY(int silent MEMBER m_silent)
    Q_PROPERTY(int failing READ failing WRITE setFailing NOTIFY failingChanged)

public:
    QVariant length() const { return m_length; }
    void setLength(const QVariant &length)
    {
        m_length = length;
        emit lengthChanged();
    }
    // Throws so that the QML boundary has a read failure to raise as an event.
    int failing() const { throw std::runtime_error("cannot read"); }
    // Throws so that the QML boundary has a write failure to raise as an event.
    void setFailing(int) { throw std::runtime_error("cannot write"); }

signals:
    void lengthChanged();
    void failingChanged();

private:
    QVariant m_length;
    // "silent" has no NOTIFY signal, which DataProviderQObj rejects.
    int m_silent = 0;
};

QVariant millimetres(double mm)
{
    return QVariant::fromValue(paper::fromNumber<paper::universal_t>(mm, paper::units::mm));
}

// A store with a paper length, a bounded count and a sub-model.
class Sheet : public model::DataStore
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit Sheet(toolbox::qt::model::Document *doc) : DataStore(doc)
    {
        // The width and its bounds are lengths in millimetres. In cm the upper bound reads as 100.
        registerProperty("width", millimetres(10), millimetres(0), millimetres(1000));
        registerProperty("count", 5, 0, 10);
        // "sub" starts empty; makeSheets fills it with a second sheet.
        registerProperty("sub", model::variantFromSubmodel(nullptr), QVariant(), QVariant(), kindSubmodel);
    }
};

// A provider of a value held by an object's Qt property or by a store's data property, initialised
// once the value is there.
struct BoundProvider
{
    BoundProvider(const QVariant &value, bool onStore)
    {
        if (onStore) {
            // The sheet is registered before the provider is built, because the provider's
            // constructor looks it up in the document.
            document.registerStore(sheet);
            sheet->setDataProperty("width", value);
            provider = std::make_unique<DataProvider>(sheet.get(), "width", QVariantMap());
        } else {
            holder.setLength(value);
            provider = std::make_unique<DataProviderQObj>(&holder, "length");
        }
        // Initialised only after the value is set, so the transformer is chosen from a paper
        // length.
        provider->initialize();
    }
    QVariant stored() const
    {
        // For a store binding the holder's length was never set and is invalid, so the store's
        // width is returned.
        return holder.length().isValid() ? holder.length() : sheet->dataProperty("width");
    }

    // Declared before the sheet, so the document outlives it. The holder and sheet are likewise
    // declared before the provider, so the provider is destroyed first.
    model::Document document { nullptr, {}, model::UndoStackPtr() };
    std::shared_ptr<Sheet> sheet = std::make_shared<Sheet>(&document);
    Holder holder;
    std::unique_ptr<DataProviderBase> provider;
};

std::vector<error::event> &events()
{
    // Static, so events outlive each test; init() empties it.
    static std::vector<error::event> list;
    return list;
}

// The messages of the events raised, each checked to be shown as a warning.
QStringList eventMessages()
{
    QStringList messages;
    for (const error::event &e : events()) {
        messages << QString::fromStdString(e.message);
        // A wrong flag adds its own line, so a mismatch shows in the compared list.
        if (e.flags != (error::shownWarning))
            messages << QStringLiteral("flags %1").arg(e.flags);
    }
    return messages;
}

// Reads the provider's value from QML, writes 3 to it and goes on; true when QML got past the write.
bool readAndWriteFromQml(DataProviderBase *provider)
{
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("provider", provider);
    QQmlComponent component(&engine);
    // The binding reads value first; then onCompleted writes 3. afterWrite becomes true only if
    // the write's exception stopped at the boundary.
    component.setData("import QtQml 2.15\n"
                      "QtObject {\n"
                      "    property var read: provider.value\n"
                      "    property bool afterWrite: false\n"
                      "    Component.onCompleted: { provider.value = 3; afterWrite = true }\n"
                      "}\n",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        qWarning() << component.errorString();
    return object && object->property("afterWrite").toBool();
}

} // namespace

class DataProvidersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void options_data();
    void options();
    void paperLengthInEachUnit_data();
    void paperLengthInEachUnit();
    void unitChangeSignalsInOrder_data();
    void unitChangeSignalsInOrder();
    void setCurrentUnitsIgnoresSameAndUnknown_data();
    void setCurrentUnitsIgnoresSameAndUnknown();
    void editWritesLengthInCurrentUnit_data();
    void editWritesLengthInCurrentUnit();
    void otherValuesPassUnchanged();
    void initializeLooksOnce();
    void detachedWhenObjectDestroyed();
    void wrongPropertyOrSignal_data();
    void wrongPropertyOrSignal();
    void qmlSetsUnitsByNumber();
    void qmlReadAndWriteFailuresRaiseEvents();
    void storeBoundsInCurrentUnits();
    void dottedKeyIsAKeyPath();
    void detachedStoreProviders();
    void unknownStoreKeyThrows();
    void qmlWriteThroughBrokenKeyPathRaisesEvent();
    void brokenKeyPathWarnsOncePerBreak();

private:
    // A registered sheet whose "sub" holds another sheet.
    std::shared_ptr<Sheet> makeSheets(model::Document &document)
    {
        auto sheet = std::make_shared<Sheet>(&document);
        document.registerStore(sheet);
        auto sub = std::make_shared<Sheet>(&document);
        document.registerStore(sub);
        sheet->setDataProperty("sub", model::variantFromSubmodel(sub));
        return sheet;
    }
    // Shared by every test of the class; each makeSheets call registers new stores in it.
    model::Document m_document { nullptr, {}, model::UndoStackPtr() };
};

void DataProvidersTest::initTestCase()
{
    paper::registerMetaTypes();
    // Stores each event so that tests can compare messages and flags.
    error::add_handler([](const error::event &e) { events().push_back(e); });
}

void DataProvidersTest::init()
{
    events().clear();
}

void DataProvidersTest::cleanup()
{
    // The manager is a process-wide singleton, so a unit left at cm would leak into the next test.
    DataProvidersManager::instance().setCurrentUnits(paper::units::pt);
}

void DataProvidersTest::options_data()
{
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<int>("precision");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("scale");
    QTest::newRow("none") << QVariantMap() << 2 << 1.0 << 1.0;
    // Text values convert: "3" gives precision 3 and "0.5" gives step 0.5.
    QTest::newRow("texts") << QVariantMap { { "precision", "3" }, { "step", "0.5" }, { "scale", "4" } } << 3
                           << 0.5 << 4.0;
    // Text that is not a number converts to 0 for every option.
    QTest::newRow("not numbers") << QVariantMap { { "precision", "x" }, { "step", "y" }, { "scale", "z" } }
                                 << 0 << 0.0 << 0.0;
    // Keys are compared case-sensitively, so these are ignored and the defaults stay.
    QTest::newRow("other case") << QVariantMap { { "Precision", 5 }, { "STEP", 3 } } << 2 << 1.0 << 1.0;
}

// DataProviderQObj takes no options, so the options are read through a small subclass.
class OptionsProvider : public DataProviderBase
{
public:
    // A null object leaves the provider detached, but the options are still read in the base
    // constructor.
    explicit OptionsProvider(const QVariantMap &options) : DataProviderBase(nullptr, QString(), options) { }
    QVariant readValue() const override { return QVariant(); }
    void writeValue(const QVariant &) override { }
};

void DataProvidersTest::options()
{
    QFETCH(QVariantMap, options);
    QFETCH(int, precision);
    QFETCH(double, step);
    QFETCH(double, scale);
    const OptionsProvider provider(options);
    QCOMPARE(provider.precision(), precision);
    QCOMPARE(provider.step(), step);
    QCOMPARE(provider.scale(), scale);
}

void DataProvidersTest::paperLengthInEachUnit_data()
{
    QTest::addColumn<bool>("onStore");
    QTest::addColumn<int>("units");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("precision");
    QTest::addColumn<double>("step");
    for (bool onStore : { false, true }) {
        const char *binding = onStore ? "store" : "object";
        // The same 25.4 mm read in each unit; cm and in show one more decimal and a tenth of the
        // step.
        QTest::addRow("%s pt", binding) << onStore << int(paper::units::pt) << 72.0000084 << "pt" << 2 << 1.0;
        QTest::addRow("%s mm", binding) << onStore << int(paper::units::mm) << 25.4 << "mm" << 2 << 1.0;
        QTest::addRow("%s cm", binding) << onStore << int(paper::units::cm) << 2.54 << "cm" << 3 << 0.1;
        QTest::addRow("%s in", binding) << onStore << int(paper::units::in) << 1.0 << "in" << 3 << 0.1;
    }
}

void DataProvidersTest::paperLengthInEachUnit()
{
    QFETCH(bool, onStore);
    QFETCH(int, units);
    QFETCH(double, value);
    BoundProvider bound(millimetres(25.4), onStore);
    DataProviderBase &provider = *bound.provider;
    // Units are set after initialize(); the transformer asks the manager for them on each call.
    DataProvidersManager::instance().setCurrentUnits(paper::units::length(units));
    // Converted values are always doubles, whatever the unit.
    QCOMPARE(provider.value().userType(), int(QMetaType::Double));
    QCOMPARE(provider.value().toDouble(), value);
    QTEST(provider.units(), "name");
    QTEST(provider.precision(), "precision");
    QTEST(provider.step(), "step");
}

void DataProvidersTest::unitChangeSignalsInOrder_data()
{
    QTest::addColumn<bool>("onStore");
    QTest::newRow("object") << false;
    QTest::newRow("store") << true;
}

void DataProvidersTest::unitChangeSignalsInOrder()
{
    QFETCH(bool, onStore);
    BoundProvider bound(millimetres(25.4), onStore);
    DataProviderBase &provider = *bound.provider;
    QStringList heard;
    connect(&provider, &DataProviderBase::valueChanged, [&] { heard << "value"; });
    connect(&provider, &DataProviderBase::unitsChanged, [&] { heard << "units"; });
    connect(&provider, &DataProviderBase::precisionChanged, [&] { heard << "precision"; });
    connect(&provider, &DataProviderBase::stepChanged, [&] { heard << "step"; });
    // A change from pt to cm fires the manager's signal once, which the provider relays in four
    // signals.
    DataProvidersManager::instance().setCurrentUnits(paper::units::cm);
    QCOMPARE(heard, QStringList({ "value", "units", "precision", "step" }));
}

void DataProvidersTest::setCurrentUnitsIgnoresSameAndUnknown_data()
{
    QTest::addColumn<int>("units");
    QTest::newRow("same") << int(paper::units::pt);
    // 4, none and -1 are not units, and pt is already current after cleanup(), so nothing changes.
    QTest::newRow("four") << 4;
    QTest::newRow("none") << int(paper::units::none);
    QTest::newRow("negative") << -1;
}

void DataProvidersTest::setCurrentUnitsIgnoresSameAndUnknown()
{
    QFETCH(int, units);
    DataProvidersManager &manager = DataProvidersManager::instance();
    QSignalSpy changed(&manager, &DataProvidersManager::systemUnitsChanged);
    manager.setCurrentUnits(paper::units::length(units));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(manager.getCurrentUnits(), paper::units::pt);
}

void DataProvidersTest::editWritesLengthInCurrentUnit_data()
{
    QTest::addColumn<bool>("onStore");
    QTest::addColumn<QVariant>("edit");
    QTest::addColumn<double>("inches");
    for (bool onStore : { false, true }) {
        const char *binding = onStore ? "store" : "object";
        QTest::addRow("%s number", binding) << onStore << QVariant(5) << 5.0;
        QTest::addRow("%s text", binding) << onStore << QVariant("5") << 5.0;
        QTest::addRow("%s not a number", binding) << onStore << QVariant("five") << 0.0;
    }
}

void DataProvidersTest::editWritesLengthInCurrentUnit()
{
    QFETCH(bool, onStore);
    QFETCH(QVariant, edit);
    QFETCH(double, inches);
    BoundProvider bound(millimetres(25.4), onStore);
    DataProviderBase &provider = *bound.provider;
    DataProvidersManager::instance().setCurrentUnits(paper::units::in);
    QSignalSpy changed(&provider, &DataProviderBase::valueChanged);
    provider.setValue(edit);
    // setValue() emits nothing itself. The one signal comes from the holder's lengthChanged() or
    // from the store's listener.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(bound.stored().userType(), qMetaTypeId<paper::universal_t>());
    const auto written = bound.stored().value<paper::universal_t>();
    QCOMPARE(written.unit, int(paper::units::in));
    QCOMPARE(double(written.values[paper::units::in]), inches);
    // The edit builds a fresh length in inches, so every other unit holds NaN.
    for (int u : { paper::units::pt, paper::units::mm, paper::units::cm })
        QVERIFY(std::isnan(double(written.values[u])));
}

void DataProvidersTest::otherValuesPassUnchanged()
{
    BoundProvider bound(QVariant("plain"), false);
    Holder &holder = bound.holder;
    DataProviderBase &provider = *bound.provider;
    DataProvidersManager::instance().setCurrentUnits(paper::units::cm);
    QCOMPARE(provider.value(), QVariant("plain"));
    QCOMPARE(provider.units(), QString("??"));
    QCOMPARE(provider.precision(), 2);
    QCOMPARE(provider.step(), 1.0);
    provider.setValue(QVariant(7));
    QCOMPARE(holder.length(), QVariant(7));
}

void DataProvidersTest::initializeLooksOnce()
{
    Holder holder;
    // The first value is a double, so initialize() installs no transformer.
    holder.setLength(QVariant(1.5));
    DataProviderQObj provider(&holder, "length");
    provider.initialize();
    holder.setLength(millimetres(10));
    provider.initialize();
    QCOMPARE(provider.units(), QString("??"));
    QCOMPARE(provider.value().userType(), qMetaTypeId<paper::universal_t>());
}

void DataProvidersTest::detachedWhenObjectDestroyed()
{
    auto holder = std::make_unique<Holder>();
    holder->setLength(millimetres(25.4));
    DataProviderQObj provider(holder.get(), "length");
    provider.initialize();
    // Destroying the holder clears the provider's QPointer, so it is now detached.
    holder.reset();
    QCOMPARE(provider.value(), QVariant(0));
    // value() answers 0, but a direct readValue() answers an invalid variant.
    QCOMPARE(provider.readValue(), QVariant());
    provider.setValue(3);
    // Units still read "pt" because the unit flag was set at initialize() and is not cleared by
    // detaching.
    QCOMPARE(provider.units(), QString("pt"));

    DataProviderQObj unbound(nullptr, "length");
    QCOMPARE(unbound.value(), QVariant(0));
}

void DataProvidersTest::wrongPropertyOrSignal_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("message");
    QTest::newRow("misspelt") << "lenght"
                              << "Wrong property name";
    QTest::newRow("no notify signal") << "silent"
                                      << "Wrong method name";
}

void DataProvidersTest::wrongPropertyOrSignal()
{
    QFETCH(QString, property);
    QFETCH(QString, message);
    Holder holder;
    try {
        DataProviderQObj provider(&holder, property);
        QFAIL("constructed");
    } catch (const error::exception &e) {
        QCOMPARE(QString(e.what()), message);
        // Construction errors carry flag 0.
        QCOMPARE(int(e.flag), 0);
    }
}

void DataProvidersTest::qmlSetsUnitsByNumber()
{
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("manager", &DataProvidersManager::instance());
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\n"
                      "QtObject {\n"
                      "    property var before: manager.getCurrentUnits()\n"
                      "    Component.onCompleted: manager.setCurrentUnits(2)\n"
                      "}\n",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    // QML sees the units as a plain number: pt reads 0, and setting 2 selects cm.
    QCOMPARE(object->property("before").toInt(), 0);
    QCOMPARE(DataProvidersManager::instance().getCurrentUnits(), paper::units::cm);
}

void DataProvidersTest::qmlReadAndWriteFailuresRaiseEvents()
{
    Holder holder;
    DataProviderQObj provider(&holder, "failing");
    QVERIFY(readAndWriteFromQml(&provider));
    // Both failures become events, read first and then write, while QML goes on.
    QCOMPARE(eventMessages(), QStringList({ "cannot read", "cannot write" }));
}

void DataProvidersTest::storeBoundsInCurrentUnits()
{
    const auto sheet = makeSheets(m_document);
    DataProvider width(sheet.get(), "width", QVariantMap());
    width.initialize();
    DataProvidersManager::instance().setCurrentUnits(paper::units::cm);
    // 0 to 1000 mm reads as 0.0 to 100.0 cm. The count below has no transformer and keeps its
    // integer bounds.
    QCOMPARE(width.minBound(), QVariant(0.0));
    QCOMPARE(width.maxBound(), QVariant(100.0));
    DataProvider count(sheet.get(), "count", QVariantMap());
    count.initialize();
    QCOMPARE(count.minBound(), QVariant(0));
    QCOMPARE(count.maxBound(), QVariant(10));
    QCOMPARE(count.dataStore(), sheet.get());
}

void DataProvidersTest::dottedKeyIsAKeyPath()
{
    const auto sheet = makeSheets(m_document);
    const auto sub = model::submodelFromVariant(sheet->dataProperty("sub"));
    // The dotted key reads and writes the sub-sheet's count, not a property of the root.
    DataProvider provider(sheet.get(), "sub.count", QVariantMap());
    provider.initialize();
    QCOMPARE(provider.value(), QVariant(5));
    QCOMPARE(provider.maxBound(), QVariant(10));
    QSignalSpy changed(&provider, &DataProviderBase::valueChanged);
    provider.setValue(7);
    QCOMPARE(sub->dataProperty("count"), QVariant(7));
    // The single change signal comes from the listener along the path.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(provider.value(), QVariant(7));
    QVERIFY(events().empty());
}

void DataProvidersTest::detachedStoreProviders()
{
    QObject plain;
    // A sheet without a document gives a detached provider.
    Sheet withoutDocument(nullptr);
    auto gone = makeSheets(m_document);
    DataProvider goneProvider(gone.get(), "count", QVariantMap());
    // Dropping the test's shared pointer is expected to leave goneProvider detached, as the checks
    // below require.
    gone.reset();
    for (DataProvider *provider : { new DataProvider(&plain, "count", QVariantMap()),
                                    new DataProvider(&withoutDocument, "count", QVariantMap()),
                                    new DataProvider(nullptr, "count", QVariantMap()), &goneProvider }) {
        QCOMPARE(provider->value(), QVariant(0));
        QCOMPARE(provider->minBound(), QVariant(0));
        QCOMPARE(provider->maxBound(), QVariant(1));
        QCOMPARE(provider->dataStore(), nullptr);
        // A write to a detached provider does nothing; withoutDocument keeps its count of 5.
        provider->setValue(3);
        // goneProvider lives on the stack; only the heap providers are deleted.
        if (provider != &goneProvider)
            delete provider;
    }
    QCOMPARE(withoutDocument.dataProperty("count"), QVariant(5));
}

void DataProvidersTest::unknownStoreKeyThrows()
{
    const auto sheet = makeSheets(m_document);
    try {
        // "height" is not registered on the sheet, so construction throws.
        DataProvider provider(sheet.get(), "height", QVariantMap());
        QFAIL("constructed");
    } catch (const error::exception &e) {
        QCOMPARE(QString(e.what()), QString("Property not found: height"));
    }
}

void DataProvidersTest::qmlWriteThroughBrokenKeyPathRaisesEvent()
{
    const auto sheet = makeSheets(m_document);
    // The path is broken before the provider exists, and construction still succeeds.
    sheet->setDataProperty("sub", model::variantFromSubmodel(nullptr));
    DataProvider provider(sheet.get(), "sub.count", QVariantMap());
    // Uninitialised provider: the first read finds the path broken and raises one event, and the
    // write raises another.
    QVERIFY(readAndWriteFromQml(&provider));
    QCOMPARE(eventMessages(),
             QStringList({ "Given key path does not exists.", "Given key path does not exists." }));
}

// A binding reads again and again while the path is broken: the user hears of each break once.
void DataProvidersTest::brokenKeyPathWarnsOncePerBreak()
{
    const auto sheet = makeSheets(m_document);
    const QVariant sub = sheet->dataProperty("sub");
    DataProvider provider(sheet.get(), "sub.width", QVariantMap());
    provider.initialize();
    const QVariant shown = provider.value();
    QCOMPARE(shown.userType(), int(QMetaType::Double));
    const QStringList oneBreak { "Given key path does not exists." };

    sheet->setDataProperty("sub", model::variantFromSubmodel(nullptr));
    // Only the first value() reaches the access point and raises an event. The later reads and the
    // bound reads share the broken flag and stay quiet.
    for (int read = 0; read < 3; ++read) {
        QVERIFY(!provider.value().isValid());
        QVERIFY(!provider.minBound().isValid());
        QVERIFY(!provider.maxBound().isValid());
    }
    QCOMPARE(eventMessages(), oneBreak);

    // Restoring the sub-sheet makes the next read find the path, which clears the flag without a
    // new event.
    sheet->setDataProperty("sub", sub);
    QCOMPARE(provider.value(), shown);
    QCOMPARE(eventMessages(), oneBreak);

    // A fresh break raises exactly one more event.
    sheet->setDataProperty("sub", model::variantFromSubmodel(nullptr));
    QVERIFY(!provider.value().isValid());
    QVERIFY(!provider.value().isValid());
    QCOMPARE(eventMessages(), oneBreak + oneBreak);
}

QTEST_MAIN(DataProvidersTest)
#include "tst_dataproviders.moc"
