#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QTimer>

class CreateDialogContextAction;
class IServiceView;

// Fills the service status page from the board devices found in the naming
// service (a device that is absent leaves its rows at "---"), reads the raw
// ADC channels and the board thermistor once a second while the page is
// shown, and stores the two service switches at once; on a trade unit a
// change of the multiple span calibration waits for the counted warning
// dialog, as the weighing setup's protected settings do.
class ServicePresenter : public QObject
{
    Q_OBJECT

public:
    static constexpr int kRefreshMs = 1000;
    static constexpr int kRawAdcChannels = 8;

    ServicePresenter(IServiceView* view, QObject* parent);

    void initialiseView();
    void mulispanCalChangedFromView();
    // False when the switch was refused and the view put back.
    bool securityFeatureChangedFromView();

    const QTimer& timer() const { return m_timer; }

    // "0123, 4095, ..." of the channels' readings.
    static QString rawAdcText(const QList<int>& readings);

private slots:
    void eh_batteryVoltageChanged(int millivolts);
    void eh_batteryCurrentChanged(int milliamps);
    void eh_batteryTemperatureNtcChanged(double celsius);
    void eh_keyboardTemperatureChanged(double celsius);
    void eh_batteryChargingStatusChanged(int status);
    void eh_externalPowerChanged(bool connected);
    void eh_batteryChargePercentageChanged(int percent);
    void eh_batterySoCTemeratureChanged(double celsius);
    void eh_timerTimeout();
    void eh_adcNoiseMeasurementChanged(qint32 noise);
    void eh_tradeDialogFeedback(bool accepted);

private:
    void applyMultipleSpanCal(bool on);

    IServiceView* m_view;
    QTimer m_timer;
    QSharedPointer<CreateDialogContextAction> m_tradeDialog;
    // The switch's new value while the warning dialog is open.
    bool m_tradeDialogOpen = false;
    bool m_pendingMultipleSpanCal = false;
};
