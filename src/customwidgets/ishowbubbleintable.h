#pragma once

#include <QColor>
#include <QString>

// A table that can show a help bubble over one of its cells.
class IShowBubbleInTable
{
public:
    virtual ~IShowBubbleInTable() = default;
    virtual void showBubble(int row, int column, const QString& text, const QColor& colour) = 0;
    virtual void hideBubble() = 0;
};
