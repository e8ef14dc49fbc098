/*
 * Declares a page that holds one details widget as its Qt child and gives it focus, actions and
 * the area below the page's top offset.
 */
#pragma once

#include "windowwidgets/basepage.h"

class AnimalDetailsWidget;

// The animal details (lifetime) screen's page.
class AnimalDetailsBasePageWidget : public BasePage
{
    Q_OBJECT

public:
    explicit AnimalDetailsBasePageWidget(QWidget* parent);

    PageType pageType() const override { return AnimalDetailsPage; }
    void setChildWidgetFocus() override;
    QList<QSharedPointer<AbstractContextAction>> actionList() const override;
    // Empty, so this page names no property to save.
    QStringList propertiesToSave() const override { return {}; }

    AnimalDetailsWidget* detailsWidget() const { return m_widget; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    AnimalDetailsWidget* m_widget;
};
