/*
 * Joins a page widget to the ILoggingView interface, so that code holding only the interface can
 * set the texts and switches without knowing the widgets. Status, length and size arrive as
 * ready-made strings, and the playback time goes both ways as a string. The controls and the
 * presenter are held as plain pointers that start null, and the accessors hand the controls out as
 * they are.
 */
#pragma once

#include "mvp/logging/iloggingview.h"
#include "windowwidgets/basepage.h"

// Forward declarations are enough because only pointers are held here; code that calls through an
// accessor must include that widget's own header.
class CustomButton;
class CustomCheckBox;
class CustomLineEdit;
class LoggingPresenter;
class QLabel;

// The service menu's logging page: the debug-log and telemetry switches, and
// the load-cell ADC log with its status, length, size, switch, playback
// time and the Play and Delete buttons. Switches act at once.
class LoggingWidget : public BasePage, public ILoggingView
{
    Q_OBJECT

public:
    explicit LoggingWidget(QWidget* parent);

    PageType pageType() const override { return LoggingPage; }
    bool widgetsShowModel() const override { return true; }
    void setChildWidgetFocus() override;
    QList<QSharedPointer<AbstractContextAction>> actionList() const override;

    void setLoggingStatus(const QString& text) override;
    void setLogTotalTime(const QString& text) override;
    void setLogSize(const QString& text) override;
    void setLoggingControl(bool on) override;
    void setPlaybackTime(const QString& text) override;
    // Gives text, not a number, so turning it into a time and dealing with empty input is left to
    // the caller.
    QString getPlaybackTimeValue() const override;
    void setVerboseLogging(bool on) override;
    void setTelemetryEnable(bool on) override;

    // These return the member unchecked: a call made before the widget is assigned gets null.
    CustomCheckBox* verboseLoggingBox() const { return m_verbose; }
    CustomCheckBox* telemetryBox() const { return m_telemetry; }
    CustomCheckBox* loggingBox() const { return m_logging; }
    CustomLineEdit* playbackTimeEdit() const { return m_playbackTime; }
    CustomButton* playButton() const { return m_play; }
    CustomButton* deleteButton() const { return m_delete; }
    QLabel* statusLabel() const { return m_status; }
    QLabel* totalTimeLabel() const { return m_totalTime; }
    QLabel* sizeLabel() const { return m_size; }

private slots:
    void eh_loggingControlCheckBoxStateChanged(int state);
    void eh_deleteLogButtonClicked();
    void eh_playButtonClicked();
    void eh_playbackTimeValueChanged();
    void eh_verboseLoggingCheckBoxStateChanged(int state);
    void eh_telemetryEnableCheckBoxStateChanged(int state);

private:
    CustomCheckBox* m_verbose = nullptr;
    CustomCheckBox* m_telemetry = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_totalTime = nullptr;
    QLabel* m_size = nullptr;
    CustomCheckBox* m_logging = nullptr;
    CustomLineEdit* m_playbackTime = nullptr;
    CustomButton* m_play = nullptr;
    CustomButton* m_delete = nullptr;
    LoggingPresenter* m_presenter = nullptr;
};
