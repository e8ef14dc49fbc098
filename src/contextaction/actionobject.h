#pragma once

#include <QAction>

// What a soft key or menu entry shows of its command: text, icon, enabled and
// visible state, the colour the soft-key bar paints the key with and on which
// side of the text the icon stands. Emits triggered() when the key is pressed.
class ActionObject : public QAction
{
    Q_OBJECT

public:
    enum ColorHighlight {
        NoColorHighlight = 0,
        PrimaryColorHighlight = 1,
        SecondaryColorHighlight = 2,
        NoBackgroundColorHighlight = 3,
    };

    // 0: the icon before the text; 1: the soft key shows the text first.
    enum IconSide {
        IconBeforeText = 0,
        IconAfterText = 1,
    };

    ActionObject(const QString& text, QObject* parent);

    ColorHighlight colorHighlight() const { return m_colorHighlight; }
    void setColorHighlight(ColorHighlight highlight) { m_colorHighlight = highlight; }
    int iconSide() const { return m_iconSide; }
    void setIconSide(int side) { m_iconSide = side; }

private:
    ColorHighlight m_colorHighlight = NoColorHighlight;
    int m_iconSide = IconBeforeText;
};
