#pragma once

#include "windowwidgets/basepage.h"

class QLabel;

// The body of the factory-reset screen: the warning alone; the screen's
// keys do the rest.
class FactoryResetDialogWidget : public BasePage
{
    Q_OBJECT

public:
    explicit FactoryResetDialogWidget(QWidget* parent);
    ~FactoryResetDialogWidget() override;

    PageType pageType() const override { return FactoryResetDialogPage; }
    void setChildWidgetFocus() override {}

    QLabel* headingLabel() const { return m_heading; }
    QLabel* warningLabel() const { return m_warning; }

private:
    QLabel* m_heading;
    QLabel* m_warning;
};
