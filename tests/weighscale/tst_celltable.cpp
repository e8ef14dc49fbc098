/*
 * Checks the table of load-cell records, in which a RAM record hides the built-in row of the same
 * code and a code found in neither gives the default record. The tests act on the global CellData
 * through the CELLTABL functions and on m_store, a separate store that refills the table in one
 * test. initTestCase prepares the board, calibration and command handlers once, and init empties
 * table and store before each test. The last two tests capture a handler's printed output and pass
 * the file of sensitivities through a save and a load.
 */
#include "scp/scpmodel.h"
#include "testboard.h"
#include "weighscale/weighscaleprivate/wsp_calib.h"
#include "weighscale/weighscaleprivate/wsp_calibsettings.h"
#include "weighscale/weighscaleprivate/wsp_celltabl.h"
#include "weighscale/weighscaleprivate/wsp_celltablexmlsettings.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"

#include <QFile>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

using namespace WeighScalePortPrivate;

namespace {

CELLTABL_tCellProperties cellTableRecord(quint16 code, float sensitivity = 1.5f)
{
    CELLTABL_tCellProperties record = CELLTABL_DefaultRecord();
    record.CellCode = code;
    record.SensitivitymVpV = sensitivity;
    record.Modified = 1;
    return record;
}

// A slot counts as free when it holds the empty-slot code, 238 (0xEE), so occupied slots need not
// lie next to each other.
int cellTableRamRecords()
{
    int used = 0;
    for (const CELLTABL_tCellProperties& record : CellData.Records)
        used += record.CellCode != CELLTABL_EmptyCellCode ? 1 : 0;
    return used;
}

// What a handler prints on standard output.
QByteArray cellTableStdout(const std::function<void()>& call)
{
    // Text still buffered by stdio would otherwise end up in the capture file once descriptor 1
    // points there.
    std::fflush(stdout);
    QTemporaryFile capture;
    if (!capture.open())
        return QByteArray();
    // The duplicate keeps the real standard output open during the redirection, so that it can be
    // put back afterwards.
    const int saved = ::dup(STDOUT_FILENO);
    ::dup2(capture.handle(), STDOUT_FILENO);
    call();
    // Output to a file is buffered; without this flush it would come out after descriptor 1 has
    // been put back.
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    // A second QFile reads from offset 0, while the handle written through stands at the end of
    // the text. The temporary file still exists because capture is still in scope.
    QFile file(capture.fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The cell records: built-in and RAM lookups, storing with its limits, the
// calibration store kept in step, the "KVRAMCELL" dump and "celltable.xml".
class TestCellTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void lookupFallsBackToTheDefaultRecord_data();
    void lookupFallsBackToTheDefaultRecord();
    void ramRecordTakesPrecedence();
    void putClampsTheRecord();
    void eleventhCodeIsNotStored();
    void knownCodeIsReplacedWhenFull();
    void clearingRemovesFromTheStore();
    void storeRemovalMovesLaterRowsDown();
    void refillFromTheStore();
    void ramCellDumpOnWiredPortsOnly();
    void cellTableFileRoundTrip();

private:
    TestBoard m_board;
    CalibSettings m_store;
};

void TestCellTable::initTestCase()
{
    QVERIFY(m_board.isValid());
    CALIB_InitializeFromXml(CALIB_DefaultCal0, CALIB_DefaultCal02);
    scale_main(); // registers "KVRAMCELL"
}

void TestCellTable::init()
{
    CELLTABL_ClearEntireTable();
    m_store = CalibSettings();
}

void TestCellTable::lookupFallsBackToTheDefaultRecord_data()
{
    // The default record carries code 153, so a result of 153 means that neither RAM nor built-in
    // rows had the code.
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("found");
    QTest::newRow("empty-slot marker") << 238 << 153;
    QTest::newRow("a code without a row") << 200 << 153;
    QTest::newRow("a built-in row") << 147 << 147;
    QTest::newRow("load-bar substitute") << 182 << 182;
}

void TestCellTable::lookupFallsBackToTheDefaultRecord()
{
    QFETCH(int, code);
    QFETCH(int, found);
    QCOMPARE(int(CELLTABL_Get(quint8(code))->CellCode), found);
}

void TestCellTable::ramRecordTakesPrecedence()
{
    // Both sides are widened from float, because 1.6f as a double differs from the literal 1.6.
    QCOMPARE(double(CELLTABL_Get(147)->SensitivitymVpV), double(1.6f));
    CELLTABL_tCellProperties record = cellTableRecord(147, 1.75f);
    CELLTABL_Put(&record);
    QCOMPARE(double(CELLTABL_Get(147)->SensitivitymVpV), double(1.75f));
    QCOMPARE(double(CELLTABL_BuiltIn(8).SensitivitymVpV), double(1.6f)); // the built-in row is unchanged
    CELLTABL_Clear(147);
    QCOMPARE(double(CELLTABL_Get(147)->SensitivitymVpV), double(1.6f));
}

void TestCellTable::putClampsTheRecord()
{
    // CELLTABL_Put corrects the caller's record through the pointer, and the stored copy has the
    // corrected values too. Sensitivity is held within 0.000001 to 1000, division counts are
    // raised to at least 2, and the resolution code is kept within 12 to 24: 30 becomes 24 and 3
    // becomes 12.
    CELLTABL_tCellProperties record = cellTableRecord(100, 0.0f);
    record.FullScaleDivisionskg = 0;
    record.FullScaleDivisionslb = 1;
    record.NominalResolutionCodekg = 30;
    CELLTABL_Put(&record);
    QCOMPARE(double(record.SensitivitymVpV), double(0.000001f));
    QCOMPARE(int(record.FullScaleDivisionskg), 2);
    QCOMPARE(int(record.FullScaleDivisionslb), 2);
    QCOMPARE(int(record.NominalResolutionCodekg), 24);
    QCOMPARE(int(CELLTABL_Get(100)->NominalResolutionCodekg), 24);
    CELLTABL_tCellProperties huge = cellTableRecord(101, 5000.0f);
    huge.NominalResolutionCodekg = 3;
    CELLTABL_Put(&huge);
    QCOMPARE(double(huge.SensitivitymVpV), 1000.0);
    QCOMPARE(int(huge.NominalResolutionCodekg), 12);
}

void TestCellTable::eleventhCodeIsNotStored()
{
    // Codes 10 to 19 occupy all ten slots.
    for (quint16 code = 10; code < 20; ++code) {
        CELLTABL_tCellProperties record = cellTableRecord(code);
        CELLTABL_Put(&record);
    }
    QCOMPARE(cellTableRamRecords(), 10);
    CELLTABL_tCellProperties eleventh = cellTableRecord(30, 1.9f);
    // No older record gives way to the new code. Code 30 has no built-in row either, so its lookup
    // ends at the default record.
    CELLTABL_Put(&eleventh);
    QCOMPARE(cellTableRamRecords(), 10);
    QCOMPARE(int(CELLTABL_Get(30)->CellCode), 153); // still the default record
}

void TestCellTable::knownCodeIsReplacedWhenFull()
{
    for (quint16 code = 10; code < 20; ++code) {
        CELLTABL_tCellProperties record = cellTableRecord(code);
        CELLTABL_Put(&record);
    }
    // Code 15 already owns a slot, so its record is overwritten in place and the count stays at
    // 10.
    CELLTABL_tCellProperties again = cellTableRecord(15, 1.25f);
    CELLTABL_Put(&again);
    QCOMPARE(cellTableRamRecords(), 10);
    QCOMPARE(double(CELLTABL_Get(15)->SensitivitymVpV), 1.25);
}

void TestCellTable::clearingRemovesFromTheStore()
{
    CELLTABL_tCellProperties a = cellTableRecord(40);
    CELLTABL_tCellProperties b = cellTableRecord(41);
    CELLTABL_Put(&a);
    CELLTABL_Put(&b);
    // The flag is lowered by hand before each clear, so a 1 afterwards must come from that clear.
    CellData.Changed = 0;
    CELLTABL_Clear(40);
    QCOMPARE(cellTableRamRecords(), 1);
    QCOMPARE(int(CellData.Changed), 1);
    CellData.Changed = 0;
    CELLTABL_Clear(99); // no RAM record: only the changed flag
    QCOMPARE(cellTableRamRecords(), 1);
    QCOMPARE(int(CellData.Changed), 1);
}

void TestCellTable::storeRemovalMovesLaterRowsDown()
{
    for (quint16 code : {21, 22, 23}) {
        CELLTABL_tCellProperties record = cellTableRecord(code);
        QVERIFY(m_store.addCellData(&record));
    }
    QCOMPARE(m_store.nrows(), 3);
    // Removing the middle row closes the gap: 23 moves from row 2 to row 1, so a row number may
    // mean another cell after a removal.
    QVERIFY(m_store.removeCellData(22));
    QCOMPARE(m_store.nrows(), 2);
    QCOMPARE(int(m_store.getCellData(0).CellCode), 21);
    QCOMPARE(int(m_store.getCellData(1).CellCode), 23);
    QVERIFY(!m_store.removeCellData(22));
    // A replaced row keeps its place; a full store refuses a new code.
    CELLTABL_tCellProperties replaced = cellTableRecord(21, 0.5f);
    QVERIFY(m_store.addCellData(&replaced));
    QCOMPARE(double(m_store.getCellData(0).SensitivitymVpV), 0.5);
    // Rows 21 and 23 plus the eight codes 50 to 57 reach the limit of ten.
    for (quint16 code = 50; code < 58; ++code) {
        CELLTABL_tCellProperties record = cellTableRecord(code);
        QVERIFY(m_store.addCellData(&record));
    }
    QCOMPARE(m_store.nrows(), 10);
    CELLTABL_tCellProperties refused = cellTableRecord(60);
    QVERIFY(!m_store.addCellData(&refused));
    QCOMPARE(m_store.nrows(), 10);
    QCOMPARE(int(m_store.getCellData(10).CellCode), 238); // beyond the rows
}

void TestCellTable::refillFromTheStore()
{
    // This record tells a refill from a merge: code 70 is not in the store, so it must be gone
    // from RAM afterwards.
    CELLTABL_tCellProperties stale = cellTableRecord(70);
    CELLTABL_Put(&stale);
    for (quint16 code : {71, 72}) {
        CELLTABL_tCellProperties record = cellTableRecord(code);
        m_store.addCellData(&record);
    }
    CELLTABL_InitializeFromSettings(m_store);
    QCOMPARE(cellTableRamRecords(), 2);
    QCOMPARE(int(CELLTABL_Get(70)->CellCode), 153);
    QCOMPARE(int(CELLTABL_Get(72)->CellCode), 72);
}

void TestCellTable::ramCellDumpOnWiredPortsOnly()
{
    ScpModel::ScpHandler handler = nullptr;
    ScpModel::Transports transports;
    // Finding the handler by name checks its registration and its transports as well. If the name
    // is missing, handler stays null and the QVERIFY below ends the test before the call.
    for (const ScpModel::ScpCommand& command : ScpModel::scpHandlers()) {
        if (command.name == QLatin1String("KVRAMCELL")) {
            handler = command.handler;
            transports = command.transports;
        }
    }
    QVERIFY(handler);
    QCOMPARE(transports, ScpModel::Transports(ScpModel::WiredTransports));
    CELLTABL_tCellProperties record = cellTableRecord(0x93, 1.75f);
    record.SpanCalibrated = 1;
    record.AdcPlatformWeight = -12;
    CELLTABL_Put(&record);

    QString reply;
    // A QCOMPARE that fails in the lambda returns from the lambda alone, so cellTableStdout still
    // restores standard output.
    const QByteArray out = cellTableStdout([&] { QCOMPARE(int(handler(QString(), reply)), 0); });
    QVERIFY2(!reply.isNull() && reply.isEmpty(), "an empty reply: the frame []");
    QCOMPARE(out.count("RAM Cell Table ["), 10);
    // Each of the ten slots prints one rule above its title and one below, which makes 20.
    QCOMPARE(out.count(QByteArray(34, '=') + '\n'), 20);
    QVERIFY2(out.startsWith("\n==================================\nRAM Cell Table [0]\n"), out.left(200).constData());
    QVERIFY(out.contains("==================================\n\n==================================\nRAM Cell Table [1]\n"));
    QVERIFY(out.contains("                    Cell Code= 0x93\n"));
    QVERIFY(out.contains("             Sensitivity mVpV= 1.750000\n"));
    QVERIFY(out.contains("           AdcPlatform Weight= -12\n"));
    QVERIFY(out.contains("               SpanCalibrated= 1\n"));
    QVERIFY(out.contains("PlatformAllowanceDivisions kg= 80\n"));
    QCOMPARE(out.count("Cell Code= 0xEE\n"), 9); // the empty slots

    QString refusedReply;
    const QByteArray refusedOut = cellTableStdout([&] { QCOMPARE(int(handler(QStringLiteral("1"), refusedReply)), 16); });
    QVERIFY(refusedOut.isEmpty());
}

void TestCellTable::cellTableFileRoundTrip()
{
    CellTableXmlSettings written;
    QVERIFY(written.append(0x99, 1.6));
    // Sensitivities are written with six significant digits, so this one is saved as 0.123457.
    QVERIFY(written.append(0x9, 0.123456789));
    written.saveXml();
    QFile file(QString::fromLatin1(CellTableXmlSettings::kFileName));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY2(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<celltable>\n <cell id=\"0x99\">1.6</cell>\n"),
             text.constData());
    QVERIFY(text.contains("<cell id=\"0x9\">0.123457</cell>"));

    CellTableXmlSettings read;
    read.loadXml();
    QCOMPARE(read.count(), 2);
    QCOMPARE(read.getCellCode(0), 153);
    QCOMPARE(read.getSensitivity(0), 1.6);
    // The entries are 0 and 1; index 2 and index -1 lie just outside, and both reads answer with
    // -1.
    QCOMPARE(read.getCellCode(2), -1);
    QCOMPARE(read.getSensitivity(-1), -1.0);

    // The file is now well-formed XML with a different root element, so its cell child must not
    // count as an entry.
    QVERIFY(m_board.writeFile(QStringLiteral("/mnt/nand/celltable.xml"), "<other><cell id=\"0x1\">2</cell></other>"));
    CellTableXmlSettings other;
    other.loadXml();
    QCOMPARE(other.count(), 0);
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// below it.
QTEST_GUILESS_MAIN(TestCellTable)
#include "tst_celltable.moc"
