#pragma once

#include "weighscale/weighscalefacade.h"

#include <QObject>
#include <QSharedPointer>

class CreateDialogContextAction;
class ILoadCellSetupView;
class LoadCellSetupModel;
class SpanCalModel;

// Runs the load-cell setup screen: holds the engine in span calibration
// while it lives, checks what the user enters before it reaches the span
// calibration and load-cell models, and, while the configuration counter is
// active, asks the trade warning before a protected change; an accepted
// warning applies every protected value the screen shows.
class LoadCellSetupPresenter : public QObject
{
    Q_OBJECT

public:
    LoadCellSetupPresenter(ILoadCellSetupView* view, QObject* parent);
    ~LoadCellSetupPresenter() override;

    void initiateView();
    void capacityChangedFromView();
    void platformAllowanceChangedFromView();
    void resolutionChangedFromView();
    void sensitivityChangedFromView();
    void autoResolutionChangedFromView();
    void fineModeChangedFromView();
    void setToDefaultsButtonClicked();

public slots:
    void eh_cellCodeChangedFromModel(int code);
    void eh_capacityChangedFromModel(double capacity);
    void eh_platformAllowanceChangedFromModel(double allowance);
    void eh_resolutionChangedFromModel(int index);
    void eh_sensitivityChangedFromModel(double mVpV);
    void eh_autoResolutionChangedFromModel(bool on);
    void eh_fineModeValidChangedFromModel(bool on);
    void eh_loadcellMeasurementChangedFromModel(double mVpV);
    void eh_divisionsChangedFromModel(qint32 divisions);
    void eh_spanCalibratedChangedFromModel(bool on);
    void eh_modifiedChangedFromModel(bool on);
    void eh_microVoltPerDivision(double microVolts);
    void eh_adcPerDivison(double counts);
    void eh_weightChangedFromModel(double weight);
    void eh_liveWeightMessageChangedFromModel(WeighScaleFacade::LiveWeightMessage message);
    void eh_WarningMessageChanged(const QString& message);
    void eh_dialogFeedbackFromUser(bool accepted);

private:
    void validateAndSetCapacity(const QString& text);
    void validateAndSetPlatformAllowance(const QString& text);
    void validateAndSetSensitivity(const QString& text);
    // True when the trade warning was opened: the change waits for the answer.
    bool showWarningPopup();
    void saveAllWnMProtectedSetup();
    bool active() const;
    QString capacityText(double capacity) const;
    QString allowanceText(double allowance) const;
    static QString sensitivityText(double mVpV);

    ILoadCellSetupView* m_view;
    SpanCalModel* m_spanCal;
    LoadCellSetupModel* m_loadCell;
    WeighScaleFacade* m_facade = nullptr;
    QSharedPointer<CreateDialogContextAction> m_dialogAction;
    bool m_setToDefaultsPending = false;
    bool m_viewReady = false;
};
