#pragma once

#include "windowwidgets/basepage.h"

#include <QVariant>

class SubWindow;
class QWidget;

// The one place that knows every page class: makes a sub-window, the page
// of a page type with the models it needs, and gives the sub-window its
// background.
class SubWindowFactory
{
public:
    SubWindowFactory() = delete;

    // Never null; a page type without a page class gives an empty
    // sub-window (and a warning).
    static SubWindow* createInstance(BasePage::PageType type, QWidget* parent, const QVariant& argument);
    static void insertInstancePageType(SubWindow* window, BasePage::PageType type, BasePage::PageType callingType,
                                       const QVariant& argument);
};
