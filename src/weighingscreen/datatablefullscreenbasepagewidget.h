#pragma once

#include "windowwidgets/basepage.h"

class DataTableFullScreenWidget;

// The page of the session-animals screen: holds the full-screen session
// table below the page's offset.
class DataTableFullScreenBasePageWidget : public BasePage
{
    Q_OBJECT

public:
    explicit DataTableFullScreenBasePageWidget(QWidget* parent);

    PageType pageType() const override { return DataTableFullScreenPage; }
    void setChildWidgetFocus() override;
    QList<QSharedPointer<AbstractContextAction>> actionList() const override;
    // The table's state, never the session choice or the search text.
    QList<QWidget*> findAllObjectsToSave() const override;

    DataTableFullScreenWidget* widget() const { return m_widget; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    DataTableFullScreenWidget* m_widget;
};
