/*
 * Builds the commands that table menus offer, each as a shared pointer to an action. Makers check
 * what their command needs, such as a model, a main window or a stored record, and answer null
 * when it is lacking, so a caller has to drop null entries. Most only construct the action;
 * removeAppliedTreatment() also wires up the confirmation and looks the treatment up afresh for
 * each step.
 */
#include "weighingscreen/tablemenuactions.h"

#include "contextaction/abstractcontextaction.h"
#include "contextaction/changeidtagcontextaction.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/deletetablerowcontextaction.h"
#include "contextaction/edittablecolumncontextaction.h"
#include "contextaction/inserttablerowcontextaction.h"
#include "contextaction/moveanimalscreencontextaction.h"
#include "contextaction/movetablecolumncontextaction.h"
#include "contextaction/reassigndamconfirmationcontextaction.h"
#include "contextaction/setdamcontextaction.h"
#include "contextaction/sorttablecolumncontextaction.h"
#include "contextaction/switchtoanimalsummaryscreencontextaction.h"
#include "contextaction/updatecalculatedfieldcontextaction.h"
#include "database/abstracttablemodelwithrowsessionid.h"
#include "contextaction/actionobject.h"
#include "contextaction/confirmationscreencontextaction.h"
#include "database/weighttablemodel.h"
#include "drugs/idrugmanager.h"
#include "drugs/treatmentmanager.h"
#include "field/ifieldmanager.h"
#include "mvp/treatments/treatmentcontextactions.h"
#include "startup/quorvelapp.h"

// The commands not yet part of the program (the field setup of a column)
// answer null: their menus leave the entry out.

namespace TableMenuActions {

QSharedPointer<AbstractContextAction> moveColumn(bool left, const QString& fieldName, const QString& layoutKey,
                                                 qint64 sessionId, QTableView* table)
{
    // Both directions share one action class, and left only picks the enum value. This maker never
    // answers null, so a column menu has at least its two moves.
    return QSharedPointer<MoveTableColumnContextAction>::create(
        left ? MoveTableColumnContextAction::Left : MoveTableColumnContextAction::Right, fieldName, layoutKey,
        sessionId, table);
}

QSharedPointer<AbstractContextAction> sortColumn(Qt::SortOrder order, IViewWithTable* view,
                                                 const QSharedPointer<AbstractTableModelWithRowSessionId>& model)
{
    return QSharedPointer<SortTableColumnContextAction>::create(order, view, model);
}

QSharedPointer<AbstractContextAction> editColumn(IViewWithTable* view,
                                                 const QSharedPointer<AbstractTableModelWithRowSessionId>& model)
{
    return QSharedPointer<EditTableColumnContextAction>::create(view, model);
}

QSharedPointer<AbstractContextAction>
updateCalculatedField(IViewWithTable* view, const QSharedPointer<AbstractTableModelWithRowSessionId>& model)
{
    return QSharedPointer<UpdateCalculatedFieldContextAction>::create(view, model);
}

QSharedPointer<AbstractContextAction> switchToAnimalSummary(const QMap<QString, QVariant>& ids)
{
    // The action is given the main window, so without one there is no command.
    MainWindow* window = contextActionMainWindow();
    if (!window)
        return {};
    return QSharedPointer<SwitchToAnimalSummaryScreenContextAction>::create(ids, window, nullptr);
}

QSharedPointer<AbstractContextAction> deleteRow(const QString& text, const QModelIndex& index,
                                                const QSharedPointer<AbstractTableModelWithRowSessionId>& model)
{
    if (!model)
        return {};
    // The row is fixed here by its index. A plain QModelIndex does not follow later changes of the
    // model, so it should be taken from the model's present state.
    return QSharedPointer<DeleteTableRowContextAction>::create(text, index, model);
}

QSharedPointer<AbstractContextAction> deleteRowOfView(const QString& text, IViewWithTable* view,
                                                      const QSharedPointer<AbstractTableModelWithRowSessionId>& model)
{
    if (!model)
        return {};
    // Takes the view in place of an index, so no row has to be known when the menu is built.
    return QSharedPointer<DeleteTableRowContextAction>::create(text, view, model);
}

QSharedPointer<AbstractContextAction> insertRow(const QString& text, IViewWithTable* view,
                                                const QSharedPointer<AbstractTableModelWithRowSessionId>& model)
{
    if (!model)
        return {};
    return QSharedPointer<InsertTableRowContextAction>::create(text, view, model);
}

QSharedPointer<AbstractContextAction> fieldSetupFromTable(IViewWithTable* /*view*/)
{
    return {};
}

QSharedPointer<AbstractContextAction> changeIdTag(const QString& fieldName, qint64 animalId)
{
    // Negative ids mean that the row has no animal; 0 still passes this test.
    if (animalId < 0)
        return {};
    // The wizard opens on the entry page of the cell's ID field.
    return QSharedPointer<ChangeIdTagContextAction>::create(fieldName, animalId);
}

QSharedPointer<AbstractContextAction> changeActiveAnimalIdTag()
{
    // Made without a field or an id, in contrast to changeIdTag(), so it needs no check and never
    // answers null.
    return QSharedPointer<ChangeIdTagContextAction>::create();
}

QSharedPointer<AbstractContextAction> moveRecordToSession(const QString& title, qint64 weightId)
{
    // A row without a weight record (an animal of the all-animals list) has
    // nothing to move.
    if (weightId < 0)
        return {};
    // The move is limited to one record, chosen by the weight id column and the id written as
    // text: weightId 42 is passed as "42".
    return QSharedPointer<MoveAnimalScreenContextAction>::create(title, IMoveAnimalModel::MoveOneRecord,
                                                                 WeightTableModel::kWeightIdColumnName,
                                                                 QString::number(weightId));
}

QSharedPointer<AbstractContextAction> setAsDam(qint64 animalId)
{
    // Never answers null: a command is made for whichever id is given.
    return QSharedPointer<SetDamContextAction>::create(animalId);
}

QSharedPointer<AbstractContextAction> reassignDam(qint64 animalId, qint64 sessionId)
{
    // exists() is asked first, so that instance() is used only when the application object is
    // there.
    IFieldManager* fields = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().fieldManager() : nullptr;
    // Only -1 counts as no animal here, unlike the test for negative ids in changeIdTag().
    if (animalId == -1 || !fields)
        return {};
    return QSharedPointer<ReassignDamConfirmationContextAction>::create(animalId, -1, sessionId, fields);
}

QSharedPointer<AbstractContextAction> removeAppliedTreatment(const QString& title, qint64 weightId,
                                                             const QString& fieldName)
{
    // The application object supplies the field, drug and treatment managers used below, so
    // without it nothing can be looked up.
    if (weightId == -1 || !Singleton<QuorvelApp>::exists())
        return {};
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    IFieldManager* fields = app.fieldManager();
    IDrugManager* drugs = app.drugManager();
    // An unknown field name ends in a null answer, as does a missing field or drug manager.
    const FieldPtr field = fields ? fields->getField(fieldName, false) : FieldPtr();
    if (!field || !drugs)
        return {};
    const Drug drug = drugs->getDrug(field);
    // A drug id of -1 means that the field belongs to no drug, so the cell has no treatment to
    // remove.
    if (drug.drugId() == -1)
        return {};
    // The treatment is looked up again when the command is used.
    const auto current = [weightId, drug]() {
        // Captured copies are const in this lambda; the local variable gives the call one it may
        // change, while the captured id stays the same for the next lookup.
        qint64 record = weightId;
        TreatmentManager* treatments
            = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().treatmentManager() : nullptr;
        return treatments ? treatments->getTreatment(record, drug) : Treatment::null();
    };
    // A first lookup decides whether the entry is offered at all. The factories below repeat it,
    // so a treatment that changed while the menu was open is taken as it then stands.
    if (current() == Treatment::null())
        return {};
    auto remove = QSharedPointer<ConfirmationScreenContextAction>::create(title);
    remove->setOptionCategory(AbstractContextAction::OtherOptionCategory);
    remove->availabilityCondition = []() { return true; };
    // The permission is asked again when the command is triggered, whereas the enabled state set
    // below reflects the moment the menu was built.
    remove->triggerCondition = []() { return TreatmentScreens::mayDeleteData(); };
    // The lambda holds current by value, with its own record id and drug, so it stays usable after
    // this function has returned.
    remove->okActionFactory = [current]() {
        return QSharedPointer<AbstractContextAction>(new RemoveAppliedTreatmentContextAction(current()));
    };
    remove->textGeneratorFactory = [current]() -> AbstractConfirmationTextGenerator* {
        // Made anew on each call and handed over as a raw pointer, with the treatment found at
        // that moment.
        return new RemoveAppliedTreatmentConfirmationTextGenerator(current());
    };
    // Offered to everyone, greyed for a user who may not delete data.
    if (ActionObject* object = remove->action())
        object->setEnabled(TreatmentScreens::mayDeleteData());
    return remove;
}

QSharedPointer<AbstractContextAction> draftingSettings()
{
    // This and the two makers below pass on the shared screen-change actions, so their result,
    // null or not, is whatever those helpers return.
    return changeScreenToDraftingSettingsAction();
}

QSharedPointer<AbstractContextAction> newSession()
{
    return changeScreenToNewSessionAction();
}

QSharedPointer<AbstractContextAction> allAnimals()
{
    return changeScreenToAllAnimalsAction();
}

} // namespace TableMenuActions
