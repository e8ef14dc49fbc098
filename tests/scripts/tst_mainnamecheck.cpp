/*
 * Writes each data row's text to a temporary file, runs a CMake script on it and compares the
 * script's success with what the row expects. initTestCase looks the script up once and keeps its
 * path in m_check, the one piece of state the rows share.
 */
#include "scripttests.h"

#include <QTemporaryDir>
#include <QtTest>

// The configuration's check that a test file uses the name main for its main
// function only, run on one file of each kind: what is code, and what is a
// comment or a string that may say it.
class TestMainNameCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void namesOnlyTheMainFunction_data();
    void namesOnlyTheMainFunction();

private:
    QString m_check;
};

void TestMainNameCheck::initTestCase()
{
    // An empty path means the script was not found. A failure here stops Qt Test from running the
    // rows at all.
    m_check = scriptTestsSourceFile(QStringLiteral("scripts/check-test-main-name.cmake"));
    QVERIFY2(!m_check.isEmpty(), "the check is not in the checkout of QUORVEL_TEST_SOURCE_DIR");
}

void TestMainNameCheck::namesOnlyTheMainFunction_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("main function") << QByteArray("int main(int argc, char** argv)\n{\n}\n") << true;
    QTest::newRow("test main macro") << QByteArray("QTEST_GUILESS_MAIN(TestX)\n") << true;
    QTest::newRow("line comment") << QByteArray("int x; // the main window\n") << true;
    QTest::newRow("string") << QByteArray("const char* s = \"main\";\n") << true;
    QTest::newRow("block comment") << QByteArray("/* the main window */ int x;\n") << true;
    QTest::newRow("block comment over lines") << QByteArray("/*\n * the main window,\n * main screen\n */\n") << true;
    QTest::newRow("variable") << QByteArray("int main = 3;\n") << false;
    QTest::newRow("after a block comment") << QByteArray("/* x */ int main = 3;\n") << false;
    QTest::newRow("after a block comment over lines") << QByteArray("/* x\n y */ auto main = 3;\n") << false;
    QTest::newRow("between two block comments") << QByteArray("/* a */ int main /* b */ = 3;\n") << false;
    // The quotes hide the opener. Taken as the start of a comment, it would swallow the
    // declaration after it and the file would pass.
    QTest::newRow("comment opener in a string") << QByteArray("const char* s = \"/*\"; int main = 3;\n") << false;
    QTest::newRow("parameter") << QByteArray("void f(int main)\n") << false;
}

void TestMainNameCheck::namesOnlyTheMainFunction()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, accepted);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("tst_x.cpp")));
    // write returns the number of bytes it took, so a short write fails here instead of giving the
    // check a cut-off text.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    // Flushes the text to disk before the check opens the file by name.
    file.close();
    QString said;
    QVERIFY2(scriptTestsRunCmake(m_check, {QStringLiteral("QUORVEL_CHECK_FILES=") + file.fileName()}, &said)
                 == accepted,
             qPrintable(said));
    // A refusal must also give this reason, since a script that fails for any other cause would
    // look the same by its result alone.
    if (!accepted)
        QVERIFY2(said.contains(QLatin1String("uses the name main")), qPrintable(said));
}

QTEST_GUILESS_MAIN(TestMainNameCheck)
#include "tst_mainnamecheck.moc"
