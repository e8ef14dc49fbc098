/*
 * Declares a page that reports its own type and leaves focus, actions and saving to the one widget
 * it holds.
 */
#pragma once

#include "windowwidgets/basepage.h"

class SessionSummaryWidget;

// The page of the session summary.
class SessionSummaryBasePageWidget : public BasePage
{
    Q_OBJECT

public:
    explicit SessionSummaryBasePageWidget(QWidget* parent);

    PageType pageType() const override { return SessionSummaryPage; }
    void setChildWidgetFocus() override;
    QList<QSharedPointer<AbstractContextAction>> actionList() const override;
    QList<QWidget*> findAllObjectsToSave() const override;

    SessionSummaryWidget* widget() const { return m_sessionSummaryWidget; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Created in the constructor with the page as parent, so Qt deletes it with the page.
    SessionSummaryWidget* m_sessionSummaryWidget;
};
