#include <QFile>
#include <QProcess>
#include <QStandardPaths>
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
    QString m_cmake;
};

void TestMainNameCheck::initTestCase()
{
    const QString sourceDir = qEnvironmentVariable("QUORVEL_TEST_SOURCE_DIR");
    QVERIFY2(!sourceDir.isEmpty(), "QUORVEL_TEST_SOURCE_DIR is not set");
    m_check = sourceDir + QStringLiteral("/scripts/check-test-main-name.cmake");
    QVERIFY2(QFile::exists(m_check), qPrintable(m_check));
    m_cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
    QVERIFY2(!m_cmake.isEmpty(), "cmake is not on the PATH");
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
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    file.close();
    QProcess cmake;
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(m_cmake, {QStringLiteral("-DQUORVEL_CHECK_FILES=") + file.fileName(), QStringLiteral("-P"), m_check});
    QVERIFY(cmake.waitForFinished(30000));
    const QByteArray said = cmake.readAll();
    QVERIFY2((cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0) == accepted, said.constData());
    if (!accepted)
        QVERIFY2(said.contains("uses the name main"), said.constData());
}

QTEST_GUILESS_MAIN(TestMainNameCheck)
#include "tst_mainnamecheck.moc"
