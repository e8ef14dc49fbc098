#pragma once

// Texts that a widget draws itself, read as a farmer reads them: a soft
// key's description whole within its lines, a column heading whole within
// its section and at least a space from its neighbours, an editor's hint
// ("Scan to lookup") and a date editor's date whole within the editor, a
// drop-down triangle whole inside its box, and an empty text box without a
// scroll bar.
// Each function gives the fault, or nothing when the text stands whole.

#include "customwidgets/customcombobox.h"
#include "customwidgets/customdateedit.h"
#include "customwidgets/customheaderview.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/elidedlabel.h"
#include "drafting/draftingarrowwidget.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTextEdit>
#include <QTextLayout>
#include <QtMath>

// The first line too wide for its width when the text is wrapped as a
// word-wrapping label wraps it (between words, after a hyphen, between the
// letters of a script written without spaces): a word longer than a line
// runs past its edge. Nothing when every line fits.
inline QString textFitWrappedLines(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(QString(text).replace(QLatin1Char('\n'), QChar::LineSeparator), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QString fault;
    for (QTextLine line = layout.createLine(); line.isValid() && fault.isEmpty(); line = layout.createLine()) {
        line.setLineWidth(width);
        // A fraction of a pixel past the edge is not seen.
        const int needed = qFloor(line.naturalTextWidth());
        if (needed > width)
            fault = QStringLiteral("\"%1\" needs %2 px, has %3")
                        .arg(text.mid(line.textStart(), line.textLength()).trimmed())
                        .arg(needed)
                        .arg(width);
    }
    layout.endLayout();
    return fault;
}

inline QString textFitElided(ElidedLabel* label)
{
    if (!label->isVisible() || label->text().trimmed().isEmpty())
        return QString();
    // A description lower than one line shows the tops of its letters.
    const int line = QFontMetrics(label->font()).height();
    if (label->height() < line)
        return QStringLiteral("ElidedLabel \"%1\" is %2 px high, lower than its line (%3 px)")
            .arg(label->text())
            .arg(label->height())
            .arg(line);
    // The label learns whether it shortens its text as it paints.
    label->grab();
    if (!label->isElided())
        return QString();
    return QStringLiteral("ElidedLabel \"%1\" is cut to what %2 px of height hold")
        .arg(label->text())
        .arg(label->height());
}

// The sections in view of a header drawn by the program.
inline QString textFitHeading(const CustomHeaderView* header)
{
    if (!header->isVisible() || header->orientation() != Qt::Horizontal)
        return QString();
    const QFontMetrics metrics(header->font());
    QStringList faults;
    // Where the text of the last section in view stood, while nothing lay
    // between it and the next.
    QRect before;
    QString beforeText;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (header->isSectionHidden(logical) || header->sectionSize(logical) <= 0)
            continue;
        const QRect section(header->sectionViewportPosition(logical), 0, header->sectionSize(logical),
                            header->height());
        if (!header->viewport()->rect().contains(section)) {
            before = QRect();
            continue;
        }
        // A box or button laid over a section hides its text.
        bool covered = false;
        for (const QWidget* child : header->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child != header->viewport() && child->isVisible() && child->geometry().intersects(section))
                covered = true;
        }
        for (const QWidget* child : header->viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child->isVisible() && child->geometry().intersects(section))
                covered = true;
        }
        const QString text = header->sectionText(logical);
        if (covered || text.trimmed().isEmpty()) {
            before = QRect();
            continue;
        }
        const QRect room = header->sectionTextRect(section);
        const QRect needed = metrics.boundingRect(room, int(header->textAlignment()) | Qt::TextWordWrap, text);
        // Neighbouring headings closer than the space between two words
        // read as one heading ("ShowName").
        const int gap = needed.left() - before.right() - 1;
        if (before.isValid() && gap < metrics.horizontalAdvance(QLatin1Char(' ')))
            faults << QStringLiteral("headings \"%1\" and \"%2\" stand %3 px apart, closer than a space (%4 px)")
                          .arg(beforeText, text)
                          .arg(gap)
                          .arg(metrics.horizontalAdvance(QLatin1Char(' ')));
        before = needed;
        beforeText = text;
        if (needed.width() > room.width() || needed.height() > room.height())
            faults << QStringLiteral("heading \"%1\" needs %2x%3, has %4x%5")
                          .arg(text)
                          .arg(needed.width())
                          .arg(needed.height())
                          .arg(room.width())
                          .arg(room.height());
    }
    return faults.join(QStringLiteral("; "));
}

// The hint an empty editor shows in place of a value.
inline QString textFitHint(const QLineEdit* edit)
{
    if (!edit->isVisible())
        return QString();
    auto* custom = qobject_cast<const CustomLineEdit*>(edit);
    QString hint;
    int needed = 0;
    int room = 0;
    if (custom && custom->isReadOnly() && custom->echoMode() != QLineEdit::Password) {
        if (!custom->shouldShowInstructionText())
            return QString();
        hint = custom->getInstructionMessage();
        needed = QFontMetrics(custom->instructionFont()).horizontalAdvance(hint);
        room = custom->shownTextRect().width();
    } else {
        if (!edit->text().isEmpty())
            return QString();
        hint = edit->placeholderText();
        // Inside the frame and the text margins the editor keeps two pixels
        // each side.
        QRect area = edit->contentsRect().marginsRemoved(edit->textMargins());
        if (edit->hasFrame()) {
            const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
            area.adjust(frame, frame, -frame, -frame);
        }
        needed = edit->fontMetrics().horizontalAdvance(hint);
        room = area.width() - 2 * 2;
    }
    if (hint.trimmed().isEmpty() || needed <= room)
        return QString();
    return QStringLiteral("the hint \"%1\" needs %2 px, has %3").arg(hint).arg(needed).arg(room);
}

inline QString textFitDate(const CustomDateEdit* date)
{
    const QLineEdit* inner = date->innerLineEdit();
    if (!date->isVisible() || !inner)
        return QString();
    // The editor draws inside its frame line and two pixels each side.
    const int needed = inner->fontMetrics().horizontalAdvance(inner->QLineEdit::text()) + 2 * 2 + 1;
    if (needed <= inner->width())
        return QString();
    return QStringLiteral("the date \"%1\" needs %2 px, has %3").arg(inner->QLineEdit::text()).arg(needed).arg(inner->width());
}

inline QString textFitTriangle(const CustomComboBox* box)
{
    // The draft arrow's box draws a marker of its own.
    if (!box->isVisible() || box->readOnly || qobject_cast<const DraftingArrowWidget*>(box))
        return QString();
    // Inside the box's frame line.
    const QRect inside = box->rect().adjusted(1, 1, -2, -2);
    if (inside.contains(box->triangleRect()))
        return QString();
    return QStringLiteral("the triangle of the box at %1,%2 lies on its frame").arg(box->x()).arg(box->y());
}

// An empty text box has nothing to scroll to.
inline QString textFitEmptyBox(const QTextEdit* box)
{
    if (!box->isVisible() || !box->toPlainText().trimmed().isEmpty() || !box->verticalScrollBar()->isVisible())
        return QString();
    return QStringLiteral("the empty text box %1 shows a scroll bar").arg(box->objectName());
}

// Every fault of the widgets under the root.
inline QStringList textFitAll(QWidget* root)
{
    QStringList faults;
    for (ElidedLabel* label : root->findChildren<ElidedLabel*>())
        faults << textFitElided(label);
    for (const CustomHeaderView* header : root->findChildren<CustomHeaderView*>())
        faults << textFitHeading(header);
    for (const QLineEdit* edit : root->findChildren<QLineEdit*>()) {
        // A date editor's own editor is read as a date.
        if (!qobject_cast<const CustomDateEdit*>(edit->parentWidget()))
            faults << textFitHint(edit);
    }
    for (const CustomDateEdit* date : root->findChildren<CustomDateEdit*>())
        faults << textFitDate(date);
    for (const CustomComboBox* box : root->findChildren<CustomComboBox*>())
        faults << textFitTriangle(box);
    for (const QTextEdit* box : root->findChildren<QTextEdit*>())
        faults << textFitEmptyBox(box);
    faults.removeAll(QString());
    return faults;
}
