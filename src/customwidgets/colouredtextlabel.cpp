#include "customwidgets/colouredtextlabel.h"

#include <QEvent>
#include <QTextDocument>

namespace {
// The role the label draws its text with. At paint time the style sheets set
// the text roles (window text, text, button text) of the palette a label
// draws with, not this one; a polish sets it, and the colour is set again
// after every polish.
constexpr QPalette::ColorRole kColouredTextRole = QPalette::BrightText;
} // namespace

ColouredTextLabel::ColouredTextLabel(QWidget* parent)
    : QLabel(parent)
{
}

ColouredTextLabel::ColouredTextLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
}

void ColouredTextLabel::setTextColour(const QColor& colour)
{
    m_colour = colour;
    applyTextColour();
}

bool ColouredTextLabel::isRichText() const
{
    return textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
}

void ColouredTextLabel::applyTextColour()
{
    if (!m_colour.isValid()) {
        if (foregroundRole() == kColouredTextRole)
            setForegroundRole(QPalette::WindowText);
        if (!styleSheet().isEmpty())
            setStyleSheet(QString());
        return;
    }
    const QString sheet = isRichText() ? QStringLiteral("color: %1;").arg(m_colour.name()) : QString();
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
    if (foregroundRole() != kColouredTextRole)
        setForegroundRole(kColouredTextRole);
    // A disabled label keeps the style sheets' disabled colour.
    QPalette shown = palette();
    if (shown.color(QPalette::Active, kColouredTextRole) == m_colour
        && shown.color(QPalette::Inactive, kColouredTextRole) == m_colour)
        return;
    shown.setColor(QPalette::Active, kColouredTextRole, m_colour);
    shown.setColor(QPalette::Inactive, kColouredTextRole, m_colour);
    setPalette(shown);
}

bool ColouredTextLabel::event(QEvent* event)
{
    const bool handled = QLabel::event(event);
    if (event->type() == QEvent::Polish && m_colour.isValid())
        applyTextColour();
    return handled;
}

void ColouredTextLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::StyleChange && m_colour.isValid())
        applyTextColour();
}
