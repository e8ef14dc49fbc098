#pragma once

#include <QObject>

class IFieldCarcassSetupView;
class IFieldSettingsModel;

// Stores the carcass percentage the page's editor gives, when it lies within
// 0 to 100 %; anything else puts the stored percentage back.
class FieldCarcassWeightPresenter : public QObject
{
    Q_OBJECT

public:
    FieldCarcassWeightPresenter(IFieldCarcassSetupView* view, IFieldSettingsModel* settings, QObject* parent);

    void initialiseView();
    void carcassWeightPercentChangedFromView();

private slots:
    void eh_carcassWeightPercentChangedFromModel();

private:
    IFieldCarcassSetupView* m_view;
    IFieldSettingsModel* m_settings;
};
