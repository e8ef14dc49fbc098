#include "windowwidgets/softkeywidget.h"

#include "customwidgets/elidedlabel.h"
#include "logging/debuglogger.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>

namespace {
constexpr int kSoftKeyIconSize = 48;
constexpr int kSoftKeyLayoutSpacing = 5;
// A text too long for the key shrinks to no less than this share of its
// usual size.
constexpr qreal kSoftKeyMinimumTextScale = 0.6;
// Wider and taller than any key: the room a text is measured in.
constexpr int kSoftKeyTallestText = 2000;
constexpr qreal kSoftKeyTextStepPoints = 0.5;
constexpr int kFramed = QFrame::StyledPanel | QFrame::Plain;
} // namespace

SoftKeyWidget::SoftKeyWidget(const ActionObject* action, const QString& extraDescription, bool onRHS, QWidget* parent)
    : QFrame(parent)
    , m_action(const_cast<ActionObject*>(action))
    , m_iconKey(action->icon().cacheKey())
    , m_iconSide(action->iconSide())
    , m_extraDescription(extraDescription)
    , m_onRHS(onRHS)
{
    QV_ASSERT(action != 0);
    connect(action, &QAction::changed, this, &SoftKeyWidget::eh_actionChanged);
    setFrameStyle(kFramed);
    setKeyColor(action->colorHighlight(), action->isEnabled());
    setObjectName(action->text());

    auto* layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
    // Shares of the style's margins of a window's layout, whether or not the
    // key is made in its column.
    QStyleOption window;
    window.state |= QStyle::State_Window;
    const auto margin = [this, &window](QStyle::PixelMetric metric) {
        return style()->pixelMetric(metric, &window, this);
    };
    const int side = margin(QStyle::PM_LayoutLeftMargin) / 8 - 1;
    layout->setContentsMargins(side, margin(QStyle::PM_LayoutTopMargin) / 2, side,
                               margin(QStyle::PM_LayoutBottomMargin) / 2);
    layout->setSpacing(kSoftKeyLayoutSpacing);

    if (!action->icon().isNull()) {
        auto* iconLabel = new QLabel(this);
        iconLabel->setPixmap(action->icon().pixmap(kSoftKeyIconSize, kSoftKeyIconSize));
        iconLabel->setLineWidth(0);
        iconLabel->setSizePolicy(QSizePolicy::Fixed, iconLabel->sizePolicy().verticalPolicy());
        if (action->iconSide() == ActionObject::IconAfterText)
            setLayoutDirection(onRHS ? Qt::LeftToRight : Qt::RightToLeft);
        layout->addWidget(iconLabel);
        layout->addSpacing(StyleAttributeLibrary::current()->softKeyMenuIconTextSpace());
        m_besideText = kSoftKeyIconSize + kSoftKeyLayoutSpacing
            + StyleAttributeLibrary::current()->softKeyMenuIconTextSpace();
    }

    m_textLabel = new QLabel(action->text(), this);
    m_textLabel->setFont(FontFactory::current()->softKeyMenuFont());
    m_textLabel->setWordWrap(true);
    if (onRHS)
        m_textLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    if (!extraDescription.isEmpty()) {
        // The name and a line of its description fill the key's height: on
        // the small panel a key holds just the two lines.
        layout->setContentsMargins(side, 0, side, 0);
        auto* column = new QVBoxLayout();
        const QMargins margins = column->contentsMargins();
        column->setContentsMargins(margins.left(), 0, margins.right(), 0);
        column->setSpacing(0);
        column->addWidget(m_textLabel);
        auto* description = new ElidedLabel(extraDescription, this);
        description->setFont(FontFactory::current()->softKeyMenuExtraDesciptionFont());
        if (onRHS)
            description->setAlignment(Qt::AlignRight);
        column->addWidget(description);
        m_description = description;
        layout->addLayout(column);
    } else {
        layout->addWidget(m_textLabel);
    }
}

void SoftKeyWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    fitTextToWidth();
}

// The frame's width comes with the style, which may be applied after the
// key was last resized.
void SoftKeyWidget::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    fitTextToWidth();
}

void SoftKeyWidget::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        fitTextToWidth();
}

void SoftKeyWidget::fitTextToWidth()
{
    // The style is set before the text label is made.
    if (!m_textLabel)
        return;
    const QFont usual = FontFactory::current()->softKeyMenuFont();
    const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
    const QRect contents = contentsRect();
    // A key is resized, shown and restyled several times while a screen is
    // built; the fit is measured again only when what it depends on changed.
    if (m_fitted.valid && m_fitted.text == m_textLabel->text() && m_fitted.contents == contents
        && m_fitted.margins == margins && m_fitted.font == usual && m_fitted.besideText == m_besideText)
        return;
    m_fitted = {true, m_textLabel->text(), contents, margins, usual, m_besideText};
    const int available = contents.width() - margins.left() - margins.right() - m_besideText;
    const int room = contents.height() - margins.top() - margins.bottom();
    const QString text = m_textLabel->text();
    // The pieces a line may not break: words, and the parts of a word that
    // a hyphen joins ("LCD-" and "Backlight").
    static const QRegularExpression kBreaks(QStringLiteral("\\s+|(?<=-)"));
    const QStringList words = text.split(kBreaks, Qt::SkipEmptyParts);
    const int flags = Qt::TextWordWrap | int(m_textLabel->alignment());
    // Each piece on a line of its own at most (a word of a script written
    // without spaces is not broken either), and no more lines than the key
    // holds.
    // Measured as the label lays its text out.
    const auto fits = [&](const QFont& font) {
        const QFontMetrics metrics(font);
        const QRect unbounded(0, 0, kSoftKeyTallestText, kSoftKeyTallestText);
        for (const QString& word : words) {
            if (metrics.boundingRect(unbounded, Qt::TextSingleLine, word).width() > available)
                return false;
        }
        return metrics.boundingRect(QRect(0, 0, available, kSoftKeyTallestText), flags, text).height() <= room;
    };
    QFont font = usual;
    if (available > 0 && room > 0 && usual.pointSizeF() > 0) {
        const qreal smallest = usual.pointSizeF() * kSoftKeyMinimumTextScale;
        while (!fits(font) && font.pointSizeF() - kSoftKeyTextStepPoints >= smallest)
            font.setPointSizeF(font.pointSizeF() - kSoftKeyTextStepPoints);
    }
    if (m_textLabel->font() != font)
        m_textLabel->setFont(font);
    // A description shows only while a whole line of it fits under the
    // name, never the tops of its letters (a tall script on the small
    // panel).
    if (m_description && available > 0) {
        const int under = room - m_textLabel->heightForWidth(available);
        m_description->setVisible(under >= QFontMetrics(m_description->font()).height());
    }
}

QString SoftKeyWidget::text() const
{
    return m_textLabel->text();
}

bool SoftKeyWidget::canShow(const ActionObject* action, const QString& extraDescription, bool onRHS) const
{
    return action && action->icon().cacheKey() == m_iconKey && action->iconSide() == m_iconSide
           && extraDescription == m_extraDescription && onRHS == m_onRHS;
}

void SoftKeyWidget::showAction(const ActionObject* action)
{
    QV_ASSERT(action != 0);
    if (m_action != action) {
        if (m_action)
            disconnect(m_action, &QAction::changed, this, &SoftKeyWidget::eh_actionChanged);
        m_action = const_cast<ActionObject*>(action);
        connect(action, &QAction::changed, this, &SoftKeyWidget::eh_actionChanged);
    }
    setObjectName(action->text());
    // As a key made for the action: framed unless its colours take the
    // frame away, and as wide as the column unless a screen says otherwise.
    if (action->colorHighlight() != ActionObject::NoBackgroundColorHighlight
        && frameStyle() != kFramed)
        setFrameStyle(kFramed);
    setMinimumWidth(0);
    setMaximumWidth(QWIDGETSIZE_MAX);
    eh_actionChanged();
}

void SoftKeyWidget::setAside()
{
    if (m_action)
        disconnect(m_action, &QAction::changed, this, &SoftKeyWidget::eh_actionChanged);
    m_action = nullptr;
}

void SoftKeyWidget::setKeyColor(ActionObject::ColorHighlight highlight, bool enabled)
{
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    QString sheet;
    switch (highlight) {
    case ActionObject::PrimaryColorHighlight:
        sheet = style->softKeyHighlightColour();
        break;
    case ActionObject::SecondaryColorHighlight:
        sheet = style->softKeySecondaryHighlightColour();
        break;
    case ActionObject::NoBackgroundColorHighlight:
        sheet = style->softKeyNoBackgroundHighlightColour();
        setFrameStyle(QFrame::NoFrame);
        break;
    default:
        sheet = enabled ? style->softKeyDefaultColour() : style->softKeyDisabledColour();
        break;
    }
    // A new style sheet polishes the key and its labels again, the most of
    // what a key costs: an unchanged one is left alone.
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
    m_highlight = highlight;
}

void SoftKeyWidget::eh_actionChanged()
{
    if (!m_action)
        return;
    setKeyColor(m_action->colorHighlight(), m_action->isEnabled());
    if (m_textLabel->text() == m_action->text())
        return;
    m_textLabel->setText(m_action->text());
    fitTextToWidth();
}
