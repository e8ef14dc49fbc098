/*
 * Declares a page that owns one history widget and leaves its content, focus and actions to it.
 */
#pragma once

#include "windowwidgets/basepage.h"

class AnimalFullHistoryWidget;

// The animal full history screen's page.
class AnimalFullHistoryBasePageWidget : public BasePage
{
    Q_OBJECT

public:
    explicit AnimalFullHistoryBasePageWidget(QWidget* parent);

    PageType pageType() const override { return AnimalFullHistoryPage; }
    void setChildWidgetFocus() override;
    QList<QSharedPointer<AbstractContextAction>> actionList() const override;
    QStringList propertiesToSave() const override { return {}; }

    AnimalFullHistoryWidget* historyWidget() const { return m_animalFullHistoryWidget; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Created in the constructor as a child of the page, so Qt deletes it together with the page.
    AnimalFullHistoryWidget* m_animalFullHistoryWidget;
};
