/*
 * Answers pageType, which BasePage leaves pure, and inherits the rest.
 */
#pragma once

#include "windowwidgets/basepage.h"

// The empty page.
class DummyWidget : public BasePage
{
    Q_OBJECT

public:
    explicit DummyWidget(QWidget* parent);
    PageType pageType() const override { return DummyPage; }
};
