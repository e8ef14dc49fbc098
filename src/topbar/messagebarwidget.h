#pragma once

#include "topbar/imessagebarview.h"

#include <QWidget>

class IMainWindowForSettingDefaultFocus;
class IconBarWidget;
class MessageWithHyperLinksWidget;
class QLabel;

// The top bar's content: the icon bar's place, the recorded tick and label,
// the main message, the stable-weight label and the home screen's clock.
class MessageBarWidget : public QWidget, public IMessageBarView
{
    Q_OBJECT

public:
    MessageBarWidget(IMainWindowForSettingDefaultFocus* mainWindow, QWidget* parent);

    void setStableAnnunciator(bool on) override;
    void setRecordedAnnunciator(bool on, const QString& text) override;
    void appendStrToMainMessage(const QString& text) override;
    void appendHyperlinkToMainMessage(const QString& text) override;
    void clearMainMessage() override;
    void setMainMessageCategory(MessageCategory::Category category) override;
    void setMainMessageAlignment(MessageBarPresenter::HAlign align) override;
    void setMainMessageFrontIcon(const QIcon& icon) override;
    bool mainMessageHasFocus() const override;
    void setCurrentDateAndTimeStrToDisplay(const QString& text) override;
    void setDateTimeLabelVisible(bool visible) override;
    void setIconBarVisible(bool visible) override;

    static QString kWeightStableLabelStr();

    MessageWithHyperLinksWidget* mainMessage() const { return m_mainMessage; }
    QLabel* dateTimeLabel() const { return m_dateTimeLabel; }
    IconBarWidget* iconBar() const { return m_iconBar; }
    MessageBarPresenter* presenter() const { return m_presenter; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    IconBarWidget* m_iconBar;
    QLabel* m_stableLabel;
    QLabel* m_tickLabel;
    QLabel* m_recordedLabel;
    MessageWithHyperLinksWidget* m_mainMessage;
    QLabel* m_dateTimeLabel;
    MessageBarPresenter* m_presenter;
};
