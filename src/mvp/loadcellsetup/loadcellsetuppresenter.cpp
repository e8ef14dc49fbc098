/*
 * Connects the load-cell setup page with the span calibration model, the load cell model and the
 * engine facade. An edit on the page comes in through a ...ChangedFromView() method, is checked,
 * and goes to a model; a model's change comes back through an eh_ slot and is written to the page.
 * While the weights-and-measures configuration counter is active, edits of the protected fields
 * and the reset to defaults wait for the user's answer to a warning dialog. Writes to protected
 * editors are bracketed by blockAllWnMSignals() so that they are not taken for user edits. The
 * page must call initiateView() once its widgets exist, as model changes are ignored until then.
 */
#include "mvp/loadcellsetup/loadcellsetuppresenter.h"

#include "contextaction/actionobject.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/createdialogcontextaction.h"
#include "logging/debuglogger.h"
#include "mvp/loadcellsetup/iloadcellsetupview.h"
#include "mvp/loadcellsetup/loadcellsetupmodel.h"
#include "mvp/spancal/spancalmodel.h"
#include "mvp/wandmsetup/wandmdialogwidget.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "weighscale/resolution.h"
#include "windowwidgets/mainwindow.h"

#include <cmath>

namespace {
// Four decimals match the 0.0001 step in which the engine takes the sensitivity.
constexpr int kSensitivityDecimals = 4;
// Exclusive: 9.9999 is accepted, 10 is refused.
constexpr double kSensitivityLimit = 10.0;
// In mV/V; takes the place of an entered zero or negative sensitivity.
constexpr double kSensitivityDefault = 2.0;

// A number the user typed: finite, not negative. Negative weights are
// refused like text that is no number.
bool readNumber(const QString& text, double* value)
{
    bool ok = false;
    *value = text.toDouble(&ok);
    return ok && std::isfinite(*value);
}

// The decimals needed to write a value in the step of this resolution code.
int decimalsOfCode(int code)
{
    return Resolution::determineDecimalPlaces(
        Resolution::resolutionEnumToNumber(static_cast<Resolution::ResolutionCode>(code)));
}
} // namespace

LoadCellSetupPresenter::LoadCellSetupPresenter(ILoadCellSetupView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_spanCal(SpanCalModel::instance())
    , m_loadCell(LoadCellSetupModel::instance())
{
    MainWindow* window = contextActionMainWindow();
    // Made before the check for the models, because setToDefaultsButtonClicked() can raise the
    // popup without them.
    m_dialogAction = QSharedPointer<CreateDialogContextAction>::create(
        QStringLiteral("W&M Warning popup"), BasePage::WAndMDialogPage,
        window ? window->parentOfAnyContextMenus() : nullptr);
    if (!m_spanCal || !m_loadCell) {
        QLOG(Log::Error | Log::Win) << "LoadCellSetupPresenter::LoadCellSetupPresenter - models missing";
        return;
    }
    connect(m_spanCal, &SpanCalModel::spanCalCellcodeChanged, this, &LoadCellSetupPresenter::eh_cellCodeChangedFromModel);
    connect(m_spanCal, &SpanCalModel::spanCalCapacityChanged, this,
            &LoadCellSetupPresenter::eh_capacityChangedFromModel);
    connect(m_spanCal, &SpanCalModel::spanCalResolutionChanged, this,
            &LoadCellSetupPresenter::eh_resolutionChangedFromModel);
    connect(m_spanCal, &SpanCalModel::spanCalLoadcellMeasurementChanged, this,
            &LoadCellSetupPresenter::eh_loadcellMeasurementChangedFromModel);
    connect(m_spanCal, &SpanCalModel::spanCalMessageChanged, this, &LoadCellSetupPresenter::eh_WarningMessageChanged);
    connect(m_loadCell, &LoadCellSetupModel::platformAllowanceChanged, this,
            &LoadCellSetupPresenter::eh_platformAllowanceChangedFromModel);
    connect(m_loadCell, &LoadCellSetupModel::sensitivityChanged, this,
            &LoadCellSetupPresenter::eh_sensitivityChangedFromModel);
    connect(m_loadCell, &LoadCellSetupModel::autoResolutionChanged, this,
            &LoadCellSetupPresenter::eh_autoResolutionChangedFromModel);
    connect(m_loadCell, &LoadCellSetupModel::fineModeValidChanged, this,
            &LoadCellSetupPresenter::eh_fineModeValidChangedFromModel);
    connect(m_loadCell, &LoadCellSetupModel::divisionsChanged, this,
            &LoadCellSetupPresenter::eh_divisionsChangedFromModel);
    connect(m_loadCell, &LoadCellSetupModel::spanCalibratedChanged, this,
            &LoadCellSetupPresenter::eh_spanCalibratedChangedFromModel);
    connect(m_loadCell, &LoadCellSetupModel::modifiedChanged, this,
            &LoadCellSetupPresenter::eh_modifiedChangedFromModel);
    connect(m_loadCell, &LoadCellSetupModel::microVoltsPerDivisionChanged, this,
            &LoadCellSetupPresenter::eh_microVoltPerDivision);
    connect(m_loadCell, &LoadCellSetupModel::adcCountsPerDivisionChanged, this,
            &LoadCellSetupPresenter::eh_adcPerDivison);
    connect(m_loadCell, &LoadCellSetupModel::weightChanged, this, &LoadCellSetupPresenter::eh_weightChangedFromModel);
    connect(m_loadCell, &LoadCellSetupModel::liveWeightMessageChanged, this,
            &LoadCellSetupPresenter::eh_liveWeightMessageChangedFromModel);
    // The application object may not exist, so its absence is allowed for and the engine calls
    // below depend on a facade being there.
    if (Singleton<QuorvelApp>::exists())
        m_facade = Singleton<QuorvelApp>::instance().weighScaleFacade();
    if (m_facade)
        m_facade->spanCalPrepare();
    // Comes after the connections, since the load cell model announces engine reports only from
    // this moment and a report may follow at once.
    m_loadCell->setLoadCellSetupScreenActive(true);
    if (WandMSetupModel* wandm = WandMSetupModel::instance())
        connect(wandm, &WandMSetupModel::dialogFeedback, this, &LoadCellSetupPresenter::eh_dialogFeedbackFromUser);
}

// Undoes the constructor's two announcements: the engine leaves span calibration, and the load
// cell model, which is shared and not owned here, goes back to storing reports silently.
LoadCellSetupPresenter::~LoadCellSetupPresenter()
{
    QLOG(Log::Debug | Log::Win) << "LoadCellSetupPresenter::~LoadCellSetupPresenter()";
    if (m_facade)
        m_facade->spanCalExit();
    if (m_loadCell)
        m_loadCell->setLoadCellSetupScreenActive(false);
}

// The gate that the slots for model changes pass before they touch the page.
bool LoadCellSetupPresenter::active() const
{
    // The engine answers the screen's opening at once, before the page has
    // built the widgets it would show that in: initiateView() shows it.
    return m_viewReady && m_spanCal && m_loadCell && m_loadCell->isLoadCellSetupScreenActive();
}

// Follows the resolution chosen for the cell: with one decimal place 2000 is written as "2000.0".
// The span calibration model must be present.
QString LoadCellSetupPresenter::capacityText(double capacity) const
{
    return QString::number(capacity, 'f', m_spanCal->decimalPlaces());
}

// Uses the step of the allowance's own resolution code, which is held apart from the cell
// resolution that capacityText() follows.
QString LoadCellSetupPresenter::allowanceText(double allowance) const
{
    return QString::number(allowance, 'f', decimalsOfCode(m_loadCell->platformAllowanceResolutionCode()));
}

QString LoadCellSetupPresenter::sensitivityText(double mVpV)
{
    return QString::number(mVpV, 'f', kSensitivityDecimals);
}

// Fills the page from what the models hold. Besides the first display it serves to throw away
// unsaved edits when the user declines the warning dialog.
void LoadCellSetupPresenter::initiateView()
{
    if (!m_spanCal || !m_loadCell)
        return;
    // Opens the gate in active(), so model changes reach the page from here on.
    m_viewReady = true;
    // Without the block, filling an editor could come back as a user edit and raise the warning
    // popup.
    m_view->blockAllWnMSignals(true);
    m_view->setLoadCellmeasurement(m_spanCal->loadcellMeasurement());
    m_view->setCellCode(m_spanCal->cellCode());
    m_view->setCapacity(capacityText(m_spanCal->capacity()));
    // Shown, as the capacity, in the decimals of the chosen resolution.
    m_view->setPlatformAllowance(QString::number(m_loadCell->platformAllowance(), 'f', m_spanCal->decimalPlaces()));
    m_view->setResolution(m_spanCal->resolution());
    m_view->setSensitivity(sensitivityText(m_loadCell->sensitivity()));
    m_view->setAutoResolution(m_loadCell->autoResolution());
    m_view->setFineModeValid(m_loadCell->fineModeValid());
    m_view->setDivisions(m_loadCell->divisions());
    m_view->setSpanCalibrated(m_loadCell->spanCalibrated());
    m_view->setModified(m_loadCell->modified());
    m_view->setMicroVoltPerDivision(m_loadCell->microVoltsPerDivision());
    m_view->setAdcPerDivision(m_loadCell->adcCountsPerDivision());
    m_view->setWeight(m_loadCell->weight());
    m_view->setLiveWeightMessage(m_loadCell->liveWeightMessage());
    m_view->setWnMWidgetsDisabled(WandMSetupModel::isTradeProtected());
    m_view->blockAllWnMSignals(false);
}

// When the popup is raised nothing is stored yet: the typed text stays in the editor, and
// saveAllWnMProtectedSetup() reads it from there if the user accepts. The other protected editors
// work the same way.
void LoadCellSetupPresenter::capacityChangedFromView()
{
    if (m_spanCal && !showWarningPopup())
        validateAndSetCapacity(m_view->getCapacity());
}

void LoadCellSetupPresenter::validateAndSetCapacity(const QString& text)
{
    double value = 0.0;
    // Zero is refused along with negative numbers and unreadable text; the editor then shows the
    // model's capacity again.
    if (!readNumber(text, &value) || value <= 0.0) {
        m_view->setCapacity(capacityText(m_spanCal->capacity()));
        return;
    }
    if (value == m_spanCal->capacity())
        return;
    m_view->setCapacity(capacityText(value));
    m_spanCal->setCapacity(value);
}

void LoadCellSetupPresenter::platformAllowanceChangedFromView()
{
    if (m_loadCell && !showWarningPopup())
        validateAndSetPlatformAllowance(m_view->getPlatformAllowance());
}

void LoadCellSetupPresenter::validateAndSetPlatformAllowance(const QString& text)
{
    double value = 0.0;
    // Unlike the capacity, an allowance of zero is valid.
    if (!readNumber(text, &value) || value < 0.0) {
        m_view->setPlatformAllowance(allowanceText(m_loadCell->platformAllowance()));
        return;
    }
    // Capped before the comparison, so that 2000000 typed while the model already holds the
    // maximum of 1310700 counts as no change.
    value = qMin(value, LoadCellSetupModel::kMaximumPlatformAllowance);
    if (value == m_loadCell->platformAllowance())
        return;
    // Written first: the engine's answer, which may come at once, has the last word.
    m_view->setPlatformAllowance(allowanceText(value));
    m_loadCell->setPlatformAllowance(value);
}

void LoadCellSetupPresenter::resolutionChangedFromView()
{
    if (m_spanCal && !showWarningPopup())
        m_spanCal->setResolution(m_view->getResolution());
}

void LoadCellSetupPresenter::sensitivityChangedFromView()
{
    if (m_loadCell && !showWarningPopup())
        validateAndSetSensitivity(m_view->getSensitivity());
}

// Three outcomes: "abc" or 10 brings back the model's value, 0 or -1 becomes 2.0000, and 2.5 is
// taken and shown as 2.5000.
void LoadCellSetupPresenter::validateAndSetSensitivity(const QString& text)
{
    double value = 0.0;
    if (!readNumber(text, &value) || value >= kSensitivityLimit) {
        m_view->setSensitivity(sensitivityText(m_loadCell->sensitivity()));
        return;
    }
    if (value <= 0.0)
        value = kSensitivityDefault;
    // Written even when the value is unchanged, which brings a typed "2" into the four-decimal
    // form.
    m_view->setSensitivity(sensitivityText(value));
    if (value != m_loadCell->sensitivity())
        m_loadCell->setSensitivity(value);
}

// No warning popup on this path; the trade state is handed to the page's two resolution switches
// by initiateView() instead. The comparison with the model ends the round trip when the switch was
// set from a model change.
void LoadCellSetupPresenter::autoResolutionChangedFromView()
{
    if (m_loadCell && m_view->isAutoResolution() != m_loadCell->autoResolution())
        m_loadCell->setAutoResolution(m_view->isAutoResolution());
}

void LoadCellSetupPresenter::fineModeChangedFromView()
{
    if (m_loadCell && m_view->isFineModeValid() != m_loadCell->fineModeValid())
        m_loadCell->setFineModeValid(m_view->isFineModeValid());
}

void LoadCellSetupPresenter::setToDefaultsButtonClicked()
{
    // Set before the popup is raised, because the dialog's answer arrives later in
    // eh_dialogFeedbackFromUser(), which learns from this flag that the reset was asked for and
    // not an edit. With the popup up, the flag stays set on return.
    m_setToDefaultsPending = true;
    if (showWarningPopup())
        return;
    if (m_facade)
        m_facade->clearSpanCal();
    m_setToDefaultsPending = false;
}

// Raises the warning dialog if the configuration counter is active. True means the caller must
// stop and leave the change to eh_dialogFeedbackFromUser(); without a setup model or an active
// counter the change goes ahead at once.
bool LoadCellSetupPresenter::showWarningPopup()
{
    const WandMSetupModel* wandm = WandMSetupModel::instance();
    if (!wandm || !wandm->isConfigurationCounterActive())
        return false;
    m_dialogAction->action()->activate(QAction::Trigger);
    // Stays in force past this method, to keep the editors quiet while the question is open;
    // eh_dialogFeedbackFromUser() lifts it.
    m_view->blockAllWnMSignals(true);
    if (INamingService::isActive()) {
        // Looked up after the action has been triggered. If the name does not resolve to this
        // dialog type, only the description text is left unset and the change still waits.
        if (auto* dialog = qobject_cast<WAndMDialogWidget*>(
                INamingService::instance()->resolve(QStringLiteral("WAndMDialogWidget"))))
            dialog->setDescriptionText(WAndMDialogWidget::weighsAndMeasuresConfigWarningMsg());
    }
    return true;
}

// Stores what the editors hold after the user has accepted, without asking again. All four fields
// are gone through, as it is not recorded which one raised the dialog; capacity, allowance and
// sensitivity skip a value the model already has. Both models must be present, which the caller
// checks.
void LoadCellSetupPresenter::saveAllWnMProtectedSetup()
{
    validateAndSetCapacity(m_view->getCapacity());
    validateAndSetPlatformAllowance(m_view->getPlatformAllowance());
    m_spanCal->setResolution(m_view->getResolution());
    validateAndSetSensitivity(m_view->getSensitivity());
}

void LoadCellSetupPresenter::eh_dialogFeedbackFromUser(bool accepted)
{
    if (!m_spanCal || !m_loadCell)
        return;
    // Lifts the block set by showWarningPopup(), whatever the answer was.
    m_view->blockAllWnMSignals(false);
    if (!accepted)
        initiateView();
    else if (m_setToDefaultsPending && m_facade)
        m_facade->clearSpanCal();
    else if (!m_setToDefaultsPending)
        saveAllWnMProtectedSetup();
    // Cleared after either answer, or the next accepted edit would be taken for a reset to
    // defaults.
    m_setToDefaultsPending = false;
}

void LoadCellSetupPresenter::eh_cellCodeChangedFromModel(int code)
{
    if (active())
        m_view->setCellCode(code);
}

void LoadCellSetupPresenter::eh_capacityChangedFromModel(double capacity)
{
    if (!active())
        return;
    // A blocked write cannot reach capacityChangedFromView(), where it could raise the warning
    // popup for a change the user did not make.
    m_view->blockAllWnMSignals(true);
    m_view->setCapacity(capacityText(capacity));
    m_view->blockAllWnMSignals(false);
}

void LoadCellSetupPresenter::eh_platformAllowanceChangedFromModel(double allowance)
{
    if (!active())
        return;
    m_view->blockAllWnMSignals(true);
    m_view->setPlatformAllowance(allowanceText(allowance));
    m_view->blockAllWnMSignals(false);
}

void LoadCellSetupPresenter::eh_resolutionChangedFromModel(int index)
{
    Q_UNUSED(index)
    if (!active())
        return;
    m_view->blockAllWnMSignals(true);
    // Read from the model, the same source initiateView() uses, and not from the signal's
    // argument.
    m_view->setResolution(m_spanCal->resolution());
    m_view->blockAllWnMSignals(false);
}

void LoadCellSetupPresenter::eh_sensitivityChangedFromModel(double mVpV)
{
    if (!active())
        return;
    m_view->blockAllWnMSignals(true);
    m_view->setSensitivity(sensitivityText(mVpV));
    m_view->blockAllWnMSignals(false);
}

// Needs no block: the model stores the flag before it signals, so a switch that reports this write
// finds page and model equal in autoResolutionChangedFromView(). The same holds for the fine mode.
void LoadCellSetupPresenter::eh_autoResolutionChangedFromModel(bool on)
{
    if (active())
        m_view->setAutoResolution(on);
}

void LoadCellSetupPresenter::eh_fineModeValidChangedFromModel(bool on)
{
    if (active())
        m_view->setFineModeValid(on);
}

// The measurement comes from the span calibration model, while the divisions, flags and
// per-division figures below come from the load cell model.
void LoadCellSetupPresenter::eh_loadcellMeasurementChangedFromModel(double mVpV)
{
    if (active())
        m_view->setLoadCellmeasurement(mVpV);
}

void LoadCellSetupPresenter::eh_divisionsChangedFromModel(qint32 divisions)
{
    if (active())
        m_view->setDivisions(divisions);
}

void LoadCellSetupPresenter::eh_spanCalibratedChangedFromModel(bool on)
{
    if (active())
        m_view->setSpanCalibrated(on);
}

void LoadCellSetupPresenter::eh_modifiedChangedFromModel(bool on)
{
    if (active())
        m_view->setModified(on);
}

void LoadCellSetupPresenter::eh_microVoltPerDivision(double microVolts)
{
    if (active())
        m_view->setMicroVoltPerDivision(microVolts);
}

void LoadCellSetupPresenter::eh_adcPerDivison(double counts)
{
    if (active())
        m_view->setAdcPerDivision(counts);
}

void LoadCellSetupPresenter::eh_weightChangedFromModel(double weight)
{
    if (active())
        m_view->setWeight(weight);
}

void LoadCellSetupPresenter::eh_liveWeightMessageChangedFromModel(WeighScaleFacade::LiveWeightMessage message)
{
    if (active())
        m_view->setLiveWeightMessage(message);
}

void LoadCellSetupPresenter::eh_WarningMessageChanged(const QString& message)
{
    if (active())
        m_view->setMessage(message);
}
