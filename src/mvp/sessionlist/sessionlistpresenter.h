/*
 * Declares the link between the session list's view and its model. The presenter holds the real
 * model and a padded wrapper around it, and callers have to pick the one that fits their task.
 */
#pragma once

#include "customwidgets/iabstracttablepresenter.h"

#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QSharedPointer>

class AbstractContextAction;
class DeleteTableAllRowsWithConfirmationContextAction;
class ISessionListView;
class SessionListModel;
class TableModelDecoratorWithMinRows;

// Feeds the all-sessions list: every session padded to the view's height,
// the search and its running count, and the page's commands.
class SessionListPresenter : public QObject, public IAbstractTablePresenter
{
    Q_OBJECT

public:
    SessionListPresenter(ISessionListView* view, QObject* parent);
    ~SessionListPresenter() override;

    void initialiseView();
    void tableViewMinNumOfRowsChanged(int rows);
    void search(const QString& text);
    // The session of the index's row, or -1.
    qint64 sessionIdOfIndex(const QModelIndex& index) const;
    QList<QSharedPointer<AbstractContextAction>> availableActions() const;

    QSharedPointer<AbstractTableModelWithRowSessionId> sourceModel() const override;
    // For work on real sessions, such as deleting and sorting; its rows are sessions without
    // padding.
    QSharedPointer<SessionListModel> sourceSessionListModel() const { return m_model; }
    // The model the table shows. Its row count can exceed the number of sessions, so check a row
    // with sessionIdOfIndex() before acting on it.
    TableModelDecoratorWithMinRows* displayModel() const { return m_decorator; }

signals:
    // Can be emitted several times for one search, as further batches are counted.
    void nMatchedSearchRecords(int count);

public slots:
    void eh_searchResultChanged(int count);

private:
    ISessionListView* m_view;
    QSharedPointer<SessionListModel> m_model;
    TableModelDecoratorWithMinRows* m_decorator = nullptr;
    QSharedPointer<DeleteTableAllRowsWithConfirmationContextAction> m_deleteAllAction;
    QSharedPointer<AbstractContextAction> m_allAnimalsAction;
    QSharedPointer<AbstractContextAction> m_newSessionAction;
};
