#pragma once

class QWidget;

// The up and down moves of a drafting summary: the widget the focus goes to
// from the given one, or null to leave the key to the screen's own search.
class IScrollableSummaryWidget
{
public:
    virtual ~IScrollableSummaryWidget() = default;
    virtual QWidget* nextWidgetUp(QWidget* widget) = 0;
    virtual QWidget* nextWidgetDown(QWidget* widget) = 0;
};
