// velumo-hostsim as a user runs it: a document in, commands chosen, the document, drawing and call
// log out, and clear failures.

#include <QtTest>

// Runs the built host program as a separate process for each case and checks its outputs and its
// error text.
class TestHostSimProgram : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // Waits up to 120000 ms and answers -1 on timeout; standard error is read only when errors is
    // given.
    int run(const QStringList &arguments, QString *errors = nullptr)
    {
        QProcess program;
        program.start(HOSTSIM_PROGRAM, arguments);
        if (!program.waitForFinished(120000))
            return -1;
        if (errors)
            *errors = QString::fromUtf8(program.readAllStandardError());
        return program.exitCode();
    }
    // For example, probe(16) names libsimprobe16.so in SIMPROBE_DIR, the probe built for that host
    // generation.
    QString probe(int major) const { return QString("%1/libsimprobe%2.so").arg(SIMPROBE_DIR).arg(major); }

private slots:
    void runsCommandsAndWritesTheResult()
    {
        const QString json = dir.filePath("out.json"), svg = dir.filePath("out.svg"),
                      calls = dir.filePath("calls");
        // With label.json the command succeeds, unlike the disabled-item case below, which has no
        // document.
        QCOMPARE(run({ "--plugin", probe(25), "--document", SIM_DATA "/label.json", "--command",
                       "Wrap Selection", "--write", json, "--draw", svg, "--log-calls", calls }),
                 0);

        QFile written(json);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QJsonObject root = QJsonDocument::fromJson(written.readAll()).object();
        const QJsonObject envelope = root["layers"][0]["group"]["children"][0].toObject();
        QCOMPARE(envelope["type"].toString(), QString("envelope"));
        // The probe reduces the mesh to one cell and then inserts one column line and one row
        // line, leaving 2 columns.
        QCOMPARE(envelope["envelope"]["mesh"]["mesh"]["columns"].toInt(), 2);

        QFile drawing(svg);
        QVERIFY(drawing.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&drawing);
        int rows = 0, columns = 0, outlines = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement) {
                rows += xml.attributes().value("class") == QLatin1String("mesh-row");
                columns += xml.attributes().value("class") == QLatin1String("mesh-column");
                outlines += xml.attributes().value("class") == QLatin1String("art");
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // A 2 x 2 mesh is drawn with 3 row lines and 3 column lines.
        QCOMPARE(rows, 3);
        QCOMPARE(columns, 3);
        QCOMPARE(outlines, 3); // the frame, the raster and the text; the hidden placed art is not drawn

        QFile log(calls);
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
        // Matches the format SimHost::log writes: seconds with six decimals, a space, then the
        // operation name.
        QVERIFY(lines.indexOf(QRegularExpression("^\\d+\\.\\d{6} Envelope\\.MakeEnvelopeMesh$")) >= 0);
    }

    // Usage errors exit with 2 and failures at run time with 1; each row names text that must
    // appear on standard error.
    void failuresAreReported_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");
        const QString document = SIM_DATA "/label.json";
        QTest::newRow("no plug-in") << QStringList { "--document", document } << 2 << "--plugin";
        const QString unknownMajor = "velumo-hostsim: The host's major version must be between 16 and 25";
        QTest::newRow("major not a number")
                << QStringList { "--plugin", probe(25), "--major", "abc" } << 2 << unknownMajor;
        // "25x" is rejected as well, so the whole argument must be a number.
        QTest::newRow("major with trailing text")
                << QStringList { "--plugin", probe(25), "--major", "25x" } << 2 << unknownMajor;
        QTest::newRow("major out of range")
                << QStringList { "--plugin", probe(25), "--major", "26" } << 2 << unknownMajor;
        QTest::newRow("unknown option") << QStringList { "--plugin", probe(25), "--bogus" } << 2
                                        << "velumo-hostsim: Unknown option 'bogus'.";
        QTest::newRow("unknown item") << QStringList { "--plugin", probe(25), "--command", "Nothing" } << 1
                                      << "No menu item reads \"Nothing\"";
        // Without a document the probe's menu update finds no selected art and disables the item,
        // so the choice is refused before it is sent.
        QTest::newRow("disabled item")
                << QStringList { "--plugin", probe(25), "--command", "Wrap Selection" } << 1 << "is disabled";
        QTest::newRow("missing document")
                << QStringList { "--plugin", probe(25), "--document", "/nonexistent.json" } << 1
                << "Document file: cannot read /nonexistent.json";
        // A build for generation 16 declines to start in a major 25 host.
        QTest::newRow("other generation") << QStringList { "--plugin", probe(16), "--major", "25" } << 1
                                          << "The plug-in refused to start: error";
        // A critical alert makes the command fail, and the report names the alert's title.
        QTest::newRow("critical alert") << QStringList { "--plugin", probe(25), "--command", "Alert" } << 1
                                        << "\"Alert\" failed: Probe Alert";
        QTest::newRow("plug-in error") << QStringList { "--plugin", probe(25), "--command", "Throw" } << 1
                                       << "\"Throw\" answered error";
    }
    void failuresAreReported()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        QString errors;
        QCOMPARE(run(arguments, &errors), exitCode);
        // A substring test, so the program's prefixes around the message do not matter.
        QVERIFY2(errors.contains(error), qPrintable(errors));
    }
};

QTEST_GUILESS_MAIN(TestHostSimProgram)
#include "tst_hostsimprogram.moc"
