#pragma once

#include <QObject>

class IWeighingSetupView;
class WeighingSetupModel;

// Keeps the weighing setup page and the weighing setup model in step: the
// page's changes go to the model at once, the model's changes back to the
// page. Leaving the screen (destroying the presenter) saves the settings.
class WeighingSetupPresenter : public QObject
{
    Q_OBJECT

public:
    WeighingSetupPresenter(IWeighingSetupView* view, WeighingSetupModel* model, QObject* parent);
    ~WeighingSetupPresenter() override;

    void initialiseView();
    void dampSystemChangedFromView();
    void weighTimeChangedFromView();
    void autoZeroTrackChangedFromView();
    void powerUpZeroChangedFromView();
    void reverseWeighingChangedFromView();
    void resolutionChangedFromView();
    void loadBarTypeChangedFromView();
    void setTareChangedFromView();
    bool isAllowModifyWeighingTimeSetting() const;

public slots:
    void eh_dampSystemChangedFromModel();
    void eh_weighTimeChangedFromModel();
    void eh_autoZeroTrackChangedFromModel();
    void eh_powerUpZeroChangedFromModel();
    void eh_reverseWeighingChangedFromModel();
    void eh_resolutionChangedFromModel();
    void eh_loadBarTypeChangedFromModel();
    void eh_setTareChangedFromModel();

private:
    IWeighingSetupView* m_view;
    WeighingSetupModel* m_model;
};
