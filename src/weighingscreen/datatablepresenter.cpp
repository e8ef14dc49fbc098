/*
 * Pads the session's record model to a minimum number of rows through a decorator and gives that
 * decorator to the view, while ids and row commands work on the model beneath it. The view gets
 * its model only when intialiseView is called, not during construction. Row numbers from the view
 * are passed to the source model unchanged.
 */
#include "weighingscreen/datatablepresenter.h"

#include "contextaction/abstractcontextaction.h"
#include "database/tablemodeldecoratorwithminrows.h"
#include "database/weightrecordinghistorymodel.h"
#include "namingservice/inamingservice.h"
#include "contextaction/iviewwithtable.h"
#include "weighingscreen/tablemenuactions.h"

#include <QCoreApplication>

DataTablePresenter::DataTablePresenter(IViewWithTable* view, QSharedPointer<WeightRecordingHistoryModel> model,
                                       QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_model(model)
    , m_decorator(new TableModelDecoratorWithMinRows(model.data(), this))
{
    m_decorator->setMinRows(kMinRows);
    // The row commands receive the source model rather than the decorator, so they work on records
    // and not on the padded table.
    m_insertRowAction = TableMenuActions::insertRow(
        QCoreApplication::translate("Menu", "Add an animal to session", "Item"), view, sourceModel());
    m_deleteRowAction = TableMenuActions::deleteRowOfView(
        QCoreApplication::translate("Menu", "Delete this animal from session", "Item"), view, sourceModel());
    for (const QSharedPointer<AbstractContextAction>& action : {m_insertRowAction, m_deleteRowAction}) {
        if (action)
            action->setOptionCategory(AbstractContextAction::SessionRowOptionCategory);
    }
    // The isActive test comes first so that instance() is asked only of an active naming service.
    // Without a registered main window the setup command stays null, and availableActions leaves
    // it out.
    if (INamingService::isActive() && INamingService::instance()->resolve(QStringLiteral("MainWindow")))
        m_fieldSetupAction = TableMenuActions::fieldSetupFromTable(view);
}

DataTablePresenter::~DataTablePresenter() = default;

void DataTablePresenter::intialiseView()
{
    if (m_view)
        m_view->setTableModel(m_decorator);
}

// The list is empty unless the table has focus, so these commands are offered only while the user
// is in the table.
QList<QSharedPointer<AbstractContextAction>> DataTablePresenter::availableActions() const
{
    QList<QSharedPointer<AbstractContextAction>> actions;
    if (!m_view || !m_view->tableHasFocus())
        return actions;
    for (const QSharedPointer<AbstractContextAction>& action : {m_insertRowAction, m_deleteRowAction, m_fieldSetupAction}) {
        if (action && action->action())
            actions << action;
    }
    return actions;
}

QSharedPointer<AbstractTableModelWithRowSessionId> DataTablePresenter::sourceModel() const
{
    return m_model;
}

// Answers -1 when there is no view, no model or no current row.
qint64 DataTablePresenter::animalIdOfCurrentRow() const
{
    if (!m_view || !m_model)
        return -1;
    const int row = m_view->tableCurrentRow();
    return row >= 0 ? m_model->animalIdOfThisRow(row) : -1;
}

qint64 DataTablePresenter::animalIdOfIndex(const QModelIndex& index) const
{
    if (!m_model || index.row() < 0)
        return -1;
    return m_model->animalIdOfThisRow(index.row());
}

qint64 DataTablePresenter::weightIdOfIndex(const QModelIndex& index) const
{
    if (!m_model || index.row() < 0)
        return -1;
    return m_model->weightIdOfThisRow(index.row());
}
