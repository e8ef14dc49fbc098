#pragma once

#include <QObject>
#include <QString>

class QTimer;

namespace WeighScalePortPrivate {
class SpiDeviceAd779x;
}

// The one Qt object through which the program runs the weighing engine: owns
// the 7 ms engine clock, starts the engine and its ADC reader, and turns the
// engine's reports into Qt signals, keeping the last weight state for getters.
class WeighScaleFacade : public QObject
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
    };
    Q_ENUM(LiveWeightMessage)

    static constexpr int kEngineTickMilliSeconds = 7;
    static constexpr int kAdcInterruptTicks = 3;
    static constexpr unsigned long kZeroTransitionLevel = 122176;

    static const QString kFactoryCalibration;
    static const QString kZero_mVpV;
    static const QString kTwo_mVpV;
    static const QString kCurrentZero;
    static const QString kInitialZero;
    static const QString kCurrentTare;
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

    // Start-up, in this order: engine and ADC reader, then the clock.
    void initWeighScaleEngine();
    void startWeighScaleEngine();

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

private slots:
    void eh_timeOut();

private:
    static WeighScaleFacade* facade();
    void fillCallbackTable();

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
    WeighScalePortPrivate::SpiDeviceAd779x* m_adcReader = nullptr;
    bool m_noLoadcell = true;
    double m_lastLoadcellMeasurement = 0.0;
    bool m_spanCalScreenActive = false;
    bool m_dampingSetupReported = false;
    DampingSetupReport m_lastDampingSetup;
    bool m_engineInitialising = false;
    bool m_nearZeroStable = false;
    QTimer* m_clock = nullptr;
};
