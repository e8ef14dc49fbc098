/*
 * Declares the link between the full-screen table's view and its session records. The view calls
 * intialiseView() once its table exists; after that, session choices and row counts come in as
 * calls, searches as signals, and match counts go out as a signal.
 */
#pragma once

#include "customwidgets/iabstracttablepresenter.h"
#include "contextaction/ianimallistpresenterforidretrieval.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>

class AbstractContextAction;
class IDataTableFullScreenView;
class IModelSessionSwitchable;
class TableModelDecoratorWithMinRows;
class WeightRecordingHistoryModel;

// Feeds the full-screen session table: a copy of the records of the session
// picked in the selector, the search and its count, the selector's entries
// kept in step with the sessions, and the screen's commands.
class DataTableFullScreenPresenter : public QObject,
                                     public IAbstractTablePresenter,
                                     public IAnimalListPresenterForIDRetrieval
{
    Q_OBJECT

public:
    DataTableFullScreenPresenter(IDataTableFullScreenView* view, QObject* parent);
    ~DataTableFullScreenPresenter() override;

    // Hands the decorated model to the view, fills the selector and picks the first session to
    // show.
    void intialiseView();
    void changeSessionToShow(qint64 sessionId);
    void setModelMinRows(int rows);
    TableModelDecoratorWithMinRows* decorator() const { return m_decorator; }

    virtual QList<QSharedPointer<AbstractContextAction>> availableActions() const;
    qint64 animalIdOfCurrentRow() const override;
    qint64 animalIdOfIndex(const QModelIndex& index) const override;
    qint64 weightIdOfIndex(const QModelIndex& index) const override;
    QSharedPointer<AbstractTableModelWithRowSessionId> sourceModel() const override;

signals:
    // A count of 0 can be emitted while the search call is still running.
    void nMatchedSearchRecords(int count);

public slots:
    void eh_searchStringChanged(QString text);
    void eh_searchResultChanged(int count);
    void eh_sessionTableRowUpdated(qint64 sessionId, QList<QString> columns);
    void eh_sessionTableRowInserted(qint64 sessionId);
    void eh_currentSessionChanged();

private:
    static QString sessionName(qint64 sessionId);

    // Not owned; it has to outlive the calls made through it.
    IDataTableFullScreenView* m_view;
    // Child of this presenter; wraps m_model for display.
    TableModelDecoratorWithMinRows* m_decorator = nullptr;
    QSharedPointer<WeightRecordingHistoryModel> m_model;
    // The same object as m_model, seen through its session interface. It stays null if there is no
    // model, and is valid only as long as m_model holds it.
    IModelSessionSwitchable* m_sessionSwitchable = nullptr;
    // This and m_allAnimalsAction are created once and offered again on each availableActions()
    // call.
    QSharedPointer<AbstractContextAction> m_insertRowAction;
    QSharedPointer<AbstractContextAction> m_allAnimalsAction;
};
