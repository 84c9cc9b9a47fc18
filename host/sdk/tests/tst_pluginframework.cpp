// The plug-in framework as a host sees it: a probe plug-in loaded with dlopen and driven through
// PluginMain by a fake suite registry.

#include "host/sdk/appsuites.h"
#include "host/sdk/artsuites.h"
#include "host/sdk/hostcodes.h"
#include "host/sdk/messages.h"
#include "host/sdk/suiteversions.h"

#include <QtTest>
#include <dlfcn.h>

using namespace hostsdk;

namespace {

// Records what the fake host refuses, hands out and takes back. The single instance below is
// shared by every test.
struct FakeHost
{
    // The value the runtime suite reports as the host major version.
    int major = 25;
    QStringList refused; // "name version" entries the host does not offer
    QStringList acquired;
    QStringList released;
};
FakeHost host;

int32_t hostMajor()
{
    return host.major;
}
// Only the runtime suite carries a function. The other tables are zero-initialised, which is
// enough for the plug-in to acquire them.
const RuntimeSuite runtimeSuite = { hostMajor };
const ArtSuiteT<double> artSuite = {};
const UnicodeStringSuite stringSuite = {};
const ArtboardSuiteT<double> artboardSuite = {};

// Refusal is checked before the name, so a refused entry is never recorded. Names outside the four
// known suites also fail with kErrorNoSuchSuite. Only successful acquisitions are appended, in
// call order.
ErrorCode acquire(const char *name, int32_t version, const void **suite)
{
    const QString entry = QString("%1 %2").arg(name).arg(version);
    if (host.refused.contains(entry))
        return kErrorNoSuchSuite;
    const QString suiteName(name);
    if (suiteName == "AI Runtime Suite")
        *suite = &runtimeSuite;
    else if (suiteName == "AI Art Suite")
        *suite = &artSuite;
    else if (suiteName == "AI Unicode String Suite")
        *suite = &stringSuite;
    else if (suiteName == "AI Artboard Suite")
        *suite = &artboardSuite;
    else
        return kErrorNoSuchSuite;
    host.acquired << entry;
    return kNoError;
}

ErrorCode release(const char *name, int32_t version)
{
    // Every release is recorded without checking that it was acquired.
    host.released << QString("%1 %2").arg(name).arg(version);
    return kNoError;
}

BasicSuite basicSuite = { acquire, release };

} // namespace

class TestPluginFramework : public QObject
{
    Q_OBJECT

    void *module = nullptr;
    PluginMainFunction pluginMain = nullptr;
    // The message data sent with every call: the fake registry, a fixed non-null plug-in reference
    // the test never dereferences, and globals that start null.
    MessageData data = { &basicSuite, reinterpret_cast<PluginRef>(7), nullptr };

    void load(const char *path)
    {
        // RTLD_NOW resolves every symbol at load time. RTLD_LOCAL keeps the probe's symbols out of
        // the global namespace.
        module = dlopen(path, RTLD_NOW | RTLD_LOCAL);
        QVERIFY2(module, dlerror());
        pluginMain = reinterpret_cast<PluginMainFunction>(dlsym(module, "PluginMain"));
        QVERIFY(pluginMain);
    }
    ErrorCode send(const char *caller, const char *selector, void *message)
    {
        return pluginMain(caller, selector, message);
    }
    ErrorCode chooseItem(intptr_t item)
    {
        MenuMessage message = { data, reinterpret_cast<MenuItemHandle>(item) };
        return send(kCallerMenu, kSelectorMenuItemChosen, &message);
    }
    // Looks up an exported function of the loaded probe and casts it to the pointer type the
    // caller names. The result is null if the symbol is not exported.
    template<typename T>
    T symbol(const char *name)
    {
        return reinterpret_cast<T>(dlsym(module, name));
    }

private slots:
    void startupAcquiresInOrder()
    {
        load(PROBE25);
        QCOMPARE(send(kCallerInterface, kSelectorStartup, &data), kNoError);
        QVERIFY(data.globals);
        QCOMPARE(QString(symbol<const char *(*)()>("ProbeName")()), QString("Framework Probe"));
        // This list fixes both which suites are acquired at startup and the order they are
        // acquired in.
        const QStringList expected = { "AI Unicode String Suite 1009", "AI Artboard Suite 1004",
                                       "AI Runtime Suite 1013", "AI Art Suite 1021" };
        QCOMPARE(host.acquired, expected);
        // The probe does not throw for item 3, so OnMenuItem returns host.major, 25, read through
        // the runtime suite.
        QCOMPARE(chooseItem(3), 25);
        QCOMPARE(send(kCallerInterface, kSelectorShutdown, &data), kNoError);
        QVERIFY(!data.globals);
        QCOMPARE(host.released.size(), expected.size());
        // After shutdown, a menu message is no longer handled.
        QCOMPARE(chooseItem(3), kErrorUnhandledMessage);
    }
    void realTypeFollowsGeneration()
    {
        load(PROBE16);
        // The generation-16 probe build has a four-byte Real.
        QCOMPARE(symbol<int (*)()>("ProbeRealSize")(), 4);
        QCOMPARE(send(kCallerInterface, kSelectorStartup, &data), kNoError);
        // The expected art version comes from suiteVersion for generation 16, not from a literal.
        QVERIFY(host.acquired.contains(QString("AI Art Suite %1").arg(suiteVersion(16, SuiteId::Art))));
        QCOMPARE(send(kCallerInterface, kSelectorShutdown, &data), kNoError);
    }
    void refusedSuiteFailsStartup()
    {
        load(PROBE25);
        // Refusing this one art suite version makes acquire fail, and startup reports
        // kErrorNoSuchSuite.
        host.refused << "AI Art Suite 1021";
        QCOMPARE(send(kCallerInterface, kSelectorStartup, &data), kErrorNoSuchSuite);
        QVERIFY(!data.globals);
        // Every suite acquired before the failure must also be released.
        QCOMPARE(host.released.size(), host.acquired.size());
        QVERIFY(!symbol<const char *(*)()>("ProbeName")());
    }
    void exceptionsBecomeErrorCodes()
    {
        load(PROBE25);
        QCOMPARE(send(kCallerInterface, kSelectorStartup, &data), kNoError);
        // Both a std::runtime_error (item 1) and a thrown int (item 2) come back as
        // kErrorUnhandledException.
        QCOMPARE(chooseItem(1), kErrorUnhandledException);
        QCOMPARE(chooseItem(2), kErrorUnhandledException);
        // A caller and selector the framework does not know give kErrorUnhandledMessage.
        QCOMPARE(send("Unknown Caller", "Anything", &data), kErrorUnhandledMessage);
        QCOMPARE(send(kCallerInterface, kSelectorShutdown, &data), kNoError);
    }
};

QTEST_GUILESS_MAIN(TestPluginFramework)
#include "tst_pluginframework.moc"
