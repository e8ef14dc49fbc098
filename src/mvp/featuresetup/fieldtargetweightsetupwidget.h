#pragma once

#include "windowwidgets/basepage.h"

class CustomTableView;
class QStandardItemModel;
class TargetWeightAgePercentageModel;

// The target weight setup page: the mature weight of each breed of the breed
// field's list (and of a blank breed) beside the growth table of ages and
// percentages. Every edit goes straight into the field settings.
class FieldTargetWeightSetupWidget : public BasePage
{
    Q_OBJECT

public:
    explicit FieldTargetWeightSetupWidget(QWidget* parent);

    PageType pageType() const override { return FieldTargetWeightSetupPage; }
    void setChildWidgetFocus() override;

    CustomTableView* breedTable() const { return m_breedTable; }
    CustomTableView* growthTable() const { return m_growthTable; }
    QStandardItemModel* breedModel() const { return m_breedModel; }

private slots:
    void eh_tableItemChanged();

private:
    CustomTableView* createTable(const QString& name, const QString& toolTip, bool wholeNumbers);

    CustomTableView* m_breedTable = nullptr;
    CustomTableView* m_growthTable = nullptr;
    QStandardItemModel* m_breedModel = nullptr;
    TargetWeightAgePercentageModel* m_growthModel = nullptr;
};
