/*
 * Turns signals from the live weight model, the record annunciator, the scale facade, the logging
 * model and the session state machine into calls on one view. The constructor only makes the
 * connections, so initialiseView() has to be called once the view is built, and again when it
 * comes back, to fetch the current values. Whether a weight or an engine message is displayed is
 * decided in eh_weightChanged(), which asks the model for its message each time. A source that is
 * absent during construction is not connected later.
 */
#include "weighingscreen/liveweightpresenter.h"

#include "logging/debuglogger.h"
#include "misc/weightunits.h"
#include "mvp/logging/loggingmodel.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "weighingscreen/iliveweightview.h"
#include "weighingscreen/recordannunciatormodel.h"
#include "weighingscreen/weighingscreencheck.h"
#include "windowwidgets/softkeymenumanager.h"

#include <QCoreApplication>

// The view is stored here but not called: LiveWeightWidget creates its presenter before its panel
// and labels, so a call from this constructor would reach members that are still null.
LiveWeightPresenter::LiveWeightPresenter(ILiveWeightView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
    LiveWeightModel* model = LiveWeightModel::_instance;
    if (model) {
        bool ok = bool(connect(model, &LiveWeightModel::maxDisplayDigitsChanged, this,
                               &LiveWeightPresenter::eh_maxDisplayDigitsChanged));
        QV_ASSERT(ok);
        ok = bool(connect(model, &LiveWeightModel::weightChangedForDisplay, this, &LiveWeightPresenter::eh_weightChanged));
        QV_ASSERT(ok);
        // The centre-of-zero mark changes with the gross weight, which a
        // shown text need not: a net weight holds its text while the gross
        // goes in and out of the zero band.
        ok = bool(connect(model, &LiveWeightModel::weightReportedUnchanged, this, [this] {
            if (m_view)
                m_view->refreshWeightMarks();
        }));
        QV_ASSERT(ok);
        ok = bool(connect(model, &LiveWeightModel::groupWeightChangedForDisplay, this,
                          &LiveWeightPresenter::eh_groupWeightChanged));
        QV_ASSERT(ok);
        ok = bool(connect(model, &LiveWeightModel::weightUnitsChanged, this,
                          &LiveWeightPresenter::eh_weightUnitsChangedFromModel));
        QV_ASSERT(ok);
        ok = bool(connect(model, &LiveWeightModel::removeReweighSoftKeyHighLight, this,
                          &LiveWeightPresenter::eh_removeReweighSoftKeyHighLight));
        QV_ASSERT(ok);
    } else {
        QLOG(Log::Error | Log::Gui) << "LiveWeightPresenter::LiveWeightPresenter - no live weight model";
    }
    if (RecordAnnunciatorModel* annunciator = RecordAnnunciatorModel::instance()) {
        const bool ok = bool(connect(annunciator, &RecordAnnunciatorModel::recordAnnunicatorRecordStatusChanged, this,
                                     &LiveWeightPresenter::eh_recordAnnunciatorStatusChanged));
        QV_ASSERT(ok);
    }
    if (Singleton<QuorvelApp>::exists()) {
        const bool ok = bool(connect(Singleton<QuorvelApp>::instance().weighScaleFacade(),
                                     &WeighScaleFacade::liveWeightMessageChanged, this,
                                     &LiveWeightPresenter::eh_liveWeightMessageChanged));
        QV_ASSERT(ok);
    }
    // A running ADC log shows under the weight.
    if (LoggingModel* log = LoggingModel::instance()) {
        connect(log, &LoggingModel::loggingStatusChanged, this, &LiveWeightPresenter::eh_loggingStatusChanged);
        connect(log, &LoggingModel::logSizeChanged, this, &LiveWeightPresenter::eh_logSizeChanged);
        connect(log, &LoggingModel::logPlaybackTimeChanged, this, &LiveWeightPresenter::eh_logPlaybackTimeChanged);
    }
    // The state machine may not run (tests, favourites update): not asserted.
    QObject* machine = INamingService::isActive()
        ? INamingService::instance()->resolve(SM::ISessionStateMachine::Name())
        : nullptr;
    // A null machine passes through the cast as null, so an inactive naming service and an object
    // of another type both end without a connection.
    auto* sessionMachine = dynamic_cast<SM::ISessionStateMachine*>(machine);
    if (sessionMachine && sessionMachine->getSignaller())
        connect(sessionMachine->getSignaller(), &SM::StateMachineSignaller::endOfAnimal, this,
                &LiveWeightPresenter::eh_endOfAnimal);
}

// Values without a case, WeightValid and ZeroPending among them, give an empty string, which the
// number panel shows as a blank. The English texts are also the lookup keys of the translations,
// so a text changed here loses its translations until they are changed too.
QString LiveWeightPresenter::liveWeightMessageText(int message)
{
    switch (message) {
    case WeighScaleFacade::NoLoadBar:
        return QCoreApplication::translate("WeighScreen", "No load bar connected");
    case WeighScaleFacade::BadCellCode:
        return QCoreApplication::translate("WeighScreen", "Bad cell code");
    case WeighScaleFacade::Overload:
        return QCoreApplication::translate("WeighScreen", "Overload (press ? for help)");
    case WeighScaleFacade::Underload:
        return QCoreApplication::translate("WeighScreen", "Underload (press ? for help)");
    case WeighScaleFacade::Zeroing:
        return QCoreApplication::translate("WeighScreen", "Zeroing");
    case WeighScaleFacade::Taring:
        return QCoreApplication::translate("WeighScreen", "Taring");
    case WeighScaleFacade::FactoryCalibrationLost:
        return QCoreApplication::translate("WeighScreen", "Factory calibration lost");
    default:
        return QString();
    }
}

QString LiveWeightPresenter::weightUnitsLabel(int index)
{
    return units::weight::unitsLabel(static_cast<units::weight::WeightUnits>(index));
}

// May be repeated: LiveWeightWidget calls it when built and at each return to the screen. The
// digit count goes first because the panel judges by it whether a text fits: with 5 digits and no
// decimal place, the six characters of "1234.5" would be taken for a message.
void LiveWeightPresenter::initialiseView()
{
    LiveWeightModel* model = LiveWeightModel::_instance;
    if (!m_view || !model)
        return;
    m_view->setMaxDisplayDigitsRequiredAndIsWithDecimalPlace(model->maxDisplayDigits(), model->isWithDecimalPlace());
    eh_weightChanged(model->displayText(), model->isNoDecimalPoint());
    m_view->setWeightUnits(weightUnitsLabel(model->weightUnits()));
    m_view->setBackgroundToRecordedStatus(RecordAnnunciatorModel::isRaised());
}

void LiveWeightPresenter::zeroKeyPressed()
{
    if (LiveWeightModel::_instance)
        LiveWeightModel::_instance->eh_zeroKeyPressed();
}

void LiveWeightPresenter::eh_maxDisplayDigitsChanged(int digits, bool withDecimalPlace)
{
    if (m_view)
        m_view->setMaxDisplayDigitsRequiredAndIsWithDecimalPlace(digits, withDecimalPlace);
}

// The weight is reset here only in the mode without a load cell; otherwise just the view is. The
// exists() test has to come first, as the facade is reached through that instance.
void LiveWeightPresenter::eh_endOfAnimal(qint64 animalId)
{
    Q_UNUSED(animalId)
    if (Singleton<QuorvelApp>::exists() && LiveWeightModel::_instance
        && Singleton<QuorvelApp>::instance().weighScaleFacade()->isNoLoadcellAnimalInductionMode())
        LiveWeightModel::_instance->resetWeight();
    if (m_view)
        m_view->reset();
}

// The text passed in is used only while the model's message is WeightValid; during an overload,
// for example, it is dropped and the translated message is shown. Without a model the message
// counts as ZeroPending, which has no text, so the view is given an empty string.
void LiveWeightPresenter::eh_weightChanged(QString text, bool noDecimalPoint)
{
    if (!m_view)
        return;
    const int message = LiveWeightModel::_instance ? LiveWeightModel::_instance->liveWeightMessage()
                                                   : int(WeighScaleFacade::ZeroPending);
    QString shown;
    if (message == WeighScaleFacade::WeightValid) {
        // The space stands where the decimal point would.
        shown = noDecimalPoint ? text + QLatin1Char(' ') : text;
    } else {
        shown = liveWeightMessageText(message);
    }
    m_view->setWeight(shown);
}

// The group's text goes to the view without a look at the engine message. With no decimal point
// "250" becomes "250 ", as for a single weight.
void LiveWeightPresenter::eh_groupWeightChanged(QString text, bool noDecimalPoint)
{
    if (m_view)
        m_view->setWeight(noDecimalPoint ? text + QLatin1Char(' ') : text);
}

void LiveWeightPresenter::eh_weightUnitsChangedFromModel(int index)
{
    QV_ASSERT(index == 0 || index == 1);
    if (m_view)
        m_view->setWeightUnits(weightUnitsLabel(index));
}

// Does nothing away from the weighing screen. The cast gives null if the name resolves to another
// type, and the highlight is then left alone.
void LiveWeightPresenter::eh_removeReweighSoftKeyHighLight()
{
    if (!isOnWeighingScreen() || !INamingService::isActive())
        return;
    if (auto* manager
        = qobject_cast<SoftKeyMenuManager*>(INamingService::instance()->resolve(QStringLiteral("SoftKeyMenuManager"))))
        manager->clearSoftKeyHighlight();
}

void LiveWeightPresenter::eh_recordAnnunciatorStatusChanged()
{
    if (m_view)
        m_view->setBackgroundToRecordedStatus(RecordAnnunciatorModel::isRaised());
}

// A message can only take the recorded background away. A return to WeightValid does not bring it
// back; that takes a change of the annunciator or another initialiseView().
void LiveWeightPresenter::eh_liveWeightMessageChanged(WeighScaleFacade::LiveWeightMessage message)
{
    if (message != WeighScaleFacade::WeightValid && m_view)
        m_view->setBackgroundToRecordedStatus(false);
}

void LiveWeightPresenter::eh_loggingStatusChanged(int status)
{
    m_view->setLoggingMessage(LoggingModel::loggingStatusEnumToString(LoggingModel::LoggingMode(status)));
}

void LiveWeightPresenter::eh_logSizeChanged(int size)
{
    Q_UNUSED(size)
    const LoggingModel* log = LoggingModel::instance();
    m_view->setLoggingMessage(LoggingModel::loggingStatusEnumToString(log->status()) + QLatin1Char(' ')
                              + log->getAccumulatedTime());
}

void LiveWeightPresenter::eh_logPlaybackTimeChanged(double seconds)
{
    const LoggingModel* log = LoggingModel::instance();
    m_view->setLoggingMessage(LoggingModel::loggingStatusEnumToString(log->status()) + QLatin1Char(' ')
                              + QString::number(seconds, 'f', 2));
}
