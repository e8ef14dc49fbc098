/*
 * Declares a settings page that joins a table view to a presenter. The table's model is handed in
 * from outside, the two private slots take the table's selection and check box changes, and
 * callers read the current row or drug id.
 */
#pragma once

#include "contextaction/iviewwithcheckbox.h"
#include "windowwidgets/basepage.h"

class CustomRowSelectableTableView;
class ModifyTreatmentsSetupPresenter;
class QAbstractItemModel;

// The page of "Settings > Treatments": an instruction and the table of
// drugs with their Show check boxes.
class ModifyTreatmentsSetupWidget : public BasePage, public IViewWithCheckBox
{
    Q_OBJECT

public:
    explicit ModifyTreatmentsSetupWidget(QWidget* parent);

    PageType pageType() const override { return ModifyTreatmentsSetupPage; }
    void setChildWidgetFocus() override;
    void toggleCurrentCheckBox() override;
    QList<QSharedPointer<AbstractContextAction>> actionList() const override;

    void setTableViewModel(QAbstractItemModel* model);
    int currentTableRowIndex() const;
    qint64 currentDrugId() const;
    void setTableRowFocus(int row);

    CustomRowSelectableTableView* tableView() const { return m_tableView; }
    ModifyTreatmentsSetupPresenter* presenter() const { return m_presenter; }

private slots:
    void eh_currentIndexChangedInTable();
    void eh_checkBoxStateChangedInTable();

private:
    // Both pointers start as null, so the inline getters return null until something assigns them.
    CustomRowSelectableTableView* m_tableView = nullptr;
    ModifyTreatmentsSetupPresenter* m_presenter = nullptr;
};
