#pragma once

#include <QScrollArea>

// The scroll area every page and some scrolling containers derive from, with
// the tests a subclass needs to scroll with Up and Down and to pass the keys
// on at the ends of the scroll range.
class CustomAbstractScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit CustomAbstractScrollArea(QWidget* parent);

    // True when the subclass handled the Up (up) or Down key itself.
    virtual bool processUpDownArrowKeyForScrolling(bool up) = 0;

    // False when the vertical scroll bar is switched off or missing;
    // otherwise whether it is visible.
    bool isVerticalScrollBarVisible() const;
    // Whether the visible vertical scroll bar stands at its top end (top) or
    // its bottom end; false when it is not visible.
    bool isVerticalScrollBarVisibleAndReachOneEnd(bool top) const;
    // Scrolls to the top when the vertical scroll bar is visible.
    void scrollToTheTop();
};
