/*
 * Holds a working copy of one drug plus its repeat and auto-calculation flags, and carries them
 * between the page and the drug manager. setTreatmentId loads all three and refreshView shows
 * them; after that each edit slot changes the copy and calls save. m_loading separates the two
 * directions: while the page is being filled, the slots and save return at once, so values echoed
 * by the editors are not taken for edits.
 */
#include "mvp/treatments/modifytreatmentsetuppresenter.h"

#include "drugs/idrugmanager.h"
#include "logging/telemetrylogger.h"
#include "mvp/treatments/modifytreatmentsetupwidget.h"
#include "mvp/treatments/treatmentcontextactions.h"
#include "logging/debuglogger.h"

// The view is also the QObject parent, so the presenter is deleted with it.
ModifyTreatmentSetupPresenter::ModifyTreatmentSetupPresenter(ModifyTreatmentSetupWidget* view)
    : QObject(view)
    , m_view(view)
{
}

void ModifyTreatmentSetupPresenter::setTreatmentId(qint64 drugId)
{
    QV_ASSERT(drugId != -1 && "treatmentId != -1");
    IDrugManager* drugs = TreatmentScreens::drugManager();
    // Without a manager or a valid id, the drug loaded before and the page stay as they were.
    if (!drugs || drugId == -1)
        return;
    m_drug = drugs->getDrug(drugId);
    // The two flags are not read from the Drug but asked of the manager separately, which is why
    // save also writes them separately.
    m_repeat = drugs->drugRepeat(m_drug);
    m_autoCalculate = drugs->drugAutoCalculation(m_drug);
    if (m_view)
        m_view->associateEditControlsWithDrugFields();
    refreshView();
}

void ModifyTreatmentSetupPresenter::refreshView()
{
    if (!m_view)
        return;
    // Showing the stored drug writes nothing: a value the boxes do not offer
    // stays stored until the user picks another.
    m_loading = true;
    // Everything to be shown is copied first, so the page is filled from one fixed state.
    const Drug shown = m_drug;
    const bool repeat = m_repeat;
    const bool autoCalculate = m_autoCalculate;
    m_view->setTreatmentName(shown.name());
    m_view->setDescription(shown.description());
    m_view->setTreatmentType(shown.type());
    m_view->setTreatmentDosage(shown.dosage());
    m_view->setTreatmentDosageIncrement(shown.dosageIncrement());
    // A pro rata dosage shows its units per weight unit: "ml" with the weight unit "kg" reads
    // "ml/kg". setDrugUnits takes this form apart again.
    m_view->setTreatmentUnits(shown.isProRata() ? shown.units() + QLatin1Char('/') + m_view->weightUnitText()
                                                : shown.units());
    // No period and a period of 0 days are different states, so the days are passed on only when
    // there is a period.
    if (shown.hasDomesticSlaughterWithholdingDays())
        m_view->setDomesticWithHoldingPeriod(shown.domesticSlaughterWithholdingDays());
    else
        m_view->setHasNoDomesticWithholdingPeriod();
    if (shown.hasExportSlaughterWithholdingDays())
        m_view->setExportSlaughterInterval(shown.exportSlaughterWithholdingDays());
    else
        m_view->setHasNoExportWithholdingPeriod();
    m_view->setTreatmentRepeat(repeat);
    m_view->setTreatmentAutoCalculate(autoCalculate);
    // Must be reached after every fill; left true, it would make the slots ignore all further
    // edits.
    m_loading = false;
}

void ModifyTreatmentSetupPresenter::save()
{
    IDrugManager* drugs = TreatmentScreens::drugManager();
    if (!drugs || m_drug.drugId() == -1 || m_loading)
        return;
    // After a failure the edit stays in m_drug, so the next change tries to save it again along
    // with its own. The pop-up returns only after a save has succeeded in between. The flags and
    // the telemetry are skipped.
    if (!drugs->saveDrug(m_drug)) {
        if (!m_saveFailed)
            TreatmentScreens::showSaveFailed(m_drug.name());
        m_saveFailed = true;
        return;
    }
    m_saveFailed = false;
    // Written only once the drug itself is stored.
    drugs->setDrugRepeat(m_drug, m_repeat);
    drugs->setDrugAutoCalculation(m_drug, m_autoCalculate);
    if (Singleton<TelemetryLogger>::exists()) {
        TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
        telemetry.addData(QStringLiteral("name"), m_drug.name());
        telemetry.addData(QStringLiteral("description"), m_drug.description());
        telemetry.addData(QStringLiteral("type"), m_drug.type());
        telemetry.addData(QStringLiteral("dosage"), m_drug.dosage());
        telemetry.addData(QStringLiteral("units"), m_drug.units());
        telemetry.addData(QStringLiteral("isProRata"), m_drug.isProRata());
        // A withholding entry is left out when the drug has no such period, so the record does not
        // show a made-up number.
        if (m_drug.hasDomesticSlaughterWithholdingDays())
            telemetry.addData(QStringLiteral("withholding_period"), m_drug.domesticSlaughterWithholdingDays());
        if (m_drug.hasExportSlaughterWithholdingDays())
            telemetry.addData(QStringLiteral("export_slaughter_interval"), m_drug.exportSlaughterWithholdingDays());
        telemetry.record(QStringLiteral("treatments"), QStringLiteral("treatment modified"));
    }
}

void ModifyTreatmentSetupPresenter::setDrugType(const QString& type)
{
    if (m_loading)
        return;
    m_drug.setDrugType(type);
    save();
}

void ModifyTreatmentSetupPresenter::setDrugDosage(double dosage)
{
    if (m_loading)
        return;
    m_drug.setDosage(dosage);
    save();
}

void ModifyTreatmentSetupPresenter::setDrugUnits(const QString& units)
{
    if (m_loading)
        return;
    // "ml/kg" has its slash at 2, so "ml" is stored and pro rata is set; "ml" has none (-1) and
    // clears pro rata. The weight unit after the slash is not kept, as refreshView takes it from
    // the view.
    const int slash = units.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        m_drug.setUnits(units.left(slash));
        m_drug.setProRata(true);
    } else {
        m_drug.setUnits(units);
        m_drug.setProRata(false);
    }
    save();
}

void ModifyTreatmentSetupPresenter::setDrugDosageIncrement(double increment)
{
    if (m_loading)
        return;
    m_drug.setDosageIncrement(increment);
    save();
}

void ModifyTreatmentSetupPresenter::setDomesticSlaughterWithholdingDays(int days)
{
    if (m_loading)
        return;
    m_drug.setDomesticSlaughterWithholdingDays(days);
    save();
}

void ModifyTreatmentSetupPresenter::setExportSlaughterWithholdingDays(int days)
{
    if (m_loading)
        return;
    m_drug.setExportSlaughterWithholdingDays(days);
    save();
}

void ModifyTreatmentSetupPresenter::setRepeat(bool repeat)
{
    if (m_loading)
        return;
    m_repeat = repeat;
    // Repeat and auto-calculation exclude each other on the page. This call changes the view's
    // control, not m_autoCalculate, which changes only through setDosageAutoCal. m_repeat is set
    // beforehand, so a save started from there already has the new value.
    if (repeat && m_view)
        m_view->setTreatmentAutoCalculate(false);
    save();
}

void ModifyTreatmentSetupPresenter::setDosageAutoCal(bool autoCalculate)
{
    if (m_loading)
        return;
    m_autoCalculate = autoCalculate;
    // The mirror of setRepeat. Only switching on touches the other control, so the two slots
    // cannot keep calling each other.
    if (autoCalculate && m_view)
        m_view->setTreatmentRepeat(false);
    save();
}

void ModifyTreatmentSetupPresenter::setDescription(const QString& description)
{
    if (m_loading)
        return;
    m_drug.setDescription(description);
    // A full save for each reported change of the text, which is where m_saveFailed keeps the
    // pop-ups from piling up.
    save();
}
