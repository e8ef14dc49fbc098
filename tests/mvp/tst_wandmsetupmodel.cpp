#include "hardware/am335x_mac_id.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/spancal/spancalmodel.h"
#include "mvp/wandmsetup/wandmsetupenumutils.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "mvp/weighingsetup/weighingsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/eeprom.h"
#include "platform/simulatedboard.h"
#include "platform/simulatedeeprom_sim.h"
#include "productiontesting/factorycalibrateloadcellscphandler.h"
#include "startup/quorvelapp.h"
#include "testboard.h"
#include "testeeprom.h"
#include "weighscale/weighscalefacade.h"
#include "weighscale/weighscaleprivate/wsp_cellcodestub.h"
#include "weighscale/weighscaleprivate/wsp_spancal.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

using namespace WeighScalePortPrivate;

namespace {

const QByteArray kWandMFreshRecord
    = "m_mode=0\nCalibCount=0\nConfigCount=0\nPowerupZero=1\nZeroTrack=1\nHiResolMode=0\n";

// Answers every look-up with its context, source text and disambiguation.
class WandMEchoTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int) const override
    {
        return QStringLiteral("%1|%2|%3").arg(QLatin1String(context), QLatin1String(sourceText),
                                               QLatin1String(disambiguation ? disambiguation : ""));
    }
    bool isEmpty() const override { return false; }
};

} // namespace

// The weights-and-measures setup: its EEPROM record (fresh, kept, damaged,
// not writable), the mode reaching the engine, the counters raised once per
// run by the warning dialog and by serial calibrations, and the warnings.
class TestWandMSetupModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshRecord();
    void modeIsWrittenAndReachesTheEngine();
    void modeOffKeepsPowerUpZero();
    void unchangedValuesWriteNothing();
    void zeroTrackDrivesTheWeighingSetup();
    void countersRiseOncePerRun();
    void spanCalibrationDialogCountsACalibration_data();
    void spanCalibrationDialogCountsACalibration();
    void serialCalibrationsCountOnlyInTradeMode();
    void rejectedDialogCountsNothing();
    void damagedRecordKeepsItsCounters();
    void erasedRecordOfAUnitSetUp_data();
    void erasedRecordOfAUnitSetUp();
    void failedWriteAppliesNothing();
    void warnings_data();
    void warnings();
    void featureByLanguage_data();
    void featureByLanguage();
    void enumTexts_data();
    void enumTexts();
    void enumTextsInJapanese();

private:
    QByteArray record() const;
    void writeRecord(const QByteArray& text);
    // Destroys the model and makes it again, as a restart would.
    WandMSetupModel* restart();
    // Makes the EEPROM image unwritable (a directory where its new copy must go).
    void blockEeprom(bool blocked);

    TestBoard m_board;
    QObject m_root;
    QuorvelApp* m_app = nullptr;
    WeighScaleFacade* m_facade = nullptr;
    WandMSetupModel* m_model = nullptr;
};

void TestWandMSetupModel::initTestCase()
{
    QVERIFY(m_board.isValid());
    QVERIFY(SimulatedEeprom::ensureImage());
    createT<INamingService>(&m_root);
    m_app = Singleton<QuorvelApp>::construct(&m_root);
    m_facade = m_app->weighScaleFacade();
    m_facade->initWeighScaleEngine();
    // The working cell record as the engine's first ticks leave it.
    CELLCODE_ReadCellTable(0);
}

void TestWandMSetupModel::init()
{
    // A blank record each time.
    QVERIFY(TestSupport::programEeprom(Eeprom::kWandMOffset, QByteArray(1, '\xFF'), false));
    m_model = restart();
    m_facade->eh_weightsAndMeasuresModeUpdatedFromQuorvel(0);
}

void TestWandMSetupModel::cleanup()
{
    delete m_model;
    m_model = nullptr;
    delete SpanCalModel::instance();
}

QByteArray TestWandMSetupModel::record() const
{
    return Eeprom().readData(Eeprom::kBus, Eeprom::kAddress, Eeprom::kWandMOffset, Eeprom::kRecordLength);
}

void TestWandMSetupModel::writeRecord(const QByteArray& text)
{
    QVERIFY(TestSupport::programEeprom(Eeprom::kWandMOffset, text));
}

WandMSetupModel* TestWandMSetupModel::restart()
{
    delete WandMSetupModel::instance();
    WandMSetupModel* model = WandMSetupModel::Initialise(&m_root);
    // As the start-up connects it.
    connect(model, &WandMSetupModel::modeChanged, m_facade,
            &WeighScaleFacade::eh_weightsAndMeasuresModeUpdatedFromQuorvel);
    connect(model, &WandMSetupModel::powerUpZeroChanged, m_facade,
            &WeighScaleFacade::eh_weightsAndMeasuresPowerUpZeroUpdatedFromQuorvel);
    return model;
}

void TestWandMSetupModel::blockEeprom(bool blocked)
{
    const QString image = Eeprom::buildFileName(Eeprom::kBus, Eeprom::kAddress);
    const QString aside = image + QStringLiteral(".aside");
    if (blocked) {
        QVERIFY(QFile::rename(image, aside));
        QVERIFY(QDir().mkpath(image + QStringLiteral("/occupied")));
    } else {
        QVERIFY(QDir(image).removeRecursively());
        QVERIFY(QFile::rename(aside, image));
    }
}

void TestWandMSetupModel::freshRecord()
{
    QCOMPARE(record(), kWandMFreshRecord);
    QCOMPARE(m_model->mode(), WandMSetupModel::WandMModeOff);
    QCOMPARE(m_model->calibrationCounter(), 0);
    QCOMPARE(m_model->configurationCounter(), 0);
    QVERIFY(m_model->powerUpZero());
    QCOMPARE(m_model->zeroTrack(), WandMSetupModel::ZeroTrackOn);
    QVERIFY(!m_model->highResolutionMode());
    QVERIFY(!m_model->isWeightsAndMeasuresOn());
    QCOMPARE(INamingService::instance()->resolve(QStringLiteral("WandMSetupModel")), m_model);
}

void TestWandMSetupModel::modeIsWrittenAndReachesTheEngine()
{
    m_model->setPowerUpZero(false);
    QSignalSpy powerUpZero(m_model, &WandMSetupModel::powerUpZeroChanged);
    QSignalSpy mode(m_model, &WandMSetupModel::modeChanged);
    QList<QByteArray> order;
    connect(m_model, &WandMSetupModel::powerUpZeroChanged, this, [&order] { order << "power-up zero"; });
    connect(m_model, &WandMSetupModel::modeChanged, this, [&order] { order << "mode"; });
    m_model->setWAndMMode(WandMSetupModel::WandMModeOIMLIII);
    QCOMPARE(order, QList<QByteArray>({"power-up zero", "mode"}));
    QCOMPARE(powerUpZero.at(0).at(0).toBool(), true);
    QCOMPARE(mode.at(0).at(0).toInt(), 3);
    QCOMPARE(int(SPECIAL.WeightsAndMeasuresMode), 3);
    // Setting the mode is counted in the same write.
    QVERIFY(record().startsWith("m_mode=3\nCalibCount=0\nConfigCount=1\nPowerupZero=1\n"));
    QVERIFY(m_model->isWeightsAndMeasuresOn());
    QVERIFY(m_model->isConfigurationCounterActive());
    QVERIFY(m_model->isCalibrationCounterActive());
    // The stored mode is in force after a restart.
    m_model = restart();
    QCOMPARE(m_model->mode(), WandMSetupModel::WandMModeOIMLIII);
    QVERIFY(m_model->isWeightsAndMeasuresOn());
}

void TestWandMSetupModel::modeOffKeepsPowerUpZero()
{
    m_model->setWAndMMode(WandMSetupModel::WandMModeOIMLIII);
    QSignalSpy powerUpZero(m_model, &WandMSetupModel::powerUpZeroChanged);
    m_model->setWAndMMode(WandMSetupModel::WandMModeOff);
    QCOMPARE(powerUpZero.count(), 0);
    QVERIFY(m_model->powerUpZero());
    QVERIFY(!m_model->isWeightsAndMeasuresOn());
    QVERIFY(!m_model->isConfigurationCounterActive());
    QVERIFY(!m_model->isCalibrationCounterActive());
    QCOMPARE(int(SPECIAL.WeightsAndMeasuresMode), 0);
}

void TestWandMSetupModel::unchangedValuesWriteNothing()
{
    writeRecord("m_mode=0\nCalibCount=4\nConfigCount=5\nPowerupZero=1\nZeroTrack=1\nHiResolMode=0\n");
    m_model = restart();
    blockEeprom(true); // any write would now fail and log
    QSignalSpy modeSpy(m_model, &WandMSetupModel::modeChanged);
    QSignalSpy powerSpy(m_model, &WandMSetupModel::powerUpZeroChanged);
    QSignalSpy trackSpy(m_model, &WandMSetupModel::zeroTrackChanged);
    QSignalSpy highSpy(m_model, &WandMSetupModel::highResolutionModeChanged);
    const QString logBefore = TestSupport::logText();
    m_model->setWAndMMode(WandMSetupModel::WandMModeOff);
    m_model->setPowerUpZero(true);
    m_model->setZeroTrack(WandMSetupModel::ZeroTrackOn);
    m_model->setHighResolutionMode(false);
    blockEeprom(false);
    QCOMPARE(modeSpy.count() + powerSpy.count() + trackSpy.count() + highSpy.count(), 0);
    QVERIFY(!TestSupport::logText().mid(logBefore.size()).contains(QStringLiteral("not written")));
}

void TestWandMSetupModel::zeroTrackDrivesTheWeighingSetup()
{
    WeighingSetupModel* setup = m_app->weighingSetupModel();
    m_model->setZeroTrack(WandMSetupModel::ZeroTrackOff);
    QCOMPARE(setup->autoZeroTrack(), WeighingSetupModel::AUTO_ZERO_TRACK_OFF);
    QVERIFY(record().contains("ZeroTrack=0\n"));
    m_model->setZeroTrack(WandMSetupModel::ZeroTrackOn);
    QCOMPARE(setup->autoZeroTrack(), WeighingSetupModel::AUTO_ZERO_TRACK_ON_NET);
}

void TestWandMSetupModel::countersRiseOncePerRun()
{
    m_model->setWAndMMode(WandMSetupModel::WandMModeOIMLIII);
    QSignalSpy feedback(m_model, &WandMSetupModel::dialogFeedback);
    QSignalSpy counter(m_model, &WandMSetupModel::configurationCounterChanged);
    m_model->eh_dialogFeedbackAccept();
    m_model->eh_dialogFeedbackAccept();
    QCOMPARE(counter.count(), 1);
    QCOMPARE(counter.at(0).at(0).toInt(), 2);
    QCOMPARE(feedback.count(), 2);
    QVERIFY(feedback.at(1).at(0).toBool());
    QVERIFY(!m_model->isConfigurationCounterActive());
    QVERIFY(m_model->isCalibrationCounterActive());
    QVERIFY(record().contains("ConfigCount=2\n"));
    // After a restart the next accepted change counts again.
    m_model = restart();
    QVERIFY(m_model->isConfigurationCounterActive());
    m_model->eh_dialogFeedbackAccept();
    QCOMPARE(m_model->configurationCounter(), 3);
    QCOMPARE(m_model->calibrationCounter(), 0);
}

void TestWandMSetupModel::spanCalibrationDialogCountsACalibration_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("calibrations");
    QTest::addColumn<int>("configurations");
    QTest::newRow("test-weight calibration") << int(SpanCalModel::TestWeightCalibration) << 1 << 0;
    QTest::newRow("zero calibration") << int(SpanCalModel::ZeroCalibration) << 1 << 0;
    QTest::newRow("capacity") << int(SpanCalModel::CapacityChange) << 0 << 1;
    QTest::newRow("resolution") << int(SpanCalModel::ResolutionChange) << 0 << 1;
    QTest::newRow("clearing") << int(SpanCalModel::ClearSpanCalibration) << 0 << 1;
}

void TestWandMSetupModel::spanCalibrationDialogCountsACalibration()
{
    QFETCH(int, action);
    QFETCH(int, calibrations);
    QFETCH(int, configurations);
    SpanCalModel* spanCal = SpanCalModel::Initialise();
    spanCal->setSpanCalActive(true);
    spanCal->setPendingAction(action);
    m_model->setWAndMMode(WandMSetupModel::WandMModeOIMLIII);
    const qint32 sealed = m_model->configurationCounter();
    m_model->eh_dialogFeedbackAccept();
    QCOMPARE(m_model->calibrationCounter(), calibrations);
    QCOMPARE(m_model->configurationCounter(), sealed + configurations);
}

void TestWandMSetupModel::serialCalibrationsCountOnlyInTradeMode()
{
    QSignalSpy counter(m_model, &WandMSetupModel::calibrationCounterChanged);
    QString reply;
    // Without a trade mode the counter is not the inspector's: serial
    // calibrations run and count nothing.
    QCOMPARE(FactoryCalibrateLoadCellScpHandler::calibrateLoadCellHandler(QStringLiteral("0"), reply),
             ScpModel::SCP_OK);
    QCOMPARE(FactoryCalibrateLoadCellScpHandler::calibrateLoadCellHandler(QStringLiteral("2"), reply),
             ScpModel::SCP_OK);
    QCOMPARE(SpanCal::dumpCellVariablesScpHandler(QStringLiteral("xy"), reply), ScpModel::SCP_OK);
    QCOMPARE(counter.count(), 0);
    QCOMPARE(m_model->calibrationCounter(), 0);
    QVERIFY(record().contains("CalibCount=0\n"));
    // In a trade mode the commands are refused, and count nothing either.
    m_model->setWAndMMode(WandMSetupModel::WandMModeOIMLIII);
    QCOMPARE(FactoryCalibrateLoadCellScpHandler::calibrateLoadCellHandler(QStringLiteral("0"), reply),
             ScpModel::SCP_NOT_POSSIBLE);
    QCOMPARE(SpanCal::dumpCellVariablesScpHandler(QStringLiteral("xy"), reply), ScpModel::SCP_NOT_POSSIBLE);
    QCOMPARE(counter.count(), 0);
    // A serial calibration counted while the counter is active counts once a
    // run, as one started on the calibration screen.
    WANDM_CountSerialCalibration();
    WANDM_CountSerialCalibration();
    QCOMPARE(counter.count(), 1);
    QCOMPARE(m_model->calibrationCounter(), 1);
    QVERIFY(record().contains("CalibCount=1\n"));
    m_model = restart();
    WANDM_CountSerialCalibration();
    QCOMPARE(m_model->calibrationCounter(), 2);
}

void TestWandMSetupModel::rejectedDialogCountsNothing()
{
    m_model->setWAndMMode(WandMSetupModel::WandMModeOIMLIII);
    QSignalSpy feedback(m_model, &WandMSetupModel::dialogFeedback);
    m_model->eh_dialogFeedbackReject();
    QCOMPARE(feedback.count(), 1);
    QCOMPARE(feedback.at(0).at(0).toBool(), false);
    QCOMPARE(m_model->configurationCounter(), 1);
    QCOMPARE(m_model->calibrationCounter(), 0);
    QVERIFY(m_model->isConfigurationCounterActive());
}

void TestWandMSetupModel::erasedRecordOfAUnitSetUp_data()
{
    QTest::addColumn<QString>("mac");
    QTest::addColumn<bool>("damaged");
    // An erased page under a unit that has run (the settings document it
    // wrote): damaged, kept erased, protected, and sealed against other writers.
    QTest::newRow("its own settings document") << QString::fromLatin1(SimulatedBoard::kMacAddress) << true;
    // A new unit, also one given a document from elsewhere: its first record.
    QTest::newRow("another unit's document") << QStringLiteral("00:11:22:33:44:55") << false;
    QTest::newRow("no settings document") << QString() << false;
}

void TestWandMSetupModel::erasedRecordOfAUnitSetUp()
{
    QFETCH(QString, mac);
    QFETCH(bool, damaged);
    // The board's identity, as the unit reads it.
    if (AM335X_MAC_ID::readMac().isEmpty())
        QVERIFY(SimulatedBoard::prepare());
    QCOMPARE(AM335X_MAC_ID::readMac(), QString::fromLatin1(SimulatedBoard::kMacAddress));
    QVERIFY(TestSupport::programEeprom(Eeprom::kWandMOffset, QByteArray(256, '\xFF'), false));
    if (!mac.isNull())
        QVERIFY(m_board.writeFile(QStringLiteral("/mnt/nand/settings_current.kvfav"),
                                  "<Korvath-Quorvel-Settings>\n <Header>\n  <Name></Name>\n  <MACAddress>" + mac.toLatin1()
                                      + "</MACAddress>\n </Header>\n <Settings/>\n</Korvath-Quorvel-Settings>\n"));
    m_model = restart();
    QFile::remove(m_board.path(QStringLiteral("/mnt/nand/settings_current.kvfav")));
    QCOMPARE(m_model->isRecordDamaged(), damaged);
    QCOMPARE(m_facade->isTradeProtected(), damaged);
    QCOMPARE(record(), damaged ? QByteArray() : kWandMFreshRecord);
    QCOMPARE(m_model->configurationCounter(), damaged ? -1 : 0);
    // Only the record's own writer reaches it while the unit is protected.
    QCOMPARE(Eeprom().writeData(Eeprom::kBus, Eeprom::kAddress, Eeprom::kWandMOffset, kWandMFreshRecord, true),
             !damaged);
    if (damaged) {
        QVERIFY(!Eeprom().writeData(Eeprom::kBus, Eeprom::kAddress, Eeprom::kFactoryCalibrationOffset - 2, "zero=1",
                                    true));
        QCOMPARE(Eeprom().readFactoryCalibration().size(), 2);
        QVERIFY(m_model->saveAllData());
        QVERIFY(record().startsWith("m_mode=0\n"));
    }
}

void TestWandMSetupModel::damagedRecordKeepsItsCounters()
{
    const QByteArray damaged = "m_mode=3\nCalibCount=7\nConfigCount=x9\nPowerupZero=0\nZeroTrack=1\n";
    writeRecord(damaged);
    const QString logBefore = TestSupport::logText();
    m_model = restart();
    QCOMPARE(m_model->mode(), WandMSetupModel::WandMModeOIMLIII);
    QCOMPARE(m_model->calibrationCounter(), 7);
    QCOMPARE(m_model->configurationCounter(), -1);
    QVERIFY(!m_model->powerUpZero());
    QCOMPARE(record(), damaged);
    QVERIFY(TestSupport::logText().mid(logBefore.size()).contains(QStringLiteral("CRITICAL")));
    QCOMPARE(Eeprom().readWandMSettings(), QList<int>());
    // Raising a lost count does not restart it at 0.
    m_model->eh_dialogFeedbackAccept();
    QCOMPARE(m_model->configurationCounter(), -1);
}

void TestWandMSetupModel::failedWriteAppliesNothing()
{
    QSignalSpy mode(m_model, &WandMSetupModel::modeChanged);
    QSignalSpy feedback(m_model, &WandMSetupModel::dialogFeedback);
    blockEeprom(true);
    m_model->setWAndMMode(WandMSetupModel::WandMModeOIMLIII);
    blockEeprom(false);
    QCOMPARE(mode.count(), 0);
    QCOMPARE(m_model->mode(), WandMSetupModel::WandMModeOff);
    QCOMPARE(int(SPECIAL.WeightsAndMeasuresMode), 0);
    QCOMPARE(m_model->configurationCounter(), 0);

    m_model->setWAndMMode(WandMSetupModel::WandMModeOIMLIII);
    QCOMPARE(m_model->configurationCounter(), 1);
    blockEeprom(true);
    m_model->eh_dialogFeedbackAccept();
    blockEeprom(false);
    // Not counted: the protected change must not go ahead.
    QCOMPARE(feedback.count(), 1);
    QCOMPARE(feedback.at(0).at(0).toBool(), false);
    QCOMPARE(m_model->configurationCounter(), 1);
    QVERIFY(m_model->isConfigurationCounterActive());
}

void TestWandMSetupModel::warnings_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << QString();
    QTest::newRow("1") << 1 << QStringLiteral("Load is outside the power up zero limit.");
    QTest::newRow("2") << 2 << QStringLiteral("Load too large to zero.");
    QTest::newRow("3") << 3 << QStringLiteral("Cannot zero beyond 2% zero limit.");
    QTest::newRow("7") << 7 << QString();
}

void TestWandMSetupModel::warnings()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(WandMSetupModel::warningMessageEnumToString(code), text);
    const QString logBefore = TestSupport::logText();
    connect(m_facade, &WeighScaleFacade::weightsAndMeasuresWarningOccured, m_model, &WandMSetupModel::eh_warningMessage);
    WeighScaleFacade::weightsAndMeasuresWarningStaticPrivateCallback(code);
    const QString logged = TestSupport::logText().mid(logBefore.size());
    QCOMPARE(logged.contains(QStringLiteral("eh_warningMessage")), !text.isEmpty());
    if (!text.isEmpty())
        QVERIFY2(logged.contains(text), qPrintable(logged));
}

void TestWandMSetupModel::featureByLanguage_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<bool>("englishSwitch");
    QTest::addColumn<bool>("valid");
    const QList<QPair<QLocale::Language, QByteArray>> languages = {
        {QLocale::Spanish, "Spanish"}, {QLocale::Portuguese, "Portuguese"}, {QLocale::English, "English"},
        {QLocale::French, "French"},   {QLocale::German, "German"},         {QLocale::Chinese, "Chinese"},
    };
    for (const auto& language : languages) {
        for (const bool englishSwitch : {false, true}) {
            const bool valid = language.first == QLocale::Spanish || language.first == QLocale::Portuguese
                || (language.first == QLocale::English && englishSwitch);
            QTest::newRow((language.second + (englishSwitch ? ", English switch on" : ", English switch off")).constData())
                << language.first << englishSwitch << valid;
        }
    }
}

void TestWandMSetupModel::featureByLanguage()
{
    QFETCH(QLocale::Language, language);
    QFETCH(bool, englishSwitch);
    QFETCH(bool, valid);
    const QLocale before;
    GeneralSetupModel* general = m_app->generalSetupModel();
    const bool switchBefore = general->wandMEnableOnEnglish();
    general->setWandMEnableOnEnglish(englishSwitch);
    QLocale::setDefault(QLocale(language));
    const bool answer = WandMSetupModel::isWandMFeatureValid();
    // Trade protection follows the stored mode, whatever the language.
    m_model->setWAndMMode(WandMSetupModel::WandMModeOIMLIII);
    const bool onWithMode = m_model->isWeightsAndMeasuresOn();
    QLocale::setDefault(before);
    general->setWandMEnableOnEnglish(switchBefore);
    QCOMPARE(answer, valid);
    QVERIFY(onWithMode);
}

void TestWandMSetupModel::enumTexts_data()
{
    QTest::addColumn<bool>("isMode");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("source");
    QTest::newRow("mode Off") << true << int(WandMSetupModel::WandMModeOff) << "Off";
    QTest::newRow("mode OIML III") << true << int(WandMSetupModel::WandMModeOIMLIII) << "OIML III";
    QTest::newRow("mode 4") << true << 4 << QString();
    QTest::newRow("zero track Off") << false << int(WandMSetupModel::ZeroTrackOff) << "Off";
    QTest::newRow("zero track On") << false << int(WandMSetupModel::ZeroTrackOn) << "On";
    QTest::newRow("zero track 2") << false << 2 << QString();
}

void TestWandMSetupModel::enumTexts()
{
    QFETCH(bool, isMode);
    QFETCH(int, value);
    QFETCH(QString, source);
    const auto text = [isMode, value] {
        return isMode ? WAndMSetupEnumUtils::weightsAndMeasuresModeEnumToStr(
                   static_cast<WandMSetupModel::WeightsAndMeasuresMode>(value))
                      : WAndMSetupEnumUtils::zeroTrackStepLimitEnumToStr(
                          static_cast<WandMSetupModel::ZeroTrackStepLimit>(value));
    };
    QCOMPARE(text(), source);
    QCOMPARE(text().isNull(), source.isNull());
    // With a translator each text shows the context and disambiguation it asked for.
    WandMEchoTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const QString translated = text();
    QCoreApplication::removeTranslator(&translator);
    if (source.isNull())
        QVERIFY(translated.isNull());
    else
        QCOMPARE(translated, QStringLiteral("Settings_WeightsAndMeasures|%1|Dropdown").arg(source));
}

void TestWandMSetupModel::enumTextsInJapanese()
{
    const QString binaryDir = qEnvironmentVariable("QUORVEL_TEST_BINARY_DIR");
    if (binaryDir.isEmpty())
        QSKIP("QUORVEL_TEST_BINARY_DIR is not set");
    QTranslator japanese;
    QVERIFY(japanese.load(binaryDir + QStringLiteral("/translations/quorvel_ja.qm")));
    QCoreApplication::installTranslator(&japanese);
    const QStringList texts = {
        WAndMSetupEnumUtils::weightsAndMeasuresModeEnumToStr(WandMSetupModel::WandMModeOff),
        WAndMSetupEnumUtils::weightsAndMeasuresModeEnumToStr(WandMSetupModel::WandMModeOIMLIII),
        WAndMSetupEnumUtils::zeroTrackStepLimitEnumToStr(WandMSetupModel::ZeroTrackOn),
    };
    QCoreApplication::removeTranslator(&japanese);
    QCOMPARE(texts, QStringList({QStringLiteral("\u30AA\u30D5"), QStringLiteral("OIML III"),
                                 QStringLiteral("\u30AA\u30F3")}));
}

QTEST_GUILESS_MAIN(TestWandMSetupModel)
#include "tst_wandmsetupmodel.moc"
