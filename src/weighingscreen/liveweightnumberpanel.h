#pragma once

#include "customwidgets/colouredtextlabel.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QWidget>

class QLabel;

// The big digits of the live weight: one label per digit position, laid out
// from the right so that each digit keeps its column, with a narrow position
// for the decimal point; any text that is not a number fitting the positions
// is shown across the whole panel in a font sized to the panel's width.
class LiveWeightNumberPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kCentreZeroWidth = 50;
    static constexpr int kCentreZeroHeight = 40;

    explicit LiveWeightNumberPanel(QWidget* parent);

    void setLiveWeightText(const QString& text);
    void setMaxDisplayDigitsRequiredAndIsWithDecimalPlace(int digits, bool withDecimalPlace);
    void setShowCenterZero(bool show);
    // The colour of the digits and of a message in their place.
    void setTextColour(const QColor& colour);

    QString text() const { return m_text; }
    int digitWidth() const { return m_digitWidth; }
    int digitHeight() const { return m_digitHeight; }
    int decimalPointWidth() const { return m_decimalPointWidth; }
    QList<QLabel*> digitLabels() const { return m_digitLabels; }
    QLabel* longMessageLabel() const { return m_longMessageLabel; }
    QLabel* centreZeroLabel() const { return m_centreZeroLabel; }
    QFont longMessageFont() const { return m_longMessageFont; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void reCalculateDigitWidthAndHeight();
    void reCalculateLongMessageFont();
    void rePositionAndRePaintDigits();

    int m_digitWidth = -1;
    int m_digitHeight = -1;
    int m_decimalPointWidth = -1;
    int m_maxDisplayDigits = 5;
    bool m_withDecimalPlace = false;
    QFont m_longMessageFont;
    QString m_text;
    QList<QLabel*> m_digitLabels;
    ColouredTextLabel* m_longMessageLabel = nullptr;
    QColor m_textColour;
    QLabel* m_centreZeroLabel;
};
