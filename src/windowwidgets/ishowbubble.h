#pragma once

class QColor;
class QString;

// A view that shows a speech bubble beside one of its fields.
class IShowBubble
{
public:
    virtual ~IShowBubble() = default;
    virtual void showBubble(const QString& fieldName, const QString& text, const QColor& colour) = 0;
    virtual void hideBubble() = 0;
};

// A table view that shows a speech bubble at one of its cells.
class IShowBubbleInTable
{
public:
    virtual ~IShowBubbleInTable() = default;
    virtual void showBubble(int row, int column, const QString& text, const QColor& colour) = 0;
    virtual void hideBubble() = 0;
};

// Whether a help text is shown in a bubble now.
class IToolTipManagerStatus
{
public:
    virtual ~IToolTipManagerStatus() = default;
    virtual bool isToolTipVisible() const = 0;
};

// Told of every key press.
class IKeyPressed
{
public:
    virtual ~IKeyPressed() = default;
    virtual void anyKeyPressed() = 0;
};
