#include "customwidgets/customrowselectabletabledelegate.h"

#include "customwidgets/customcheckbox.h"
#include "field/ifieldmanager.h"
#include "startup/quorvelapp.h"
#include "style/styleattributelibrary.h"
#include "customwidgets/widgetutils.h"

#include <QBitmap>
#include <QKeyEvent>
#include <QPainter>
#include <QTableView>

namespace {
constexpr int kRowSelectableImageRequestPx = 30;
constexpr int kRowSelectableImageTopPx = 5;
constexpr int kRowSelectableCheckBoxTopPx = 4;
constexpr int kRowSelectableLightenPercent = 150;
// A cell's text from its top left, broken between words or, for a word
// longer than the cell, anywhere.
constexpr int kRowSelectableTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextWrapAnywhere;
} // namespace

CustomRowSelectableTableDelegate::CustomRowSelectableTableDelegate(QObject* parent, bool formatAsField)
    : QStyledItemDelegate(parent)
    , m_checked(QStringLiteral(":/images/checkbox_checked.png"))
    , m_unchecked(QStringLiteral(":/images/checkbox_unchecked.png"))
    , m_formatAsField(formatAsField)
{
}

bool CustomRowSelectableTableDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (qobject_cast<CustomCheckBox*>(watched) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)
            return false;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

QWidget* CustomRowSelectableTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                                        const QModelIndex& index) const
{
    const Qt::ItemFlags flags = index.flags();
    if (!(flags & Qt::ItemIsEditable))
        return nullptr;
    auto* box = new CustomCheckBox(parent, false);
    box->setEnabled(flags & Qt::ItemIsUserCheckable);
    box->setHorizontalCentreAndTopAlignAndNoText(true, kRowSelectableCheckBoxTopPx);
    setEditorData(box, index);
    connect(box, &QCheckBox::stateChanged, this, &CustomRowSelectableTableDelegate::displaySettingChangedAndCommitData);
    connect(box, &QCheckBox::stateChanged, this, &CustomRowSelectableTableDelegate::checkBoxStateChanged);
    m_checkBox = box;
    return box;
}

void CustomRowSelectableTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* box = qobject_cast<CustomCheckBox*>(editor);
    if (box && (index.flags() & Qt::ItemIsEditable)) {
        const QSignalBlocker blocker(box);
        box->setChecked(index.data(Qt::DisplayRole).toBool());
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void CustomRowSelectableTableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                                    const QModelIndex& index) const
{
    if (auto* box = qobject_cast<CustomCheckBox*>(editor)) {
        model->setData(index, box->isChecked(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

void CustomRowSelectableTableDelegate::displaySettingChangedAndCommitData()
{
    if (auto* box = qobject_cast<CustomCheckBox*>(sender()))
        emit commitData(box);
}

void CustomRowSelectableTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    painter->save();
    const bool focused = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
    const Qt::ItemFlags flags = index.model() ? index.flags() : Qt::ItemFlags();
    const bool editable = flags & Qt::ItemIsEditable;
    const bool checkable = flags & Qt::ItemIsUserCheckable;
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    QColor background;
    QColor pen;
    if (editable) {
        background = Qt::white;
        pen = checkable ? Qt::black : Qt::gray;
    } else if (!focused) {
        background = index.row() % 2 ? style->customTableViewAlternatingRowSecondColour()
                                     : style->customTableViewAlternatingRowFirstColour();
        pen = checkable ? Qt::black : Qt::gray;
    } else {
        background = checkable ? Qt::black : Qt::gray;
        pen = Qt::white;
    }
    painter->setPen(Qt::NoPen);
    painter->setBrush(background);
    painter->drawRect(option.rect);
    painter->setPen(pen);

    if (editable) {
        const QIcon& icon = index.data(Qt::DisplayRole).toBool() ? m_checked : m_unchecked;
        const QSize size = icon.actualSize(QSize(kRowSelectableImageRequestPx, kRowSelectableImageRequestPx));
        const QBitmap mask = QBitmap::fromImage(
            icon.pixmap(size, QIcon::Normal, QIcon::Off).toImage().createAlphaMask(Qt::MonoOnly | Qt::ThresholdDither));
        int x = option.rect.left() + (option.rect.width() - mask.width()) / 2;
        if (x < option.rect.left())
            x = option.rect.left();
        painter->drawPixmap(x, option.rect.top() + kRowSelectableImageTopPx, mask);
        painter->restore();
        return;
    }

    QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty() && m_formatAsField && index.model() && Singleton<QuorvelApp>::exists()) {
        const QString name = index.model()->headerData(index.column(), Qt::Horizontal, Qt::UserRole).toString();
        IFieldManager* manager = Singleton<QuorvelApp>::instance().fieldManager();
        auto* view = qobject_cast<QTableView*>(parent());
        if (!name.isEmpty() && manager && manager->getField(name, true) && view)
            text = WidgetUtils::formatAsField(text, view, index);
    }
    const QVariant fontData = index.data(Qt::FontRole);
    painter->setFont(fontData.canConvert<QFont>() ? fontData.value<QFont>() : QFont());
    const QVariant colour = index.data(Qt::ForegroundRole);
    if (colour.canConvert<QColor>() && colour.value<QColor>().isValid())
        painter->setPen(checkable ? colour.value<QColor>() : colour.value<QColor>().lighter(kRowSelectableLightenPercent));
    painter->drawText(option.rect.adjusted(0, 0, -kTextRightInsetPx, 0), kRowSelectableTextFlags, text);
    painter->restore();
}

QSize CustomRowSelectableTableDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The style's size of one line of the cell, its margins included: the
    // style would wrap the text by its own measure, not paint()'s.
    QStyleOptionViewItem oneLine = option;
    oneLine.features &= ~QStyleOptionViewItem::WrapText;
    const QSize base = QStyledItemDelegate::sizeHint(oneLine, index);
    // A check-box cell paints its image, never its value as text: it does
    // not wrap.
    if (option.rect.width() <= kTextRightInsetPx || (index.flags() & Qt::ItemIsEditable))
        return base;
    // As many lines as paint() wraps the text into, in the same room.
    const QVariant fontData = index.data(Qt::FontRole);
    const QFontMetrics metrics(fontData.canConvert<QFont>() ? fontData.value<QFont>() : QFont());
    const QString text = index.data(Qt::DisplayRole).toString();
    const QRect room(0, 0, option.rect.width() - kTextRightInsetPx, QWIDGETSIZE_MAX / 2);
    const QRect drawn = metrics.boundingRect(room, kRowSelectableTextFlags, text);
    if (drawn.height() <= metrics.boundingRect(room, Qt::AlignLeft | Qt::AlignTop, text).height())
        return base;
    return QSize(option.rect.width(), qMax(base.height(), drawn.height()));
}
