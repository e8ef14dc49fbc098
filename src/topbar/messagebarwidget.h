#pragma once

#include "customwidgets/colouredtextlabel.h"
#include "topbar/imessagebarview.h"

#include <QWidget>

class IMainWindowForSettingDefaultFocus;
class IconBarWidget;
class MessageWithHyperLinksWidget;
class QLabel;

// The top bar's content: the icon bar's place, the recorded tick and label,
// the main message, the stable-weight label and the home screen's clock, on
// the background of the message's category.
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

    MessageCategory::Category category() const { return m_category; }
    MessageWithHyperLinksWidget* mainMessage() const { return m_mainMessage; }
    QLabel* dateTimeLabel() const { return m_dateTimeLabel; }
    IconBarWidget* iconBar() const { return m_iconBar; }
    MessageBarPresenter* presenter() const { return m_presenter; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The category's text colour to the labels and its look to the message.
    void showCategory();

    IconBarWidget* m_iconBar;
    ColouredTextLabel* m_stableLabel;
    QLabel* m_tickLabel;
    ColouredTextLabel* m_recordedLabel;
    MessageWithHyperLinksWidget* m_mainMessage;
    ColouredTextLabel* m_dateTimeLabel;
    MessageCategory::Category m_category = MessageCategory::Normal;
    MessageBarPresenter* m_presenter;
};
