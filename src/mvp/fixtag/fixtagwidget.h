#pragma once

#include "contextaction/iviewwithtable.h"
#include "windowwidgets/basepage.h"

class FixTagPresenter;
class ListOfAnimalsTableDelegate;
class ScopedEidAndSerialDisconnector;
class SlidingTableView;
class SlidingTableViewContainer;

// The fix-tag screen: exactly the animals holding the ID values in
// question, with no filler rows. While it exists, EIDs and scanned values
// do not reach the state machine.
class FixTagWidget : public BasePage, public IViewWithTable
{
    Q_OBJECT

public:
    explicit FixTagWidget(QWidget* parent);
    ~FixTagWidget() override;

    PageType pageType() const override { return FixTagPage; }
    // The same commands as the soft keys.
    QList<QSharedPointer<AbstractContextAction>> actionList() const override;

    void setTableModel(QAbstractTableModel* model) override;
    // Whenever the page has its table, so that "New Animal" is offered
    // wherever the focus is.
    bool tableHasFocus() const override;
    int tableCurrentColumn() const override;
    int tableCurrentRow() const override;
    QString tableCurrentIndexHeading() const override;
    // A negative column is taken as the first data column.
    void setTableCurrentIndex(int row, int column) override;
    void setTableFocus() override;

    SlidingTableView* tableView() const;
    FixTagPresenter* presenter() const { return m_presenter; }

private:
    ScopedEidAndSerialDisconnector* m_disconnector;
    QWidget* m_heading = nullptr;
    SlidingTableViewContainer* m_container = nullptr;
    FixTagPresenter* m_presenter = nullptr;
    ListOfAnimalsTableDelegate* m_delegate = nullptr;
};
