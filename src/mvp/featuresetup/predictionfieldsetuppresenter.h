#pragma once

#include <QObject>

class IFieldSettingsModel;
class IPredictionFieldSetupView;

// Stores the prediction targets the page's editors give, when they differ
// from the stored ones.
class PredictionFieldSetupPresenter : public QObject
{
    Q_OBJECT

public:
    PredictionFieldSetupPresenter(IPredictionFieldSetupView* view, IFieldSettingsModel* settings, QObject* parent);

    void initialiseView();
    void targetWeightChangedFromView();
    void targetDateChangedFromView();

private:
    IPredictionFieldSetupView* m_view;
    IFieldSettingsModel* m_settings;
};
