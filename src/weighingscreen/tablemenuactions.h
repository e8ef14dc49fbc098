#pragma once

#include <QMap>
#include <QModelIndex>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

class AbstractContextAction;
class AbstractTableModelWithRowSessionId;
class IViewWithTable;
class QAbstractItemModel;
class QTableView;

// The commands that the session and animal tables put in their cell, row
// and column menus but that belong to the table, column, animal and session
// command families. Each maker answers null while its command is not part
// of the program; the menus then leave that entry out.
namespace TableMenuActions {
QSharedPointer<AbstractContextAction> moveColumn(bool left, const QString& fieldName, const QString& layoutKey,
                                                 qint64 sessionId, QTableView* table);
QSharedPointer<AbstractContextAction> sortColumn(Qt::SortOrder order, IViewWithTable* view,
                                                 const QSharedPointer<AbstractTableModelWithRowSessionId>& model);
QSharedPointer<AbstractContextAction> editColumn(IViewWithTable* view,
                                                 const QSharedPointer<AbstractTableModelWithRowSessionId>& model);
QSharedPointer<AbstractContextAction>
updateCalculatedField(IViewWithTable* view, const QSharedPointer<AbstractTableModelWithRowSessionId>& model);
QSharedPointer<AbstractContextAction> switchToAnimalSummary(const QMap<QString, QVariant>& ids);
QSharedPointer<AbstractContextAction> deleteRow(const QString& text, const QModelIndex& index,
                                                const QSharedPointer<AbstractTableModelWithRowSessionId>& model);
QSharedPointer<AbstractContextAction> deleteRowOfView(const QString& text, IViewWithTable* view,
                                                      const QSharedPointer<AbstractTableModelWithRowSessionId>& model);
QSharedPointer<AbstractContextAction> insertRow(const QString& text, IViewWithTable* view,
                                                const QSharedPointer<AbstractTableModelWithRowSessionId>& model);
QSharedPointer<AbstractContextAction> fieldSetupFromTable(IViewWithTable* view);
QSharedPointer<AbstractContextAction> changeIdTag(const QString& fieldName, qint64 animalId);
// The tag change of the animal the state machine holds.
QSharedPointer<AbstractContextAction> changeActiveAnimalIdTag();
QSharedPointer<AbstractContextAction> moveRecordToSession(const QString& title, qint64 weightId);
QSharedPointer<AbstractContextAction> setAsDam(qint64 animalId);
QSharedPointer<AbstractContextAction> reassignDam(qint64 animalId, qint64 sessionId);
// Removes, after a confirmation, the treatment that the drug of the field
// gives the weight record; null when the record has none.
QSharedPointer<AbstractContextAction> removeAppliedTreatment(const QString& title, qint64 weightId,
                                                             const QString& fieldName);
QSharedPointer<AbstractContextAction> draftingSettings();
QSharedPointer<AbstractContextAction> newSession();
QSharedPointer<AbstractContextAction> allAnimals();
} // namespace TableMenuActions
