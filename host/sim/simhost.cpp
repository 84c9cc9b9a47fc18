/*
 * Runs a simulated host around one dynamically loaded plug-in build. The constructor makes the
 * instance the single active host, and the Basic suite's acquire and release functions reach it
 * through that global to hand out suite tables and count the handles held. Plug-in code is opened
 * with dlopen, and every message goes through its PluginMain entry; startUp, shutDown,
 * unloadPlugin and reloadPlugin each send their selector with the same shared MessageData. A menu
 * choice runs as a command: the document is snapshotted first, compared as JSON afterwards and
 * recorded in the history. Suite calls pass through enter, which logs them and answers any
 * injected failure.
 */
#include "host/sim/simhost.h"

#include "host/sdk/hostcodes.h"
#include "host/sim/documentjson.h"
#include "host/sim/suitetables.h"
#include "platform/mainthread.h"

#include <dlfcn.h>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace hostsim {

namespace {

// Set by the constructor and cleared by the destructor; while it is set, constructing a second
// host throws.
SimHost *gActive = nullptr;
// The one plug-in build of this process: its path, and while its code is loaded its module and entry.
std::string gPluginPath;
void *gPluginModule = nullptr;
PluginMainFunction gPluginMain = nullptr;

// Throws instead of calling a null entry, so sending between unloadPlugin and reloadPlugin fails
// loudly.
PluginMainFunction pluginMain()
{
    if (!gPluginMain)
        throw std::runtime_error("No plug-in is loaded");
    return gPluginMain;
}

hostsdk::ErrorCode acquireSuite(const char *name, int32_t version, const void **suite)
{
    SimHost &host = SimHost::active();
    // An injected failure answers before any lookup, so a failed acquisition leaves the handle
    // counts untouched.
    if (hostsdk::ErrorCode failure = host.enter("Basic.AcquireSuite"))
        return failure;
    const void *table = suiteTable(name ? name : "", version, host.major());
    if (!table)
        return hostsdk::kErrorNoSuchSuite;
    // Counts per name and version: acquiring twice gives 2, one release leaves 1, and the second
    // release erases the entry; releasing something never acquired answers kErrorNoSuchSuite.
    ++host.handles().suites[{ name, version }];
    *suite = table;
    return hostsdk::kNoError;
}

hostsdk::ErrorCode releaseSuite(const char *name, int32_t version)
{
    auto &suites = SimHost::active().handles().suites;
    auto found = suites.find({ name ? name : "", version });
    if (found == suites.end())
        return hostsdk::kErrorNoSuchSuite;
    if (--found->second == 0)
        suites.erase(found);
    return hostsdk::kNoError;
}

hostsdk::BasicSuite gBasicSuite = { acquireSuite, releaseSuite };

} // namespace

bool SimHost::isKnownMajor(int major)
{
    return major >= hostsdk::kOldestHostMajor && major <= hostsdk::kNewestHostMajor;
}

// The document starts with one layer until setDocument replaces it.
SimHost::SimHost(int major) : mMajor(major), mDocument(SimDocument::withOneLayer())
{
    if (!isKnownMajor(major))
        throw std::runtime_error(kUnknownMajor);
    if (gActive)
        throw std::runtime_error("Only one simulated host can run at a time");
    gActive = this;
    mDocument.hostMajor = major;
    // The snapshot equals the opened document, so undoChanges before any command restores exactly
    // that document.
    mSnapshot = mDocument;
    // This one MessageData is sent for startup, shutdown, unload and reload, and it is copied into
    // every menu message.
    mMessage = { &gBasicSuite, reinterpret_cast<hostsdk::PluginRef>(intptr_t(1)), nullptr };
    // The constructing thread becomes the main thread, and call() in the suite helpers rejects
    // suite calls made from any other thread.
    platform::MainThread::instance().adoptCurrentThread();
    platform::setAlertPresenter([this](const platform::Alert &alert) { present(alert); });
}

SimHost::~SimHost()
{
    // Only a plug-in whose startup answered kNoError is shut down; exceptions are printed because
    // a destructor must not throw.
    if (mStarted) {
        try {
            shutDown();
        } catch (const std::exception &e) {
            std::cout << "Shutting the plug-in down failed: " << e.what() << std::endl;
        }
    }
    // The callbacks capture this, so they are cleared before the host goes away.
    platform::setAlertPresenter(nullptr);
    platform::MainThread::instance().setTaskObserver(nullptr);
    gActive = nullptr;
}

SimHost &SimHost::active()
{
    if (!gActive)
        throw std::runtime_error("No simulated host is running");
    return *gActive;
}

void SimHost::setDocument(SimDocument document)
{
    mDocument = std::move(document);
    mDocument.hostMajor = mMajor;
    mSnapshot = mDocument;
}

const hostsdk::BasicSuite &SimHost::basicSuite() const
{
    return gBasicSuite;
}

void SimHost::loadPlugin(const std::string &path)
{
    // The path is process-global and is never cleared, so even a new SimHost cannot load a second
    // build.
    if (!gPluginPath.empty())
        throw std::runtime_error("A plug-in build is already loaded in this process");
    loadCode(path);
    // Recorded only after loadCode succeeds, so a failed load can be retried.
    gPluginPath = path;
}

void SimHost::loadCode(const std::string &path)
{
    // RTLD_NOW resolves every symbol now, so unresolved symbols fail here rather than on a later
    // call.
    void *module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        throw std::runtime_error("Cannot load the plug-in " + path + ": " + dlerror());
    auto entry = reinterpret_cast<PluginMainFunction>(dlsym(module, "PluginMain"));
    if (!entry) {
        // Closing the module keeps the globals unchanged when there is no entry.
        dlclose(module);
        throw std::runtime_error("The plug-in " + path + " exports no PluginMain");
    }
    gPluginModule = module;
    gPluginMain = entry;
}

hostsdk::ErrorCode SimHost::send(const char *caller, const char *selector, void *message)
{
    return pluginMain()(caller, selector, message);
}

hostsdk::ErrorCode SimHost::startUp()
{
    const hostsdk::ErrorCode error = send(hostsdk::kCallerInterface, hostsdk::kSelectorStartup, &mMessage);
    // Only success marks the plug-in as started, which decides whether the destructor sends
    // shutdown.
    mStarted = error == hostsdk::kNoError;
    return error;
}

hostsdk::ErrorCode SimHost::shutDown()
{
    // Cleared before sending, so a failing or throwing shutdown is not sent again by the
    // destructor.
    mStarted = false;
    return send(hostsdk::kCallerInterface, hostsdk::kSelectorShutdown, &mMessage);
}

hostsdk::ErrorCode SimHost::unloadPlugin()
{
    // Any nonzero answer keeps the code loaded and returns that answer.
    if (hostsdk::ErrorCode error = send(hostsdk::kCallerAccess, hostsdk::kSelectorUnload, &mMessage))
        return error;
    dlclose(gPluginModule);
    gPluginModule = nullptr;
    gPluginMain = nullptr;
    return hostsdk::kNoError;
}

hostsdk::ErrorCode SimHost::reloadPlugin()
{
    // Loading again requires a preceding unloadPlugin.
    if (gPluginMain)
        throw std::runtime_error("The plug-in's code is loaded");
    loadCode(gPluginPath);
    return send(hostsdk::kCallerAccess, hostsdk::kSelectorReload, &mMessage);
}

hostsdk::ErrorCode SimHost::reload()
{
    const hostsdk::ErrorCode error = unloadPlugin();
    return error ? error : reloadPlugin();
}

bool SimHost::pluginCodeMapped()
{
    // RTLD_NOLOAD only returns a handle for code already mapped and raises its reference count,
    // which the dlclose below balances.
    void *module = gPluginPath.empty() ? nullptr : dlopen(gPluginPath.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!module)
        return false;
    dlclose(module);
    return true;
}

void SimHost::updateMenus()
{
    for (const SimMenus::Item &item : mMenus.items()) {
        // Errors are printed and the loop moves on, so one failing item does not stop the others.
        if (!(item.options & hostsdk::kMenuItemWantsUpdate))
            continue;
        hostsdk::MenuMessage message { mMessage,
                                       reinterpret_cast<hostsdk::MenuItemHandle>(intptr_t(item.id)) };
        if (hostsdk::ErrorCode error = send(hostsdk::kCallerMenu, hostsdk::kSelectorMenuItemUpdate, &message))
            std::cout << "Menu update of \"" << item.text << "\" answered " << error << std::endl;
    }
}

hostsdk::ErrorCode SimHost::chooseMenuItem(const std::string &text)
{
    // Updating first lets the plug-in enable or disable the item before the enabled check.
    updateMenus();
    const SimMenus::Item &item = mMenus.itemByText(text);
    if (!item.enabled)
        throw std::runtime_error("The menu item \"" + text + "\" is disabled");
    hostsdk::MenuMessage message { mMessage, reinterpret_cast<hostsdk::MenuItemHandle>(intptr_t(item.id)) };
    beginCommand(text);
    const hostsdk::ErrorCode error = send(hostsdk::kCallerMenu, hostsdk::kSelectorMenuItemChosen, &message);
    endCommand();
    return error;
}

void SimHost::beginCommand(const std::string &name)
{
    mCommand = name;
    mSilent = false;
    mSnapshot = mDocument;
}

void SimHost::endCommand()
{
    // Change is detected by comparing the JSON serializations, so any difference in what
    // serializes counts as a change.
    const bool changed = documentToJson(mDocument) != documentToJson(mSnapshot);
    mHistory.push_back({ mCommand, mSilent, changed });
    mCommand.clear();
    // Re-snapshotting here makes undoChanges between commands take back only what changed after
    // this command ended.
    mSnapshot = mDocument;
}

void SimHost::undoChanges()
{
    mDocument = mSnapshot;
}

void SimHost::setSilent(bool silent)
{
    mSilent = silent;
    // Every call is kept in order, repeats included, while mSilent holds only the last value.
    mSilentCalls.push_back(silent);
}

void SimHost::setAlertAnswerer(std::function<void(const platform::Alert &)> answerer)
{
    mAnswerer = std::move(answerer);
}

void SimHost::present(const platform::Alert &alert)
{
    std::cout << (alert.style == platform::Alert::Critical ? "ALERT (critical): " : "ALERT: ") << alert.title
              << "\n"
              << alert.text << "\n[OK]" << std::endl;
    // The answerer sees the alert before it is recorded in mAlerts.
    if (mAnswerer)
        mAnswerer(alert);
    mAlerts.push_back(alert);
}

void SimHost::failOperation(const std::string &operation, hostsdk::ErrorCode code, int skip)
{
    // Replaces any earlier entry: with skip 2, the first two calls succeed and the third and every
    // later call answers code.
    mFailures[operation] = { code, skip };
}

void SimHost::setCallLog(std::function<void(const std::string &)> log)
{
    mCallLog = std::move(log);
    // The observer is installed only while a log is set.
    platform::MainThread::instance().setTaskObserver(mCallLog ? [this] { this->log("main-thread task"); }
                                                              : std::function<void()>());
}

void SimHost::log(const char *what)
{
    if (!mCallLog)
        return;
    std::ostringstream line;
    // Seconds since construction with six decimals, so 1.5 s gives "1.500000 Art.GetArtType".
    line.setf(std::ios::fixed);
    line.precision(6);
    line << std::chrono::duration<double>(std::chrono::steady_clock::now() - mStart).count() << " " << what;
    mCallLog(line.str());
}

hostsdk::ErrorCode SimHost::enter(const char *operation)
{
    // The call is logged even when it then answers an injected failure.
    log(operation);
    auto failure = mFailures.find(operation);
    if (failure == mFailures.end())
        return hostsdk::kNoError;
    if (failure->second.skip > 0) {
        --failure->second.skip;
        return hostsdk::kNoError;
    }
    // Once skip reaches 0, the failure repeats until clearFailures.
    return failure->second.code;
}

} // namespace hostsim
