#pragma once

#include <QObject>
#include <QString>

// The span calibration as the calibration screens see it: mirrors the
// engine's span-calibration values (capacity, resolution, test weight, live
// test weight, cell code), the load-cell measurement and the status message;
// turns the weights the user enters into the division counts the engine
// takes; remembers which trade-protected action waits for the warning's
// answer. One instance, made at start-up, without a parent.
class SpanCalModel : public QObject
{
    Q_OBJECT
public:
    enum PendingAction : int {
        NoAction = 0,
        ResolutionChange = 1,
        CapacityChange = 2,
        TestWeightCalibration = 3,
        ZeroCalibration = 4,
        ClearSpanCalibration = 6,
    };

    static constexpr int kInitialResolution = 8;
    static constexpr double kInitialCapacity = 100.0;
    static constexpr int kInitialResolutionCode = 25;
    static constexpr double kMaximumWeight = 1310700.0; // 20 x 65535
    static constexpr quint32 kMaximumCounts = 65535;
    static constexpr quint32 kReplacedCounts = 65000;
    static constexpr int kFirstResolutionCode = 12;
    static constexpr int kLastResolutionIndex = 13;

    // Makes the one model; asserts that there is none yet.
    static SpanCalModel* Initialise();
    static SpanCalModel* instance() { return m_instance; }
    ~SpanCalModel() override;

    // Counts of a weight in divisions of the code: whole part of (r / 10 + w) / r.
    static qint64 weightToCounts(double weight, int resolutionCode);
    static double countsToWeight(quint32 counts, int resolutionCode);
    static QString spanCalStatusToString(int code);

    bool isSpanCalActive() const { return m_spanCalActive; }
    int resolution() const { return m_resolution; }
    double capacity() const { return m_capacity; }
    int capacityResolutionCode() const { return m_capacityResolutionCode; }
    quint32 capacityCounts() const { return m_capacityCounts; }
    double testWeight() const { return m_testWeight; }
    int testWeightResolutionCode() const { return m_testWeightResolutionCode; }
    quint32 testWeightCounts() const { return m_testWeightCounts; }
    bool isLiveTestWeight() const { return m_liveTestWeight; }
    int cellCode() const { return m_cellCode; }
    double loadcellMeasurement() const { return m_loadcellMeasurement; }
    int messageCode() const { return m_messageCode; }
    // The text of the status message, with what the finished calibration
    // changed for the user.
    QString message() const;
    // Decimal places of the capacity and test weight at the chosen resolution.
    int decimalPlaces() const;
    int pendingAction() const { return m_pendingAction; }
    void setPendingAction(int action) { m_pendingAction = action; }
    // The pending action is a configuration change (1, 2, 6), not a calibration.
    bool isWaMConfigurationCounter() const;

    void setSpanCalActive(bool active);
    // Negative or non-finite weights are refused (logged); larger ones
    // limited. Both change the cell's metrological record: only as
    // WandMSetupModel::allowsMetrologicalChange() allows.
    void setCapacity(double capacity);
    // Index 0 to 13; others are refused (logged).
    void setResolution(int index);
    void setTestWeight(double testWeight);
    void setLiveTestWeight(bool live);

signals:
    void spanCalCellcodeChanged(int cellCode);
    void spanCalCapacityChanged(double capacity);
    void spanCalResolutionChanged(int index);
    void spanCalTestWeightChanged(double testWeight);
    void spanCalLiveTestWeightChanged(bool live);
    void spanCalLoadcellMeasurementChanged(double mVpV);
    void spanCalMessageChanged(QString message);
    void spanCalCapacityCountsChangedFromUI(int counts);
    void spanCalResolutionChangedFromUI(int index);
    void spanCalTestWeightCountsChangedFromUI(int counts);
    void spanCalLiveTestWeightChangedFromUI(bool live);
    void spanCalScreenActiveStatusChangedFromUI(bool active);

public slots:
    void eh_spanCalSettingsChangedFromWeighScale(quint32 capacityCounts, int capacityResolutionCode,
                                                 quint32 testWeightCounts, int testWeightResolutionCode,
                                                 int resolutionIndex, bool liveTestWeight, int cellCode);
    void eh_loadcellMeasurementChanged(double mVpV);
    void eh_messageChanged(int code);
    // The calibration left the cell without the resolution the user chose:
    // the final message says which one is used now.
    void eh_resolutionNoLongerOffered(const QString& chosen, const QString& taken);

private:
    SpanCalModel();
    void debugLogging(const QString& name, const QString& from, const QString& to) const;
    // Limits a weight the user entered; false (logged) when it is refused.
    static bool acceptWeight(const char* setter, double* weight);

    bool m_spanCalActive = false;
    int m_resolution = kInitialResolution;
    double m_capacity = kInitialCapacity;
    int m_capacityResolutionCode = kInitialResolutionCode;
    quint32 m_capacityCounts = 0;
    double m_testWeight = 0.0;
    int m_testWeightResolutionCode = kInitialResolutionCode;
    quint32 m_testWeightCounts = 0;
    bool m_liveTestWeight = false;
    int m_cellCode = 0;
    double m_loadcellMeasurement = 0.0;
    int m_messageCode = 0;
    QString m_resolutionNote;
    int m_pendingAction = NoAction;

    static SpanCalModel* m_instance;
};
