#pragma once

class QEvent;
class QHelpEvent;

// The help key's request for a widget's help text: a tool-tip event at the
// global position (-32768, -32768), which no pointer can produce. The bubble
// that shows the texts joins with the screen framework; until then these are
// the rules every widget with a help text follows.
class ToolTipManager
{
public:
    ToolTipManager() = delete;

    static constexpr int kHelpEventMarker = -32768;

    // A new help request at (0, 0); the caller posts it and the queue owns it.
    static QHelpEvent* createHelpEvent();
    // True for a tool-tip event at the marker position; false for null.
    static bool isCustomHelpEvent(const QEvent* event);
};
