// A small plug-in build for the simulated host's tests. It adds a "Probe" submenu under
// "Objects Paths" whose items wrap the selection into an envelope and reshape its mesh, do the same
// and undo it, throw, show an alert from a worker thread while the main thread waits in a modal
// loop, or call the host from a worker thread. Menu items answer the host's error codes unchanged.

#include "host/sdk/framework/plugin.h"
#include "host/sdk/framework/unicodestring.h"
#include "host/sdk/hostcodes.h"
#include "platform/alert.h"
#include "platform/mainthread.h"
#include "platform/modalloop.h"

#include <stdexcept>
#include <thread>

using namespace hostsdk;

namespace {

const ArtSuite *sArt = nullptr;
const EnvelopeSuite *sEnvelope = nullptr;
const MeshSuite *sMesh = nullptr;
const MeshVertexSuite *sMeshVertex = nullptr;
const UndoSuite *sUndo = nullptr;
const MenuSuite *sMenu = nullptr;
const DocumentSuite *sDocument = nullptr;

class SimProbe : public Plugin
{
public:
    explicit SimProbe(PluginRef reference) : Plugin(reference) { SetPluginName("Sim Probe"); }

    ErrorCode OnStartup(MessageData *message) override
    {
        if (ErrorCode error = Plugin::OnStartup(message))
            return error;
        MenuItemHandle probe = nullptr;
        MenuGroupHandle group = nullptr;
        ErrorCode error = sMenu->AddMenuItem(Reference(), nullptr, "Objects Paths",
                                             UnicodeString("Probe").Ref(), 0, &probe);
        if (!error)
            error = sMenu->AddMenuGroupAsSubMenu("probe.group", 0, probe, &group);
        const char *texts[] = { "Wrap Selection", "Wrap And Undo", "Throw", "Alert", "Redraw From Worker" };
        for (int i = 0; i < 5 && !error; ++i)
            error = sMenu->AddMenuItem(Reference(), nullptr, "probe.group", UnicodeString(texts[i]).Ref(),
                                       i == 0 ? kMenuItemWantsUpdate : 0, &fItems[i]);
        return error;
    }

    ErrorCode OnMenuUpdate(MenuMessage *message) override
    {
        if (message->menuItem != fItems[0])
            return kNoError;
        int32_t inDocument = 0, selected = 0, selection = 0;
        if (ErrorCode error = sMenu->GetUpdateFlags(&inDocument, &selected, &selection))
            return error;
        return selected != 0 && (selection & kSelectionArtSelected) ? sMenu->EnableItem(message->menuItem)
                                                                    : sMenu->DisableItem(message->menuItem);
    }

    ErrorCode OnMenuItem(MenuMessage *message) override
    {
        if (message->menuItem == fItems[0])
            return Wrap(false);
        if (message->menuItem == fItems[1])
            return Wrap(true);
        if (message->menuItem == fItems[2])
            throw std::runtime_error("probe failure");
        if (message->menuItem == fItems[3])
            AlertFromWorker();
        if (message->menuItem == fItems[4]) {
            ErrorCode error = kNoError;
            std::thread([&error] { error = sDocument->RedrawDocument(); }).join();
            return error;
        }
        return kNoError;
    }

private:
    // Wraps the selection and leaves a 2 x 2 mesh whose middle vertex moved by (0.1, 0.2).
    ErrorCode Wrap(bool undo)
    {
        const EnvelopeOptions options { 0x0000FFFF, 100 };
        ArtHandle envelope = nullptr, mesh = nullptr;
        ErrorCode error = sUndo->SetSilent(true);
        if (!error)
            error = sEnvelope->MakeEnvelopeMesh(nullptr, 0, nullptr, &options, &envelope);
        if (!error)
            error = sArt->SetArtName(envelope, UnicodeString("Probe").Ref());
        if (!error)
            error = sEnvelope->GetEnvelopeObject(envelope, &mesh);
        if (error)
            return error;
        int32_t columns = 0, rows = 0, line = 0;
        sMesh->GetMeshSize(mesh, &columns, &rows);
        while (columns != 1 || rows != 1) {
            sMesh->RemoveGridLines(mesh, Real(columns > 1 ? 1.0 : 0.5), Real(rows > 1 ? 1.0 : 0.5));
            sMesh->GetMeshSize(mesh, &columns, &rows);
        }
        sMesh->InsertColumnLine(mesh, &line, Real(0.5));
        sMesh->InsertRowLine(mesh, &line, Real(0.5));
        MeshVertexHandle vertex = nullptr;
        sMesh->GetMeshVertex(mesh, 1, 1, &vertex);
        RealPoint point {};
        sMeshVertex->GetVertexPoint(vertex, &point);
        point = { point.x + Real(0.1), point.y + Real(0.2) };
        sMeshVertex->SetVertexPoint(vertex, &point);
        const int32_t left = sMeshVertex->GetControlIndex(vertex, kMeshAlongColumns, kMeshTowardsPrevious);
        sMeshVertex->SetControlPoint(vertex, left, &point);
        sMeshVertex->ReleaseVertex(vertex);
        sDocument->RedrawDocument();
        return undo ? sUndo->UndoChanges() : kNoError;
    }

    // The label run's pattern: a worker hops to the main thread while the main thread waits in a
    // modal loop, which the worker's last hop stops.
    void AlertFromWorker()
    {
        platform::ModalLoop loop;
        std::thread worker([&loop] {
            platform::MainThread::instance().runSync([] {
                platform::showAlert({ platform::Alert::Critical, "Probe Alert", "From the worker" });
            });
            platform::MainThread::instance().runSync([&loop] { loop.stop(); });
        });
        loop.run();
        worker.join();
    }

    MenuItemHandle fItems[5] = {};
};

} // namespace

namespace hostsdk {

Plugin *CreatePluginInstance(PluginRef reference)
{
    return new SimProbe(reference);
}

void RebindPluginInstance(Plugin *) { }

std::vector<SuiteImport> PluginSuiteImports()
{
    return { importSuite(SuiteId::Art, &sArt),          importSuite(SuiteId::Envelope, &sEnvelope),
             importSuite(SuiteId::Mesh, &sMesh),        importSuite(SuiteId::MeshVertex, &sMeshVertex),
             importSuite(SuiteId::Undo, &sUndo),        importSuite(SuiteId::Menu, &sMenu),
             importSuite(SuiteId::Document, &sDocument) };
}

} // namespace hostsdk
