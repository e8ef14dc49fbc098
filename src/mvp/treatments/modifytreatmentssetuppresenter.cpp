/*
 * Keeps the soft keys in step with the treatments table and owns the table's model. The view
 * reports row and check box changes, and each report rebuilds the whole key list from the view's
 * current row and the model. The delete action is built once and looks up its drug through
 * callbacks when they are called. The view is the QObject parent, so the presenter goes away with
 * it.
 */
#include "mvp/treatments/modifytreatmentssetuppresenter.h"

#include "contextaction/actionobject.h"
#include "contextaction/confirmationscreencontextaction.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/greyoutplaceholdercontextaction.h"
#include "contextaction/togglecheckboxcontextaction.h"
#include "drugs/idrugmanager.h"
#include "logging/debuglogger.h"
#include "mvp/treatments/modifytreatmentssetupwidget.h"
#include "mvp/treatments/modifytreatmentstablemodel.h"
#include "mvp/treatments/treatmentcontextactions.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>

namespace {

// These key texts live in the catalogue context of the weighing show/hide page, so the
// QT_TRANSLATE_NOOP calls must name that context too.
QString showHideKeyText(const char* text)
{
    return QCoreApplication::translate("Settings_Weighing_ShowHide", text, "SoftKey");
}

QSharedPointer<AbstractContextAction> greyedKey(const QString& text)
{
    return QSharedPointer<AbstractContextAction>(new GreyoutPlaceholderContextAction(text));
}

} // namespace

ModifyTreatmentsSetupPresenter::ModifyTreatmentsSetupPresenter(ModifyTreatmentsSetupWidget* view)
    : QObject(view)
    , m_view(view)
    , m_model(new ModifyTreatmentsTableModel)
{
    setObjectName(QStringLiteral("ModifyTreatmentsSetupPresenter"));
    m_newAction = QSharedPointer<AbstractContextAction>(new NewTreatmentContextAction(view));
    m_modifyAction = QSharedPointer<AbstractContextAction>(new ModifyTreatmentContextAction(view));

    m_deleteAction = QSharedPointer<ConfirmationScreenContextAction>::create(QString());
    m_deleteAction->setPermission(Role::DeleteData);
    // Without a current row the key would address no drug.
    m_deleteAction->availabilityCondition = [this]() { return m_view && m_view->currentDrugId() != -1; };
    // Like the condition above, this reads the current row when called, so the one action serves
    // whichever row is current at that time.
    m_deleteAction->triggerCondition = [this]() { return m_view && m_view->currentDrugId() != -1; };
    // Without a drug manager or view, both factories work on Drug::null().
    m_deleteAction->okActionFactory = [this]() {
        IDrugManager* drugs = TreatmentScreens::drugManager();
        const Drug drug = drugs && m_view ? drugs->getDrug(m_view->currentDrugId()) : Drug::null();
        return QSharedPointer<AbstractContextAction>(new DeleteTreatmentContextAction(drug));
    };
    m_deleteAction->textGeneratorFactory = [this]() -> AbstractConfirmationTextGenerator* {
        IDrugManager* drugs = TreatmentScreens::drugManager();
        const Drug drug = drugs && m_view ? drugs->getDrug(m_view->currentDrugId()) : Drug::null();
        return new DeleteTreatmentConfirmationTextGenerator(drug);
    };

    if (INamingService::isActive())
        INamingService::instance()->bind(this);
}

ModifyTreatmentsSetupPresenter::~ModifyTreatmentsSetupPresenter()
{
    // Unbinding comes before the model is deleted, so a lookup through the service does not find a
    // presenter whose model is gone.
    if (INamingService::isActive())
        INamingService::instance()->unbind(this);
    // The model was created without a parent, so it has to be deleted here.
    delete m_model;
}

QList<QSharedPointer<AbstractContextAction>> ModifyTreatmentsSetupPresenter::menuActions() const
{
    return {m_newAction, m_modifyAction};
}

void ModifyTreatmentsSetupPresenter::currentIndexChangedInTableFromView(bool fromView)
{
    // When the user's side leaves no row current, the cursor goes to the first one. The view
    // blocks the table's signals during that move, so it does not call back here, and the keys are
    // rebuilt once below.
    if (fromView && m_view && m_model && m_model->rowCount() > 0 && m_view->currentTableRowIndex() == -1)
        changeFocusToRow(m_model->treatmentName(0));
    updateSoftKeyContextActions();
}

void ModifyTreatmentsSetupPresenter::checkBoxStateChangedInTableFromView()
{
    // The Show/Hide text depends on the box just changed, so the keys come first. A failed save is
    // logged and leaves both box and keys as they are.
    updateSoftKeyContextActions();
    if (Singleton<QuorvelApp>::exists() && !Singleton<QuorvelApp>::instance().saveCurrentSettings())
        QLOG(Log::Error | Log::Win) << "ModifyTreatmentsSetupPresenter::checkBoxStateChangedInTableFromView"
                                    << "- the current settings could not be saved";
}

void ModifyTreatmentsSetupPresenter::changeFocusToRow(const QString& name)
{
    if (!m_model || !m_view)
        return;
    const int row = m_model->rowIndex(name);
    // An unknown name leaves the cursor where it is. The keys are not rebuilt here.
    if (row >= 0)
        m_view->setTableRowFocus(row);
}

// The order is fixed: New, Show or Hide, Modify, Delete, placeholder. A key that can't be used is
// replaced by a greyed one with its text, so the others keep their places; an empty table gives a
// greyed Show and a greyed Delete.
void ModifyTreatmentsSetupPresenter::updateSoftKeyContextActions()
{
    if (!m_view || !m_model)
        return;
    const int row = m_view->currentTableRowIndex();
    const bool hasRows = m_model->rowCount() > 0;

    QList<QSharedPointer<AbstractContextAction>> keys;
    keys << m_newAction;

    // The text names what a press will do, so a drug that is shown gets "Hide".
    if (!hasRows)
        keys << greyedKey(showHideKeyText(QT_TRANSLATE_NOOP("Settings_Weighing_ShowHide", "Show")));
    else
        keys << QSharedPointer<AbstractContextAction>(new ToggleCheckBoxContextAction(
            m_view, m_model->treatmentIsShown(row) ? showHideKeyText(QT_TRANSLATE_NOOP("Settings_Weighing_ShowHide", "Hide")) : showHideKeyText(QT_TRANSLATE_NOOP("Settings_Weighing_ShowHide", "Show"))));

    if (ActionObject* modify = m_modifyAction->action()) {
        modify->setText(showHideKeyText(QT_TRANSLATE_NOOP("Settings_Weighing_ShowHide", "Modify")));
        keys << m_modifyAction;
    } else {
        keys << greyedKey(showHideKeyText(QT_TRANSLATE_NOOP("Settings_Weighing_ShowHide", "Modify")));
    }

    ActionObject* remove = hasRows ? m_deleteAction->action() : nullptr;
    if (remove) {
        remove->setText(showHideKeyText(QT_TRANSLATE_NOOP("Settings_Weighing_ShowHide", "Delete")));
        keys << m_deleteAction;
    } else {
        keys << greyedKey(showHideKeyText(QT_TRANSLATE_NOOP("Settings_Weighing_ShowHide", "Delete")));
    }
    keys << placeholderAction();

    if (MainWindow* window = contextActionMainWindow())
        window->setSoftKeyActions(keys, true);
}
