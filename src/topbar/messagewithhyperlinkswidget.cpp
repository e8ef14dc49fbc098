#include "topbar/messagewithhyperlinkswidget.h"

#include "customwidgets/colouredtextlabel.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QLabel>
#include <QPainter>
#include <QStyleOption>
#include <QTextDocument>

namespace {
constexpr int kMessageIconGap = 2;

// A screen's title may be rich text (a table that sets its two ends apart):
// the label lays it out as a document, and its markup is no text to measure
// or shorten.
bool messagePartIsRichText(const QLabel* part)
{
    return part->textFormat() == Qt::RichText
           || (part->textFormat() == Qt::AutoText && Qt::mightBeRichText(part->text()));
}

// The width the part's text takes as its label draws it.
int messagePartTextWidth(const QLabel* part)
{
    return messagePartIsRichText(part) ? part->sizeHint().width()
                                       : part->fontMetrics().horizontalAdvance(part->text());
}
} // namespace

MessageWithHyperLinksWidget::MessageWithHyperLinksWidget(QWidget* parent)
    : QWidget(parent)
    , m_iconLabel(new QLabel(this))
{
    m_iconLabel->hide();
}

ColouredTextLabel* MessageWithHyperLinksWidget::makePart(const QString& text, bool hyperlink)
{
    const QFont font = FontFactory::current()->messageBarFont();
    ColouredTextLabel* part = nullptr;
    if (!m_spareParts.isEmpty()) {
        part = m_spareParts.takeFirst();
        part->setText(text);
        if (part->font() != font)
            part->setFont(font);
    } else {
        part = new ColouredTextLabel(text, this);
        part->setFont(font);
        part->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        part->setFocusPolicy(Qt::NoFocus);
    }
    part->setTextColour(m_textColour);
    // Measured once: the bar is laid out again at each change of the
    // message's icon, alignment and parts, and a measure shapes the text.
    const int fullWidth = messagePartTextWidth(part);
    part->setFixedWidth(fullWidth);
    part->setProperty(kHyperlinkProperty, hyperlink);
    part->setProperty(kFullTextProperty, text);
    part->setProperty(kFullTextWidthProperty, fullWidth);
    part->show();
    m_parts.append(part);
    part->setObjectName(QString::fromLatin1(kMessageLabelObjectName) + QString::number(m_parts.size()));
    reLayoutWidgets();
    return part;
}

void MessageWithHyperLinksWidget::appendMessageStr(const QString& text)
{
    makePart(text, false);
}

void MessageWithHyperLinksWidget::appendHyperLink(const QString& text)
{
    // A hyperlink only marks where the right-hand part of a left-aligned
    // message begins; it has no action and never takes the focus.
    makePart(text, true);
}

bool MessageWithHyperLinksWidget::isMessageWithHyperLinksEmpty() const
{
    for (const QWidget* part : m_parts) {
        if (!part->property(kFullTextProperty).toString().isEmpty())
            return false;
    }
    return true;
}

bool MessageWithHyperLinksWidget::hasAnyMessageOrHyperLinkGotFocus() const
{
    for (const QWidget* part : m_parts) {
        if (part->hasFocus())
            return true;
    }
    return false;
}

void MessageWithHyperLinksWidget::clearAllMessagesAndHyperLinks()
{
    // The labels are kept for the next message: a new label is polished
    // and laid out afresh, and a message changes at each weight and record.
    for (QWidget* part : qAsConst(m_parts)) {
        part->hide();
        m_spareParts.append(static_cast<ColouredTextLabel*>(part));
    }
    m_parts.clear();
    m_frontIcon = QIcon();
    reLayoutWidgets();
}

void MessageWithHyperLinksWidget::setCategoryLook(const QBrush& background, const QColor& text)
{
    m_background = background;
    m_textColour = text;
    for (QWidget* part : qAsConst(m_parts))
        static_cast<ColouredTextLabel*>(part)->setTextColour(text);
    update();
}

void MessageWithHyperLinksWidget::setFrontIcon(const QIcon& icon)
{
    if (m_frontIcon.isNull() && icon.isNull())
        return;
    m_frontIcon = icon;
    reLayoutWidgets();
}

void MessageWithHyperLinksWidget::setAlignment(MessageBarPresenter::HAlign align)
{
    if (align == m_align)
        return;
    m_align = align;
    reLayoutWidgets();
}

int MessageWithHyperLinksWidget::absLeft(int total) const
{
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    switch (m_align) {
    case MessageBarPresenter::Centre:
        return (style->screenWidth() - total) / 2;
    case MessageBarPresenter::CentreRightOfIconBar:
        return style->softKeyMenuNormalWidth() + (style->screenWidth() - style->softKeyMenuNormalWidth() - total) / 2;
    case MessageBarPresenter::Left:
        break;
    }
    return style->messageBarLeftSpace();
}

void MessageWithHyperLinksWidget::reLayoutWidgets()
{
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    const int w = width();
    const int h = height();
    const QSize iconSize = m_frontIcon.isNull() ? QSize() : m_frontIcon.actualSize(QSize(w, h));
    const int iconWidth = m_frontIcon.isNull() ? 0 : iconSize.width() + kMessageIconGap;
    if (m_align == MessageBarPresenter::Left)
        fitPartsInto(w - 2 * style->messageBarLeftSpace() - iconWidth);
    else
        fitPartsInto(w - 1 - iconWidth);

    int start = style->messageBarLeftSpace();
    if (m_align != MessageBarPresenter::Left) {
        int total = iconWidth;
        for (const QWidget* part : qAsConst(m_parts))
            total += part->width();
        const QWidget* parent = parentWidget();
        const int left = absLeft(total);
        const int x = parent ? mapFrom(parent, QPoint(left, 0)).x() : left;
        if (x < 0)
            start = 0;
        else if (x + total < w)
            start = x;
        else
            start = qMax(0, w - 1 - total);
    }

    int position = start;
    if (m_frontIcon.isNull()) {
        m_iconLabel->hide();
    } else {
        m_iconLabel->setPixmap(m_frontIcon.pixmap(iconSize));
        const int top = iconSize.height() > h ? 0 : (h - iconSize.height()) / 2;
        m_iconLabel->setGeometry(position, top, iconSize.width() + kMessageIconGap, iconSize.height());
        m_iconLabel->show();
        position += iconSize.width() + kMessageIconGap;
    }

    int firstRight = m_parts.size();
    for (int i = 0; i < m_parts.size(); ++i) {
        QWidget* part = m_parts.at(i);
        if (m_align == MessageBarPresenter::Left && part->property(kHyperlinkProperty).toBool()) {
            firstRight = i;
            break;
        }
        part->setGeometry(position, 0, part->width(), h);
        position += part->width();
    }
    int right = w - style->messageBarLeftSpace();
    for (int i = m_parts.size() - 1; i >= firstRight; --i) {
        QWidget* part = m_parts.at(i);
        right -= part->width();
        part->setGeometry(right, 0, part->width(), h);
    }
}

// Every part shows its whole text when they all fit; otherwise the plain
// text parts are shortened from the last one back, an ellipsis in the
// middle of each, rather than running past the bar cut off in mid-letter:
// the start of a message says what happened, the end of an animal's ID
// tells it apart. A rich text part keeps its markup whole and is only
// narrowed, from the right, when the plain parts cannot make the room.
void MessageWithHyperLinksWidget::fitPartsInto(int room)
{
    int total = 0;
    for (QWidget* widget : qAsConst(m_parts)) {
        auto* part = static_cast<ColouredTextLabel*>(widget);
        const QString full = part->property(kFullTextProperty).toString();
        if (part->text() != full) {
            part->setText(full);
            part->setTextColour(m_textColour);
        }
        part->setFixedWidth(part->property(kFullTextWidthProperty).toInt());
        total += part->width();
    }
    int excess = total - qMax(0, room);
    for (int i = m_parts.size() - 1; i >= 0 && excess > 0; --i) {
        auto* part = static_cast<QLabel*>(m_parts.at(i));
        if (messagePartIsRichText(part))
            continue;
        const int before = part->width();
        const QString shown = part->fontMetrics().elidedText(part->text(), Qt::ElideMiddle, qMax(0, before - excess));
        part->setText(shown);
        part->setFixedWidth(part->fontMetrics().horizontalAdvance(shown));
        excess -= before - part->width();
    }
    for (int i = m_parts.size() - 1; i >= 0 && excess > 0; --i) {
        auto* part = static_cast<QLabel*>(m_parts.at(i));
        if (!messagePartIsRichText(part))
            continue;
        const int before = part->width();
        part->setFixedWidth(qMax(0, before - excess));
        excess -= before - part->width();
    }
}

void MessageWithHyperLinksWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    reLayoutWidgets();
}

void MessageWithHyperLinksWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    // The icon's box, lower than the bar, has the background filled over its
    // own height, as a style sheet's background fills each widget: a red
    // message's gradient runs from the box's top to its bottom.
    if (m_iconLabel->isVisibleTo(this) && m_background.style() != Qt::NoBrush)
        painter.fillRect(m_iconLabel->geometry(), m_background);
}
