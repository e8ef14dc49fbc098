/*
 * Declares a widget that is itself the view its presenter works on: the presenter reaches the
 * table through IAnimalListView, and the widget hands back the search text and the number of rows
 * that fit. The timer, the presenter and the table container are children of the widget and end
 * with it, while the pop-ups are released in its destructor.
 */
#pragma once

#include "mvp/animallist/ianimallistview.h"
#include "weighingscreen/actionablewidget.h"
#include "windowwidgets/infopopup.h"

#include <QPointer>
#include <QString>

class AnimalListPresenter;
class CustomLineEditWithBuddy;
class ListOfAnimalsTableDelegate;
class QTimer;
class ScopedEidAndSerialDisconnector;
class SlidingTableView;
class SlidingTableViewContainer;

// The all-animals list's content: a search box above every animal of the
// unit. While it exists, EIDs and scanned data do not reach the state
// machine; a scanned EID goes into the search box without searching.
class AnimalListWidget : public ActionableWidget, public IAnimalListView
{
    Q_OBJECT

public:
    // Counted from the latest count. The no-match pop-up is not closed by this timer.
    static constexpr int kSearchResultPopupMs = 2500;

    explicit AnimalListWidget(QWidget* parent);
    ~AnimalListWidget() override;

    QList<QSharedPointer<AbstractContextAction>> actionList() const override;
    void setTableModel(QAbstractTableModel* model) override;
    bool tableHasFocus() const override;
    int tableCurrentColumn() const override;
    int tableCurrentRow() const override;
    QString tableCurrentIndexHeading() const override;
    void setTableCurrentIndex(int row, int column) override;
    void setTableFocus() override;
    void showBubble(int row, int column, const QString& text, const QColor& colour) override;
    void hideBubble() override;

    CustomLineEditWithBuddy* searchBox() const { return m_searchBox; }
    SlidingTableViewContainer* tableContainer() const { return m_container; }
    // Null while there is no container, so callers test it first.
    SlidingTableView* tableView() const;
    AnimalListPresenter* presenter() const { return m_presenter; }
    ListOfAnimalsTableDelegate* delegate() const { return m_delegate; }
    // The count pop-up (reused for every count) and the no-match pop-up.
    InfoPopup* resultPopup() const { return m_resultPopup; }
    InfoPopup* noMatchPopup() const { return m_noMatchPopup; }

public slots:
    // Searches for the box's present text, even if it is the same as last time.
    void eh_searchEditingFinished();
    void eh_nMatchedSearchRecords(int count);

protected slots:
    void eh_closeSearchResultPopup();

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void eh_tableViewNPossibleRowsChanged(int rows);
    void eh_eidReceived(QString eid);

private:
    void placeTable();

    QTimer* m_closeResultTimer;
    ScopedEidAndSerialDisconnector* m_disconnector;
    // A QPointer turns null when its pop-up is deleted elsewhere, so a plain test is enough before
    // use.
    QPointer<InfoPopup> m_resultPopup;
    QPointer<InfoPopup> m_noMatchPopup;
    QWidget* m_heading = nullptr;
    CustomLineEditWithBuddy* m_searchBox = nullptr;
    // The text of the last search started, which may differ from what the box holds now.
    QString m_lastSearchText;
    SlidingTableViewContainer* m_container = nullptr;
    AnimalListPresenter* m_presenter = nullptr;
    // Null until setTableModel() first runs, and replaced at each later call.
    ListOfAnimalsTableDelegate* m_delegate = nullptr;
};
