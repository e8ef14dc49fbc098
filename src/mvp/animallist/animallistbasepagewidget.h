#pragma once

#include "windowwidgets/basepage.h"

class AnimalListWidget;

// The page of the all-animals list.
class AnimalListBasePageWidget : public BasePage
{
    Q_OBJECT

public:
    explicit AnimalListBasePageWidget(QWidget* parent);

    PageType pageType() const override { return AnimalListPage; }
    void setChildWidgetFocus() override;
    // The list's commands while the focus is in the list.
    QList<QSharedPointer<AbstractContextAction>> actionList() const override;
    // The table's state, never the search text.
    QList<QWidget*> findAllObjectsToSave() const override;

    AnimalListWidget* widget() const { return m_widget; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    AnimalListWidget* m_widget;
};
