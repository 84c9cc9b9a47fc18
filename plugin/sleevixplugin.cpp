/*
 * Registers the plug-in's two menu commands with the host and runs one label session when either
 * is chosen. Start-up first lets the framework start, then requires the exact host major version
 * it was built for, then adds the menus; the two item handles it stores are what OnMenuUpdate and
 * OnMenuItem compare incoming items against. A chosen command goes to DisplayUI, which owns a
 * LabelEnvelope for the whole session and hands it to RunLabel, where a Communicator talks to the
 * user while a modal window blocks the main thread. Rebind rebuilds the object in its old storage
 * and carries over only the host reference and the two item handles.
 */
#include "plugin/sleevixplugin.h"

#include "plugin/artboardselection.h"
#include "plugin/communicator.h"
#include "plugin/exception.h"
#include "plugin/hostsuites.h"
#include "plugin/imagecheck.h"
#include "plugin/labelenvelope.h"
#include "plugin/mac/alerts.h"
#include "plugin/mac/platformmodalwindow.h"

#include "host/sdk/framework/artboardlist.h"
#include "host/sdk/framework/unicodestring.h"
#include "host/sdk/hostcodes.h"

#include <memory>
#include <new>
#include <string>

namespace plugin {

namespace {

// Name of the submenu group under the "Velumo" item. AddMenuGroupAsSubMenu creates the group and
// both AddMenuItem calls place their items in it by this same string, so every use must stay
// identical.
const char kMenuGroup[] = "com.ravelin.Velumo";

// Shows at most one alert: Monochrome and Linked each have their own text, and any other warning
// value shows nothing. DisplayUI calls it before testing images.proceed, so the alert appears
// whether or not the run goes on.
void ShowImageWarning(ImageCheck::Warning warning)
{
    if (warning == ImageCheck::Monochrome)
        ShowInfoAlert("Monochrome Images Detected",
                      "The artwork you selected contains monochrome images.\n\nUnfortunately, Adobe "
                      "Illustrator does not support monochrome images distortion, so they will be left "
                      "flat.\n\nConsider converting the images to full-color to fix this.");
    else if (warning == ImageCheck::Linked)
        ShowInfoAlert("Linked Images Detected",
                      "The artwork you selected contains linked images.\n\nUnfortunately, Adobe "
                      "Illustrator does not support linked images distortion, so they will be left "
                      "flat.\n\nConsider embedding the images to fix this.");
}

// Code 0 marks an error meant for the user, shown with its message only. Any other code is shown
// under "Fatal Error", with the code appended in decimal, for example "...\n\nError: 5".
void ShowError(const Exception &error)
{
    if (error.Code() == 0)
        ShowAlert("Error", error.Message());
    else
        ShowAlert("Fatal Error", std::string(error.Message()) + "\n\nError: " + std::to_string(error.Code()));
}

} // namespace

SleevixPlugin::SleevixPlugin(hostsdk::PluginRef reference) : Plugin(reference)
{
    // Rebind runs this constructor again on the reused storage, so the name is set again for the
    // rebuilt object.
    SetPluginName("Velumo");
}

// The object's storage survived the unload, but its table of operations came with the old code. It is
// made again in place from the state it held; the stale object is taken apart by this code's
// destructor, called by name and never through the stale table (which the sanitizer must not read).
__attribute__((no_sanitize("vptr"))) void SleevixPlugin::Rebind(hostsdk::Plugin *object)
{
    auto *stale = static_cast<SleevixPlugin *>(object);
    // The reference and both menu handles are copied out before the destructor runs, because the
    // members cannot be read once the object is destroyed.
    const hostsdk::PluginRef reference = stale->Reference();
    const hostsdk::MenuItemHandle selectionItem = stale->m_selectionItem;
    const hostsdk::MenuItemHandle artboardItem = stale->m_artboardItem;
    // The qualified name makes this a direct, non-virtual call, so the stale table of operations
    // is never consulted.
    stale->SleevixPlugin::~SleevixPlugin();
    // Placement new builds the fresh object at the same address, so the pointer the host already
    // holds stays valid.
    auto *fresh = new (object) SleevixPlugin(reference);
    // Restoring the handles lets OnMenuItem and OnMenuUpdate recognise the menu items the unloaded
    // code added. Without this they would stay null and both commands would be ignored.
    fresh->m_selectionItem = selectionItem;
    fresh->m_artboardItem = artboardItem;
}

hostsdk::ErrorCode SleevixPlugin::OnStartup(hostsdk::MessageData *message)
{
    // A failed framework start-up is reported as kWrongVersion, not with the framework's own code,
    // and no menus are added.
    if (Plugin::OnStartup(message) != hostsdk::kNoError)
        return kWrongVersion;
    // The running host's major version must equal the one compiled in; any other major, higher or
    // lower, is refused.
    if (sRuntime->GetHostMajorVersion() != hostsdk::kHostMajor)
        return kWrongVersion;
    // Errors from adding the menus are returned to the host unchanged.
    return AddMenus();
}

// Each step runs only if every earlier one returned kNoError, and the first error is returned.
// Items added before a failure stay in place, and a handle whose call did not run stays null.
hostsdk::ErrorCode SleevixPlugin::AddMenus()
{
    hostsdk::MenuItemHandle velumo = nullptr;
    hostsdk::MenuGroupHandle group = nullptr;
    // The top-level "Velumo" item goes into the host's "Objects Paths" group, and its handle
    // becomes the parent of the submenu group.
    hostsdk::ErrorCode error = sMenu->AddMenuItem(Reference(), nullptr, "Objects Paths",
                                                  hostsdk::UnicodeString("Velumo").Ref(), 0, &velumo);
    if (error == hostsdk::kNoError)
        error = sMenu->AddMenuGroupAsSubMenu(kMenuGroup, 0, velumo, &group);
    if (error == hostsdk::kNoError)
        error = sMenu->AddMenuItem(Reference(), nullptr, kMenuGroup,
                                   hostsdk::UnicodeString("Make From Selection...").Ref(),
                                   hostsdk::kMenuItemWantsUpdate, &m_selectionItem);
    if (error == hostsdk::kNoError)
        error = sMenu->AddMenuItem(Reference(), nullptr, kMenuGroup,
                                   hostsdk::UnicodeString("Make From Selected Artboard...").Ref(),
                                   hostsdk::kMenuItemWantsUpdate, &m_artboardItem);
    return error;
}

hostsdk::ErrorCode SleevixPlugin::OnMenuItem(hostsdk::MenuMessage *message)
{
    const hostsdk::MenuItemHandle item = message->menuItem;
    // The null test is needed because either stored handle can still be null if AddMenus stopped
    // early; without it a null item would match a null handle. The result is kNoError for every
    // item, including ones that are not ours.
    if (item && (item == m_selectionItem || item == m_artboardItem))
        DisplayUI(item == m_selectionItem);
    return hostsdk::kNoError;
}

hostsdk::ErrorCode SleevixPlugin::OnMenuUpdate(hostsdk::MenuMessage *message)
{
    const hostsdk::MenuItemHandle item = message->menuItem;
    // A null item is ignored for the same reason as in OnMenuItem, since a stored handle may be
    // null.
    if (!item)
        return hostsdk::kNoError;
    if (item == m_selectionItem) {
        int32_t inDocument = 0;
        int32_t selected = 0;
        int32_t selection = 0;
        // If the flags cannot be read, the error goes back to the host and the item keeps whatever
        // state it had.
        const hostsdk::ErrorCode error = sMenu->GetUpdateFlags(&inDocument, &selected, &selection);
        if (error != hostsdk::kNoError)
            return error;
        // The selection command is enabled only when the host reports a selection and the
        // art-selected bit is set in the selection flags.
        if (selected != 0 && (selection & hostsdk::kSelectionArtSelected) != 0)
            sMenu->EnableItem(item);
        else
            sMenu->DisableItem(item);
    } else if (item == m_artboardItem) {
        // The artboard command is enabled only when the active-artboard query succeeds and yields
        // an index of 0 or more; the starting -1 keeps it disabled otherwise.
        int32_t index = -1;
        if (hostsdk::ArtboardList().GetActiveArtboardIndex(index) == hostsdk::kNoError && index >= 0)
            sMenu->EnableItem(item);
        else
            sMenu->DisableItem(item);
    }
    return hostsdk::kNoError;
}

void SleevixPlugin::DisplayUI(bool fromSelection)
{
    // The envelope is created outside the try so the catch block can still destroy it. If a
    // different exception type escapes, the unique_ptr destroys it during unwinding.
    auto envelope = std::make_unique<LabelEnvelope>();
    try {
        // The artboard command first selects the active artboard's artwork, then follows the same
        // path as the selection command.
        if (!fromSelection)
            SelectArtboardArtwork();
        const ImageCheck images = CheckSelectedImages();
        ShowImageWarning(images.warning);
        // When the image check says not to proceed, no envelope is created and the empty envelope
        // is simply destroyed.
        if (images.proceed) {
            envelope->Create(fromSelection);
            RunLabel(*envelope);
        }
    } catch (const Exception &error) {
        // The document is restored before the user reads what went wrong.
        envelope.reset();
        ShowError(error);
        return;
    }
    // Destroys the envelope before returning, with the same effect as leaving the scope.
    envelope.reset();
}

void SleevixPlugin::RunLabel(LabelEnvelope &envelope)
{
    // The window is shared because the finish callback holds its own copy, which keeps the window
    // alive for as long as the Communicator can call it.
    const auto window = std::make_shared<PlatformModalWindow>();
    Communicator communicator(&envelope);
    // The callback is installed before run(), so a finish that comes while the conversation is
    // starting still stops the window.
    communicator.SetOnFinish([window] { window->Stop(); });
    communicator.run();
    // Blocks in the modal loop until the finish callback calls Stop. The communicator and the
    // envelope it points to live on the stack throughout.
    window->Run();
}

} // namespace plugin
