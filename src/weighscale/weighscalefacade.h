#pragma once

#include "settings/favouriteclient.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

class EngineClock;

namespace WeighScalePortPrivate {
class CalibSettings;
class SpiDeviceAd779x;
struct CELLTABL_tCellProperties;
}

// The one Qt object through which the program runs the weighing engine: owns
// the 7 ms engine clock, starts the engine and its ADC reader, turns the
// engine's reports into Qt signals (keeping the last weight state for
// getters), carries the settings into the engine through its slots, and keeps
// the factory calibration and the user's cell records in the settings
// document ("WeighScale").
class WeighScaleFacade : public QObject, public FavouriteClient
{
    Q_OBJECT
public:
    enum LiveWeightMessage : qint32 {
        ZeroPending = 0,
        NoLoadBar = 1,
        BadCellCode = 2,
        Overload = 3,
        Underload = 4,
        Zeroing = 5,
        Taring = 6,
        WeightValid = 7,
        // A trade scale whose factory calibration is lost: no weight.
        FactoryCalibrationLost = 8,
    };
    Q_ENUM(LiveWeightMessage)

    static constexpr int kEngineTickMilliSeconds = 7;
    static constexpr int kAdcInterruptTicks = 3;
    static constexpr unsigned long kZeroTransitionLevel = 122176;
    static constexpr int kFreshDatabaseCellCode = 147;
    static constexpr double kMilliVoltsPerVoltZeroReadings = 7536.0;
    static constexpr double kReadingsPerMilliVoltPerVolt = 16777.0;

    // The factory calibration's state (the engine's), of which the facade
    // acts on three: the 0 mV/V step done, the 2 mV/V step done and stored,
    // a failed reading.
    enum CalibrationStatus : quint32 {
        CalibrationLost = 1,
        CalibrationBusyZero = 2,
        CalibrationZeroDone = 3,
        CalibrationBusyTwo = 4,
        CalibrationTwoDone = 5,
        CalibrationOkay = 6,
        CalibrationSettingOkay = 7,
        CalibrationFailed = 8,
    };
    // The span-calibration resolution index: resolution code - 12.
    static constexpr int kLastSpanCalResolutionIndex = 13;

    enum Vuda4ConfigIndex : int {
        Vuda4SheepFine = 0,
        Vuda4SheepCoarse = 1,
        Vuda4CattleFine = 2,
        Vuda4CattleCoarse = 3,
    };

    static inline const QString kRootNode = QStringLiteral("WeighScale");
    static const QString kFactoryCalibration;
    static const QString kZero_mVpV;
    static const QString kTwo_mVpV;
    static const QString kCurrentZero;
    static const QString kInitialZero;
    static const QString kCurrentTare;
    static const QString kZeroTaken;
    static const QString kLastConnectedCellCode;
    static const QString kLoadCellCalibrationTable;
    static const QString kCellCode;
    static const QString kCellCodeId;
    static const QString kFullScaleDivisionskg;
    static const QString kFullScaleDivisionslb;
    static const QString kPlatformAllowanceDivisionskg;
    static const QString kPlatformAllowanceDivisionslb;
    static const QString kSensitivitymVpV;
    static const QString kNominalResolutionCodekg;
    static const QString kAutoRange;
    static const QString kFineModeValid;
    static const QString kFastModeValid;
    static const QString kSpanCalibrated;
    static const QString kSensitivityUnits;
    static const QString kModified;
    static const QString kTestWeightUnits;
    static const QString kAdcPlatformWeight;
    static const QString kTestWeightDivisions;

    explicit WeighScaleFacade(QObject* parent = nullptr);
    ~WeighScaleFacade() override;

    // The one facade; null before it is made and after it is destroyed.
    static WeighScaleFacade* instance();

    // Start-up, in this order: engine and ADC reader, then the clock.
    void initWeighScaleEngine();
    void startWeighScaleEngine();
    // Hands the calibration store (zero state, factory calibration, last
    // connected cell, cell records) to the engine.
    void calibrationToWeighScale();
    void resetFactoryCalibrationForTestingOnly(int zero, int span);
    // Fills the store from the board EEPROM's factory calibration record.
    void initialiseFromEEPROM();
    WeighScalePortPrivate::CalibSettings* calibrationSettings() const { return m_calibration.get(); }
    // True while the engine is initialised or stored settings are handed to it.
    bool isEngineInitialising() const { return m_engineInitialising; }
    // True while a calibration screen (span or load cell) is shown.
    bool isSpanCalScreenActive() const { return m_spanCalScreenActive; }

    // The settings element "WeighScale".
    QString rootNode() const override { return kRootNode; }
    bool load(FavouriteContainer* container, QDomNode node, bool isFavourite) override;
    // The calibration values of a "WeighScale" element by name: the factory
    // calibration's two counts and each cell record's values under its code
    // ("0x2/SensitivitymVpV").
    static QMap<QString, QString> calibrationValues(const QDomElement& root);
    bool save(QDomNode parent, QDomDocument document, bool isFavourite) override;

    // Keys and flags.
    void handleZeroKeyPress();
    void handleResetDampingKeyPress();
    void resetDampingLatchedStateFlag();
    bool WeightNearZero() const;
    bool WeightNearZeroOrNegative() const;
    // The last near-zero stability the engine reported.
    bool isNearZeroStable() const { return m_nearZeroStable; }
    bool CenterOfZero() const;
    // The weight reported is net: a tare is held.
    bool isTareHeld() const;
    quint32 getZeroLevel() const;
    // 0 to 5 steps above the base resolution; others are refused (logged).
    void setFineSteps(quint8 fineSteps);
    quint8 getFineSteps() const;
    double getCurrentResolution() const;

    // Vuda4 parameter sets: one of the four default sets into the Vuda4 setup
    // (false for an index above 3), and the number of current sets.
    bool useDefaultVuda4Confg(Vuda4ConfigIndex index);
    quint16 vuda4ConfigCount() const;

    // The virtual load cell.
    void setVirtualLoadCell(int cellCode, bool attached);
    bool isVirtualLoadCell() const;
    // A trade mode is in force or the stored trade record is damaged: no
    // virtual cell and no replayed samples are weighed.
    bool isTradeProtected() const;
    // A trade mode is set but the connected cell's row is not
    // span-calibrated: the engine weighs without the trade rules. Reported
    // once as weights-and-measures warning kTradeRulesNotInForceWarning.
    bool tradeRulesNotInForce() const { return m_tradeRulesNotInForce; }
    static constexpr int kTradeRulesNotInForceWarning = 4;
    // Ramps the simulated sample to value over steps + 1 samples.
    void setVirtualAdcValue(int value, int steps);

    // The factory calibration: the 0 mV/V and 2 mV/V steps; the reply to the
    // serial command that started one goes to its port when the step ends.
    static void startZeroCalibration();
    static void startFullScaleCalibration();
    void setDeferredScpResponsePort(const QString& port) { m_deferredScpResponsePort = port; }
    QString deferredScpResponsePort() const { return m_deferredScpResponsePort; }
    // The reply owed for the state: "1,<zero>" (3), "1,<span>" (5), "0,0" (8);
    // with saved false a finished calibration that could not be stored answers "0,0".
    void sendScpResponseLoadCellCalibration(quint32 status, bool saved = true);
    // The span calibration with a test weight.
    void spanCalPrepare();
    void spanCalExit();
    void startZeroCalibrationForSpanCal();
    void startTestWeightCalibrationForSpanCal();
    void clearSpanCal();

    // Calibration results and state.
    static quint32 getZeroCalResult();
    static quint32 getTwoCalResult();
    int calibrationStatus() const { return int(m_lastCalibrationState); }
    void setSensitivityMilliVoltsPerVoltAtFullScale(int cellCode, double mVpV);
    double getSensitivityMilliVoltsPerVoltAtFullScale(int cellCode) const;

    double weight() const { return m_weight; }
    bool isStable() const { return m_stable; }
    double resolution() const { return m_resolution; }
    quint32 capacityFineQDivisions() const { return m_capacityFineQDivisions; }
    double baseResolution() const { return m_baseResolution; }
    bool isAutoRange() const { return m_autoRange; }
    bool isWeightsAndMeasures() const { return m_weightsAndMeasures; }
    qint32 grossAtoDCounts() const { return m_grossAtoDCounts; }
    quint64 weighingTime() const { return m_weighingTime; }
    qint32 refGrossAtoDCounts() const { return m_refGrossAtoDCounts; }
    bool isPausedWeighing() const { return m_pausedWeighing; }
    void setPausedWeighing(bool paused) { m_pausedWeighing = paused; }
    bool isNoLoadcellAnimalInductionMode() { return m_noLoadcell; }
    quint16 getCurrentTime() const;
    void zeroCurrentTime();
    void forceToUnstable();
    void loadcellStateChanged(bool noLoadcell);

    // Engine reports (callback table slots and the near-zero event).
    static void weightChangedStaticPrivateCallback(double value, double resolution, bool isStable,
                                                   quint32 capacityFineQDivisions, double baseResolution,
                                                   bool isAutoRange, bool isWeightsAndMeasures);
    static void liveWeightMessageChangedStaticPrivateCallback(int message);
    static void loadcellResolutionChangedStaticPrivateCallback(int startResolutionCode, int steps, int fineModeValid,
                                                               int fineSteps);
    static void animalMovementDetectedStaticPrivateCallback();
    static void spanCalSettingsChangedStaticPrivateCallback(quint32 capacityCounts, int capacityResolution,
                                                            quint32 testWeightCounts, int testWeightResolution,
                                                            int resolutionIndex, bool isLiveTestWeight, int cellCode);
    static void loadcellMeasurementChangedStaticPrivateCallback(double mVpV);
    static void loadcellDataChangedStaticPrivateCallback(quint32 platformAllowanceCounts,
                                                         int platformAllowanceResolutionCode, qint32 sensitivitymVpV,
                                                         qint32 divisions, bool autoResolution, bool fineModeValid,
                                                         bool spanCalibrated, bool modified, int microVoltsPerDivision,
                                                         int adcCountsPerDivision);
    static void dampingSetupChangedStaticPrivateCallback(quint8 dampSystem3, quint8 filterLength, quint8 tolerance,
                                                         quint8 latching, quint8 uncertaintyTime,
                                                         ushort cutoffWaveLength, float uncertFactor);
    static void rawCellCodeChangedStaticPrivateCallback(bool isShow);
    static void adcNoiseMeasurementStaticPrivateCallback(qint32 noise);
    static void weightsAndMeasuresWarningStaticPrivateCallback(int msg);
    static void nearZeroStableChangedStaticPrivateCallback(bool stable);
    static void connectedCellCodeChangedStaticPrivateCallback(bool fineModeValid);
    static void refGrossAtoDCountsChangedStaticPrivateCallback(long counts);
    static void liveWeightToNearZeroStaticPrivateCallback();
    static void setTareInitialisedStaticPrivateCallback();

signals:
    void milliVoltsPerVoltChanged(double value);
    void calibrationStatusChanged(int value, quint32 zeroResult, quint32 twoResult);
    void weightChanged(double value, double resolution, bool isStable, quint32 capacityFineQDivisions,
                       double baseResolution, bool isAutoRange, bool isWeightsAndMeasures);
    void liveWeightMessageChanged(WeighScaleFacade::LiveWeightMessage value);
    void liveWeightWentToNearZero();
    void loadcellResolutionChanged(int startResolutionCode, int steps, int FineModeValid, int fineSteps);
    void loadcellConnectedStatusChanged(bool LoadcellConnected);
    void animalMovementDetected();
    void spanCalSettingsChanged(quint32 capacityCounts, int capacityResolution, quint32 testWeightCounts,
                                int testWeightResolution, int resolutionIndex, bool isLiveTestWeight, int cellCode);
    void loadcellMeasurementChanged(double mVpV);
    void spanCalMessageCodeChanged(int MessageCode);
    void loadcellDataChanged(quint32 platformAllowanceCounts, int platformAllowanceResolutionCode,
                             qint32 sensitivitymVpV, qint32 divisions, bool autoResolution, bool fineModeValid,
                             bool spanCalibrated, bool modified, int microVoltsPerDivision, int adcCountsPerDivision);
    void dampingSetupChanged(quint8 dampSystem3, quint8 filterLength, quint8 tolerance, quint8 latching,
                             quint8 uncertaintyTime, ushort cutoffWaveLength, float uncertFactor);
    void loadBarTypeSetupShowOrHideChanged(bool isShow);
    void adcNoiseMeasurementChanged(qint32 noise);
    void weightsAndMeasuresWarningOccured(int msg);
    void refGrossAtoDCountsChanged(signed long ref);
    void nearZeroStableChanged(bool stable);
    void connectedCellCodeChanged(bool fineModeValid);

public slots:
    void eh_spanCalScreenAtive(bool isActive);

    // Settings of the weighing setup.
    void eh_weightUnitsUpdatedFromQuorvel(int value);
    void eh_autoZeroTrackUpdatedFromQuorvel(int value);
    void eh_powerUpZeroUpdatedFromQuorvel(int value);
    void eh_resolutionUpdatedFromQuorvel(int value);
    void eh_dampSystemUpdatedFromQuorvel(quint8 value);
    void eh_weighTimeUpdatedFromQuorvel(quint8 value);
    void eh_toleranceUpdatedFromQuorvel(quint8 value);
    void eh_loadBarTypeChangedFromQuorvel(quint8 value);
    void eh_reverseWeighingChangedFromQuorvel(bool value);
    void eh_setTareChangedFromQuorvel(float value);
    // Settings of the weights-and-measures setup.
    void eh_weightsAndMeasuresModeUpdatedFromQuorvel(quint8 mode);
    void eh_weightsAndMeasuresPowerUpZeroUpdatedFromQuorvel(bool value);
    void eh_weightsAndMeasuresZeroTrackUpdatedFromQuorvel(quint8 value);
    void eh_weightsAndMeasuresHiResolutionModeUpdatedFromQuorvel(bool value);
    // The recording setup's weight type.
    void eh_weightRecordingTypeUpdated();
    // The span calibration's values.
    void eh_spanCalCapacityChanged(int counts);
    void eh_spanCalResolutionChanged(int index);
    void eh_spanCalTestWeightChanged(int counts);
    void eh_spanCalLiveTestWeight(bool isLiveTestWeight);
    // The load-cell setup.
    void eh_loadCellPlatformAllowanceChanged(int counts);
    void eh_sensitivityChanged(qint32 value);
    void eh_autoResolutionChanged(bool value);
    void eh_fineModeValidChanged(bool value);
    // Vuda4 parameter sets, by set index; cutoff wave length and uncertainty
    // factor of set 0 also reach the running Vuda4.
    void eh_cutoffWaveLengthUpdatedFromQuorvel(ushort value);
    void eh_uncertaintyFactorUpdatedFromQuorvel(float value);
    void eh_cutoffWaveLengthUpdatedByIndexFromQuorvel(ushort index, ushort value);
    void eh_uncertaintyFactorUpdatedByIndexFromQuorvel(ushort index, float value);
    void eh_directlyMeasuredUncertaintyLengthUpdatedByIndexFromQuorvel(ushort index, ushort value);
    void eh_directlyMeasuredUncertaintyFactorUpdatedByIndexFromQuorvel(ushort index, float value);
    void eh_maxSkippedPeakCounterUpdatedByIndexFromQuorvel(ushort index, ushort value);
    void eh_halfWaveFactorUpdatedByIndexFromQuorvel(ushort index, float value);
    void eh_peakSkipThresholdUpdatedByIndexFromQuorvel(ushort index, float value);
    void eh_isSlidingFilterUpdatedByIndexFromQuorvel(ushort index, bool value);
    void eh_slidingWindowLengthUpdatedByIndexFromQuorvel(ushort index, float value);
    void eh_prefilterBetaUpdatedByIndexFromQuorvel(ushort index, float value);
    void eh_prefilterLengthUpdatedByIndexFromQuorvel(ushort index, ushort value);
    void eh_gapSizeMultiplierUpdatedByIndexFromQuorvel(ushort index, float value);
    void eh_moveStartTimeBackwardsFlagUpdatedByIndexFromQuorvel(ushort index, bool value);
    // Load-bar tests of the data-entry form.
    void eh_disconnectLoadbar();
    void eh_testLoadbarStateChanged();

private slots:
    void eh_timeOut();

private:
    static WeighScaleFacade* facade();
    void fillCallbackTable();
    void checkMilliVoltsPerVolt();
    void checkCalibrationStatus();
    void checkSpanCalMessageCode();
    void checkTradeRulesInForce();
    void _setNearZeroDivisions();
    void _setAutoZeroTrackDivisions();
    bool multiSpanCalOn() const;
    void loadFactoryCalibration(const QDomElement& element, bool isFavourite);
    void loadCellCalibrationTable(const QDomElement& element);
    bool readCellRecord(const QDomElement& element, WeighScalePortPrivate::CELLTABL_tCellProperties* record);
    void refreshStoreFromEngine();
    void setTareInitialisedPrivateCallback();

    void weightChangedPrivateCallback(double value, double resolution, bool isStable, quint32 capacityFineQDivisions,
                                      double baseResolution, bool isAutoRange, bool isWeightsAndMeasures);
    void liveWeightMessageChangedPrivateCallback(int message);
    void loadcellMeasurementChangedPrivateCallback(double mVpV);
    void dampingSetupChangedPrivateCallback(quint8 dampSystem3, quint8 filterLength, quint8 tolerance,
                                            quint8 latching, quint8 uncertaintyTime, ushort cutoffWaveLength,
                                            float uncertFactor);
    void nearZeroStableChangedPrivateCallback(bool stable);
    void refGrossAtoDCountsChangedPrivateCallback(long counts);

    // The last damping setup sent with dampingSetupChanged.
    struct DampingSetupReport {
        quint8 dampSystem = 0;
        quint8 filterLength = 0;
        quint8 tolerance = 0;
        quint8 latching = 0;
        quint8 uncertaintyTime = 0;
        ushort cutoffWaveLength = 0;
        float uncertaintyFactor = 0.0f;
        bool operator==(const DampingSetupReport& other) const;
    };

    LiveWeightMessage m_lastLiveWeightMessage = ZeroPending;
    double m_weight = 0.0;
    double m_resolution = 0.0;
    bool m_stable = false;
    bool m_pausedWeighing = false;
    qint32 m_grossAtoDCounts = 0;
    quint64 m_weighingTime = 0;
    bool m_refGrossReported = false;
    qint32 m_refGrossAtoDCounts = 0;
    quint32 m_capacityFineQDivisions = 0;
    double m_baseResolution = 0.0;
    bool m_autoRange = false;
    bool m_weightsAndMeasures = false;
    // The trade marks as last reported with the weight.
    bool m_reportedCentreOfZero = false;
    bool m_reportedTareHeld = false;
    WeighScalePortPrivate::SpiDeviceAd779x* m_adcReader = nullptr;
    bool m_noLoadcell = true;
    bool m_tradeRulesNotInForce = false;
    int m_tradeRulesTicks = 0;
    static constexpr int kTradeRulesSettleTicks = 20;
    double m_lastLoadcellMeasurement = 0.0;
    bool m_spanCalScreenActive = false;
    bool m_dampingSetupReported = false;
    DampingSetupReport m_lastDampingSetup;
    bool m_engineInitialising = false;
    bool m_nearZeroStable = false;
    float m_setTare = 0.0f;
    double m_lastMilliVoltsPerVolt = 0.0;
    quint32 m_lastCalibrationState = 0;
    bool m_spanCalMessageReported = false;
    qint32 m_lastSpanCalMessageCode = 0;
    QString m_deferredScpResponsePort;
    std::unique_ptr<WeighScalePortPrivate::CalibSettings> m_calibration;
    EngineClock* m_clock = nullptr;
    static WeighScaleFacade* s_instance;
};
