#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRect>

class CustomToolTip;

// One speech bubble beside a target rectangle, kept inside the main window:
// right of the target when there is room, else below, else above, else on
// its left (narrower and taller).
class Bubble : public QObject
{
    Q_OBJECT

public:
    static const QColor kHelpColour;
    // Added to the tool tip's size hint in each direction.
    static constexpr int kBubblePadding = 20;

    explicit Bubble(QObject* parent);
    ~Bubble() override;

    bool isVisible() const;
    // True when it was shown.
    bool hideBubbleIfShown();
    // The target in global coordinates.
    void showBubble(const QRect& target, const QString& text, const QColor& colour);

    // Where a bubble of the size goes for the target, inside the window
    // (all global coordinates).
    static QRect bubbleRect(const QRect& window, const QRect& target, const QSize& bubbleSize);

    CustomToolTip* toolTip() const;

private:
    QPointer<CustomToolTip> m_toolTip;
};
