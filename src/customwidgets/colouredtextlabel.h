#pragma once

#include <QColor>
#include <QLabel>

// A label whose text colour its owner sets, over the colour the style sheets
// give it: a change of colour repaints the label alone, where a new style
// sheet on it or on a widget above it would polish every widget under that
// one again (their palettes, fonts and sizes). Plain text is drawn in the
// colour through a palette role the style sheets do not set at paint time;
// rich text, which its document draws in the style sheet's colour, takes the
// colour as a style sheet of its own (a rare case: a screen's title).
class ColouredTextLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ColouredTextLabel(QWidget* parent);
    ColouredTextLabel(const QString& text, QWidget* parent);

    // An invalid colour leaves the text in the style sheets' colour. Asked
    // again after the text changed, it follows a change between plain and
    // rich text.
    void setTextColour(const QColor& colour);
    QColor textColour() const { return m_colour; }

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A polish sets every role of the palette from the style sheets again.
    void applyTextColour();
    bool isRichText() const;

    QColor m_colour;
};
