#pragma once

#include <QObject>

class ILoggingView;

// Drives the logging page from the ADC log model, the debug logger and the
// telemetry logger, and hands the page's switches and buttons to them.
class LoggingPresenter : public QObject
{
    Q_OBJECT

public:
    LoggingPresenter(ILoggingView* view, QObject* parent);

    void initialiseView();
    void loggingControlChangedFromView(bool on);
    void deleteLogButtonPressedFromView();
    void playButtonPressedFromView();
    void playbackTimeChangedFromView();
    void verboseLoggingChangedFromView(bool on);
    void telemetryEnableChangedFromView(bool on);

    // The debug logger's flag word with every severity and every type.
    static constexpr quint32 kAllSeverities = 0xF1F0;
    static constexpr quint32 kAllTypes = 0xFFFF0000;

public slots:
    void eh_LoggingStatusChanged(int mode);
    void eh_LogSizeChanged(int size);
    void eh_LogPlaybackTimeChanged(double seconds);

private:
    ILoggingView* m_view;
};
