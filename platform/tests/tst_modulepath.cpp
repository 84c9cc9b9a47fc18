/*
 * Tests modulePathContaining, which maps an address to the canonical path of the loaded file
 * containing it. It is checked for a library loaded through a link, for the test program itself
 * and for a null address.
 */
#include "platform/modulepath.h"
#include "platform/tempfolder.h"

#include <QtTest>
#include <dlfcn.h>

class TestModulePath : public QObject
{
    Q_OBJECT
private slots:
    void linkResolvesToTheModule()
    {
        // MODULE_PATH_PROBE names a library that exports modulePathProbe. The expected path is its
        // canonical file, not the link.
        const QString target = QFileInfo(MODULE_PATH_PROBE).canonicalFilePath();
        // Loaded through a link with a different name and suffix, so the result must resolve the
        // link.
        const QString link = QString::fromStdString(platform::temporaryFolder()) + "/velumo.aip";
        QVERIFY(QFile::link(target, link));
        void *module = dlopen(QFile::encodeName(link).constData(), RTLD_NOW | RTLD_LOCAL);
        QVERIFY2(module, dlerror());
        const void *probe = dlsym(module, "modulePathProbe");
        QVERIFY(probe);
        QCOMPARE(QString::fromStdString(platform::modulePathContaining(probe)), target);
        dlclose(module);
    }
    void programAndNothing()
    {
        // A static variable, so its address lies in the program's own data and maps to the program
        // file.
        static int inProgram = 0;
        QCOMPARE(QString::fromStdString(platform::modulePathContaining(&inProgram)),
                 QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
        // A null address gives an empty string.
        QCOMPARE(QString::fromStdString(platform::modulePathContaining(nullptr)), QString());
    }
};

QTEST_GUILESS_MAIN(TestModulePath)
#include "tst_modulepath.moc"
