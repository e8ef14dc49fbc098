#pragma once

#include "contextaction/iviewwithtable.h"
#include "windowwidgets/basepage.h"

class DataTableDelegate;
class DataTablePresenter;
class IRecordingSetupModel;
class SlidingTableViewContainer;
class SlidingTableView;
class WeightRecordingHistoryModel;

// The weighing screen's table of the current session's records: whole rows
// under the top margin, cell and column menus, the table's row commands,
// and the focused record and field kept across screen changes.
class DataTableWidget : public BasePage, public IViewWithTable
{
    Q_OBJECT

public:
    static constexpr int kInitialWidth = 192;
    static constexpr int kInitialHeight = 100;

    DataTableWidget(IRecordingSetupModel* recordingSetup, QWidget* parent);
    ~DataTableWidget() override;

    PageType pageType() const override { return DataTablePage; }
    bool keptBetweenVisits() const override { return true; }
    void returnedToScreen() override;
    void setChildWidgetFocus() override;
    QList<QSharedPointer<AbstractContextAction>> actionList() const override;
    AbstractBasePageMemento* createMemento() const override;
    void setStatesFromMemento(const AbstractBasePageMemento* memento) override;

    void setTableModel(QAbstractTableModel* model) override;
    bool tableHasFocus() const override;
    int tableCurrentColumn() const override;
    int tableCurrentRow() const override;
    QString tableCurrentIndexHeading() const override;
    void setTableCurrentIndex(int row, int column) override;
    void setTableFocus() override;

    SlidingTableView* tableView() const;
    SlidingTableViewContainer* tableContainer() const { return m_container; }
    DataTableDelegate* delegate() const { return m_delegate; }
    DataTablePresenter* presenter() const { return m_presenter; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // A new model of the current session's records, as the instance has them, shown in the table.
    void readModel();
    // The field layout that orders the columns in the recording mode now set.
    QString fieldOrderKey() const;

    SlidingTableViewContainer* m_container = nullptr;
    DataTableDelegate* m_delegate = nullptr;
    DataTablePresenter* m_presenter = nullptr;
    QSharedPointer<WeightRecordingHistoryModel> m_model;
    IRecordingSetupModel* m_recordingSetup;
};
