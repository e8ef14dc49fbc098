#pragma once

class QString;

// The terminal page as its presenter sees it.
class ITerminalView
{
public:
    ITerminalView() = default;
    virtual ~ITerminalView() = default;
    ITerminalView(const ITerminalView&) = delete;
    ITerminalView& operator=(const ITerminalView&) = delete;

    virtual void setTerminalText(const QString& text) = 0;
    virtual void moveCursorToBottom() = 0;
};
