// The edit round trip a user feels while typing a diameter: the application's RequestParams through
// the pipe to the plug-in in the simulated host (hop to the main thread, verdict, mesh rebuild and
// placement, reply), and RequestInfo through the same path (hop only), against a bare AF_UNIX
// ping-pong of the same sizes measured in the same run. Prints p50 and p99 of each and the ratios.
//
// This program is the host: it loads the newest plug-in build from a bundle laid out in a temporary
// folder, whose application is label_edit_client (it measures and writes the figures to the file
// named by VELUMO_BENCH_RESULTS), and runs one label run from the selection.

#include "host/sim/documentjson.h"
#include "host/sim/simhost.h"
#include "quietoutput.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The host's role: one label run from the selection with this program as the application.
int Host(int count)
{
    const fs::path folder = fs::temp_directory_path() / ("velumo_label_edit_" + std::to_string(::getpid()));
    const fs::path contents = folder / "Velumo.app" / "Contents";
    fs::create_directories(contents / "MacOS");
    fs::create_directories(contents / "Resources" / "Extensions");
    fs::create_symlink(VELUMO_BENCH_CLIENT, contents / "MacOS" / "Velumo");
    const fs::path plugin = contents / "Resources" / "Extensions" / fs::path(VELUMO_PLUGIN_BUILD).filename();
    fs::copy_file(VELUMO_PLUGIN_BUILD, plugin);
    const fs::path resultsPath = folder / "results.txt";
    ::setenv("VELUMO_BENCH_RESULTS", resultsPath.c_str(), 1);
    ::setenv("VELUMO_BENCH_COUNT", std::to_string(count).c_str(), 1);

    {
        hostsim::SimHost host(25);
        QuietOutput quiet;
        host.loadPlugin(plugin.string());
        if (host.startUp() != 0)
            throw std::runtime_error("The plug-in did not start");
        host.setDocument(hostsim::documentFromJson(R"({ "format": "velumo-host-document", "version": 1,
            "artboards": [[0, 0, 400, 300]], "activeArtboard": 0,
            "layers": [ { "name": "Artwork", "group": { "type": "group", "children": [
                { "type": "path", "selected": true, "bounds": [0, 0, 100, 50] } ] } } ] })"));
        host.chooseMenuItem("Make From Selection...");
    }

    std::ifstream results(resultsPath);
    std::string name;
    double p50[4] = {}, p99[4] = {};
    for (int i = 0; i < 4 && results >> name >> p50[i] >> p99[i]; ++i) { }
    std::size_t sizes[4] = {};
    results >> name >> sizes[0] >> sizes[1] >> sizes[2] >> sizes[3];
    fs::remove_all(folder);
    if (!results)
        throw std::runtime_error("The application wrote no figures");

    std::printf("round trips: %d; RequestParams %zu bytes, reply %zu; RequestInfo %zu bytes, reply %zu\n",
                count, sizes[0], sizes[1], sizes[2], sizes[3]);
    std::printf("RequestParams  p50 %8.2f us  p99 %8.2f us\n", p50[0], p99[0]);
    std::printf("RequestInfo    p50 %8.2f us  p99 %8.2f us\n", p50[1], p99[1]);
    std::printf("raw (params)   p50 %8.2f us  p99 %8.2f us\n", p50[2], p99[2]);
    std::printf("raw (info)     p50 %8.2f us  p99 %8.2f us\n", p50[3], p99[3]);
    std::printf("ratio RequestInfo/raw    p50 %8.2f  p99 %8.2f  (goal: p50 <= 3)\n", p50[1] / p50[3],
                p99[1] / p99[3]);
    std::printf("ratio RequestParams/raw  p50 %8.2f  p99 %8.2f  (goal: p50 <= 20)\n", p50[0] / p50[2],
                p99[0] / p99[2]);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    try {
        const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
        return Host(smoke ? 20 : 5000);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "label_edit: %s\n", e.what());
        return 1;
    }
}
