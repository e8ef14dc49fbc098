/*
 * Shows a weight as separate digit labels placed from the right edge, or any other text as one
 * message label over the whole panel. New text, a new digit count and a resize all end in
 * rePositionAndRePaintDigits(), which picks between the two forms from the stored text. Digit
 * sizes and the message font come from the panel's size, so a change of count or size recalculates
 * them before the layout. Labels are created when first needed and hidden when not in use.
 */
#include "weighingscreen/liveweightnumberpanel.h"

#include "customwidgets/colouredtextlabel.h"
#include "customwidgets/customdigitlabel.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QFontMetrics>
#include <QHash>
#include <QLabel>

namespace {
// The long message font is sized so that this many zeros fill the width.
constexpr int kLiveWeightPanelReferenceChars = 30;
constexpr int kLiveWeightPanelReferencePixelSize = 20;
constexpr int kLiveWeightPanelFontFitRounds = 10;
// Widths of the panel whose fitted long message font is kept.
constexpr int kLiveWeightPanelFittedFontsKept = 16;
} // namespace

LiveWeightNumberPanel::LiveWeightNumberPanel(QWidget* parent)
    : QWidget(parent)
    , m_longMessageFont(FontFactory::current()->liveWeightLabelLongMessageBaseFont())
{
    m_centreZeroLabel = new QLabel(this);
    m_centreZeroLabel->setText(QStringLiteral("<img src=\"%1\">").arg(QStringLiteral(":/images/center_zero.png")));
    m_centreZeroLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_centreZeroLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_centreZeroLabel->setGeometry(m_centreZeroLabel->x(), m_centreZeroLabel->y(), kCentreZeroWidth,
                                   kCentreZeroHeight);
    m_centreZeroLabel->hide();
}

void LiveWeightNumberPanel::setLiveWeightText(const QString& text)
{
    // Kept even when it cannot be placed yet, so that the next resize or digit count lays it out.
    m_text = text;
    rePositionAndRePaintDigits();
}

void LiveWeightNumberPanel::setMaxDisplayDigitsRequiredAndIsWithDecimalPlace(int digits, bool withDecimalPlace)
{
    m_maxDisplayDigits = digits;
    m_withDecimalPlace = withDecimalPlace;
    reCalculateDigitWidthAndHeight();
    rePositionAndRePaintDigits();
}

// isHidden() tells whether the mark itself was switched off, whereas isVisible() would also be
// false while a parent is hidden, and the comparison would then go wrong for a page not on screen.
void LiveWeightNumberPanel::setShowCenterZero(bool show)
{
    // Asked again at each report of the weight.
    if (show == !m_centreZeroLabel->isHidden())
        return;
    m_centreZeroLabel->setVisible(show);
    // Digit labels are made later than the mark and so stack above it; without the raise they
    // could cover it.
    if (show)
        m_centreZeroLabel->raise();
}

void LiveWeightNumberPanel::setTextColour(const QColor& colour)
{
    m_textColour = colour;
    // The cast holds because rePositionAndRePaintDigits() is the one place that fills the list,
    // and it adds nothing but CustomDigitLabel. Labels made later take their colour from
    // m_textColour.
    for (QLabel* label : qAsConst(m_digitLabels))
        static_cast<CustomDigitLabel*>(label)->setTextColour(colour);
    if (m_longMessageLabel)
        m_longMessageLabel->setTextColour(colour);
}

void LiveWeightNumberPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    reCalculateDigitWidthAndHeight();
    rePositionAndRePaintDigits();
}

// With 5 digits, a decimal place, a point ratio of 0.5 and a width of 550 there are 5.5 positions,
// so a digit is 100 wide and the point gets the remaining 50. If the height is 120 and the style's
// constraint is 1.5, then 120 / 100 falls short of it: the digit becomes 80 wide and the point 40.
// Sizes that come out unusable leave the previous ones in place.
void LiveWeightNumberPanel::reCalculateDigitWidthAndHeight()
{
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    const double pointRatio = style->liveWeightDecimalPointLabelWidthToDigitLabelWidthRatio();
    const double positions = m_maxDisplayDigits + (m_withDecimalPlace ? pointRatio : 0.0);
    if (positions <= 0)
        return;
    const int w = width();
    const int h = height();
    int digitWidth = int(w / positions);
    if (digitWidth > 0) {
        int pointWidth = 0;
        const double constraint = style->liveWeightDigitHeightToWidthRatioConstraint();
        if (constraint > double(h) / digitWidth) {
            // Digits as wide as the width allows would be too wide for the height.
            digitWidth = int(h / constraint);
            pointWidth = int(digitWidth * pointRatio);
        } else {
            pointWidth = w - m_maxDisplayDigits * digitWidth;
        }
        if (h > 0 && pointWidth >= 0 && digitWidth > 0) {
            m_digitWidth = digitWidth;
            m_digitHeight = h;
            m_decimalPointWidth = pointWidth;
        }
    }
    reCalculateLongMessageFont();
}

void LiveWeightNumberPanel::reCalculateLongMessageFont()
{
    QFont font = FontFactory::current()->liveWeightLabelLongMessageBaseFont();
    // The fitted font follows from the base font and the width alone, and
    // every build of the weighing screen asks for the same few: each is
    // measured once (each round loads the font at another size).
    static QHash<QString, QFont> fitted;
    const QString key = font.key() + QLatin1Char('/') + QString::number(width());
    const auto known = fitted.constFind(key);
    if (known != fitted.cend()) {
        m_longMessageFont = known.value();
        return;
    }
    font.setPixelSize(kLiveWeightPanelReferencePixelSize);
    const QString reference(kLiveWeightPanelReferenceChars, QLatin1Char('0'));
    int referenceWidth = QFontMetrics(font).horizontalAdvance(reference);
    for (int round = 0; round < kLiveWeightPanelFontFitRounds && referenceWidth > 0; ++round) {
        const int size = (width() / referenceWidth) * font.pixelSize();
        if (size <= 0)
            break;
        font.setPixelSize(size);
        referenceWidth = QFontMetrics(font).horizontalAdvance(reference);
        if (referenceWidth <= width())
            break;
    }
    // A full table is emptied, not trimmed: the 17th distinct key clears the 16 before it, and
    // those are measured again when next asked for.
    if (fitted.size() >= kLiveWeightPanelFittedFontsKept)
        fitted.clear();
    fitted.insert(key, font);
    m_longMessageFont = font;
}

void LiveWeightNumberPanel::rePositionAndRePaintDigits()
{
    const int positions = m_maxDisplayDigits + (m_withDecimalPlace ? 1 : 0);
    if (positions <= 0)
        return;
    // Trimming lets a number with a trailing space pass as a number, but the size still counts the
    // space: "125 " takes four positions. Empty text is no number and takes the message path,
    // which leaves the panel blank.
    bool isNumber = false;
    m_text.trimmed().toDouble(&isNumber);
    if (isNumber && m_text.size() <= positions) {
        if (m_digitWidth < 1 || m_digitHeight < 1 || m_decimalPointWidth < 0)
            return;
        if (m_longMessageLabel)
            m_longMessageLabel->hide();
        // Labels are added but never removed; after a smaller digit count the surplus ones at the
        // front are hidden by the loop below.
        while (m_digitLabels.size() < positions) {
            auto* label = new CustomDigitLabel(this);
            label->setFont(FontFactory::current()->liveWeightLabelBaseFont());
            label->setTextColour(m_textColour);
            m_digitLabels.append(label);
        }
        // Labels and characters are both counted from the end, so the last label is the rightmost.
        // With digits 100 wide, a point of 50 and a width of 550, "123.4" puts the 4 at 450, the
        // point at 400 and the 3 at 300.
        int right = width();
        int charIndex = m_text.size() - 1;
        bool spaceMet = false;
        for (int i = m_digitLabels.size() - 1; i >= 0; --i, --charIndex) {
            QLabel* label = m_digitLabels.at(i);
            if (charIndex < 0) {
                label->hide();
                continue;
            }
            const QChar c = m_text.at(charIndex);
            bool narrow = c == QLatin1Char('.');
            if (c == QLatin1Char(' ') && !spaceMet && m_withDecimalPlace) {
                // A weight without decimals keeps its digits in the integer columns.
                narrow = true;
                spaceMet = true;
            }
            const int labelWidth = narrow ? m_decimalPointWidth : m_digitWidth;
            label->setText(QString(c));
            const QRect geometry(right - labelWidth, 0, labelWidth, m_digitHeight);
            if (label->geometry() != geometry)
                label->setGeometry(geometry);
            label->show();
            right -= labelWidth;
        }
        return;
    }
    for (QLabel* label : qAsConst(m_digitLabels))
        label->hide();
    if (!m_longMessageLabel) {
        m_longMessageLabel = new ColouredTextLabel(this);
        m_longMessageLabel->setObjectName(QStringLiteral("m_longMessageLabel"));
        m_longMessageLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_longMessageLabel->setTextColour(m_textColour);
    }
    if (m_longMessageLabel->font() != m_longMessageFont)
        m_longMessageLabel->setFont(m_longMessageFont);
    m_longMessageLabel->setGeometry(0, 0, width(), height());
    m_longMessageLabel->setText(m_text);
    m_longMessageLabel->show();
}
