/*
 * Writes one header and one list file into a temporary source tree for each data row, runs the
 * CMake check on them and tests both its result and its output. An empty fault in the row means
 * the check must succeed; otherwise it must fail and print that text. initTestCase finds the
 * script first, since the rows run it from the checkout.
 */
#include "scripttests.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// The check that every class has a header of its own or one listed as a
// family's, run on a source tree of one header.
class TestClassFilesCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void classHasItsOwnHeader_data();
    void classHasItsOwnHeader();

private:
    QString m_check;
};

void TestClassFilesCheck::initTestCase()
{
    m_check = scriptTestsSourceFile(QStringLiteral("scripts/check-class-files.cmake"));
    QVERIFY2(!m_check.isEmpty(), "the check is not in the checkout of QUORVEL_TEST_SOURCE_DIR");
}

void TestClassFilesCheck::classHasItsOwnHeader_data()
{
    QTest::addColumn<QString>("header"); // under src/
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("listed"); // the list of shared headers
    QTest::addColumn<QString>("fault"); // empty: accepted
    const QByteArray own = "class WeighThing : public QObject\n{\n};\n";
    // The file name is the class name in lower case: WeighThing goes with weighthing.h.
    QTest::newRow("its own class") << "scale/weighthing.h" << own << QByteArray() << QString();
    // The _sim ending does not count in the match, so simthing_sim.h may hold SimThing.
    QTest::newRow("a simulated device's") << "platform/simthing_sim.h" << QByteArray("class SimThing\n{\n};\n")
                                          << QByteArray() << QString();
    QTest::newRow("forward declarations and enums")
        << "scale/weighthing.h" << "class Other;\nstruct Point;\nenum class Mode\n{\n};\n" + own << QByteArray()
        << QString();
    QTest::newRow("nested class") << "scale/weighthing.h"
                                  << QByteArray("class WeighThing\n{\n    struct Part\n    {\n    };\n};\n")
                                  << QByteArray() << QString();
    QTest::newRow("a second class") << "scale/weighthing.h" << own + "struct WeighPart\n{\n};\n" << QByteArray()
                                    << "src/scale/weighthing.h defines WeighPart";
    QTest::newRow("a class of another name") << "scale/things.h" << own << QByteArray()
                                             << "src/scale/things.h defines WeighThing";
    // Entries are paths under src/, and a line starting with # may stand among them. Neither class
    // matches things.h, so only the entry lets this header pass.
    QTest::newRow("a listed family's header")
        << "scale/things.h" << own + "class OtherThing\n{\n};\n" << QByteArray("# the things\nscale/things.h\n")
        << QString();
    QTest::newRow("in a listed directory") << "scale/engine/wsp_x.h" << own << QByteArray("scale/engine/\n")
                                           << QString();
    // The header itself would pass; the stale entry alone makes the check fail.
    QTest::newRow("a listed header that is gone") << "scale/weighthing.h" << own << QByteArray("scale/gone.h\n")
                                                  << "src/scale/gone.h is listed but is not there";
}

void TestClassFilesCheck::classHasItsOwnHeader()
{
    QFETCH(QString, header);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, listed);
    QFETCH(QString, fault);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("src/") + header);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("#pragma once\n\n" + text) > 0);
    // Closing flushes the buffered text, which the cmake process might otherwise not find on disk.
    file.close();
    QFile list(dir.filePath(QStringLiteral("class-files.txt")));
    QVERIFY(list.open(QIODevice::WriteOnly) && list.write(listed) == listed.size());
    list.close();
    QString said;
    // Without cmake the helper returns false, which looks like the expected failure in rows with a
    // fault; the text test below still fails them, as the helper's message lacks the fault.
    QVERIFY2(scriptTestsRunCmake(m_check,
                                 {QStringLiteral("QUORVEL_SOURCE_DIR=") + dir.path(),
                                  QStringLiteral("QUORVEL_CLASS_FILES=") + list.fileName()},
                                 &said)
                 == fault.isEmpty(),
             qPrintable(said));
    // An empty fault is contained in any text, so accepted rows are decided by the result above.
    QVERIFY2(said.contains(fault), qPrintable(said));
}

QTEST_GUILESS_MAIN(TestClassFilesCheck)
#include "tst_classfilescheck.moc"
