/*
 * Checks the names plugin::MakePipeName returns: their fixed length, prefix and lowercase tail,
 * that they do not repeat over 2000 calls, that every letter can occur, and that making one leaves
 * the C library's rand sequence untouched.
 */
#include "plugin/pipename.h"

#include <QtTest>
#include <cstdlib>
#include <set>

class TestPipeName : public QObject
{
    Q_OBJECT
private slots:
    void formAndUniqueness()
    {
        std::set<std::string> seen;
        for (int i = 0; i < 2000; ++i) {
            const std::string name = plugin::MakePipeName();
            // 22 characters are the 12-character prefix checked next plus 10 letters.
            QCOMPARE(name.size(), std::size_t(22));
            QCOMPARE(name.substr(0, 12), std::string("velumo_pipe_"));
            for (std::size_t c = 12; c < name.size(); ++c)
                QVERIFY2(name[c] >= 'a' && name[c] <= 'z', name.c_str());
            QVERIFY2(seen.insert(name).second, name.c_str());
        }
    }
    void leavesTheHostsRandomGeneratorAlone()
    {
        std::srand(1234);
        const int expected = std::rand();
        // Reseeding with the same value means any rand call inside MakePipeName would shift the
        // next value away from expected.
        std::srand(1234);
        plugin::MakePipeName();
        QCOMPARE(std::rand(), expected);
    }
    void everyLetterCanAppear()
    {
        std::set<char> letters;
        for (int i = 0; i < 200 && letters.size() < 26; ++i)
            for (char c : plugin::MakePipeName().substr(12))
                letters.insert(c);
        QCOMPARE(letters.size(), std::size_t(26));
    }
};

QTEST_GUILESS_MAIN(TestPipeName)
#include "tst_pipename.moc"
