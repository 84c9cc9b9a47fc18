// velumo-hostsim: the simulated host as a program. It opens a document (or an empty one), loads
// one plug-in build, starts it, runs menu commands as a user would choose them, and writes the
// resulting document and a drawing of it. Alerts are printed; every suite call can be logged with
// the seconds since start. The main thread runs the platform's loop, so a plug-in's worker threads
// can hop onto it as they would in the real host.

#include "host/sdk/hostcodes.h"
#include "host/sim/documentjson.h"
#include "host/sim/documentsvg.h"
#include "host/sim/simhost.h"
#include "platform/mainthread.h"
#include "platform/modalloop.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <fstream>
#include <iostream>

namespace {

constexpr char kDocumentChanged[] = "The document was changed.";
constexpr char kDocumentUnchanged[] = "The document was left unchanged.";

struct Options
{
    std::string plugin;
    int major = 0;
    std::string document;
    std::vector<std::string> commands;
    std::string write;
    std::string draw;
    std::string logCalls;
    bool menus = false;
    bool reload = false;
};

// The error code in decimal and, when it reads as one, as its four characters.
std::string describe(hostsdk::ErrorCode code)
{
    std::string text = std::to_string(code);
    std::string chars;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = char((uint32_t(code) >> shift) & 0xFF);
        if (c < 0x20 || c > 0x7E)
            return text;
        chars += c;
    }
    return text + " ('" + chars + "')";
}

void writeFile(const std::string &path, const std::string &text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    if (!file.flush())
        throw std::runtime_error("Cannot write " + path);
}

int run(const Options &options)
{
    hostsim::SimDocument document = options.document.empty() ? hostsim::SimDocument::withOneLayer()
                                                             : hostsim::loadDocument(options.document);
    hostsim::SimHost host(options.major ? options.major : document.hostMajor);
    host.setDocument(document);
    std::ofstream calls;
    if (!options.logCalls.empty()) {
        calls.open(options.logCalls, std::ios::trunc);
        if (!calls)
            throw std::runtime_error("Cannot write " + options.logCalls);
        host.setCallLog([&calls](const std::string &line) { calls << line << '\n'; });
    }
    host.loadPlugin(options.plugin);
    if (hostsdk::ErrorCode error = host.startUp()) {
        std::cerr << "The plug-in refused to start: error " << describe(error) << std::endl;
        return 1;
    }
    if (options.menus) {
        host.updateMenus();
        std::cout << host.menus().describe();
    }
    const QByteArray opened = hostsim::documentToJson(host.document());
    int result = 0;
    for (const std::string &command : options.commands) {
        if (options.reload) {
            std::cout << "Reloading the plug-in's code" << std::endl;
            if (hostsdk::ErrorCode error = host.reload()) {
                std::cerr << "The plug-in refused to reload: error " << describe(error) << std::endl;
                return 1;
            }
        }
        std::cout << "Choosing \"" << command << "\"" << std::endl;
        const std::size_t alertsBefore = host.alerts().size();
        if (hostsdk::ErrorCode error = host.chooseMenuItem(command)) {
            std::cerr << "\"" << command << "\" answered error " << describe(error) << std::endl;
            result = 1;
        }
        // A critical alert is how the plug-in reports a command that failed.
        for (std::size_t i = alertsBefore; i < host.alerts().size(); ++i) {
            if (host.alerts()[i].style == platform::Alert::Critical) {
                std::cerr << "\"" << command << "\" failed: " << host.alerts()[i].title << std::endl;
                result = 1;
            }
        }
    }
    if (!options.write.empty())
        hostsim::saveDocument(host.document(), options.write);
    if (!options.draw.empty())
        writeFile(options.draw, hostsim::drawSvg(host.document()));
    // Whoever ran the commands learns from this line what the written document holds. A line break
    // comes first, so that the line is one of its own: what the plug-in printed last may not have
    // ended its line (the pipe's diagnostic after an application that went away does not).
    std::cout << '\n'
              << (hostsim::documentToJson(host.document()) == opened ? kDocumentUnchanged : kDocumentChanged)
              << std::endl;
    host.shutDown();
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Loads a plug-in build into the simulated host and runs its commands.");
    parser.addHelpOption();
    parser.addOptions({
            { "plugin", "The plug-in build to load.", "file" },
            { "major", "The host's major version (16-25); default: the document's, else 25.", "version" },
            { "document", "The document to open (JSON); default: an empty one.", "file" },
            { "command", "A menu item to choose, by its text; may be repeated.", "text" },
            { "write", "Write the resulting document (JSON) here.", "file" },
            { "draw", "Draw the resulting document (SVG) here.", "file" },
            { "log-calls", "Log every suite call the plug-in makes, with seconds since start.", "file" },
            { "menus", "Print the menus after start-up." },
            { "reload", "Unload the plug-in's code and load it again before every command." },
    });
    // A wrong command line ends with 2, which QCommandLineParser::process would make 1; a right one
    // goes on through process(), which shows the help asked for (--help, --help-all).
    if (!parser.parse(QCoreApplication::arguments())) {
        std::cerr << "velumo-hostsim: " << parser.errorText().toStdString() << std::endl;
        return 2;
    }
    parser.process(application);
    Options options;
    options.plugin = parser.value("plugin").toStdString();
    if (options.plugin.empty() || !parser.positionalArguments().isEmpty()) {
        std::cerr << parser.helpText().toStdString();
        return 2;
    }
    // A value that is not a number reads as 0, which no host version is.
    options.major = parser.isSet("major") ? parser.value("major").toInt() : 0;
    if (parser.isSet("major") && !hostsim::SimHost::isKnownMajor(options.major)) {
        std::cerr << "velumo-hostsim: " << hostsim::SimHost::kUnknownMajor << std::endl;
        return 2;
    }
    options.document = parser.value("document").toStdString();
    for (const QString &command : parser.values("command"))
        options.commands.push_back(command.toStdString());
    options.write = parser.value("write").toStdString();
    options.draw = parser.value("draw").toStdString();
    options.logCalls = parser.value("log-calls").toStdString();
    options.menus = parser.isSet("menus");
    options.reload = parser.isSet("reload");

    int result = 1;
    platform::ModalLoop loop;
    platform::MainThread::instance().runAsync([&] {
        try {
            result = run(options);
        } catch (const std::exception &e) {
            std::cerr << "velumo-hostsim: " << e.what() << std::endl;
        }
        loop.stop();
    });
    loop.run();
    return result;
}
