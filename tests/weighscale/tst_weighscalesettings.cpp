/*
 * Drives the weigh-scale facade against the simulated board and compares three places: the
 * calibration store, the XML settings element and the engine globals such as ZEROData and CALIB.
 * One application and one facade serve the whole run, and init() puts the store back to the
 * EEPROM's calibration before each test or data row. The engine globals are not reset there, so
 * tests set them directly or through the facade. Loading goes from text into the store and on into
 * the engine; saving takes the zeros from the engine and the calibration and cell records from the
 * store.
 */
#include "mvp/weighingsetup/weighingsetupmodel.h"
#include "platform/eeprom.h"
#include "platform/simulatedeeprom_sim.h"
#include "startup/quorvelapp.h"
#include "settings/favouritecontainer.h"
#include "testboard.h"
#include "weighscale/weighscalefacade.h"
#include "weighscale/weighscaleprivate/wsp_calib.h"
#include "weighscale/weighscaleprivate/wsp_calibsettings.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_celltabl.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

using namespace WeighScalePortPrivate;

namespace {

// Starts from the default record, so a test that saves it sees defaults in every field but these
// three and those it sets afterwards.
CELLTABL_tCellProperties settingsRecord(quint16 code, float sensitivity)
{
    CELLTABL_tCellProperties record = CELLTABL_DefaultRecord();
    record.CellCode = code;
    record.SensitivitymVpV = sensitivity;
    record.Modified = 1;
    return record;
}

// Saves the client under a throwaway parent and returns what it wrote. A client that writes
// nothing yields a null element.
QDomElement settingsElement(FavouriteClient* client, bool isFavourite)
{
    QDomDocument document;
    QDomElement parent = document.createElement(QStringLiteral("Settings"));
    document.appendChild(parent);
    client->save(parent, document, isFavourite);
    return parent.firstChildElement();
}

// Flattens one level of children to "tag=text" in document order, so comparing the whole list
// checks the order of the elements as well as their values.
QStringList settingsTexts(const QDomElement& element)
{
    QStringList texts;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        texts << child.tagName() + QLatin1Char('=') + child.text();
    return texts;
}

} // namespace

// The weigh-scale settings element: the factory calibration from the board
// EEPROM, the element's text, its reading with range checks, favourites, and
// the round trip through the current settings document.
class TestWeighScaleSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void eepromCalibrationIsInForceAtStart();
    void eepromRecordToState_data();
    void eepromRecordToState();
    void elementText();
    void cellCodeIds_data();
    void cellCodeIds();
    void loadedValuesAreRangeChecked();
    void storedZeroOfNoneIsRepaired();
    void zeroTakenOfAStoredZero_data();
    void zeroTakenOfAStoredZero();
    void engineWithoutZeroSavesTheStoredZero();
    void eleventhCodeIsDropped();
    void favourites_data();
    void favourites();
    void survivesTheCurrentSettingsDocument();

private:
    void writeCalibrationRecord(const QByteArray& record);
    void loadElement(const QString& text, bool isFavourite = false, FavouriteContainer* container = nullptr);

    // Members are destroyed in reverse order, so the board outlives m_parent, the parent object
    // handed to the application.
    TestBoard m_board;
    QObject m_parent;
    QuorvelApp* m_app = nullptr;
    WeighScaleFacade* m_facade = nullptr;
};

void TestWeighScaleSettings::initTestCase()
{
    QVERIFY(m_board.isValid());
    // The image has to exist before the application is constructed, because the facade reads the
    // calibration record in its constructor.
    QVERIFY(SimulatedEeprom::ensureImage()); // the simulated board's factory calibration
    m_app = Singleton<QuorvelApp>::construct(&m_parent);
    m_facade = m_app->weighScaleFacade();
    QCOMPARE(WeighScaleFacade::instance(), m_facade);
}

void TestWeighScaleSettings::cleanupTestCase()
{
    // The facade is deleted here, while the board still exists, so that the test can check that
    // instance() no longer returns it.
    delete m_facade;
    QVERIFY(!WeighScaleFacade::instance());
}

// QtTest calls this before every test function and again before every data row. A fresh store
// followed by the EEPROM read gives zero 120576 and span 536864 with no cell records. Multiple
// span calibration starts off, and favourites() switches it on for the rows that need it.
void TestWeighScaleSettings::init()
{
    *m_facade->calibrationSettings() = CalibSettings();
    m_facade->initialiseFromEEPROM();
    m_app->weighingSetupModel()->setMultiSpanCal(false);
}

// A failed QVERIFY in a helper returns from the helper only. The test is marked as failed, but the
// caller carries on with its next statement.
void TestWeighScaleSettings::writeCalibrationRecord(const QByteArray& record)
{
    QVERIFY(Eeprom().writeData(Eeprom::kBus, Eeprom::kAddress, Eeprom::kFactoryCalibrationOffset, record, true));
}

// The load hands the values on to the engine too, so callers can check ZEROData and the cell table
// straight after it. Text that is not well-formed XML stops here and nothing is loaded.
void TestWeighScaleSettings::loadElement(const QString& text, bool isFavourite, FavouriteContainer* container)
{
    QDomDocument document;
    QVERIFY(document.setContent(text));
    m_facade->load(container, document.documentElement(), isFavourite);
}

void TestWeighScaleSettings::eepromCalibrationIsInForceAtStart()
{
    // The constructor read the record; the engine takes it at its start.
    m_facade->initWeighScaleEngine();
    QCOMPARE(m_facade->calibrationSettings()->zero(), 120576);
    QCOMPARE(m_facade->calibrationSettings()->span(), 536864);
    QCOMPARE(int(GetQuorvelCalibrateState()), 7);
    QCOMPARE(int(CALIB.Calibrated), 1);
    QSignalSpy status(m_facade, &WeighScaleFacade::calibrationStatusChanged);
    // The slot is invoked by name instead of waiting for its timer. The direct connection runs it
    // before the call returns, so the spy can be counted on the next line.
    QVERIFY(QMetaObject::invokeMethod(m_facade, "eh_timeOut", Qt::DirectConnection));
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).toInt(), 7);
    // Argument 0 of the signal is the calibrate state and argument 2 the span, here the factory
    // span from the EEPROM.
    QCOMPARE(status.at(0).at(2).toUInt(), 536864u);
    QCOMPARE(m_facade->calibrationStatus(), 7);
}

// The windows reach 26843 counts to either side of the factory values, ends included: 120576 -
// 26843 = 93733 and 120576 + 26843 = 147419 for the zero, 536864 - 26843 = 510021 and 536864 +
// 26843 = 563707 for the span. The zero column is what the store holds after reading, cal0 what
// the engine then uses. A zero of 93732 can be read, so the store keeps it, but the engine refuses
// it and falls back to 120576 with state 1.
void TestWeighScaleSettings::eepromRecordToState_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("zero");
    QTest::addColumn<int>("state");
    QTest::addColumn<quint32>("cal0");
    QTest::newRow("valid") << QByteArray("zero=121000\nspan=530000\n") << 121000 << 7 << 121000u;
    // One unreadable digit discards the whole zero. The number is not cut short to 12.
    QTest::newRow("damaged zero") << QByteArray("zero=12x000\nspan=530000\n") << 0 << 1 << 120576u;
    // A zero line without a span line counts as no record at all, so even its readable zero is not
    // stored.
    QTest::newRow("one line") << QByteArray("zero=121000") << 0 << 1 << 120576u;
    QTest::newRow("zero at the window's bottom") << QByteArray("zero=93733\nspan=530000\n") << 93733 << 7 << 93733u;
    QTest::newRow("zero below the window") << QByteArray("zero=93732\nspan=530000\n") << 93732 << 1 << 120576u;
    QTest::newRow("zero at the window's top") << QByteArray("zero=147419\nspan=530000\n") << 147419 << 7 << 147419u;
    QTest::newRow("zero above the window") << QByteArray("zero=147420\nspan=530000\n") << 147420 << 1 << 120576u;
    // The span is judged as strictly as the zero: one count outside its window also costs the
    // zero, and Cal0 goes back to 120576.
    QTest::newRow("span at the window's bottom") << QByteArray("zero=121000\nspan=510021\n") << 121000 << 7 << 121000u;
    QTest::newRow("span below the window") << QByteArray("zero=121000\nspan=510020\n") << 121000 << 1 << 120576u;
    QTest::newRow("span at the window's top") << QByteArray("zero=121000\nspan=563707\n") << 121000 << 7 << 121000u;
    QTest::newRow("span above the window") << QByteArray("zero=121000\nspan=563708\n") << 121000 << 1 << 120576u;
    QTest::newRow("erased") << QByteArray() << 0 << 1 << 120576u;
}

void TestWeighScaleSettings::eepromRecordToState()
{
    QFETCH(QByteArray, record);
    QFETCH(int, zero);
    QFETCH(int, state);
    QFETCH(quint32, cal0);
    writeCalibrationRecord(record);
    m_facade->initialiseFromEEPROM();
    QCOMPARE(m_facade->calibrationSettings()->zero(), zero);
    // The record carries no cell code. 147, which is 0x93, is expected whatever the record holds.
    QCOMPARE(m_facade->calibrationSettings()->lastConnectedCellCode(), 147);
    // With the zeros cleared, the values compared below can only come from the hand-over and
    // InitializeCalibration(), not from an earlier row.
    ZEROData = tZeroData{};
    m_facade->calibrationToWeighScale();
    InitializeCalibration();
    QCOMPARE(int(GetQuorvelCalibrateState()), state);
    QCOMPARE(CALIB.Cal0, cal0);
    // Until the first zero the scale weighs from the 0 mV/V count in use.
    QCOMPARE(ZEROData.CurrentZero, qint32(cal0));
    QCOMPARE(ZEROData.InitialZero, qint32(cal0));
    QCOMPARE(ZEROData.Tare, 0);
    // Puts the factory record back, since init() reads the EEPROM before each later test and those
    // tests expect 120576. The last byte of the built record is dropped before writing.
    writeCalibrationRecord(SimulatedEeprom::factoryCalibrationRecord(SimulatedEeprom::kFactoryZero,
                                                                     SimulatedEeprom::kFactorySpan)
                               .chopped(1));
}

// Fixes the exact text of the element: tag names, their order and the number formats. Changing any
// of these changes what stored documents look like, so this test has to change with it.
void TestWeighScaleSettings::elementText()
{
    CalibSettings& store = *m_facade->calibrationSettings();
    store.setZero(120000);
    store.setSpan(536000);
    // These zeros differ from the calibration zero of 120000, which shows that CurrentZero and
    // InitialZero are written from the engine and Zero_mVpV from the store.
    ZEROData = tZeroData{125000, 125000, 0};
    ZERO_ZeroTaken = true;
    CELLIDData.LastConnectedCellCode = 147;
    QDomElement element = settingsElement(m_facade, false);
    QCOMPARE(element.tagName(), QStringLiteral("WeighScale"));
    QVERIFY(element.attributes().isEmpty());
    // The cell code is written in hexadecimal without a prefix: 147 = 9 x 16 + 3 becomes 93. The
    // other numbers are decimal.
    QCOMPARE(settingsTexts(element.firstChildElement()),
             QStringList({"Zero_mVpV=120000", "Two_mVpV=536000", "CurrentZero=125000", "InitialZero=125000",
                          "CurrentTare=0", "ZeroTaken=1", "LastConnectedCellCode=93"}));
    QCOMPARE(element.firstChildElement().nextSiblingElement().tagName(), QStringLiteral("LoadCellCalibrationTable"));
    // The table element is written even when the store has no records, so its place after the
    // factory calibration is fixed.
    QVERIFY(!element.firstChildElement().nextSiblingElement().hasChildNodes());

    // Code 153 = 9 x 16 + 9 has to appear as the id attribute 0x99, not as a child element. The
    // sensitivity has to come out as 1.6, without the extra digits a float gains when widened to
    // double.
    CELLTABL_tCellProperties record = settingsRecord(153, 1.6f);
    record.SpanCalibrated = 1;
    record.AdcPlatformWeight = 123456;
    store.addCellData(&record);
    element = settingsElement(m_facade, false);
    const QDomElement cell = element.firstChildElement(QStringLiteral("LoadCellCalibrationTable")).firstChildElement();
    QCOMPARE(cell.attribute(QStringLiteral("id")), QStringLiteral("0x99"));
    QCOMPARE(settingsTexts(cell),
             QStringList({"FullScaleDivisionskg=4000", "FullScaleDivisionslb=4400", "PlatformAllowanceDivisionskg=80",
                          "PlatformAllowanceDivisionslb=80", "SensitivitymVpV=1.6", "NominalResolutionCodekg=20",
                          "AutoRange=1", "FineModeValid=1", "FastModeValid=1", "SpanCalibrated=1",
                          "SensitivityUnits=0", "Modified=1", "TestWeightUnits=0", "AdcPlatformWeight=123456",
                          "TestWeightDivisions=0"}));
}

// Ids are read as hexadecimal with or without the prefix, so "93" means 147 and not 93. An id that
// is no number gives code 0, and its record is kept under that code.
void TestWeighScaleSettings::cellCodeIds_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("code");
    QTest::newRow("0x93") << "0x93" << 147;
    QTest::newRow("93 without prefix") << "93" << 147;
    QTest::newRow("0x9") << "0x9" << 9;
    QTest::newRow("not a number") << "zz" << 0;
}

void TestWeighScaleSettings::cellCodeIds()
{
    QFETCH(QString, id);
    QFETCH(int, code);
    loadElement(QStringLiteral("<WeighScale><LoadCellCalibrationTable><CellCode id=\"%1\">"
                               "<SensitivitymVpV>1.9</SensitivitymVpV></CellCode>"
                               "</LoadCellCalibrationTable></WeighScale>")
                    .arg(id));
    const CalibSettings& store = *m_facade->calibrationSettings();
    QCOMPARE(store.nrows(), 1);
    QCOMPARE(int(store.getCellData(0).CellCode), code);
    // The expected value is a float widened to double, like the stored one. A plain 1.9 would
    // differ from it by more than QCOMPARE tolerates.
    QCOMPARE(double(store.getCellData(0).SensitivitymVpV), double(1.9f));
    // Every field not in the element comes from the default record.
    QCOMPARE(int(store.getCellData(0).FullScaleDivisionskg), 4000);
    QCOMPARE(int(store.getCellData(0).NominalResolutionCodekg), 20);
    // The RAM table took the store.
    QCOMPARE(double(CELLTABL_Get(quint8(code))->SensitivitymVpV), double(1.9f));
}

// Refusal works value by value: a bad number leaves the value that was there before, and its
// neighbours are still taken. For the calibration the earlier value is the EEPROM's from init(),
// for a cell record it is the default record's.
void TestWeighScaleSettings::loadedValuesAreRangeChecked()
{
    loadElement(QStringLiteral(
        "<WeighScale><FactoryCalibration><Zero_mVpV>5</Zero_mVpV><Two_mVpV>530000</Two_mVpV>"
        "<CurrentZero>2000000</CurrentZero><InitialZero>121000</InitialZero><CurrentTare>-3</CurrentTare>"
        "<LastConnectedCellCode>zz</LastConnectedCellCode></FactoryCalibration>"
        "<LoadCellCalibrationTable><CellCode id=\"0x100\"><SensitivitymVpV>1.1</SensitivitymVpV></CellCode>"
        "<CellCode id=\"0x12\"><SensitivitymVpV>-1</SensitivitymVpV><NominalResolutionCodekg>30</NominalResolutionCodekg>"
        "<FullScaleDivisionskg>1</FullScaleDivisionskg><AutoRange>0</AutoRange></CellCode>"
        "</LoadCellCalibrationTable></WeighScale>"));
    const CalibSettings& store = *m_facade->calibrationSettings();
    QCOMPARE(store.zero(), 120576); // the EEPROM's: 5 is no zero
    QCOMPARE(store.span(), 530000);
    QCOMPARE(store.currentZero(), 120576); // 2000000 refused: the EEPROM's zero stays
    QCOMPARE(store.initialZero(), 121000);
    QCOMPARE(store.currentTare(), 0); // -3 refused
    // Unlike the refused numbers, a cell code that cannot be read becomes 0. It does not stay at
    // the 147 set by the EEPROM read.
    QCOMPARE(store.lastConnectedCellCode(), 0);
    // 0x100 is 256, one more than an 8-bit cell code can hold.
    QCOMPARE(store.nrows(), 1); // code 0x100 dropped
    const CELLTABL_tCellProperties cell = store.getCellData(0);
    QCOMPARE(int(cell.CellCode), 0x12);
    QCOMPARE(double(cell.SensitivitymVpV), double(1.6f));
    QCOMPARE(int(cell.NominalResolutionCodekg), 20);
    QCOMPARE(int(cell.FullScaleDivisionskg), 4000);
    // Zero is a valid flag, so AutoRange is taken from the same record whose other three values
    // were refused.
    QCOMPARE(int(cell.AutoRange), 0);
    QVERIFY(TestSupport::logText().contains("WeighScaleFacade::load - value refused:"));
    // The hand-over repaired nothing: the zero read is sound, the engine has it.
    QCOMPARE(ZEROData.InitialZero, 121000);
}

void TestWeighScaleSettings::storedZeroOfNoneIsRepaired()
{
    // A document written before any zero was taken holds zeros of 0: the
    // engine weighs from the factory zero instead of reporting its offset.
    loadElement(QStringLiteral("<WeighScale><FactoryCalibration><Zero_mVpV>121000</Zero_mVpV>"
                               "<Two_mVpV>530000</Two_mVpV><CurrentZero>0</CurrentZero><InitialZero>0</InitialZero>"
                               "<CurrentTare>0</CurrentTare></FactoryCalibration></WeighScale>"));
    // The replacement is the factory zero of the same document, 121000, not the EEPROM's 120576.
    // The calibration therefore has to be in force before the zeros are repaired.
    QCOMPARE(ZEROData.CurrentZero, 121000);
    QCOMPARE(ZEROData.InitialZero, 121000);
    QCOMPARE(ZEROData.Tare, 0);
}

void TestWeighScaleSettings::zeroTakenOfAStoredZero_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<bool>("taken");
    // A document of an older program has no flag: its zero may be the
    // factory one, so none counts as taken.
    QTest::newRow("no flag") << QString() << false;
    QTest::newRow("taken") << QStringLiteral("<ZeroTaken>1</ZeroTaken>") << true;
    QTest::newRow("not taken") << QStringLiteral("<ZeroTaken>0</ZeroTaken>") << false;
    // A refused flag does not keep its earlier value: the test presets true, and the load has to
    // end with false.
    QTest::newRow("not a flag: refused") << QStringLiteral("<ZeroTaken>2</ZeroTaken>") << false;
}

void TestWeighScaleSettings::zeroTakenOfAStoredZero()
{
    QFETCH(QString, flag);
    QFETCH(bool, taken);
    // Both the engine's flag and the store's start at the opposite of the expected value, so a
    // load that leaves them untouched fails.
    ZERO_ZeroTaken = !taken;
    m_facade->calibrationSettings()->setZeroTaken(!taken);
    loadElement(QStringLiteral("<WeighScale><FactoryCalibration><CurrentZero>187684</CurrentZero>"
                               "<InitialZero>120576</InitialZero>%1</FactoryCalibration></WeighScale>")
                    .arg(flag));
    QCOMPARE(ZERO_ZeroTaken, taken);
    // The flag decides only whether the zero counts as taken. The stored current zero reaches the
    // engine in every row.
    QCOMPARE(ZEROData.CurrentZero, 187684);
}

// Zeros of 0 in the engine mean that it has none yet. Saving then has to write the stored values,
// or a save made before the engine has its zero would overwrite them with 0.
void TestWeighScaleSettings::engineWithoutZeroSavesTheStoredZero()
{
    CalibSettings& store = *m_facade->calibrationSettings();
    store.setCurrentZero(123456);
    store.setInitialZero(122000);
    store.setCurrentTare(789);
    ZEROData = tZeroData{0, 0, 0};
    const QStringList texts = settingsTexts(settingsElement(m_facade, false).firstChildElement());
    QVERIFY2(texts.contains(QStringLiteral("CurrentZero=123456")), qPrintable(texts.join(QLatin1Char(' '))));
    QVERIFY(texts.contains(QStringLiteral("InitialZero=122000")));
    // The stored tare is kept together with the stored zeros, although a tare of 0 would be valid
    // by itself.
    QVERIFY(texts.contains(QStringLiteral("CurrentTare=789")));
    // An engine with a zero of its own is saved as it is.
    ZEROData = tZeroData{124000, 123000, 0};
    QVERIFY(settingsTexts(settingsElement(m_facade, false).firstChildElement())
                .contains(QStringLiteral("CurrentZero=124000")));
}

void TestWeighScaleSettings::eleventhCodeIsDropped()
{
    QString table;
    // The ids are printed in base 16 and run from 0x1 to 0xb.
    for (int code = 1; code <= 11; ++code)
        table += QStringLiteral("<CellCode id=\"0x%1\"><SensitivitymVpV>1.5</SensitivitymVpV></CellCode>").arg(code, 0, 16);
    loadElement(QStringLiteral("<WeighScale><LoadCellCalibrationTable>%1</LoadCellCalibrationTable></WeighScale>")
                    .arg(table));
    const CalibSettings& store = *m_facade->calibrationSettings();
    QCOMPARE(store.nrows(), 10);
    // Records are kept in document order, so the last of the ten places holds code 10 (0xa) and
    // the eleventh record is the one dropped.
    QCOMPARE(int(store.getCellData(9).CellCode), 10);
    QVERIFY(TestSupport::logText().contains("WeighScaleFacade::load - cell table full, record dropped:"));
}

// Writing depends on the multiple span setting alone, reading also on the unit that wrote the
// file. "written" is whether the file holds the element, "read" whether the cell record comes back
// from it.
void TestWeighScaleSettings::favourites_data()
{
    QTest::addColumn<bool>("multiSpanCal");
    QTest::addColumn<bool>("sameUnit");
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("read");
    QTest::newRow("multiple span calibration off") << false << true << false << false;
    QTest::newRow("on, this unit") << true << true << true << true;
    QTest::newRow("on, another unit") << true << false << true << false;
}

void TestWeighScaleSettings::favourites()
{
    QFETCH(bool, multiSpanCal);
    QFETCH(bool, sameUnit);
    QFETCH(bool, written);
    QFETCH(bool, read);
    m_app->weighingSetupModel()->setMultiSpanCal(multiSpanCal);
    CalibSettings& store = *m_facade->calibrationSettings();
    CELLTABL_tCellProperties record = settingsRecord(0x44, 1.7f);
    store.addCellData(&record);
    ZEROData = tZeroData{125000, 124000, 0};

    const QString file = m_board.path(QStringLiteral("/mnt/nand/favourite.kvfav"));
    FavouriteContainer saved(file);
    // Saving succeeds even when the facade adds no element; an absent WeighScale element is no
    // error.
    QVERIFY(saved.save(m_facade, true));
    QFile text(file);
    QVERIFY(text.open(QIODevice::ReadOnly));
    QByteArray content = text.readAll();
    text.close();
    QCOMPARE(content.contains("<WeighScale>"), written);
    // Without the element in the file there is nothing to restore, so the row ends here.
    if (!written)
        return;
    if (!sameUnit) {
        // An empty address may be stored as a self-closing tag. It is opened up first so that the
        // next replacement finds a start tag in either case, and the inserted text makes the
        // address differ from this unit's.
        content.replace("<MACAddress/>", "<MACAddress></MACAddress>");
        content.replace("<MACAddress>", "<MACAddress>another unit ");
        QVERIFY(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
        text.write(content);
        text.close();
    }
    // The unit has moved on: another zero, another factory calibration, the record gone.
    ZEROData = tZeroData{130000, 129000, 0};
    store.setZero(121111);
    // With the record removed, a row in the store after the restore can only have come from the
    // file.
    store.removeCellData(0x44);
    FavouriteContainer loaded(file);
    QVERIFY(loaded.readAll());
    loaded.restore(m_facade, true);
    QCOMPARE(store.nrows(), read ? 1 : 0);
    // A favourite never brings back the zero or the factory calibration.
    QCOMPARE(ZEROData.CurrentZero, 130000);
    QCOMPARE(ZEROData.InitialZero, 129000);
    QCOMPARE(store.zero(), 121111);
}

// Unlike a favourite, the current settings document brings back everything: factory calibration,
// zeros, tare, the zero-taken flag and the cell records.
void TestWeighScaleSettings::survivesTheCurrentSettingsDocument()
{
    CalibSettings& store = *m_facade->calibrationSettings();
    CELLTABL_tCellProperties record = settingsRecord(0x02, 1.95f);
    record.SpanCalibrated = 1;
    record.TestWeightDivisions = 400;
    store.addCellData(&record);
    store.setZero(121000);
    store.setSpan(531000);
    ZEROData = tZeroData{123456, 122000, 789};
    ZERO_ZeroTaken = true;
    CELLIDData.LastConnectedCellCode = 2;
    FavouriteContainer current(QString::fromLatin1("settings_current.kvfav"));
    QVERIFY(current.save(m_facade, false));

    *m_facade->calibrationSettings() = CalibSettings();
    m_facade->initialiseFromEEPROM();
    // The store, the zeros and the flag are overwritten with other values before reading back, so
    // leftovers of the save cannot satisfy the comparisons on them.
    ZEROData = tZeroData{1, 1, 0};
    ZERO_ZeroTaken = false;
    FavouriteContainer restored(QString::fromLatin1("settings_current.kvfav"));
    // readAll() has to come before restore(), which works on the document it has read.
    QVERIFY(restored.readAll());
    QVERIFY(restored.restore(m_facade, false));
    QCOMPARE(store.zero(), 121000);
    QCOMPARE(store.span(), 531000);
    QCOMPARE(ZEROData.CurrentZero, 123456);
    QCOMPARE(ZEROData.InitialZero, 122000);
    QCOMPARE(ZEROData.Tare, 789);
    QVERIFY(ZERO_ZeroTaken);
    QCOMPARE(int(CELLIDData.LastConnectedCellCode), 2);
    // Cal0 belongs to the engine, so this shows that the restored calibration was handed over and
    // not just stored.
    QCOMPARE(CALIB.Cal0, 121000u);
    QCOMPARE(store.nrows(), 1);
    QCOMPARE(int(store.getCellData(0).TestWeightDivisions), 400);
    QCOMPARE(int(store.getCellData(0).SpanCalibrated), 1);
    QCOMPARE(double(CELLTABL_Get(2)->SensitivitymVpV), double(1.95f));
}

// A main function without a GUI application, which is enough because no widget is shown. The moc
// file is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestWeighScaleSettings)
#include "tst_weighscalesettings.moc"
