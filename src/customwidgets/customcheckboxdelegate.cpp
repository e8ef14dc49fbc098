/*
 * Draws table cells as text or, in one column, as a check image, and edits them through a check
 * box. Painting and loading the editor both read the display role and compare it with the same
 * word, while saving writes a boolean to the edit role. The model must therefore reflect an edit
 * in its display role, or the cell will not show the new state.
 */
#include "customwidgets/customcheckboxdelegate.h"

#include "customwidgets/customcheckbox.h"
#include "logging/debuglogger.h"

#include <QPainter>

namespace {
constexpr int kCheckBoxDelegateImageColumn = 1;
const QSize kCheckBoxDelegateImageSize(13, 13);
// A boolean in a QVariant turns into exactly this lower-case word; the comparison is
// case-sensitive, and other text counts as unchecked.
const QString kCheckBoxDelegateTrue = QStringLiteral("true");
} // namespace

CustomCheckBoxDelegate::CustomCheckBoxDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
    , m_checkedImage(QStringLiteral(":/images/checkbox_checked.png"))
    , m_uncheckedImage(QStringLiteral(":/images/checkbox_unchecked.png"))
{
}

void CustomCheckBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    const bool focused = option.state & QStyle::State_HasFocus;
    // The view uses one painter for many cells, so the pen and brush set here must not leak into
    // the next one.
    painter->save();
    painter->setPen(focused ? Qt::black : Qt::white);
    painter->setBrush(focused ? Qt::black : Qt::white);
    painter->drawRect(option.rect);
    const QString text = index.data(Qt::DisplayRole).toString();
    if (index.column() == kCheckBoxDelegateImageColumn) {
        const QIcon& image = text == kCheckBoxDelegateTrue ? m_checkedImage : m_uncheckedImage;
        const QSize size = image.actualSize(kCheckBoxDelegateImageSize);
        // Centres the image in the row: 13 pixels in a row of 20 start 3 below its top. An image
        // too tall for the row starts at the top edge, so that its upper part stays inside the
        // row.
        const int top = size.height() > option.rect.height() + 1
            ? option.rect.top()
            : option.rect.top() + (option.rect.height() - size.height()) / 2;
        painter->drawPixmap(option.rect.left(), top, image.pixmap(size));
    } else {
        // The pen still has the background's colour at this point and would draw invisible text.
        painter->setPen(focused ? Qt::white : Qt::black);
        painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    painter->restore();
}

QWidget* CustomCheckBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                              const QModelIndex& /*index*/) const
{
    // Each column gets a check box, whatever its index; the parent passed in by the view owns it.
    // False gives it the fixed width hint instead of the image's.
    return new CustomCheckBox(parent, false);
}

void CustomCheckBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* box = qobject_cast<CustomCheckBox*>(editor);
    // Editors of another type fall back to the standard handling.
    if (!box) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    box->setChecked(index.data(Qt::DisplayRole).toString() == kCheckBoxDelegateTrue);
}

void CustomCheckBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* box = qobject_cast<CustomCheckBox*>(editor);
    QV_ASSERT(box);
    // Tested again after the assertion, so that an editor of another type leaves the model
    // unchanged.
    if (box)
        model->setData(index, box->isChecked(), Qt::EditRole);
}
