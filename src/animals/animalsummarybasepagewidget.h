/*
 * Declares a page that owns the summary widget and adds the sessions shortcut to that widget's
 * actions.
 */
#pragma once

#include "windowwidgets/basepage.h"

class AnimalSummaryWidget;

// The animal summary screen's page: the summary widget below the top bar.
class AnimalSummaryBasePageWidget : public BasePage
{
    Q_OBJECT

public:
    explicit AnimalSummaryBasePageWidget(QWidget* parent);

    PageType pageType() const override { return AnimalSummaryPage; }
    void setChildWidgetFocus() override;
    QList<QSharedPointer<AbstractContextAction>> actionList() const override;
    QStringList propertiesToSave() const override { return {}; }

    AnimalSummaryWidget* summaryWidget() const { return m_animalSummaryWidget; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // A child of the page, created in the constructor's initialiser list, so it exists before
    // initializeView() is called on it there.
    AnimalSummaryWidget* m_animalSummaryWidget;
    QSharedPointer<AbstractContextAction> m_sessionsAction;
};
