/*
 * Passes weighing settings between the page and the model in both directions. A change on the page
 * arrives through one of the FromView methods, which reads the control back through the view
 * interface and hands the value to the model's setter. The model's change signals run the eh_
 * slots, which write the model's value into the page again. The round trip ends there, because the
 * model signals only a real change. Without a model, the methods the page calls do nothing or
 * answer false.
 */
#include "mvp/weighingsetup/weighingsetuppresenter.h"

#include "logging/debuglogger.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "mvp/weighingsetup/iweighingsetupview.h"
#include "mvp/weighingsetup/weighingsetupmodel.h"
#include "startup/quorvelapp.h"

WeighingSetupPresenter::WeighingSetupPresenter(IWeighingSetupView* view, WeighingSetupModel* model, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_model(model)
{
    // The eh_ slots use m_model unchecked. Without a model they stay unconnected, and
    // initialiseView() returns before it calls one directly.
    if (!m_model)
        return;
    connect(m_model, &WeighingSetupModel::dampSystemChanged, this,
            &WeighingSetupPresenter::eh_dampSystemChangedFromModel);
    connect(m_model, &WeighingSetupModel::weighTimeChanged, this, &WeighingSetupPresenter::eh_weighTimeChangedFromModel);
    connect(m_model, &WeighingSetupModel::resolutionChanged, this,
            &WeighingSetupPresenter::eh_resolutionChangedFromModel);
    // A new list and a new choice share one slot, because the view's setResolution() both refills
    // the box and selects the entry.
    connect(m_model, &WeighingSetupModel::resolutionItemsChanged, this,
            &WeighingSetupPresenter::eh_resolutionChangedFromModel);
    connect(m_model, &WeighingSetupModel::loadBarTypeChanged, this,
            &WeighingSetupPresenter::eh_loadBarTypeChangedFromModel);
    connect(m_model, &WeighingSetupModel::powerUpZeroChanged, this,
            &WeighingSetupPresenter::eh_powerUpZeroChangedFromModel);
    connect(m_model, &WeighingSetupModel::autoZeroTrackChanged, this,
            &WeighingSetupPresenter::eh_autoZeroTrackChangedFromModel);
    connect(m_model, &WeighingSetupModel::reverseWeighingChanged, this,
            &WeighingSetupPresenter::eh_reverseWeighingChangedFromModel);
    connect(m_model, &WeighingSetupModel::setTareChanged, this, &WeighingSetupPresenter::eh_setTareChangedFromModel);
}

// The page is the presenter's parent and deletes it while being destroyed itself, so nothing here
// may use m_view.
WeighingSetupPresenter::~WeighingSetupPresenter()
{
    if (Singleton<QuorvelApp>::exists())
        Singleton<QuorvelApp>::instance().saveCurrentSettings();
}

void WeighingSetupPresenter::initialiseView()
{
    if (!m_model)
        return;
    m_view->setDampSystem(m_model->dampSystem());
    m_view->setWeighTime(m_model->weighTime());
    // Must come before the tare: eh_setTareChangedFromModel() takes its decimals from the
    // resolution entry selected here.
    m_view->setResolution(m_model->resolution());
    m_view->setLoadBarType(m_model->loadBarType());
    m_view->setPowerUpZero(m_model->powerUpZero());
    m_view->setAutoZeroTrack(m_model->autoZeroTrack());
    m_view->setReverseWeighing(m_model->reverseWeighing());
    eh_setTareChangedFromModel();
    m_view->showWeighTime(m_model->isAllowModifyWeighingTimeSetting());
    // Under trade protection the controls are filled like the others first, then locked and
    // hidden.
    if (WandMSetupModel::isTradeProtected())
        m_view->weightsAndMeasuresControl();
}

void WeighingSetupPresenter::dampSystemChangedFromView()
{
    if (!m_model)
        return;
    m_model->setDampSystem(m_view->getDampSystem());
    // Needed here as well as in the slot: choosing the value the model already holds raises no
    // change signal.
    m_view->showWeighTime(m_model->isAllowModifyWeighingTimeSetting());
}

void WeighingSetupPresenter::weighTimeChangedFromView()
{
    if (m_model)
        m_model->setWeighTime(m_view->getWeighTime());
}

void WeighingSetupPresenter::autoZeroTrackChangedFromView()
{
    if (m_model)
        m_model->setAutoZeroTrack(m_view->getAutoZeroTrack());
}

void WeighingSetupPresenter::powerUpZeroChangedFromView()
{
    if (m_model)
        m_model->setPowerUpZero(m_view->getPowerUpZero());
}

void WeighingSetupPresenter::reverseWeighingChangedFromView()
{
    if (m_model)
        m_model->setReverseWeighing(m_view->getReverseWeighing());
}

void WeighingSetupPresenter::resolutionChangedFromView()
{
    if (m_model)
        m_model->setResolution(m_view->getResolution());
}

void WeighingSetupPresenter::loadBarTypeChangedFromView()
{
    if (m_model)
        m_model->setLoadBarType(m_view->getLoadBarType());
}

void WeighingSetupPresenter::setTareChangedFromView()
{
    if (!m_model)
        return;
    const QString text = m_view->getTare();
    bool ok = false;
    float value = text.toFloat(&ok);
    // An empty field or a text such as abc does not parse and is stored as a tare of 0.
    if (!ok) {
        QLOG(Log::Warning | Log::Win) << "WeighingSetupPresenter::setTareChangedFromView - incorrect float number:"
                                      << text;
        value = 0.0f;
    }
    m_model->setSetTare(value);
}

bool WeighingSetupPresenter::isAllowModifyWeighingTimeSetting() const
{
    return m_model && m_model->isAllowModifyWeighingTimeSetting();
}

void WeighingSetupPresenter::eh_dampSystemChangedFromModel()
{
    m_view->setDampSystem(m_model->dampSystem());
    m_view->showWeighTime(m_model->isAllowModifyWeighingTimeSetting());
}

void WeighingSetupPresenter::eh_weighTimeChangedFromModel()
{
    m_view->setWeighTime(m_model->weighTime());
}

void WeighingSetupPresenter::eh_autoZeroTrackChangedFromModel()
{
    m_view->setAutoZeroTrack(m_model->autoZeroTrack());
}

void WeighingSetupPresenter::eh_powerUpZeroChangedFromModel()
{
    m_view->setPowerUpZero(m_model->powerUpZero());
}

void WeighingSetupPresenter::eh_reverseWeighingChangedFromModel()
{
    m_view->setReverseWeighing(m_model->reverseWeighing());
}

void WeighingSetupPresenter::eh_resolutionChangedFromModel()
{
    // The entry has to be selected first, since the tare text below depends on it.
    m_view->setResolution(m_model->resolution());
    // The tare is written in the decimals of the shown resolution.
    eh_setTareChangedFromModel();
}

void WeighingSetupPresenter::eh_loadBarTypeChangedFromModel()
{
    m_view->setLoadBarType(m_model->loadBarType());
}

void WeighingSetupPresenter::eh_setTareChangedFromModel()
{
    const QString resolution = m_view->currentResolutionText();
    // While no resolution is listed the division counts as 1.
    const double division = (resolution.isEmpty() ? QStringLiteral("1") : resolution).toDouble();
    const int decimals = LiveWeightModel::determineDecimalPlaces(division);
    // Only the shown text is rounded; the model keeps its value. With one decimal place, a tare of
    // 12.34 appears as 12.3.
    m_view->setTare(QString::number(double(m_model->setTare()), 'f', decimals));
}
