/*
 * Drives the wizard through its view: softkeys call the step methods, which change the page and
 * then rebuild the title and the five keys for it. Nothing is written while the user moves between
 * steps. finish() reads the name, either reopens a deleted drug or asks for a new one, and hands
 * it to saveDrugDetails(), which copies the remaining input from the view and saves it. The
 * outcome is left in m_finishError, which the Finish action reads afterwards. The drug manager is
 * fetched anew in each method that needs it, and a null one ends the work early.
 */
#include "mvp/treatments/newtreatmentwizardpresenter.h"

#include "contextaction/actionobject.h"
#include "contextaction/contextactionutils.h"
#include "drugs/idrugmanager.h"
#include "field/field.h"
#include "logging/telemetrylogger.h"
#include "mvp/treatments/treatmentcontextactions.h"
#include "namingservice/inamingservice.h"
#include "statemachine/isessionstatemachine.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>

NewTreatmentWizardPresenter::NewTreatmentWizardPresenter(INewTreatmentWizardView* view, QObject* parent)
    : AbstractPageSwitchablePresenter(parent)
    , m_view(view)
{
}

void NewTreatmentWizardPresenter::initialiseView()
{
    m_view->switchToPage(INewTreatmentWizardView::NameAndDescription);
    updateTitleAndSoftKeyContextAction(INewTreatmentWizardView::NameAndDescription);
}

int NewTreatmentWizardPresenter::currentPage() const
{
    return m_view->currentPage();
}

// The page number is cast without a range test, so callers must pass an existing step; the
// previous and next methods keep within the range themselves. The name check is in
// switchToNextPage(), so a direct jump does not run it.
void NewTreatmentWizardPresenter::switchToPage(int page)
{
    m_view->switchToPage(INewTreatmentWizardView::Page(page));
    updateTitleAndSoftKeyContextAction(INewTreatmentWizardView::Page(page));
}

QString NewTreatmentWizardPresenter::drugName() const
{
    return m_view->drugName();
}

// Returns false on the first step, where there is nothing to go back to. Going back never checks
// the input, so a half-filled step can be left this way.
bool NewTreatmentWizardPresenter::switchToPrevPage()
{
    const int current = m_view->currentPage();
    if (current <= INewTreatmentWizardView::NameAndDescription)
        return false;
    switchToPage(current - 1);
    return true;
}

bool NewTreatmentWizardPresenter::switchToNextPage()
{
    const int current = m_view->currentPage();
    // The name is checked here, before the user fills in the other steps, because finish() looks
    // drugs up by it. On refusal the view already shows the reason, and the first step's title and
    // keys are set again.
    if (current == INewTreatmentWizardView::NameAndDescription && !isDrugNameValid()) {
        updateTitleAndSoftKeyContextAction(INewTreatmentWizardView::NameAndDescription);
        return false;
    }
    if (current >= INewTreatmentWizardView::Confirm)
        return false;
    switchToPage(current + 1);
    return true;
}

// Returns true on every path, so the result does not tell whether a drug was saved; callers read
// finishError() for that.
bool NewTreatmentWizardPresenter::finish()
{
    // Cleared first so that the message of an earlier failed attempt is not taken for the result
    // of this one.
    m_finishError.clear();
    const QString name = m_view->drugName();
    IDrugManager* drugs = TreatmentScreens::drugManager();
    if (name.isEmpty() || !drugs)
        return true;
    bool saved = true;
    // A deleted drug of this name is brought back under its own id and overwritten with the
    // wizard's input, so no second drug of the same name is made.
    if (isDeleted(name)) {
        Drug drug = reOpenDeletedDrug(name);
        drugs->markDrugAsDeleted(&drug, false);
        // Deleted drugs were dealt with above, so a match here is a drug still in use; it is left
        // as it is and no new one is made.
        saved = saveDrugDetails(drug);
    } else if (!drugExistsOrIsDeleted(name)) {
        Drug drug = drugs->newDrug();
        // An id of -1 marks a null drug, meaning that the manager could not supply a new one.
        if (drug.drugId() == -1) {
            saved = false;
        } else {
            drug.setDrugName(name);
            saved = saveDrugDetails(drug);
        }
    }
    if (!saved) {
        m_finishError = QCoreApplication::translate("Treatment", "The treatment \"%1\" could not be saved.", "Warning")
                            .arg(name);
        return true;
    }
    // The drug is fetched again by name so that the repeat value comes from what the manager
    // holds, not from the local copy.
    _initialiseRepeatValue(drugs->getDrug(name));
    return true;
}

bool NewTreatmentWizardPresenter::cancel()
{
    return true;
}

// Checks for a blank name first, then for a duplicate, and puts the reason for a refusal on the
// first step. A deleted drug's name passes, since finish() can reopen that drug.
bool NewTreatmentWizardPresenter::isDrugNameValid()
{
    const QString name = m_view->drugName();
    if (name.isEmpty()) {
        m_view->setDrugNameWarningMsg(QCoreApplication::translate(
            "Settings_Treatments", "The treatment name is blank. Please type in a name", "Warning"));
        return false;
    }
    if (drugExistsAndIsNotDeleted(name)) {
        m_view->setDrugNameWarningMsg(
            QCoreApplication::translate("Settings_Treatments", "\"%1\" already exists. Please type in another name",
                                        "Warning")
                .arg(name));
        return false;
    }
    return true;
}

bool NewTreatmentWizardPresenter::drugExistsAndIsNotDeleted(const QString& name) const
{
    IDrugManager* drugs = TreatmentScreens::drugManager();
    if (!drugs)
        return false;
    const QList<Drug> all = drugs->allDrugs(true);
    for (const Drug& drug : all) {
        // The comparison is exact and case-sensitive: "Drench" and "drench" count as two names.
        if (drug.name() == name)
            return true;
    }
    return false;
}

bool NewTreatmentWizardPresenter::drugExistsOrIsDeleted(const QString& name) const
{
    IDrugManager* drugs = TreatmentScreens::drugManager();
    if (!drugs)
        return false;
    const QList<Drug> all = drugs->allDrugs(false);
    for (const Drug& drug : all) {
        if (drug.name() == name)
            return true;
    }
    return false;
}

// Relies on Drug::null() having the id -1, which reOpenDeletedDrug() returns when nothing matches.
bool NewTreatmentWizardPresenter::isDeleted(const QString& name) const
{
    return reOpenDeletedDrug(name).drugId() != -1;
}

// Only finds the deleted drug; clearing the mark is left to finish(). It asks for the list with
// false because that list has to include deleted drugs for the isDeleted() test to match.
Drug NewTreatmentWizardPresenter::reOpenDeletedDrug(const QString& name) const
{
    IDrugManager* drugs = TreatmentScreens::drugManager();
    if (!drugs)
        return Drug::null();
    const QList<Drug> all = drugs->allDrugs(false);
    for (const Drug& drug : all) {
        if (drug.name() == name && drug.isDeleted())
            return drug;
    }
    return Drug::null();
}

// Fills the given drug from the view and saves it. The caller must have set the name and, for a
// reopened drug, cleared the deleted mark, as neither is touched here.
bool NewTreatmentWizardPresenter::saveDrugDetails(Drug& drug)
{
    IDrugManager* drugs = TreatmentScreens::drugManager();
    if (!drugs)
        return false;
    drug.setDescription(m_view->drugDescription());
    drug.setDrugType(m_view->treatmentType());
    drug.setDosage(m_view->treatmentDosage());
    drug.setDosageIncrement(m_view->treatmentDosageIncrement());
    const QString units = m_view->drugUnits();
    // Only the text before the first slash is kept as the unit: "mL/kg" gives "mL" and pro rata
    // true, while "mL" is stored whole with pro rata false. Both branches set the flag, so a
    // reopened drug does not keep its former one.
    if (units.contains(QLatin1Char('/'))) {
        drug.setUnits(units.split(QLatin1Char('/')).at(0));
        drug.setProRata(true);
    } else {
        drug.setUnits(units);
        drug.setProRata(false);
    }
    // The absence of a period is set explicitly, because a reopened drug may still carry the days
    // it had before it was deleted.
    if (m_view->hasDomesticSlaughterWithholdingDays())
        drug.setDomesticSlaughterWithholdingDays(m_view->domesticSlaughterWithholdingDays());
    else
        drug.setNoDomesticSlaughterWithholdingDays();
    if (m_view->hasExportSlaughterWithholdingDays())
        drug.setExportSlaughterWithholdingDays(m_view->exportSlaughterWithholdingDays());
    else
        drug.setNoExportSlaughterWithholdingDays();
    // The repeat and calculation flags and the telemetry follow only a successful save.
    if (!drugs->saveDrug(drug))
        return false;
    drugs->setDrugRepeat(drug, m_view->isAutoRepeat());
    drugs->setDrugAutoCalculation(drug, m_view->isCalculatedDosage());
    if (Singleton<TelemetryLogger>::exists()) {
        TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
        // Values are taken from the drug, not the view, so the record shows them as stored:
        // "mL/kg" appears as units "mL" with isProRata true. A withholding period is added only
        // where there is one.
        telemetry.addData(QStringLiteral("name"), drug.name());
        telemetry.addData(QStringLiteral("description"), drug.description());
        telemetry.addData(QStringLiteral("type"), drug.type());
        telemetry.addData(QStringLiteral("dosage"), drug.dosage());
        telemetry.addData(QStringLiteral("units"), drug.units());
        telemetry.addData(QStringLiteral("isProRata"), drug.isProRata());
        if (drug.hasDomesticSlaughterWithholdingDays())
            telemetry.addData(QStringLiteral("withholding_period"), drug.domesticSlaughterWithholdingDays());
        if (drug.hasExportSlaughterWithholdingDays())
            telemetry.addData(QStringLiteral("export_slaughter_interval"), drug.exportSlaughterWithholdingDays());
        telemetry.record(QStringLiteral("treatments"), QStringLiteral("new treatment created"));
    }
    return true;
}

// Gives the session the new drug's dosage as its repeat value, filed under the dosage field's
// database column. Drugs that do not repeat, are pro rata or have no dosage field are passed over.
void NewTreatmentWizardPresenter::_initialiseRepeatValue(const Drug& drug)
{
    IDrugManager* drugs = TreatmentScreens::drugManager();
    if (!drugs || drug.drugId() == -1 || !drugs->drugRepeat(drug) || drug.isProRata() || !drug.dosageField())
        return;
    QObject* named = INamingService::isActive() ? INamingService::instance()->resolve(SM::ISessionStateMachine::Name())
                                                : nullptr;
    // The cast yields null both for a null object and for one of another type, so this single test
    // covers an inactive naming service too.
    if (auto* machine = dynamic_cast<SM::ISessionStateMachine*>(named)) {
        AVMap values;
        values.insert(drug.dosageField()->dbColumn(), drug.dosage());
        machine->setRepeatData(values);
    }
}

// Builds five keys in fixed positions: two blanks, Cancel, Previous, then Next or Finish. A blank
// stands in for Previous on the first step so that the last key keeps its place.
QList<QSharedPointer<AbstractContextAction>>
NewTreatmentWizardPresenter::createSoftKeyActionsForPage(INewTreatmentWizardView::Page page)
{
    QList<QSharedPointer<AbstractContextAction>> keys;
    keys << placeholderAction() << placeholderAction() << popScreenAction(QCoreApplication::translate("Common", "Cancel"));
    if (page == INewTreatmentWizardView::NameAndDescription)
        keys << placeholderAction();
    else
        keys << prevPageAction(this);
    QSharedPointer<AbstractContextAction> last
        = page == INewTreatmentWizardView::Confirm ? finishCreateNewTreatmentAction(this) : nextPageAction(this);
    if (ActionObject* object = last->action())
        object->setColorHighlight(ActionObject::SecondaryColorHighlight);
    keys << last;
    return keys;
}

void NewTreatmentWizardPresenter::updateTitleAndSoftKeyContextAction(INewTreatmentWizardView::Page page)
{
    // Without a main window there is nowhere to put title or keys; the view has already changed
    // step by then.
    MainWindow* window = contextActionMainWindow();
    if (!window)
        return;
    const QList<QSharedPointer<AbstractContextAction>> keys = createSoftKeyActionsForPage(page);
    // Steps are counted from 0 in code and from 1 on screen, so page 2 of six reads "Step 3 of 6".
    const QString title = QCoreApplication::translate("Settings_Treatments", "Create a new treatment")
                          + QStringLiteral("<a></a>")
                          + QCoreApplication::translate("Settings_Treatments", "Step %1 of %2")
                                .arg(int(page) + 1)
                                .arg(INewTreatmentWizardView::kPageCount);
    window->setSoftKeyActions(keys, true);
    window->setTopBarTitle(title);
}
