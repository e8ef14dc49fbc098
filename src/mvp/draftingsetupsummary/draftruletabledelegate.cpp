/*
 * Draws and edits the cells of the drafting rule table, whose columns hold a field, an operator
 * and a value. The row's field and operator decide how the value cell is shown and which editor it
 * gets: a drop-down, a date editor or a line edit. The model keeps stored codes while the screen
 * shows labels and formatted dates, so painting and editing both translate between the two.
 * Editors report through signals to one slot that commits and closes, and another closes without
 * committing. A digit key can also write a listed value straight into the model without an editor.
 */
#include "mvp/draftingsetupsummary/draftruletabledelegate.h"

#include "customwidgets/customcombobox.h"
#include "customwidgets/customdateedit.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/customlistview.h"
#include "drafting/abstracttypeoperator.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "mvp/draftingsetup/draftingcelleditors.h"
#include "mvp/draftingsetupsummary/draftruletablemodel.h"
#include "mvp/draftingsetupwizard/draftingpresenterhelper.h"
#include "mvp/regionalsettings/iregionalsettingsmodel.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QPainter>
#include <QPolygon>
#include <QTimer>

namespace {

// Shared by paint() and updateEditorGeometry(), so an open editor covers exactly the box that was
// drawn.
constexpr int kBoxInsetX = 10;
constexpr int kBoxInsetY = 2;
constexpr int kComboTextOffset = 2;
constexpr int kComboArrowOffset = 10;

QString conditionTr(const char* text)
{
    return QCoreApplication::translate("Settings_Drafting", text);
}

using DraftingCellEditors::isDateField;
using DraftingCellEditors::isSlaughterDateField;

// The date a stored value holds: the slaughter dates keep a Unix time (the
// local calendar day of that instant), other dates an ISO date or date-time.
QDate storedDate(const FieldPtr& field, const QString& value)
{
    // Text that is not an unsigned number gives a null date, which callers detect with isValid().
    // In UTC, "1709251200" gives 1 March 2024.
    if (isSlaughterDateField(field)) {
        bool ok = false;
        const qulonglong seconds = value.toULongLong(&ok);
        return ok ? QDateTime::fromSecsSinceEpoch(qint64(seconds)).date() : QDate();
    }
    const QDateTime dateTime = QDateTime::fromString(value, Qt::ISODate);
    return dateTime.isValid() ? dateTime.date() : QDate::fromString(value, Qt::ISODate);
}

bool hasEqualityOperator(const QModelIndex& index)
{
    // Reads the operator cell of the same row, so the answer holds for whichever column the index
    // is in.
    const QString text = index.sibling(index.row(), DraftRuleTableModel::OperatorColumn).data().toString();
    const AbstractTypeOperator::OperatorType type = AbstractTypeOperator::mapStringToOperatorType(text);
    return type == AbstractTypeOperator::EqualsTo || type == AbstractTypeOperator::NotEqualsTo;
}

QFont fieldFont()
{
    return FontFactory::current() ? FontFactory::current()->draftingSetupFieldFont() : QFont();
}

} // namespace

// Uses the standard list of criteria; the constructor below takes the list from its caller.
DraftRuleTableDelegate::DraftRuleTableDelegate(IFieldManager* fieldManager, IRegionalSettingsModel* regional,
                                               DraftRuleTableModel* model, QObject* parent)
    : DraftRuleTableDelegate(fieldManager, regional, model,
                             DraftingPresenterHelper::advancedDraftingSetupCriteriaTypeInfo(), parent)
{
}

DraftRuleTableDelegate::DraftRuleTableDelegate(IFieldManager* fieldManager, IRegionalSettingsModel* regional,
                                               DraftRuleTableModel* model,
                                               const QList<AdvancedDraftingSetupCriteriaTypeInfo>& criteria,
                                               QObject* parent)
    : QStyledItemDelegate(parent)
    , m_fieldManager(fieldManager)
    , m_regional(regional)
    , m_model(model)
    , m_criteria(criteria)
{
}

QString DraftRuleTableDelegate::displayValue(const FieldPtr& field, const QString& value, const QString& dateFormat)
{
    // The two kinds of date field are tested separately because they are stored in different
    // forms.
    if (!isDateField(field) && !isSlaughterDateField(field))
        return value;
    // Tested before parsing, so that the keyword for today is shown as it is, in whatever case it
    // was stored.
    if (value.compare(AbstractTypeOperator::kTodayDateString(), Qt::CaseInsensitive) == 0)
        return value;
    const QDate date = storedDate(field, value);
    // Text that cannot be read as a date is shown unchanged and not hidden, so the user can see
    // what the rule holds.
    return date.isValid() ? date.toString(dateFormat) : value;
}

QString DraftRuleTableDelegate::dateFormat() const
{
    return m_regional ? m_regional->customDateFormat() : QStringLiteral("dd/MM/yyyy");
}

FieldPtr DraftRuleTableDelegate::fieldOf(const QModelIndex& index) const
{
    // The field's name is taken from the user role of the field cell. An empty name or a missing
    // field manager gives a null field, which callers must expect.
    const QString name = index.sibling(index.row(), DraftRuleTableModel::FieldColumn).data(Qt::UserRole).toString();
    if (name.isEmpty() || !m_fieldManager)
        return FieldPtr();
    return m_fieldManager->getField(name, true);
}

// The result points into m_criteria, so it must not be kept across a change of that list. Null
// means that the field has no criterion.
const AdvancedDraftingSetupCriteriaTypeInfo* DraftRuleTableDelegate::criterion(const QString& name) const
{
    for (const AdvancedDraftingSetupCriteriaTypeInfo& info : m_criteria) {
        if (info.name == name)
            return &info;
    }
    return nullptr;
}

bool DraftRuleTableDelegate::processKeyPressOnIndex(const QModelIndex& index, Qt::Key key)
{
    // Digits pick values; the field and operator cells leave them to the
    // table.
    if (key < Qt::Key_1 || key > Qt::Key_9 || !index.isValid() || index.column() != DraftRuleTableModel::ValueColumn)
        return false;
    const FieldPtr field = fieldOf(index);
    const AdvancedDraftingSetupCriteriaTypeInfo* info = field ? criterion(field->name()) : nullptr;
    // Without a list of values the digit is not used up here, so it can still be treated as
    // ordinary input.
    if (!info || info->listOfValues.isEmpty())
        return false;
    const int choice = key - Qt::Key_1;
    // With three listed values, key 2 writes the value at index 1, while key 7 writes nothing but
    // still counts as handled. The index gives out its model as const, hence the cast.
    if (choice < info->listOfValues.size())
        const_cast<QAbstractItemModel*>(index.model())->setData(index, info->listOfValues.at(choice), Qt::DisplayRole);
    return true;
}

bool DraftRuleTableDelegate::eventFilter(QObject* object, QEvent* event)
{
    // The editors handle Return and Enter themselves.
    if (event->type() == QEvent::KeyPress && qobject_cast<QWidget*>(object)) {
        // The base class would commit and close the editor on these two keys. Returning false lets
        // the key reach the editor, whose own signals then lead to the commit. Other keys, such as
        // Tab and Escape, keep the base behaviour.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return false;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

void DraftRuleTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    // Paired with restore() at the end, as the painter is shared with the cells drawn after this
    // one.
    painter->save();
    const bool focused = option.state & QStyle::State_HasFocus;
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    painter->fillRect(option.rect, style ? QColor(style->generalGreyBackgroundColour()) : QColor(Qt::lightGray));
    const QRect box = option.rect.adjusted(kBoxInsetX, kBoxInsetY, -kBoxInsetX, -kBoxInsetY);
    painter->fillRect(box, focused ? Qt::black : Qt::white);

    const QString value = index.data(Qt::DisplayRole).toString();
    QString text = value;
    bool hint = false;
    switch (index.column()) {
    case DraftRuleTableModel::FieldColumn: {
        const FieldPtr field = fieldOf(index);
        // A name the field manager does not know also ends up as the grey hint, just like an empty
        // cell.
        hint = !field;
        text = field ? field->longLabel() : conditionTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Select information"));
        break;
    }
    case DraftRuleTableModel::OperatorColumn:
        hint = value.isEmpty();
        // The hint replaces an empty operator only; a stored one is turned into its text for the
        // screen.
        text = hint ? conditionTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Select condition"))
                    : AbstractTypeOperator::textForView(value);
        break;
    default:
        hint = value.isEmpty();
        // Dates are formatted first, and the result then goes through the same view translation as
        // the keywords.
        text = hint ? conditionTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Enter a value"))
                    : AbstractTypeOperator::textForView(displayValue(fieldOf(index), value, dateFormat()));
        break;
    }
    painter->setFont(option.font);
    painter->setPen(hint ? QColor(Qt::gray) : (focused ? QColor(Qt::white) : QColor(Qt::black)));
    painter->drawText(box.adjusted(1, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter, text);

    // Field and operator cells have the drop-down mark in any case, the value cell only beside an
    // equals or not-equals operator.
    const bool mark = index.column() != DraftRuleTableModel::ValueColumn
                      || index.sibling(index.row(), DraftRuleTableModel::OperatorColumn).data().toString()
                             == AbstractTypeOperator::kEqualsOperatorString()
                      || index.sibling(index.row(), DraftRuleTableModel::OperatorColumn).data().toString()
                             == AbstractTypeOperator::kNotEqualsOperatorString();
    // The triangle is white and needs the black box of the focused cell behind it. With right at
    // 100 and middle at 20 its corners are (86, 18), (94, 18) and (90, 22), so it points down.
    if (focused && mark) {
        const int right = box.right();
        const int middle = (box.top() + box.bottom()) / 2;
        painter->setPen(Qt::NoPen);
        painter->setBrush(Qt::white);
        painter->drawPolygon(QPolygon(
            {QPoint(right - 14, middle - 2), QPoint(right - 6, middle - 2), QPoint(right - 10, middle + 2)}));
    }
    painter->setPen(Qt::black);
    // The brush may still be white from the triangle, and drawRect() would then fill the box over
    // the text.
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(box);
    painter->restore();
}

QSize DraftRuleTableDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The height comes from the field font and not from the option's font; the extra 4 make room
    // for the inset of 2 above and below.
    Q_UNUSED(index)
    return QSize(option.rect.width(), QFontMetrics(fieldFont()).height() + 4);
}

QWidget* DraftRuleTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const
{
    // The keyword values are offered only to the editor Enter opens.
    const bool specialValues = m_specialValues;
    // Cleared before the first return, so a request that ends without an editor cannot pass the
    // flag on to the next one.
    m_specialValues = false;
    if (!index.isValid() || !(index.flags() & Qt::ItemIsEditable))
        return nullptr;
    const FieldPtr field = fieldOf(index);
    const QString stored = index.data(Qt::DisplayRole).toString();
    const QFont font = fieldFont();

    QList<QPair<QString, QVariant>> items;
    bool combo = false;
    switch (index.column()) {
    case DraftRuleTableModel::FieldColumn:
        combo = true;
        // The empty first entry lets the user take the field out of a rule again.
        items.append({QString(), QVariant()});
        for (const AdvancedDraftingSetupCriteriaTypeInfo& info : m_criteria) {
            const FieldPtr choice =
                info.name.isEmpty() || !m_fieldManager ? FieldPtr() : m_fieldManager->getField(info.name, true);
            // The label is for the screen and the name is the data that setModelData() writes.
            items.append({choice ? choice->longLabel() : QString(), info.name});
        }
        break;
    case DraftRuleTableModel::OperatorColumn: {
        // The possible operators depend on the field, so without one there is nothing to offer.
        if (!field)
            return nullptr;
        combo = true;
        // A field without a criterion leaves the list empty, and the drop-down then opens with no
        // entries.
        if (const AdvancedDraftingSetupCriteriaTypeInfo* info = criterion(field->name())) {
            for (const QString& text : info->possibleOperators)
                items.append({AbstractTypeOperator::textForView(text), text});
        }
        break;
    }
    default: {
        const bool equality = hasEqualityOperator(index);
        if (field && isDateField(field) && specialValues) {
            combo = true;
            const QDate date = storedDate(field, stored);
            // The present date is offered with its stored text as data, so choosing it again does
            // not alter the rule.
            if (date.isValid())
                items.append({date.toString(dateFormat()), stored});
        } else if (field && !isDateField(field) && specialValues && equality) {
            combo = true;
            const AdvancedDraftingSetupCriteriaTypeInfo* info = criterion(field->name());
            if (info && !info->listOfValues.isEmpty()) {
                for (const QString& text : info->listOfValues)
                    items.append({text, text});
            } else {
                // Without listed values the present value is the one entry before the keywords, so
                // it can be kept.
                items.append({stored, stored});
            }
        }
        // Blank and not blank are offered only beside equals and not-equals.
        if (combo && equality) {
            for (const QString& keyword :
                 {AbstractTypeOperator::kBlankDataString(), AbstractTypeOperator::kNotBlankDataString()})
                items.append({AbstractTypeOperator::textForView(keyword), keyword});
        }
        // A combo in this column implies a field, so the test needs no null check. Today is
        // offered with any operator.
        if (combo && isDateField(field))
            items.append({AbstractTypeOperator::textForView(AbstractTypeOperator::kTodayDateString()),
                          AbstractTypeOperator::kTodayDateString()});
        // Reached when no drop-down was chosen: a date field then gets the date editor, and other
        // values fall through to the line edit at the end.
        if (!combo && field && (isDateField(field) || isSlaughterDateField(field))) {
            auto* dateEdit = new CustomDateEdit(parent, QString());
            dateEdit->setObjectName(QStringLiteral("dateEdit"));
            dateEdit->setFont(font);
            connect(dateEdit, &CustomDateEdit::dateEdited, this, &DraftRuleTableDelegate::commitDataAndCloseEditor);
            return dateEdit;
        }
        break;
    }
    }

    if (combo) {
        auto* box = new CustomComboBox(nullptr, parent, kComboTextOffset, false, false, false, true, kComboArrowOffset);
        box->setFocusPolicy(Qt::StrongFocus);
        box->setObjectName(QStringLiteral("dropDown"));
        box->setFont(font);
        box->listView()->setFont(font);
        // Takes off twice the box insets, 20 across and 4 down, so a cell of 200 by 30 gives
        // entries of 180 by 26.
        const QSize itemSize(option.rect.width() - 20, option.rect.height() - 4);
        for (const auto& item : items) {
            box->addItem(item.first, item.second);
            box->setItemData(box->count() - 1, itemSize, Qt::SizeHintRole);
        }
        // Loaded before its signals are connected, so that loading commits
        // nothing.
        setEditorData(box, index);
        // activated() also fires when the current entry is picked again, which changes no index
        // but should still close the editor; currentIndexChanged() covers changes made without the
        // popup.
        connect(box, QOverload<int>::of(&QComboBox::activated), this,
                &DraftRuleTableDelegate::commitDataAndCloseEditor);
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &DraftRuleTableDelegate::commitDataAndCloseEditor);
        connect(box, &CustomComboBox::popupDestroyedByEscKey, this,
                &DraftRuleTableDelegate::closeEditorWithoutCommitData);
        // Waits for the event loop, because the view places the editor only after this method
        // returns. With the box as context the call is dropped if the box is deleted first.
        QTimer::singleShot(0, box, &CustomComboBox::popup);
        return box;
    }

    CustomLineEdit* lineEdit = DraftingCellEditors::makeLineEdit(parent, QString(), font);
    connect(lineEdit, &QLineEdit::editingFinished, this, &DraftRuleTableDelegate::commitDataAndCloseEditor);
    return lineEdit;
}

void DraftRuleTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString value = index.data(Qt::DisplayRole).toString();
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        // The view may call this again while the editor is open and connected. Without the block,
        // setting the index would commit and close the editor.
        const bool blocked = box->blockSignals(true);
        // Looks for the stored code and not the label. If it is not in the list the index becomes
        // -1, and setModelData() then writes nothing.
        box->setCurrentIndex(box->findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
        box->blockSignals(blocked);
        return;
    }
    if (auto* lineEdit = qobject_cast<CustomLineEdit*>(editor)) {
        lineEdit->setText(value);
        return;
    }
    if (auto* dateEdit = qobject_cast<CustomDateEdit*>(editor)) {
        const FieldPtr field = fieldOf(index);
        if (isSlaughterDateField(field)) {
            const QDate date = storedDate(field, value);
            // An unreadable stored value leaves the editor at its own starting date.
            if (date.isValid())
                dateEdit->setDate(date);
        } else {
            dateEdit->setISODate(value);
        }
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void DraftRuleTableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        // No selection means no change, so the stored value survives.
        if (box->currentIndex() >= 0)
            model->setData(index, box->currentData(), Qt::DisplayRole);
        return;
    }
    if (auto* lineEdit = qobject_cast<CustomLineEdit*>(editor)) {
        model->setData(index, lineEdit->text(), Qt::DisplayRole);
        return;
    }
    if (auto* dateEdit = qobject_cast<CustomDateEdit*>(editor)) {
        if (isSlaughterDateField(fieldOf(index))) {
            const QDate date = dateEdit->date();
            // An invalid date or the editor's marker for no date is not written, and the rule
            // keeps its old value. Otherwise local midnight is stored in seconds, which
            // storedDate() turns back into the same day in the same time zone.
            if (date.isValid() && date != CustomDateEdit::noDateMarker())
                model->setData(index, QString::number(QDateTime(date, QTime(0, 0)).toSecsSinceEpoch()),
                               Qt::DisplayRole);
            return;
        }
        // The other dates are stored as the ISO text the editor supplies, the form storedDate()
        // parses for them.
        model->setData(index, dateEdit->isoDateStr(), Qt::DisplayRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

void DraftRuleTableDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                  const QModelIndex& index) const
{
    // The insets must match those in paint(), or the drawn box would show around the editor.
    Q_UNUSED(index)
    editor->setGeometry(option.rect.adjusted(kBoxInsetX, kBoxInsetY, -kBoxInsetX, -kBoxInsetY));
}

void DraftRuleTableDelegate::commitDataAndCloseEditor()
{
    // The editor is known only as the sender of the signal, so a direct call of this slot does
    // nothing.
    auto* editor = qobject_cast<QWidget*>(sender());
    if (!editor)
        return;
    // Cut before committing, since a further index change while the box is closing would commit
    // again.
    if (auto* box = qobject_cast<QComboBox*>(editor))
        disconnect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                   &DraftRuleTableDelegate::commitDataAndCloseEditor);
    // Commit has to come before close, because the view lets go of the editor on closing and the
    // value would be lost.
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void DraftRuleTableDelegate::closeEditorWithoutCommitData()
{
    auto* editor = qobject_cast<QWidget*>(sender());
    if (!editor)
        return;
    // An index change during closing would otherwise commit the very value the user gave up with
    // Escape.
    if (auto* box = qobject_cast<QComboBox*>(editor))
        disconnect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                   &DraftRuleTableDelegate::commitDataAndCloseEditor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}
