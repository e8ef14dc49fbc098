#pragma once

#include "windowwidgets/basepage.h"

class SessionListWidget;

// The page of the all-sessions list.
class SessionListBasePageWidget : public BasePage
{
    Q_OBJECT

public:
    explicit SessionListBasePageWidget(QWidget* parent);

    PageType pageType() const override { return SessionListPage; }
    void setChildWidgetFocus() override;
    QList<QSharedPointer<AbstractContextAction>> actionList() const override;
    // The table's state, never the search text.
    QList<QWidget*> findAllObjectsToSave() const override;

    SessionListWidget* widget() const { return m_sessionListWidget; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    SessionListWidget* m_sessionListWidget;
};
