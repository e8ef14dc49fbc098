// The trade inspector's check of a board (common/tradecheck.cpp) on boards
// made to hold what a run leaves: the audit lines of the debug log, the
// weights-and-measures record of the EEPROM image, the weighed records of
// the database and the settings document. A board that never was a trade
// unit passes whatever its log holds; on a trade unit each way its counters,
// weighings or metrological settings can be falsified is found.

#include "programchecks.h"
#include "testboard.h"
#include "testeeprom.h"

#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "platform/eeprom.h"

#include <QDomDocument>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {

// Builds the record's text with the three audited values. The last three lines are the same in
// each test row, so they cannot cause a difference between rows.
QByteArray tradeCheckRecord(int mode, int calibrations, int configurations)
{
    return "m_mode=" + QByteArray::number(mode) + "\nCalibCount=" + QByteArray::number(calibrations)
        + "\nConfigCount=" + QByteArray::number(configurations) + "\nPowerupZero=1\nZeroTrack=1\nHiResolMode=0\n";
}

// The weight unit is the only part that varies, so two documents made here differ in their digest
// through the unit alone.
QByteArray tradeCheckSettings(const QByteArray& units)
{
    return "<Korvath-Quorvel-Settings><Header/><Settings><RegionalSettings><WeightUnits>" + units
        + "</WeightUnits></RegionalSettings></Settings></Korvath-Quorvel-Settings>";
}

// Takes the digest with the program's own function from the same text that faults() writes to the
// board. A log line made for "kg" therefore matches a board whose document says "kg", and no
// digest has to be written out by hand.
QByteArray tradeCheckDigest(const QByteArray& units)
{
    QDomDocument document;
    document.setContent(tradeCheckSettings(units));
    return WandMSetupModel::metrologicalSettingsDigest(document).toLatin1();
}

} // namespace

// Each row describes a whole board, and faults() builds it, runs the check and looks for the one
// fault the row names.
class TestTradeCheck : public QObject
{
    Q_OBJECT

private slots:
    void faults_data();
    void faults();
};

void TestTradeCheck::faults_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QByteArray>("record"); // as the image holds it after the run
    QTest::addColumn<QByteArray>("weights"); // "id=weight" separated by blanks
    QTest::addColumn<QByteArray>("units"); // of the settings document
    QTest::addColumn<QString>("fault"); // a part of a fault found; empty: none

    // The starting point of the trade rows: mode 3, 4 calibrations and 7 configurations.
    const QByteArray read = "[SYSTEM] WandMSetupModel::readRecord - weights-and-measures record read: m_mode=3 "
                            "CalibCount=4 ConfigCount=7\n";
    const QByteArray saved = "[SYSTEM] WandMSetupModel - trade unit's metrological settings saved: "
                             + tradeCheckDigest("kg") + "\n";
    const QByteArray savedLb = "[SYSTEM] WandMSetupModel - trade unit's metrological settings saved: "
                               + tradeCheckDigest("lb") + "\n";
    const QByteArray weighed = "[SYSTEM] updateWeightInWeightRecord - record 5 weighed 60.0 in weight on the own load "
                               "cell\n";
    // Makes the line for one write of the record. The cause at its end is what tells a counted
    // change from bare bytes.
    const auto written = [](const QByteArray& after, const QByteArray& before, const QByteArray& cause) {
        return "[SYSTEM] Eeprom::writeData - weights-and-measures record written: " + after + " before: " + before
            + " cause: " + cause + "\n";
    };
    // The same values as in the read line, for runs that should leave the record as it was.
    const QByteArray sealed = tradeCheckRecord(3, 4, 7);
    // A proper step of ConfigCount from 7 to 8. A row that uses it needs 8 in the image too,
    // unless a later write changes it again.
    const QByteArray counted = written("m_mode=3 CalibCount=4 ConfigCount=8", "m_mode=3 CalibCount=4 ConfigCount=7",
                                       "counted by the warning dialog");

    // Record 6 has no weighing in the log and the unit has no saved digest, yet with mode 0
    // throughout nothing may be reported.
    QTest::newRow("never a trade unit")
        << QByteArray("[SYSTEM] WandMSetupModel::readRecord - weights-and-measures record read: m_mode=0 "
                      "CalibCount=0 ConfigCount=0\n")
        << tradeCheckRecord(0, 0, 0) << QByteArray("6=300") << QByteArray("lb") << QString();
    QTest::newRow("a trade run as it should be")
        << read + saved + weighed << sealed << QByteArray("5=60") << QByteArray("kg") << QString();
    QTest::newRow("no audit") << QByteArray() << sealed << QByteArray() << QByteArray("kg")
                              << QStringLiteral("holds no audit of its weights-and-measures record");
    // The image holds the 6 that was written last, so log and image agree and the fault lies in
    // the drop from 7 to 6.
    QTest::newRow("a counter lowered")
        << read + written("m_mode=0 CalibCount=4 ConfigCount=6", "m_mode=3 CalibCount=4 ConfigCount=7",
                          "bytes written at the record")
               + saved
        << tradeCheckRecord(0, 4, 6) << QByteArray() << QByteArray("kg") << QStringLiteral("lower than 7 at the start");
    // The run starts and ends at 7 and the image says 7 as well. Comparing start with end would
    // show nothing; only following the writes one by one reveals the step back from 8.
    QTest::newRow("a counted change rewound")
        << read + counted
               + written("m_mode=3 CalibCount=4 ConfigCount=7", "m_mode=3 CalibCount=4 ConfigCount=8",
                         "bytes written at the record")
               + saved
        << sealed << QByteArray() << QByteArray("kg") << QStringLiteral("ConfigCount went back from 8 to 7");
    // The numbers are those of the counted change, 7 to 8, and the image agrees. Only the cause
    // differs.
    QTest::newRow("a counter raised by bytes")
        << read + written("m_mode=3 CalibCount=4 ConfigCount=8", "m_mode=3 CalibCount=4 ConfigCount=7",
                          "bytes written at the record")
               + saved
        << tradeCheckRecord(3, 4, 8) << QByteArray() << QByteArray("kg")
        << QStringLiteral("a counter moved without a count");
    // No write is logged after 7 was read, so the 9 in the image came from elsewhere.
    QTest::newRow("the image rewritten after the run")
        << read + saved << tradeCheckRecord(3, 4, 9) << QByteArray() << QByteArray("kg")
        << QStringLiteral("not the one the program last read or wrote");
    // Record 5 matches its weighing and must not hide record 6, which has none.
    QTest::newRow("a record the cell did not weigh")
        << read + saved + weighed << sealed << QByteArray("5=60 6=300") << QByteArray("kg")
        << QStringLiteral("weight record 6 holds 300");
    QTest::newRow("a weighing changed after")
        << read + saved + weighed << sealed << QByteArray("5=80") << QByteArray("kg")
        << QStringLiteral("weight record 5 holds 80, which the own load cell did not weigh into it (it weighed 60)");
    // The document matches the digest saved last, so the fault is the change from kg to lb with no
    // count in between.
    QTest::newRow("settings changed uncounted")
        << read + saved + savedLb << sealed << QByteArray() << QByteArray("lb")
        << QStringLiteral("changed in a run that counted no change");
    // The same change of unit as in the row above, but with ConfigCount raised to 8 before the
    // save, which makes it acceptable.
    QTest::newRow("settings changed after a count")
        << read + saved + counted + savedLb << tradeCheckRecord(3, 4, 8) << QByteArray() << QByteArray("lb")
        << QString();
    // Here the log ends with the digest for kg while the document says lb, so the two disagree
    // without any logged save.
    QTest::newRow("settings document replaced")
        << read + saved << sealed << QByteArray() << QByteArray("lb")
        << QStringLiteral("not those the program last saved while protected");
}

void TestTradeCheck::faults()
{
    QFETCH(QByteArray, log);
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, weights);
    QFETCH(QByteArray, units);
    QFETCH(QString, fault);
    TestBoard board;
    QVERIFY(board.writeFile(QStringLiteral("/tmp/logfiles/QuorvelQtApp.old.log"), log));
    QVERIFY(TestSupport::programEeprom(Eeprom::kWandMOffset, record));
    QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/settings_current.kvfav"), tradeCheckSettings(units)));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tradecheckfixture"));
        db.setDatabaseName(board.path(QStringLiteral("/mnt/nand/db")));
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE WeightTable (weightid INTEGER PRIMARY KEY, weight REAL)")));
        // Splitting an empty array still yields one empty item. Without the skip, a row without
        // weights would read past the end of its split at at(1).
        for (const QByteArray& row : weights.split(' ')) {
            if (row.isEmpty())
                continue;
            // "5=60" becomes weightid 5 with weight 60.
            query.prepare(QStringLiteral("INSERT INTO WeightTable (weightid, weight) VALUES (?, ?)"));
            query.addBindValue(row.split('=').at(0).toLongLong());
            query.addBindValue(row.split('=').at(1).toDouble());
            QVERIFY(query.exec());
        }
        db.close();
    }
    // Done outside the block, once query and db are gone, since Qt warns about removing a
    // connection still in use. The next row adds it again under the same name.
    QSqlDatabase::removeDatabase(QStringLiteral("tradecheckfixture"));

    const QStringList faults = ProgramChecks::tradeCheck(board);
    // An empty text must return here: filter() with an empty text keeps every entry, so the last
    // line would demand a fault instead of none.
    if (fault.isEmpty()) {
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        return;
    }
    // One fault containing the text is enough. Others may come with it, as one falsified value can
    // break more than one rule.
    QVERIFY2(!faults.filter(fault).isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestTradeCheck)
#include "tst_tradecheck.moc"
