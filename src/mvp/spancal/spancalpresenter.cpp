/*
 * Moves span calibration values between the view and the shared model, and starts the zero, span
 * and clear operations on the weighing facade. What the user enters is parsed here and goes to the
 * model; the model's signals come back through the eh_ slots, which write to the view only while
 * the model is marked active. A protected step first stores its pending action in the model; if
 * the matching trade counter is active the warning opens and the step runs later, from
 * eh_dialogFeedbackFromUser. The engine is prepared in the constructor and released in the
 * destructor, so the object's lifetime brackets the calibration.
 */
#include "mvp/spancal/spancalpresenter.h"

#include "contextaction/actionobject.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/createdialogcontextaction.h"
#include "logging/debuglogger.h"
#include "mvp/spancal/ispancalview.h"
#include "mvp/spancal/spancalmodel.h"
#include "mvp/wandmsetup/wandmdialogwidget.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "weighscale/weighscalefacade.h"
#include "windowwidgets/mainwindow.h"

#include <cmath>

namespace {
// A weight the user typed: a finite number, not negative.
bool readWeight(const QString& text, double* value)
{
    // Text that is not a number, empty text included, leaves ok false.
    bool ok = false;
    *value = text.toDouble(&ok);
    return ok && std::isfinite(*value) && *value >= 0.0;
}
} // namespace

SpanCalPresenter::SpanCalPresenter(ISpanCalView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_model(SpanCalModel::instance())
{
    MainWindow* window = contextActionMainWindow();
    m_dialogAction = QSharedPointer<CreateDialogContextAction>::create(
        QStringLiteral("W&M Warning popup"), BasePage::WAndMDialogPage,
        window ? window->parentOfAnyContextMenus() : nullptr);
    // Without a model nothing is connected and m_facade stays null. The public methods and slots
    // therefore test m_model first, and the private helpers rely on their callers having done so.
    if (!m_model)
        return;
    connect(m_model, &SpanCalModel::spanCalCellcodeChanged, this, &SpanCalPresenter::eh_cellCodeChangedFromModel);
    connect(m_model, &SpanCalModel::spanCalCapacityChanged, this, &SpanCalPresenter::eh_capacityChangedFromModel);
    connect(m_model, &SpanCalModel::spanCalResolutionChanged, this, &SpanCalPresenter::eh_resolutionChangedFromModel);
    connect(m_model, &SpanCalModel::spanCalTestWeightChanged, this, &SpanCalPresenter::eh_testWeightChangedFromModel);
    connect(m_model, &SpanCalModel::spanCalLiveTestWeightChanged, this,
            &SpanCalPresenter::eh_liveTestWeightChangedFromModel);
    connect(m_model, &SpanCalModel::spanCalLoadcellMeasurementChanged, this,
            &SpanCalPresenter::eh_loadcellMeasurementChangedFromModel);
    connect(m_model, &SpanCalModel::spanCalMessageChanged, this, &SpanCalPresenter::eh_messageChangedFromModel);
    // The answer to the warning comes through the setup model, not from the dialog itself.
    if (WandMSetupModel* wandm = WandMSetupModel::instance())
        connect(wandm, &WandMSetupModel::dialogFeedback, this, &SpanCalPresenter::eh_dialogFeedbackFromUser);
    if (Singleton<QuorvelApp>::exists())
        m_facade = Singleton<QuorvelApp>::instance().weighScaleFacade();
    // The engine is prepared before the model is marked active. The view makes its controls only
    // after this constructor has returned, and gets its first values from initiateView.
    if (m_facade)
        m_facade->spanCalPrepare();
    m_model->setSpanCalActive(true);
}

SpanCalPresenter::~SpanCalPresenter()
{
    QLOG(Log::Debug | Log::Win) << "SpanCalPresenter::~SpanCalPresenter()";
    // Only a prepared engine is released: m_facade is set only once the constructor is past its
    // model check.
    if (m_facade)
        m_facade->spanCalExit();
    if (m_model)
        m_model->setSpanCalActive(false);
}

bool SpanCalPresenter::active() const
{
    return m_model && m_model->isSpanCalActive();
}

QString SpanCalPresenter::weightText(double weight) const
{
    // Fixed notation with the decimals of the chosen resolution: with two decimals 100 is shown as
    // "100.00". Only the text is rounded, not the model's value.
    return QString::number(weight, 'f', m_model->decimalPlaces());
}

void SpanCalPresenter::initiateView()
{
    if (!m_model)
        return;
    // Filling the capacity and resolution must not look like an edit, which would set a pending
    // action and could open the warning. The live test weight box is not blocked; its echo ends at
    // the comparison in liveTestWeightChangedFromView.
    m_view->blockAllWnMSignals(true);
    m_view->setCellCode(m_model->cellCode());
    m_view->setCapacity(weightText(m_model->capacity()));
    m_view->setResolution(m_model->resolution());
    m_view->setTestWeight(weightText(m_model->testWeight()));
    m_view->setLiveTestWeight(m_model->isLiveTestWeight());
    m_view->setLoadCellmeasurement(m_model->loadcellMeasurement());
    m_view->setMessage(m_model->message());
    m_view->blockAllWnMSignals(false);
}

void SpanCalPresenter::capacityChangedFromView()
{
    if (!m_model)
        return;
    // Stored before the popup check, because showWarningPopup chooses the counter from the pending
    // action.
    m_model->setPendingAction(SpanCalModel::CapacityChange);
    if (showWarningPopup())
        return;
    validateAndSetCapacity(m_view->getCapacity());
}

void SpanCalPresenter::validateAndSetCapacity(const QString& text)
{
    double value = 0.0;
    // Zero is refused as a capacity, though it is accepted as a test weight. "abc", "-5" and "0"
    // all put the model's capacity back in the field.
    if (!readWeight(text, &value) || value == 0.0) {
        m_view->setCapacity(weightText(m_model->capacity()));
        return;
    }
    // Finishing an edit without a change sends nothing to the model: "100" against a capacity of
    // 100.0 ends here.
    if (value == m_model->capacity())
        return;
    m_model->setCapacity(value);
    // The engine's answer replaces it with what it keeps.
    m_view->setCapacity(weightText(value));
}

void SpanCalPresenter::resolutionChangedFromView()
{
    if (!m_model)
        return;
    m_model->setPendingAction(SpanCalModel::ResolutionChange);
    // While the warning is open the list already shows the new choice. Acceptance reads it from
    // there; refusal puts the model's resolution back.
    if (showWarningPopup())
        return;
    m_model->setResolution(m_view->getResolution());
}

void SpanCalPresenter::testWeightChangedFromView()
{
    // Entering a test weight has no pending action and asks no warning; the calibration that uses
    // it does.
    if (m_model)
        validateAndSetTestWeight(m_view->getTestWeight());
}

void SpanCalPresenter::validateAndSetTestWeight(const QString& text)
{
    double value = 0.0;
    if (!readWeight(text, &value)) {
        m_view->setTestWeight(weightText(m_model->testWeight()));
        return;
    }
    if (value == m_model->testWeight())
        return;
    m_model->setTestWeight(value);
    m_view->setTestWeight(weightText(value));
}

void SpanCalPresenter::liveTestWeightChangedFromView()
{
    // A tick set from the model's own value compares equal and goes no further, which ends the
    // loop between box and model.
    if (m_model && m_view->isLiveTestWeight() != m_model->isLiveTestWeight())
        m_model->setLiveTestWeight(m_view->isLiveTestWeight());
}

void SpanCalPresenter::zeroCalibrationClicked()
{
    if (!m_model)
        return;
    // The no-load reading takes the zero and its reference from the load on
    // the platform: on a trade unit the start of a counted calibration.
    m_model->setPendingAction(SpanCalModel::ZeroCalibration);
    if (showWarningPopup())
        return;
    if (m_facade)
        m_facade->startZeroCalibrationForSpanCal();
}

void SpanCalPresenter::testWeightCalibrationClicked()
{
    if (!m_model)
        return;
    m_model->setPendingAction(SpanCalModel::TestWeightCalibration);
    if (showWarningPopup())
        return;
    if (m_facade)
        m_facade->startTestWeightCalibrationForSpanCal();
}

void SpanCalPresenter::clearSpanCalibrationClicked()
{
    if (!m_model)
        return;
    m_model->setPendingAction(SpanCalModel::ClearSpanCalibration);
    if (showWarningPopup())
        return;
    if (m_facade)
        m_facade->clearSpanCal();
}

bool SpanCalPresenter::showWarningPopup()
{
    const WandMSetupModel* wandm = WandMSetupModel::instance();
    if (!wandm)
        return false;
    // Capacity, resolution and clearing go by the configuration counter, the zero and test weight
    // calibrations by the calibration counter.
    const bool configuration = m_model->isWaMConfigurationCounter();
    const bool due = configuration ? wandm->isConfigurationCounterActive() : wandm->isCalibrationCounterActive();
    if (!due)
        return false;
    // The dialog is looked up by name only after the action has been triggered. If the lookup
    // finds none, just the description text is left unset and the step still waits.
    m_dialogAction->action()->activate(QAction::Trigger);
    if (INamingService::isActive()) {
        if (auto* dialog = qobject_cast<WAndMDialogWidget*>(
                INamingService::instance()->resolve(QStringLiteral("WAndMDialogWidget"))))
            dialog->setDescriptionText(configuration ? WAndMDialogWidget::weighsAndMeasuresConfigWarningMsg()
                                                     : WAndMDialogWidget::weighsAndMeasuresCaliWarningMsg());
    }
    return true;
}

void SpanCalPresenter::eh_dialogFeedbackFromUser(bool accepted)
{
    if (!m_model)
        return;
    // Read and cleared before anything runs, so that a second answer finds NoAction and starts
    // nothing.
    const int pending = m_model->pendingAction();
    m_model->setPendingAction(SpanCalModel::NoAction);
    if (!accepted) {
        // Writes the model's values over the refused capacity or resolution still standing in the
        // view.
        initiateView();
        return;
    }
    switch (pending) {
    case SpanCalModel::ResolutionChange:
        // Goes straight to the model: resolutionChangedFromView would ask for the warning again.
        m_model->setResolution(m_view->getResolution());
        break;
    case SpanCalModel::CapacityChange:
        validateAndSetCapacity(m_view->getCapacity());
        break;
    case SpanCalModel::ZeroCalibration:
        if (m_facade)
            m_facade->startZeroCalibrationForSpanCal();
        break;
    case SpanCalModel::TestWeightCalibration:
        if (m_facade)
            m_facade->startTestWeightCalibrationForSpanCal();
        break;
    case SpanCalModel::ClearSpanCalibration:
        if (m_facade)
            m_facade->clearSpanCal();
        break;
    default:
        break;
    }
}

void SpanCalPresenter::eh_cellCodeChangedFromModel(int code)
{
    if (active())
        m_view->setCellCode(code);
}

void SpanCalPresenter::eh_capacityChangedFromModel(double capacity)
{
    if (!active())
        return;
    // Blocked so that the engine's value does not return as a user's change and ask for the
    // warning.
    m_view->blockAllWnMSignals(true);
    m_view->setCapacity(weightText(capacity));
    m_view->blockAllWnMSignals(false);
}

void SpanCalPresenter::eh_resolutionChangedFromModel(int index)
{
    Q_UNUSED(index)
    if (!active())
        return;
    m_view->blockAllWnMSignals(true);
    // Takes the model's current resolution rather than the signal's argument.
    m_view->setResolution(m_model->resolution());
    m_view->blockAllWnMSignals(false);
}

void SpanCalPresenter::eh_testWeightChangedFromModel(double testWeight)
{
    if (active())
        m_view->setTestWeight(weightText(testWeight));
}

void SpanCalPresenter::eh_liveTestWeightChangedFromModel(bool live)
{
    if (active())
        m_view->setLiveTestWeight(live);
}

void SpanCalPresenter::eh_loadcellMeasurementChangedFromModel(double mVpV)
{
    if (active())
        m_view->setLoadCellmeasurement(mVpV);
}

void SpanCalPresenter::eh_messageChangedFromModel(const QString& message)
{
    if (active())
        m_view->setMessage(message);
}
