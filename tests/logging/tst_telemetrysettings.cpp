/*
 * The tests use TelemetrySettings directly and through TelemetryLogger, and compare the settings
 * file byte for byte with what it should hold. load() takes over a usable file or replaces it with
 * defaults, operator[] changes values in memory, and save() writes them out and reports success.
 * The logger reads the enabled state when constructed and saves it when setEnabled() changes it,
 * so building a second logger stands for a restart. Each test creates its TestBoard first, because
 * the settings file is looked up in the board's work directory.
 */
#include "logging/telemetrylogger.h"
#include "logging/telemetrysettings.h"
#include "testboard.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class TestTelemetrySettings : public QObject
{
    Q_OBJECT

private slots:
    void loadsOrRepairsTheFile_data();
    void loadsOrRepairsTheFile();
    void missingKeyIsWrittenAsNull();
    void unwritableFileKeepsTheValueInMemory();
    void setEnabledKeepsUnknownKeys();
    void switchingOffPersists();

private:
    static QByteArray readSettings();
};

// The marker keeps a file that can't be opened apart from an empty one. The "before" column uses
// the same text to mean that no file is created.
QByteArray TestTelemetrySettings::readSettings()
{
    QFile file(QString::fromLatin1(TelemetrySettings::kFileName));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

void TestTelemetrySettings::loadsOrRepairsTheFile_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QByteArray>("after");

    const QByteArray defaults("{ \"enabled\" : true, \"version\" : 2 }\n");
    QTest::newRow("no file") << QByteArray("<missing>") << true << defaults;
    QTest::newRow("version 2, off") << QByteArray("{ \"enabled\" : false, \"version\" : 2 }\n") << false
                                    << QByteArray("{ \"enabled\" : false, \"version\" : 2 }\n");
    // An off state counts only together with version 2. Without a version, or with version 1, the
    // file is replaced by the defaults and telemetry is on again.
    QTest::newRow("no version comes back on") << QByteArray("{ \"enabled\" : false }") << true << defaults;
    QTest::newRow("version 1 comes back on") << QByteArray("{\"enabled\":false,\"version\":1}") << true << defaults;
    QTest::newRow("empty file") << QByteArray("") << true << defaults;
    QTest::newRow("not JSON") << QByteArray("enabled=false") << true << defaults;
    // The text breaks off after a readable "enabled" : false, but nothing is salvaged from a file
    // that doesn't parse as a whole.
    QTest::newRow("truncated") << QByteArray("{ \"enabled\" : false, \"vers") << true << defaults;
    QTest::newRow("array instead of object") << QByteArray("[ false ]") << true << defaults;
    QTest::newRow("extra key kept") << QByteArray("{ \"enabled\" : false, \"upload\" : \"x\", \"version\" : 2 }\n")
                                    << false
                                    << QByteArray("{ \"enabled\" : false, \"upload\" : \"x\", \"version\" : 2 }\n");
    // The absent key gives an invalid QVariant, whose toBool() is false. As the version is
    // current, the file is left as it is and no default is filled in.
    QTest::newRow("version 2 without enabled reads off")
        << QByteArray("{ \"version\" : 2 }\n") << false << QByteArray("{ \"version\" : 2 }\n");
}

void TestTelemetrySettings::loadsOrRepairsTheFile()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, enabled);
    QFETCH(QByteArray, after);

    TestBoard board;
    if (before != "<missing>")
        QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/telemetry_settings.json"), before));

    TelemetrySettings settings;
    QCOMPARE(settings.getFilename(), board.workDir() + QStringLiteral("/telemetry_settings.json"));
    settings.load();
    QCOMPARE(settings.value(QString::fromLatin1(TelemetrySettings::kEnabled)).toBool(), enabled);
    QCOMPARE(readSettings(), after);
}

void TestTelemetrySettings::missingKeyIsWrittenAsNull()
{
    TestBoard board;
    TelemetrySettings settings;
    settings.load();
    // Reading through operator[] inserts the absent key with an invalid value, which save() then
    // writes as null.
    QVERIFY(!settings["missing"].isValid());
    QVERIFY(settings.save());
    QCOMPARE(readSettings(), QByteArray("{ \"enabled\" : true, \"missing\" : null, \"version\" : 2 }\n"));
}

void TestTelemetrySettings::unwritableFileKeepsTheValueInMemory()
{
    TestBoard board;
    // A directory in the file's place can be neither read nor replaced.
    QVERIFY(QDir().mkdir(QString::fromLatin1(TelemetrySettings::kFileName)));
    TelemetrySettings settings;
    settings.load();
    // The defaults apply in memory even though load() could neither read the file nor write one.
    QVERIFY(settings.value(QString::fromLatin1(TelemetrySettings::kEnabled)).toBool());
    settings[TelemetrySettings::kEnabled] = false;
    // The failed save is reported, but the value assigned above isn't rolled back, so the off
    // state holds for this run.
    QVERIFY(!settings.save());
    QVERIFY(!settings.value(QString::fromLatin1(TelemetrySettings::kEnabled)).toBool());
    QVERIFY(QFileInfo(QString::fromLatin1(TelemetrySettings::kFileName)).isDir());
}

void TestTelemetrySettings::setEnabledKeepsUnknownKeys()
{
    TestBoard board;
    QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/telemetry_settings.json"),
                            "{ \"enabled\" : true, \"extra\" : 7, \"version\" : 2 }\n"));
    TelemetryLogger logger;
    // The whole set of keys is written back with only "enabled" changed; building the file from
    // known keys alone would lose "extra".
    logger.setEnabled(false);
    QCOMPARE(readSettings(), QByteArray("{ \"enabled\" : false, \"extra\" : 7, \"version\" : 2 }\n"));
}

void TestTelemetrySettings::switchingOffPersists()
{
    TestBoard board;
    {
        // The inner scope destroys the first logger before the second is built, as at a restart.
        TelemetryLogger logger;
        QVERIFY(logger.isEnabled());
        logger.setEnabled(false);
        QVERIFY(!logger.isEnabled());
        QVERIFY(logger.currentFilePath().isEmpty());

        // Off while off changes nothing, not even the file.
        QVERIFY(QFile::remove(QString::fromLatin1(TelemetrySettings::kFileName)));
        // With the file removed, a needless save would show up as a file that exists again.
        logger.setEnabled(false);
        QCOMPARE(readSettings(), QByteArray("<missing>"));
        // Puts the off state back for the restart below; with no file, the defaults would switch
        // telemetry on.
        QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/telemetry_settings.json"),
                                "{ \"enabled\" : false, \"version\" : 2 }\n"));
    }
    // Taken after the first logger has left its file behind. The same list at the end shows that
    // neither the second constructor nor its record() created another.
    const QStringList filesBefore = QDir(TelemetryLogger::directory()).entryList(QDir::Files);
    TelemetryLogger restarted;
    QVERIFY(!restarted.isEnabled());
    QVERIFY(restarted.currentFilePath().isEmpty());
    restarted.addData(QStringLiteral("k"), 1);
    restarted.record(QStringLiteral("t"), QStringLiteral("a"));
    QCOMPARE(QDir(TelemetryLogger::directory()).entryList(QDir::Files), filesBefore);
    QCOMPARE(readSettings(), QByteArray("{ \"enabled\" : false, \"version\" : 2 }\n"));
}

QTEST_GUILESS_MAIN(TestTelemetrySettings)
#include "tst_telemetrysettings.moc"
