#pragma once

#include "weighscale/weighscalefacade.h"

#include <QObject>

// The connected load cell's entry of the engine's calibration table as the
// load-cell setup screen sees it (platform allowance, sensitivity, flags,
// divisions, microvolts and ADC counts per division) with the live weight
// beside it; turns the allowance and sensitivity the user enters into the
// integer units the engine takes. One instance, made at start-up, without a
// parent.
class LoadCellSetupModel : public QObject
{
    Q_OBJECT
public:
    static constexpr double kInitialPlatformAllowance = 40.0;
    static constexpr quint32 kInitialPlatformAllowanceCounts = 80;
    static constexpr int kInitialPlatformAllowanceResolutionCode = 20;
    static constexpr double kMaximumPlatformAllowance = 1310700.0; // 20 x 65535
    static constexpr qint64 kCountsLimit = 65536;
    static constexpr int kReplacedCounts = 65000;
    static constexpr double kSensitivityScale = 10000.0;
    static constexpr int kSensitivityCode = 9;       // 0.0001
    static constexpr int kMicroVoltsCode = 15;       // 0.01
    static constexpr int kAdcCountsCode = 18;        // 0.1

    // Makes the one model; asserts that there is none yet.
    static LoadCellSetupModel* Initialise();
    static LoadCellSetupModel* instance() { return m_instance; }
    ~LoadCellSetupModel() override;

    // The allowance in divisions of the code, as the engine takes it.
    static int platformAllowanceToCounts(double allowance, int resolutionCode);
    static qint32 sensitivityToEngine(double mVpV);

    bool isLoadCellSetupScreenActive() const { return m_screenActive; }
    double platformAllowance() const { return m_platformAllowance; }
    quint32 platformAllowanceCounts() const { return m_platformAllowanceCounts; }
    int platformAllowanceResolutionCode() const { return m_platformAllowanceResolutionCode; }
    double sensitivity() const { return m_sensitivity; }
    bool autoResolution() const { return m_autoResolution; }
    bool fineModeValid() const { return m_fineModeValid; }
    qint32 divisions() const { return m_divisions; }
    bool spanCalibrated() const { return m_spanCalibrated; }
    bool modified() const { return m_modified; }
    double microVoltsPerDivision() const { return m_microVoltsPerDivision; }
    double adcCountsPerDivision() const { return m_adcCountsPerDivision; }
    double weight() const { return m_weight; }
    WeighScaleFacade::LiveWeightMessage liveWeightMessage() const { return m_liveWeightMessage; }

    void setLoadCellSetupScreenActive(bool active);
    // Negative or non-finite values are refused (logged).
    void setPlatformAllowance(double allowance);
    void setSensitivity(double mVpV);
    void setAutoResolution(bool on);
    void setFineModeValid(bool on);

signals:
    void platformAllowanceChanged(double allowance);
    void sensitivityChanged(double mVpV);
    void autoResolutionChanged(bool on);
    void fineModeValidChanged(bool on);
    void divisionsChanged(qint32 divisions);
    void spanCalibratedChanged(bool on);
    void modifiedChanged(bool on);
    void microVoltsPerDivisionChanged(double microVolts);
    void adcCountsPerDivisionChanged(double counts);
    void weightChanged(double weight);
    void liveWeightMessageChanged(WeighScaleFacade::LiveWeightMessage message);
    void loadCellSetupScreenActiveStatusChangedFromUI(bool active);
    void platformAllowanceChangeFromUI(int counts);
    void sensitivityChangedFromUI(qint32 value);
    void autoResolutionChangedFromUI(bool on);
    void fineModeValidChangedFromUI(bool on);

public slots:
    void eh_loadcellDataChanged(quint32 platformAllowanceCounts, int platformAllowanceResolutionCode,
                                qint32 sensitivity, qint32 divisions, bool autoResolution, bool fineModeValid,
                                bool spanCalibrated, bool modified, int microVoltsPerDivision,
                                int adcCountsPerDivision);
    void eh_weightChanged(double weight, bool stable);
    void eh_liveWeightMessageChanged(WeighScaleFacade::LiveWeightMessage message);

private:
    LoadCellSetupModel();

    bool m_screenActive = false;
    double m_platformAllowance = kInitialPlatformAllowance;
    quint32 m_platformAllowanceCounts = kInitialPlatformAllowanceCounts;
    int m_platformAllowanceResolutionCode = kInitialPlatformAllowanceResolutionCode;
    double m_sensitivity = 0.0;
    bool m_autoResolution = false;
    bool m_fineModeValid = false;
    qint32 m_divisions = 0;
    bool m_spanCalibrated = false;
    bool m_modified = false;
    double m_microVoltsPerDivision = 0.0;
    double m_adcCountsPerDivision = 0.0;
    double m_weight = 0.0;
    WeighScaleFacade::LiveWeightMessage m_liveWeightMessage = WeighScaleFacade::ZeroPending;

    static LoadCellSetupModel* m_instance;
};
