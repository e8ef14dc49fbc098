#pragma once

#include "weighingscreen/actionablewidget.h"
#include "weighingscreen/idatatablefullscreenview.h"

#include "windowwidgets/infopopup.h"

#include <QPointer>

class CustomLineEditWithBuddy;
class DataTableFullScreenPresenter;
class ScopedEidAndSerialDisconnector;
class SessionSelectorWidget;
class SlidingTableView;
class SlidingTableViewContainer;

// The session-animals screen's content: a session selector and a search box
// above the records of the chosen session. While it exists, EIDs and
// scanned data do not reach the state machine; a scanned EID goes into the
// search box.
class DataTableFullScreenWidget : public ActionableWidget, public IDataTableFullScreenView
{
    Q_OBJECT

public:
    static constexpr int kEmptySelectorMinWidth = 200;
    static constexpr int kFoundPopupMs = 3000;

    // A scanned EID waits in a table's search box for Return: nothing is
    // searched yet. Shared with the other full-page tables.
    static void putScannedEidInSearchBox(CustomLineEditWithBuddy* box, const QString& eid);
    // The table's container fills the page below its heading.
    static void placeBelowHeading(QWidget* page, const QWidget* heading, QWidget* container);

    DataTableFullScreenWidget(QWidget* parent, bool withPresenter);
    ~DataTableFullScreenWidget() override;

    QList<QSharedPointer<AbstractContextAction>> actionList() const override;
    void setTableModel(QAbstractTableModel* model) override;
    bool tableHasFocus() const override;
    int tableCurrentColumn() const override;
    int tableCurrentRow() const override;
    QString tableCurrentIndexHeading() const override;
    void setTableCurrentIndex(int row, int column) override;
    void setTableFocus() override;
    int populateSessionSelector() override;
    void setSessionName(qint64 sessionId, const QString& name) override;
    void addSessionNameToList(qint64 sessionId, const QString& name) override;
    void setSessionToShow(qint64 sessionId) override;
    DataTableDelegate* delegate() const override { return m_delegate; }
    virtual void createPresenter();

    SessionSelectorWidget* sessionSelector() const { return m_selector; }
    CustomLineEditWithBuddy* searchBox() const { return m_searchBox; }
    SlidingTableViewContainer* tableContainer() const { return m_container; }
    SlidingTableView* tableView() const;
    DataTableFullScreenPresenter* presenter() const { return m_presenter; }
    InfoPopup* popup() const { return m_popup; }
    QString searchString() const { return m_searchString; }

signals:
    void searchStringChanged(QString text);

public slots:
    void eh_tableNPossibleRowsChanged(int rows);
    void eh_sessionSelectionChanged(int index);
    void eh_searchEditingFinished();
    void eh_nMatchedSearchRecords(int count);
    void eh_modelReset();
    void eh_popupDeleted();
    void eh_eidReceived(QString eid);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void scanAllItemInSelectionComboBoxAndDetermineMinWidth();
    void forgetPopup();
    void placeTable();

    ScopedEidAndSerialDisconnector* m_disconnector;
    QWidget* m_heading = nullptr;
    SessionSelectorWidget* m_selector = nullptr;
    CustomLineEditWithBuddy* m_searchBox = nullptr;
    SlidingTableViewContainer* m_container = nullptr;
    DataTableDelegate* m_delegate = nullptr;
    DataTableFullScreenPresenter* m_presenter = nullptr;
    QString m_searchString;
    QPointer<InfoPopup> m_popup;
};
