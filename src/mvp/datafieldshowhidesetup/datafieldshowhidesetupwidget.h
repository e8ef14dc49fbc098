/*
 * Declares a page that others can use without knowing this class: as a BasePage for focus, and
 * through two interfaces that toggle the current check box or open the current field's setup. The
 * presenter works on the concrete class instead and uses it to move or read the current row.
 */
#pragma once

#include "contextaction/isetuptableview.h"
#include "contextaction/iviewwithcheckbox.h"
#include "windowwidgets/basepage.h"

class CustomRowSelectableTableView;
class DataFieldShowHideSetupPresenter;
class QAbstractItemModel;

// The page of "Information to record and display": an instruction and the
// table of fields with their Show check boxes.
class DataFieldShowHideSetupWidget : public BasePage, public IViewWithCheckBox, public ISetupTableView
{
    Q_OBJECT

public:
    static inline const QString kWidgetName = QStringLiteral("DataFieldShowHideSetupWidget::widgetName");
    static inline const QString kTableViewName = QStringLiteral("DataFieldShowHideSetupWidget::m_tableView");

    explicit DataFieldShowHideSetupWidget(QWidget* parent);

    PageType pageType() const override { return DataFieldShowHideSetupPage; }
    void setChildWidgetFocus() override;
    void toggleCurrentCheckBox() override;

    bool currentFieldHasSetup() const override;
    QString currentFieldLabel() const override;
    void navigateToCurrentFieldSetup() override;

    void setTableViewModel(QAbstractItemModel* model);
    void setTableRowFocus(int row);
    // Gives -1 when no cell is current, so test the result before using it as a row.
    int currentTableRowIndex() const;
    void setTableToolTip(const QString& text);

    CustomRowSelectableTableView* tableView() const { return m_tableView; }
    DataFieldShowHideSetupPresenter* presenter() const { return m_presenter; }

private slots:
    void eh_currentIndexChangedInTable();
    void eh_checkBoxStateChangedInTable();

private:
    // Qt parents own both objects, the table through the page's inner widget and the presenter
    // through the page itself.
    CustomRowSelectableTableView* m_tableView;
    DataFieldShowHideSetupPresenter* m_presenter;
};
