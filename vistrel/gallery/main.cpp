// The RavelinUI gallery: every control of one generation in its states, for a person to look at.
//
//   velumo_gallery [--generation 1.0|2.0|2.1] [--grab FILE]
//
// With --grab it draws the page into FILE (PNG) as soon as every state is shown, and quits;
// render-gallery.sh does that for each generation under a virtual X server.

#include "galleryview.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QImage>
#include <QQuickItem>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption generationOption(QStringLiteral("generation"),
                                              QStringLiteral("The generation to show: 1.0, 2.0 or 2.1."),
                                              QStringLiteral("generation"), QStringLiteral("2.1"));
    const QCommandLineOption grabOption(QStringLiteral("grab"),
                                        QStringLiteral("Draw the page into this PNG file and quit."),
                                        QStringLiteral("file"));
    parser.addOptions({ generationOption, grabOption });
    parser.process(application);

    const QString generation = parser.value(generationOption);
    if (!QStringList { "1.0", "2.0", "2.1" }.contains(generation)) {
        qCritical("Unknown generation %s; the generations are 1.0, 2.0 and 2.1.", qPrintable(generation));
        return 2;
    }

    GalleryView view(generation);
    if (view.status() != QQuickWidget::Ready)
        return 1;
    view.setWindowTitle(QStringLiteral("RavelinUI %1").arg(generation));
    view.show();
    view.activateWindow();
    view.setFocus();
    if (!parser.isSet(grabOption))
        return application.exec();

    // Polls for the page to be ready: it pictures its focused states one after the other.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!view.isReady())
            return;
        poll.stop();
        const QString file = parser.value(grabOption);
        if (!view.grabFramebuffer().save(file, "PNG")) {
            qCritical("Cannot write %s.", qPrintable(file));
            application.exit(1);
            return;
        }
        application.exit(0);
    });
    poll.start(50);
    return application.exec();
}
