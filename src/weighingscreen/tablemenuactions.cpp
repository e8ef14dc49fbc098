#include "weighingscreen/tablemenuactions.h"

#include "contextaction/abstractcontextaction.h"
#include "database/abstracttablemodelwithrowsessionid.h"

// Every command below is made by its own family of commands; until that
// family is part of the program the maker answers null.

namespace TableMenuActions {

QSharedPointer<AbstractContextAction> moveColumn(bool /*left*/, const QString& /*fieldName*/,
                                                 const QString& /*layoutKey*/, qint64 /*sessionId*/,
                                                 QTableView* /*table*/)
{
    return {};
}

QSharedPointer<AbstractContextAction> sortColumn(Qt::SortOrder /*order*/, IViewWithTable* /*view*/,
                                                 const QSharedPointer<AbstractTableModelWithRowSessionId>& /*model*/)
{
    return {};
}

QSharedPointer<AbstractContextAction> editColumn(IViewWithTable* /*view*/,
                                                 const QSharedPointer<AbstractTableModelWithRowSessionId>& /*model*/)
{
    return {};
}

QSharedPointer<AbstractContextAction>
updateCalculatedField(IViewWithTable* /*view*/, const QSharedPointer<AbstractTableModelWithRowSessionId>& /*model*/)
{
    return {};
}

QSharedPointer<AbstractContextAction> switchToAnimalSummary(const QMap<QString, QVariant>& /*ids*/)
{
    return {};
}

QSharedPointer<AbstractContextAction> deleteRow(const QString& /*text*/, const QModelIndex& /*index*/,
                                                const QSharedPointer<AbstractTableModelWithRowSessionId>& /*model*/)
{
    return {};
}

QSharedPointer<AbstractContextAction>
deleteRowOfView(const QString& /*text*/, IViewWithTable* /*view*/,
                const QSharedPointer<AbstractTableModelWithRowSessionId>& /*model*/)
{
    return {};
}

QSharedPointer<AbstractContextAction> insertRow(const QString& /*text*/, IViewWithTable* /*view*/,
                                                const QSharedPointer<AbstractTableModelWithRowSessionId>& /*model*/)
{
    return {};
}

QSharedPointer<AbstractContextAction> fieldSetupFromTable(IViewWithTable* /*view*/)
{
    return {};
}

QSharedPointer<AbstractContextAction> changeIdTag(const QString& /*fieldName*/, qint64 /*animalId*/)
{
    return {};
}

QSharedPointer<AbstractContextAction> moveRecordToSession(const QString& /*title*/, qint64 /*weightId*/)
{
    return {};
}

QSharedPointer<AbstractContextAction> setAsDam(qint64 /*animalId*/)
{
    return {};
}

QSharedPointer<AbstractContextAction> reassignDam(qint64 /*animalId*/, qint64 /*sessionId*/)
{
    return {};
}

QSharedPointer<AbstractContextAction> removeAppliedTreatment(const QString& /*title*/)
{
    return {};
}

QSharedPointer<AbstractContextAction> draftingSettings()
{
    return {};
}

QSharedPointer<AbstractContextAction> newSession()
{
    return {};
}

QSharedPointer<AbstractContextAction> allAnimals()
{
    return {};
}

} // namespace TableMenuActions
