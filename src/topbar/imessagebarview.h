/*
 * Declares the calls through which MessageBarPresenter fills the top bar. The main message is
 * built in pieces: cleared first, then given plain and hyperlink parts in reading order.
 */
#pragma once

#include "topbar/itopbarmessage.h"
#include "topbar/messagebarpresenter.h"

// The top bar as its presenter sees it.
class IMessageBarView
{
public:
    virtual ~IMessageBarView() = default;
    virtual void setStableAnnunciator(bool on) = 0;
    virtual void setRecordedAnnunciator(bool on, const QString& text) = 0;
    virtual void appendStrToMainMessage(const QString& text) = 0;
    virtual void appendHyperlinkToMainMessage(const QString& text) = 0;
    virtual void clearMainMessage() = 0;
    virtual void setMainMessageCategory(MessageCategory::Category category) = 0;
    virtual void setMainMessageAlignment(MessageBarPresenter::HAlign align) = 0;
    virtual void setMainMessageFrontIcon(const QIcon& icon) = 0;
    // Asked before the message is cleared, so that the presenter can move the focus to the main
    // window first.
    virtual bool mainMessageHasFocus() const = 0;
    virtual void setCurrentDateAndTimeStrToDisplay(const QString& text) = 0;
    virtual void setDateTimeLabelVisible(bool visible) = 0;
    virtual void setIconBarVisible(bool visible) = 0;
};
