/*
 * Turns the page's actions into calls on the logging model and the two loggers, and the model's
 * signals into text for the page. The model and loggers are looked up on each call and passed over
 * when absent, but the signals are connected only if the model exists at construction. The view
 * pointer is used unchecked, so it must be valid for as long as calls or signals can arrive.
 */
#include "mvp/logging/loggingpresenter.h"

#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "mvp/logging/iloggingview.h"
#include "mvp/logging/loggingmodel.h"

LoggingPresenter::LoggingPresenter(ILoggingView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
    if (LoggingModel* model = LoggingModel::instance()) {
        connect(model, &LoggingModel::loggingStatusChanged, this, &LoggingPresenter::eh_LoggingStatusChanged);
        connect(model, &LoggingModel::logSizeChanged, this, &LoggingPresenter::eh_LogSizeChanged);
        connect(model, &LoggingModel::logPlaybackTimeChanged, this, &LoggingPresenter::eh_LogPlaybackTimeChanged);
    }
}

void LoggingPresenter::initialiseView()
{
    if (LoggingModel* model = LoggingModel::instance()) {
        // Recounts the file first, so the total time and size shown below match what is on disk.
        model->updateLogFileInfo();
        m_view->setLoggingStatus(LoggingModel::loggingStatusEnumToString(model->status()));
        m_view->setLogTotalTime(model->getAccumulatedTime());
        m_view->setLogSize(model->getLogFileSizeWithString());
        m_view->setLoggingControl(model->status() == LoggingModel::Logging);
        m_view->setPlaybackTime(QString::number(model->getPlaybackTime(), 'f', 2));
    }
    m_view->setVerboseLogging(Singleton<DebugLogger>::exists()
                              && Singleton<DebugLogger>::instance().isEnabled(Log::Debug | Log::Key));
    m_view->setTelemetryEnable(Singleton<TelemetryLogger>::exists() && Singleton<TelemetryLogger>::instance().isEnabled());
}

void LoggingPresenter::loggingControlChangedFromView(bool on)
{
    // Switching off pauses rather than stops.
    if (LoggingModel* model = LoggingModel::instance())
        model->setStatus(on ? LoggingModel::Logging : LoggingModel::Paused);
}

void LoggingPresenter::deleteLogButtonPressedFromView()
{
    if (LoggingModel* model = LoggingModel::instance())
        model->deleteLogFile();
}

void LoggingPresenter::playButtonPressedFromView()
{
    if (LoggingModel* model = LoggingModel::instance())
        model->play();
}

void LoggingPresenter::playbackTimeChangedFromView()
{
    LoggingModel* model = LoggingModel::instance();
    if (!model)
        return;
    bool ok = false;
    const double value = m_view->getPlaybackTimeValue().toDouble(&ok);
    if (!ok) {
        // Text that is no number is replaced by the time still in force.
        m_view->setPlaybackTime(QString::number(model->getPlaybackTime(), 'f', 2));
        return;
    }
    // An unchanged time returns here, so finishing an edit without a change does not move the
    // playback position.
    if (qFuzzyCompare(value + 1.0, model->getPlaybackTime() + 1.0))
        return;
    model->setPlaybackTime(value);
    // Written back because the model may adjust the value: -3 becomes 0.00, and a time past the
    // end becomes the log's total. The model's own signal is not enough, as it stays silent when
    // the adjusted time equals the old one.
    m_view->setPlaybackTime(QString::number(model->getPlaybackTime(), 'f', 2));
}

void LoggingPresenter::verboseLoggingChangedFromView(bool on)
{
    if (!Singleton<DebugLogger>::exists())
        return;
    DebugLogger& logger = Singleton<DebugLogger>::instance();
    // Severities and types are separate filters, so the switch sets both. A failed save is only
    // logged, and the new filters stay in force.
    logger.enableSeverity(kAllSeverities, on);
    logger.enableTypeFilter(kAllTypes, on);
    if (!logger.save())
        QLOG(Log::Error | Log::Sys) << "LoggingPresenter::verboseLoggingChangedFromView - logger settings not saved";
}

void LoggingPresenter::telemetryEnableChangedFromView(bool on)
{
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().setEnabled(on);
}

void LoggingPresenter::eh_LoggingStatusChanged(int mode)
{
    m_view->setLoggingStatus(LoggingModel::loggingStatusEnumToString(LoggingModel::LoggingMode(mode)));
    m_view->setLoggingControl(mode == LoggingModel::Logging);
}

void LoggingPresenter::eh_LogSizeChanged(int size)
{
    Q_UNUSED(size)
    if (LoggingModel* model = LoggingModel::instance()) {
        // save() has already added the sample's 20 ms when this signal arrives, so size and total
        // time are refreshed together.
        m_view->setLogSize(model->getLogFileSizeWithString());
        m_view->setLogTotalTime(model->getAccumulatedTime());
    }
}

void LoggingPresenter::eh_LogPlaybackTimeChanged(double seconds)
{
    m_view->setPlaybackTime(QString::number(seconds, 'f', 2));
}
