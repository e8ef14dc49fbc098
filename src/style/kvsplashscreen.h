#pragma once

#include <QColor>
#include <QRect>
#include <QSplashScreen>
#include <QString>

// The start-up splash screen: the logo of the unit's model drawn for the
// fitted panel and, in the lower half of the screen, one line of status text
// that the database's start-up repair writes.
class kvSplashScreen : public QSplashScreen
{
    Q_OBJECT

public:
    // A top-level window; not shown until the caller shows it. The font
    // factory must exist.
    kvSplashScreen();

    // Shows the text as the status line and repaints at once.
    void showStatusMessage(const QString& text);

    QString message() const { return m_message; }
    QRect textRect() const { return m_textRect; }
    QColor textColor() const { return m_textColor; }
    int alignment() const { return m_alignment; }

protected:
    // Draws only the status line, in the text rectangle.
    void drawContents(QPainter* painter) override;

private:
    int m_alignment = 0;
    QColor m_textColor;
    QRect m_textRect;
    QString m_message;
};
