#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

class CustomToolTip;

// A help bubble that points at a rectangle of the screen: one balloon on the
// main window, shown again for each request and hidden on demand.
class Bubble : public QObject
{
    Q_OBJECT

public:
    explicit Bubble(QObject* parent);
    ~Bubble() override;

    // globalRect: the rectangle explained, in global coordinates.
    void showBubble(const QRect& globalRect, const QString& text, const QColor& background);
    // True when a bubble was shown (and is now hidden).
    bool hideBubbleIfShown();

    bool isShown() const;
    QString text() const;
    CustomToolTip* toolTip() const;

private:
    QPointer<CustomToolTip> m_tip;
};
