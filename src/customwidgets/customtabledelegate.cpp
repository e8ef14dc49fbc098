/*
 * Draws a table cell as a filled rectangle with its text, and edits it in a line edit made to look
 * like the painted cell. Painter and editor take their alignment from the same function, and the
 * editor's style sheet repeats the white cell and its inverted focus colours. When the editor
 * reports the end of editing, a slot here hands the value to the view and has the editor closed.
 */
#include "customwidgets/customtabledelegate.h"

#include "customwidgets/customlineedit.h"

#include <QPainter>

namespace {
constexpr uint kTableDelegateHorizontalMask = 0x1f;
constexpr int kTableDelegateLeftInsetPx = 2;
constexpr int kTableDelegateRightInsetPx = 4;
const char* const kTableDelegateEditorStyleSheet =
    "QLineEdit { border-style: solid; background-color: white; color: black; }"
    "QLineEdit:focus { border-style: solid; background-color: black; color: white; }";
} // namespace

Qt::Alignment CustomTableDelegateTextAlignment(const QModelIndex& index)
{
    const uint value = index.data(Qt::TextAlignmentRole).toUInt();
    // A model value of AlignRight with AlignTop (0x22) is cut to 0x02 and becomes AlignRight with
    // AlignVCenter (0x82). Without alignment data only AlignVCenter remains, which draws the text
    // at the left.
    return Qt::Alignment((value & kTableDelegateHorizontalMask) | Qt::AlignVCenter);
}

CustomTableDelegate::CustomTableDelegate(QWidget* parent)
    : QStyledItemDelegate(parent)
{
}

void CustomTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool focused = option.state & QStyle::State_HasFocus;
    painter->save();
    const QVariant background = index.data(Qt::BackgroundRole);
    QBrush brush;
    // A brush from the model wins even over the focus fill; the focus then shows only in the white
    // text.
    if (background.canConvert<QBrush>() && background.value<QBrush>().style() != Qt::NoBrush)
        brush = background.value<QBrush>();
    else
        brush = QBrush(focused ? Qt::black : Qt::white);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRect(option.rect);
    painter->setPen(focused ? Qt::white : Qt::black);
    painter->drawText(option.rect.adjusted(kTableDelegateLeftInsetPx, 0, -kTableDelegateRightInsetPx, 0),
                      CustomTableDelegateTextAlignment(index), index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QWidget* CustomTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    auto* editor = new CustomLineEdit(parent, QString());
    editor->setAlignment(CustomTableDelegateTextAlignment(index));
    editor->setFont(option.font);
    editor->setStyleSheet(QString::fromLatin1(kTableDelegateEditorStyleSheet));
    connect(editor, &CustomLineEdit::editingFinished, this, &CustomTableDelegate::commitAndCloseEditor);
    return editor;
}

void CustomTableDelegate::commitAndCloseEditor()
{
    // The sender is the editor that finished, so one slot serves every editor. The value is
    // committed before the close, since the view gives the editor up on closing.
    if (auto* editor = qobject_cast<QWidget*>(sender())) {
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}
