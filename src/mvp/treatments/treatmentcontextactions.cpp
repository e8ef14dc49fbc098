/*
 * Turns the softkeys and menu items of the treatment screens into changes to drugs and applied
 * treatments. An action creates its ActionObject and connects the trigger to its handler, which
 * looks up the manager or window at the moment of the press, since either may be absent. The
 * delete and rename actions work on their own Drug object and pass it to the manager, reporting a
 * failure by log and popup. The confirmation generators hold a drug or treatment and only supply
 * wording. Finish of the wizard spans three steps: the presenter saves, the screen closes, and the
 * list moves to the new row.
 */
#include "mvp/treatments/treatmentcontextactions.h"

#include "contextaction/abstractpageswitchablepresenter.h"
#include "contextaction/actionobject.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/namedpresenterinvoke.h"
#include "database/animaltablemodel.h"
#include "database/sessiontablemodel.h"
#include "drugs/drugattributetablemodel.h"
#include "drugs/idrugmanager.h"
#include "drugs/treatmentmanager.h"
#include "layoutstrategy/modifytreatmentsetuplayoutstrategy.h"
#include "logging/debuglogger.h"
#include "mvp/treatments/modifytreatmentssetupwidget.h"
#include "mvp/treatments/newtreatmentwizardpresenter.h"
#include "startup/quorvelapp.h"
#include "security/isecuritymanager.h"
#include "windowwidgets/errorpopup.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>

namespace TreatmentScreens {

// Returns null until start-up has made both objects, so callers must test the result each time.
IDrugManager* drugManager()
{
    // The catalogue reads the drug table's model, which start-up makes.
    if (!Singleton<QuorvelApp>::exists() || !Singleton<DrugAttributeTableModel>::exists())
        return nullptr;
    return Singleton<QuorvelApp>::instance().drugManager();
}

namespace {

// The role is consulted only when there is a security manager with security switched on; in all
// other cases the answer is true. With security on, a role lacking the permission gives false.
bool userMay(Role::Permission permission)
{
    if (!Singleton<QuorvelApp>::exists())
        return true;
    ISecurityManager* security = Singleton<QuorvelApp>::instance().securityManager();
    return !security || !security->isSecurityEnabled() || security->currentUser().role().hasPermission(permission);
}

} // namespace

bool mayChangeTreatments()
{
    return userMay(Role::ChangeSetup);
}

bool mayDeleteData()
{
    return userMay(Role::DeleteData);
}

// Logged as well as shown, so a trace remains when no popup can appear.
void showSaveFailed(const QString& name)
{
    QLOG(Log::Error | Log::Win) << "TreatmentScreens::showSaveFailed - the treatment could not be saved:" << name;
    ErrorPopup::showIfPossible(
        QCoreApplication::translate("Treatment", "The treatment \"%1\" could not be saved.", "Warning").arg(name));
}

} // namespace TreatmentScreens

ModifyTreatmentContextAction::ModifyTreatmentContextAction(ModifyTreatmentsSetupWidget* view)
    : AbstractContextAction(FieldNameOptionCategory, Role::ChangeSetup)
    , m_view(view)
    , m_action(new ActionObject(QCoreApplication::translate("Menu", "Modify treatment setup...", "Item"), this))
{
    connect(m_action, &QAction::triggered, this, &ModifyTreatmentContextAction::eh_actionTriggered);
}

// Offers the action only while the view has a current drug; -1 stands for none. The answer is
// worked out on each call, so it follows the selection.
ActionObject* ModifyTreatmentContextAction::actionImpl() const
{
    return m_view && m_view->currentDrugId() != -1 ? m_action : nullptr;
}

void ModifyTreatmentContextAction::eh_actionTriggered()
{
    // The id is read again at the press, because the selection may have changed since the action
    // was offered.
    const qint64 drugId = m_view ? m_view->currentDrugId() : -1;
    if (drugId == -1)
        return;
    if (MainWindow* window = contextActionMainWindow())
        window->pushNewLayoutStrategy(new ModifyTreatmentSetupLayoutStrategy(window, nullptr, drugId));
}

NewTreatmentContextAction::NewTreatmentContextAction(ModifyTreatmentsSetupWidget* view)
    : AbstractContextAction(FieldNameOptionCategory, Role::ChangeSetup)
    , m_view(view)
    , m_action(new ActionObject(QCoreApplication::translate("Menu", "New", "Item"), this))
{
    connect(m_action, &QAction::triggered, this, &NewTreatmentContextAction::eh_actionTriggered);
}

void NewTreatmentContextAction::eh_actionTriggered()
{
    // Opens the same kind of layout as modifying does, with kNewTreatmentId in place of a drug's
    // id to tell the two apart.
    if (MainWindow* window = contextActionMainWindow())
        window->pushNewLayoutStrategy(new ModifyTreatmentSetupLayoutStrategy(
            window, nullptr, ModifyTreatmentSetupLayoutStrategy::kNewTreatmentId));
}

DeleteTreatmentContextAction::DeleteTreatmentContextAction(Drug drug)
    : AbstractContextAction(FieldNameOptionCategory, Role::DeleteData)
    , m_drug(drug)
    , m_action(new ActionObject(QCoreApplication::translate("Menu", "Delete", "Item"), this))
{
    connect(m_action, &QAction::triggered, this, &DeleteTreatmentContextAction::eh_actionTriggered);
}

// Once the drug is marked deleted, here or beforehand, the action is no longer offered.
ActionObject* DeleteTreatmentContextAction::actionImpl() const
{
    return m_drug.isDeleted() ? nullptr : m_action;
}

void DeleteTreatmentContextAction::eh_actionTriggered()
{
    IDrugManager* drugs = TreatmentScreens::drugManager();
    if (!drugs || m_drug.isDeleted())
        return;
    // The call's outcome is judged by its effect, in two places: the held drug, which is changed
    // through the pointer, and the drug read back from the manager by id. If either is still not
    // deleted, the deletion counts as failed.
    drugs->markDrugAsDeleted(&m_drug, true);
    if (!m_drug.isDeleted() || !drugs->getDrug(m_drug.drugId()).isDeleted()) {
        QLOG(Log::Error | Log::Win) << "DeleteTreatmentContextAction::eh_actionTriggered - not deleted:"
                                    << m_drug.name();
        ErrorPopup::showIfPossible(
            QCoreApplication::translate("Treatment", "The treatment \"%1\" could not be deleted.", "Warning")
                .arg(m_drug.name()));
    }
}

DeleteTreatmentConfirmationTextGenerator::DeleteTreatmentConfirmationTextGenerator(Drug drug)
    : AbstractConfirmationTextGenerator(nullptr)
    , m_drug(drug)
{
}

QString DeleteTreatmentConfirmationTextGenerator::topBarTitle() const
{
    return QCoreApplication::translate("Treatment", "Delete \"%1\"", "Label").arg(m_drug.name());
}

// The drug's name is repeated in the title, the question and the confirming key, so the user sees
// what is being deleted at each point.
QString DeleteTreatmentConfirmationTextGenerator::mainMsg() const
{
    return QCoreApplication::translate("Treatment", "Are you sure you want to delete \"%1\" from the weigh scale?",
                                       "Label")
        .arg(m_drug.name());
}

QString DeleteTreatmentConfirmationTextGenerator::auxMsg() const
{
    return QString();
}

QString DeleteTreatmentConfirmationTextGenerator::cancelKeyMainText() const
{
    return QCoreApplication::translate("Common", "Cancel");
}

QString DeleteTreatmentConfirmationTextGenerator::okKeyMainText() const
{
    return QCoreApplication::translate("Treatment", "Yes, I want to delete \"%1\".", "Softkey").arg(m_drug.name());
}

// Renaming asks for EditProtecteddata, whereas modifying or creating asks for ChangeSetup and
// deleting for DeleteData, so a role can hold one of these without the others.
RenameTreatmentContextAction::RenameTreatmentContextAction(Drug drug, const QString& newName)
    : AbstractContextAction(OtherOptionCategory, Role::EditProtectedData)
    , m_drug(drug)
    , m_newName(newName)
    , m_action(new ActionObject(QCoreApplication::translate("Common", "Finish", "Softkey"), this))
{
    connect(m_action, &QAction::triggered, this, &RenameTreatmentContextAction::eh_actionTriggered);
}

void RenameTreatmentContextAction::eh_actionTriggered()
{
    IDrugManager* drugs = TreatmentScreens::drugManager();
    if (!drugs)
        return;
    // The new name goes into the held drug before the save, so the old one is kept to put back on
    // failure. Otherwise a failed action would go on holding a name that was never stored.
    const QString oldName = m_drug.name();
    m_drug.setDrugName(m_newName);
    if (!drugs->saveDrug(m_drug)) {
        m_drug.setDrugName(oldName);
        TreatmentScreens::showSaveFailed(m_newName);
        return;
    }
    // Reached only after a successful save; on failure the page stays open and the user can try
    // again or cancel.
    if (MainWindow* window = contextActionMainWindow())
        window->popSavedLayoutStrategy(1);
}

RemoveAppliedTreatmentContextAction::RemoveAppliedTreatmentContextAction(Treatment treatment)
    : AbstractContextAction(OtherOptionCategory, Role::DeleteData)
    , m_treatment(treatment)
    , m_action(new ActionObject(QCoreApplication::translate("Treatment", "Remove applied treatment"), this))
{
    connect(m_action, &QAction::triggered, this, &RemoveAppliedTreatmentContextAction::eh_removeTreatmentTriggered);
}

void RemoveAppliedTreatmentContextAction::eh_removeTreatmentTriggered()
{
    TreatmentManager* treatments
        = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().treatmentManager() : nullptr;
    if (!treatments)
        return;
    // The popup names the drug, while the log carries the treatment's id, which singles out the
    // one application among several of the same drug.
    if (!treatments->removeTreatment(m_treatment)) {
        QLOG(Log::Error | Log::Win) << "RemoveAppliedTreatmentContextAction::eh_removeTreatmentTriggered - not removed:"
                                    << m_treatment.treatmentID();
        ErrorPopup::showIfPossible(QCoreApplication::translate(
                                       "Treatment", "The application of \"%1\" could not be removed.", "Warning")
                                       .arg(m_treatment.drug().name()));
    }
}

RemoveAppliedTreatmentConfirmationTextGenerator::RemoveAppliedTreatmentConfirmationTextGenerator(Treatment treatment)
    : AbstractConfirmationTextGenerator(nullptr)
    , m_treatment(treatment)
{
}

// Prefers the animal's vid and falls back to its eid. The result is empty when there is no animal
// table or when the animal has neither, and the texts below then use a wording without an
// identifier.
QString RemoveAppliedTreatmentConfirmationTextGenerator::_id() const
{
    AnimalTableModel* animals = AnimalTableModel::m_instance;
    if (!animals)
        return QString();
    const QString vid = animals->vidForAnimal(m_treatment.animalID());
    return vid.isEmpty() ? animals->eidForAnimal(m_treatment.animalID()) : vid;
}

QString RemoveAppliedTreatmentConfirmationTextGenerator::drugName() const
{
    return m_treatment.drug().name();
}

// Empty when there is no session table, in which case the question shows an empty pair of quotes
// for the session.
QString RemoveAppliedTreatmentConfirmationTextGenerator::sessionName() const
{
    SessionTableModel* sessions = SessionTableModel::_instance;
    return sessions ? sessions->getSessionName(m_treatment.sessionID()) : QString();
}

QString RemoveAppliedTreatmentConfirmationTextGenerator::topBarTitle() const
{
    const QString id = _id();
    if (id.isEmpty())
        return QCoreApplication::translate("Treatment", "Remove \"%1\" from animal", "Label").arg(drugName());
    // Both values go into one arg() call, which fills the markers in a single pass. With chained
    // calls, a "%2" inside a drug's name would be taken for a marker.
    return QCoreApplication::translate("Treatment", "Remove \"%1\" from \"%2\"", "Label").arg(drugName(), id);
}

QString RemoveAppliedTreatmentConfirmationTextGenerator::mainMsg() const
{
    const QString id = _id();
    // This text has no %2, yet the session name still lands in %3: arg() with several values fills
    // the markers in rising order of number, so the first value goes to %1 and the second to the
    // next one present.
    if (id.isEmpty())
        return QCoreApplication::translate("Treatment",
                                           "Are you sure you want to remove the application of \"%1\" on the current "
                                           "row in session \"%3\"?",
                                           "Label")
            .arg(drugName(), sessionName());
    return QCoreApplication::translate(
               "Treatment", "Are you sure you want to remove the application of \"%1\" from \"%2\" in session \"%3\"?",
               "Label")
        .arg(drugName(), id, sessionName());
}

QString RemoveAppliedTreatmentConfirmationTextGenerator::auxMsg() const
{
    return QString();
}

QString RemoveAppliedTreatmentConfirmationTextGenerator::cancelKeyMainText() const
{
    return QCoreApplication::translate("Common", "Cancel");
}

QString RemoveAppliedTreatmentConfirmationTextGenerator::okKeyMainText() const
{
    // Chooses between the two wordings by the same test as the title and the question, so all
    // three speak either of the identifier or of the current row.
    const QString id = _id();
    if (id.isEmpty())
        return QCoreApplication::translate(
                   "Treatment", "Yes, I want to remove the application of \"%1\" from the current row.", "Softkey")
            .arg(drugName());
    return QCoreApplication::translate("Treatment", "Yes, I want to remove the application of \"%1\" from \"%2\".",
                                       "Softkey")
        .arg(drugName(), id);
}

// The pop action is held as a member so that the handler can trigger it from code once finish()
// has run.
FinishCreateNewTreatmentContextAction::FinishCreateNewTreatmentContextAction(AbstractPageSwitchablePresenter* presenter)
    : AbstractContextAction(OtherOptionCategory, Role::ChangeSetup)
    , m_presenter(presenter)
    , m_action(new ActionObject(QCoreApplication::translate("Common", "Finish", "Softkey"), this))
    , m_popAction(popScreenAction(QString()))
{
    connect(m_action, &QAction::triggered, this, &FinishCreateNewTreatmentContextAction::eh_actionTriggered);
}

// Runs in a strict order: finish, read the results, close the screen, then report or select. The
// name and error are copied into locals first because closing the screen may take the wizard and
// its presenter with it.
void FinishCreateNewTreatmentContextAction::eh_actionTriggered()
{
    QString name;
    QString error;
    if (m_presenter) {
        m_presenter->finish();
        // A presenter of another type leaves both strings empty, so for it the handler ends after
        // closing the screen.
        if (auto* wizard = qobject_cast<NewTreatmentWizardPresenter*>(m_presenter.data())) {
            name = wizard->drugName();
            error = wizard->finishError();
        }
    }
    // Triggers the pop as if its key had been pressed. It runs whether or not the save succeeded,
    // so a failed Finish also closes the wizard, and the error appears afterwards.
    if (m_popAction) {
        if (ActionObject* pop = m_popAction->action())
            pop->activate(QAction::Trigger);
    }
    if (!error.isEmpty()) {
        ErrorPopup::showIfPossible(error);
        return;
    }
    // Without a name no drug was made, so there is no row to move to.
    if (name.isEmpty())
        return;
    // The list's presenter is found by its registered name and called by method name, so renaming
    // either one still compiles and fails only at run time. The direct connection makes the call
    // finish before this handler returns.
    if (QObject* list = contextActionNamedObject(QStringLiteral("ModifyTreatmentsSetupPresenter")))
        QMetaObject::invokeMethod(list, "changeFocusToRow", Qt::DirectConnection, Q_ARG(QString, name));
}

// Returns the base type, so the wizard's presenter can put Finish and Next in the same variable
// without knowing this class.
QSharedPointer<AbstractContextAction> finishCreateNewTreatmentAction(AbstractPageSwitchablePresenter* presenter)
{
    return QSharedPointer<AbstractContextAction>(new FinishCreateNewTreatmentContextAction(presenter));
}
