/*
 * Declares the page that acts as the presenter's view: the presenter fills the table through
 * setTableModel(), and the slots carry user input and search results between the two. The
 * container and the presenter are children of the widget, so plain pointers are enough for them.
 */
#pragma once

#include "mvp/sessionlist/isessionlistview.h"
#include "weighingscreen/actionablewidget.h"
#include "windowwidgets/infopopup.h"

#include <QPointer>
#include <QString>

class CustomLineEditWithBuddy;
class SessionListPresenter;
class SessionListTableDelegate;
class SlidingTableViewContainer;

// The all-sessions list's content: a search box above every session of the
// unit.
class SessionListWidget : public ActionableWidget, public ISessionListView
{
    Q_OBJECT

public:
    static constexpr int kSearchResultPopupMs = 3000;

    explicit SessionListWidget(QWidget* parent);
    ~SessionListWidget() override;

    QList<QSharedPointer<AbstractContextAction>> actionList() const override;
    void setTableModel(QAbstractTableModel* model) override;
    bool tableHasFocus() const override;
    int tableCurrentColumn() const override;
    int tableCurrentRow() const override;
    QString tableCurrentIndexHeading() const override;
    void setTableCurrentIndex(int row, int column) override;
    void setTableFocus() override;
    // Null as long as the container has not been built; the table functions check for this.
    SlidingTableView* tableView() const override;

    CustomLineEditWithBuddy* searchBox() const { return m_searchBox; }
    SlidingTableViewContainer* tableContainer() const { return m_container; }
    SessionListPresenter* presenter() const { return m_presenter; }
    SessionListTableDelegate* delegate() const { return m_delegate; }
    // The search pop-up shown, or null.
    InfoPopup* popup() const { return m_popup; }

public slots:
    void eh_nPossibleTableViewRowsChanged(int rows);
    void eh_searchEditingFinished();
    void eh_nMatchedSearchRecords(int count);
    void eh_closed();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Removes the pop-up silently, without the effects of its closed signal.
    void hidePopup();

    QWidget* m_heading = nullptr;
    CustomLineEditWithBuddy* m_searchBox = nullptr;
    SlidingTableViewContainer* m_container = nullptr;
    // Belongs to the model now shown and is replaced on each setTableModel() call.
    SessionListTableDelegate* m_delegate = nullptr;
    SessionListPresenter* m_presenter = nullptr;
    // The text last searched for, which need not be what the box holds now.
    QString m_lastSearchText;
    // The pop-up can be deleted independently of this widget; QPointer then turns null by itself.
    QPointer<InfoPopup> m_popup;
};
