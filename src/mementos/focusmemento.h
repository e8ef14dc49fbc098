#pragma once

#include "mementos/abstractbasepagememento.h"
#include "windowwidgets/basepage.h"

// The page type of the page whose sub-window held the keyboard focus when
// the screen was covered.
class FocusMemento : public AbstractBasePageMemento
{
    Q_OBJECT

public:
    explicit FocusMemento(BasePage::PageType pageType, QObject* parent = nullptr)
        : AbstractBasePageMemento(parent)
        , m_pageType(pageType)
    {
    }

    BasePage::PageType pageType() const { return m_pageType; }

private:
    BasePage::PageType m_pageType;
};
