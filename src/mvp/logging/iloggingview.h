/*
 * Carries finished text and switch states from the presenter to the page, while the one getter
 * hands back the playback time as the user typed it, which leaves parsing and rejecting to the
 * caller.
 */
#pragma once

class QString;

// The logging page as its presenter sees it.
class ILoggingView
{
public:
    ILoggingView() = default;
    virtual ~ILoggingView() = default;
    ILoggingView(const ILoggingView&) = delete;
    ILoggingView& operator=(const ILoggingView&) = delete;

    virtual void setLoggingStatus(const QString& text) = 0;
    virtual void setLogTotalTime(const QString& text) = 0;
    virtual void setLogSize(const QString& text) = 0;
    virtual void setLoggingControl(bool on) = 0;
    virtual void setPlaybackTime(const QString& text) = 0;
    virtual QString getPlaybackTimeValue() const = 0;
    virtual void setVerboseLogging(bool on) = 0;
    virtual void setTelemetryEnable(bool on) = 0;
};
