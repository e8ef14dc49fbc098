/*
 * Paints and edits a drafting table whose columns hold criteria or directions and whose rows are a
 * name, an operator and then the ways. The model keeps raw strings; painting turns them into
 * labels, regional dates or icons, and editing stores raw strings again. createEditor() picks a
 * combo box, date editor or line editor, and setEditorData() and setModelData() then branch on the
 * editor's type. Choices from a combo box, a digit key or the separate menu calls all go through
 * setDataForListType(), which stops two columns from using the same field.
 */
#include "mvp/draftingsetup/advanceddraftingsetuptabledelegate.h"

#include "customwidgets/abstractcomboboxheadingfinder.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customdateedit.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/customlistview.h"
#include "drafting/abstracttypeoperator.h"
#include "drafting/direction.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "mvp/draftingsetup/draftingcelleditors.h"
#include "mvp/draftingsetupwizard/advanceddraftingsetuptablemodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QPainter>
#include <QPolygon>
#include <QTimer>

namespace {

constexpr int kTextInset = 2;
constexpr int kMarkerWidth = 8;
constexpr int kMarkerHeight = 4;
constexpr int kMarkerRightInset = 14;
constexpr int kComboArrowOffset = 10;

const AdvancedDraftingSetupTableModel* tableModel(const QModelIndex& index)
{
    return qobject_cast<const AdvancedDraftingSetupTableModel*>(index.model());
}

// The field named in this column's criteria row, or null when there is no model, no name yet, no
// application or no field manager.
FieldPtr criterionField(const AdvancedDraftingSetupTableModel* model, int column)
{
    const QString name = model ? model->criteriaName(column) : QString();
    if (name.isEmpty() || !Singleton<QuorvelApp>::exists() || !Singleton<QuorvelApp>::instance().fieldManager())
        return FieldPtr();
    return Singleton<QuorvelApp>::instance().fieldManager()->getField(name, true);
}

using DraftingCellEditors::isDateField;
using DraftingCellEditors::isSlaughterDateField;

// Unlike criterionField(), this needs a non-null model, so callers test the table first.
AbstractTypeOperator::OperatorType columnOperator(const AdvancedDraftingSetupTableModel* model, int column)
{
    return AbstractTypeOperator::mapStringToOperatorType(model->criteriaNumericOperatorString(column));
}

QFont fieldFont()
{
    return FontFactory::current() ? FontFactory::current()->draftingSetupFieldFont() : QFont();
}

QString regionalDateFormat()
{
    RegionalSettingsModel* regional =
        Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().regionalSettingsModel() : nullptr;
    return regional ? regional->customDateFormat() : QStringLiteral("dd/MM/yyyy");
}

// A date value as the regional date: a Unix time for the slaughter dates,
// an ISO date or date-time otherwise; unparsable text stays as it is.
QString dateForDisplay(const FieldPtr& field, const QString& value)
{
    // With the fallback format, 2024-03-05 is shown as 05/03/2024. Slaughter dates are read as
    // seconds and converted in local time, matching the local midnight that setModelData() writes.
    QDate date;
    if (isSlaughterDateField(field)) {
        bool ok = false;
        const qint64 seconds = value.toLongLong(&ok);
        if (ok)
            date = QDateTime::fromSecsSinceEpoch(seconds).date();
    } else {
        date = QDateTime::fromString(value, Qt::ISODate).date();
        if (!date.isValid())
            date = QDate::fromString(value, Qt::ISODate);
    }
    return date.isValid() ? date.toString(regionalDateFormat()) : value;
}

bool isValueMarker(const QString& value)
{
    return value == AbstractTypeOperator::kBlankDataString() || value == AbstractTypeOperator::kNotBlankDataString()
           || value == AbstractTypeOperator::kTodayDateString();
}

} // namespace

AdvancedDraftingSetupTableDelegate::AdvancedDraftingSetupTableDelegate(QObject* parent)
    : ViewWithComboBoxDelegate(parent)
{
}

// Only stores the choice; no repaint or model change follows. It takes effect the next time the
// model is asked for its possible values, since that call passes on whether m_display is Arrows.
void AdvancedDraftingSetupTableDelegate::setArrowOrPenNumberDisplayType(ArrowOrPenNumberDisplayType type,
                                                                       QAbstractItemModel* model)
{
    Q_UNUSED(model)
    m_display = type;
}

// Returns the text to draw, or fills the icon and returns an empty string when the direction has a
// picture. Unknown text comes back unchanged, blank gives an empty string and Stop gives a text.
// None of those touches the icon, so pass in a null one and test it afterwards to tell a blank
// from a picture.
QString AdvancedDraftingSetupTableDelegate::translateArrowOrPenNumberToDisplayTextAndIcon(const QString& text,
                                                                                        QIcon* icon, int size)
{
    bool ok = false;
    const Direction::DirectionType type = Direction::mapStringToDirectionType(text, &ok);
    if (!ok)
        return text;
    switch (type) {
    case Direction::Blank:
        return QString();
    case Direction::Stop:
        return Direction::kStopForView();
    default:
        if (icon)
            *icon = Direction::mapDirectionTypeToIcon(type, size, Qt::white);
        return QString();
    }
}

// Returns false without writing when another criteria column already uses the chosen name. Other
// rows, and models of another class, are written without this check.
bool AdvancedDraftingSetupTableDelegate::setDataForListType(QAbstractItemModel* model, const QModelIndex& index,
                                                            const QVariant& value)
{
    if (!model)
        return false;
    const auto* table = qobject_cast<const AdvancedDraftingSetupTableModel*>(model);
    const QString name = value.toString();
    if (table && AdvancedDraftingSetupTableModel::isCriteriaNameRow(index.row()) && !name.isEmpty()) {
        // The edited column is skipped, so choosing its present name again is accepted. Empty
        // names do not get here, so several columns can be unset at once.
        for (int column = 0; column < AdvancedDraftingSetupTableModel::kCriteriaColumns; ++column) {
            if (column != index.column() && table->criteriaName(column) == name)
                return false;
        }
    }
    return model->setData(index, value, Qt::DisplayRole);
}

bool AdvancedDraftingSetupTableDelegate::processKeyPressRequestFromDraftingSetupTableView(const QModelIndex& index,
                                                                                         Qt::Key key)
{
    const AdvancedDraftingSetupTableModel* table = tableModel(index);
    if (!table || key < Qt::Key_1 || key > Qt::Key_9)
        return false;
    const QStringList choices = table->listOfPossibleValuesWhenEdited(index, m_display == Arrows);
    if (choices.isEmpty() && !table->isArrowOrPenColumn(index.column()))
        return false;
    // Digits count from 1 and the list from 0, so key 3 picks choices.at(2). With 4 choices, keys
    // 5 to 9 write nothing but still count as handled, as does a name that setDataForListType()
    // refuses.
    const int choice = key - Qt::Key_1;
    if (choice < choices.size())
        setDataForListType(const_cast<AdvancedDraftingSetupTableModel*>(table), index, choices.at(choice));
    return true;
}

bool AdvancedDraftingSetupTableDelegate::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && qobject_cast<CustomComboBox*>(object)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning false passes these keys on to the combo box. The base class filter does not
        // see them, so it cannot commit or close the editor before the box has handled the key.
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)
            return false;
    }
    return ViewWithComboBoxDelegate::eventFilter(object, event);
}

void AdvancedDraftingSetupTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                               const QModelIndex& index) const
{
    const AdvancedDraftingSetupTableModel* table = tableModel(index);
    if (!table) {
        ViewWithComboBoxDelegate::paint(painter, option, index);
        return;
    }
    const bool focused = option.state & QStyle::State_HasFocus;
    const QRect cell = option.rect;
    const int row = index.row();
    const int column = index.column();
    const FieldPtr field = criterionField(table, column);
    const QString value = index.data(Qt::DisplayRole).toString();
    painter->save();
    painter->fillRect(cell, focused ? Qt::black : Qt::white);
    painter->setPen(focused ? Qt::white : Qt::black);
    painter->setFont(option.font);
    const int fontHeight = option.fontMetrics.height();
    QRect textRect = cell.adjusted(kTextInset, 0, 0, 0);

    const bool directionColumn = table->isArrowOrPenColumn(column);
    if (directionColumn) {
        if (AdvancedDraftingSetupTableModel::isCriteriaNameRow(row)) {
            painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, value.toUpper());
        } else if (!AdvancedDraftingSetupTableModel::isNumericOperatorRow(row)) {
            QIcon icon;
            const QString text = translateArrowOrPenNumberToDisplayTextAndIcon(value, &icon, fontHeight);
            if (!icon.isNull()) {
                // The icon square is as high as a text line and centred in the cell: height 20
                // around y 50 gives a top of 40. QRect::right() is the last pixel inside, so a
                // square starting at x 2 ends at 21 and moves the text start to 23.
                const QRect square(textRect.left(), cell.center().y() - fontHeight / 2, fontHeight, fontHeight);
                icon.paint(painter, square, Qt::AlignCenter, focused ? QIcon::Selected : QIcon::Normal);
                textRect.setLeft(square.right() + kTextInset);
            }
            if (!text.isEmpty())
                painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
        }
    } else if (AdvancedDraftingSetupTableModel::isCriteriaNameRow(row)) {
        if (field && field->type() != FieldType::Unknown)
            painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, field->longLabel());
    } else {
        QString text = value;
        // Rows from 2 on hold the values to compare with. The today marker skips the date
        // conversion and reaches textForView() unchanged.
        if (row >= 2 && isDateField(field) && value != AbstractTypeOperator::kTodayDateString())
            text = dateForDisplay(field, value);
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, AbstractTypeOperator::textForView(text));
    }

    // Date fields and equals-to columns get the marker too, although without listed choices
    // createEditor() opens their menu only when m_forceMenu was set.
    const bool offersDropDown = (directionColumn && row >= 2) || table->hasListOfPossibleValuesWhenEdited(index)
                                || isDateField(field)
                                || (!directionColumn && columnOperator(table, column) == AbstractTypeOperator::EqualsTo);
    if (focused && offersDropDown) {
        // This is the x of the triangle's left corner. With cell.right() at 100 the upper corners
        // lie at 86 and 94 and the tip at 90, from 2 pixels above the cell's centre to 2 below it.
        const int right = cell.right() - kMarkerRightInset;
        const int top = cell.center().y() - 2;
        painter->setPen(Qt::NoPen);
        painter->setBrush(Qt::white);
        painter->drawPolygon(QPolygon({QPoint(right, top), QPoint(right + kMarkerWidth, top),
                                       QPoint(right + kMarkerWidth / 2, top + kMarkerHeight)}));
    }

    // Rows 0 and 1 of a column form one framed box; each way cell is framed.
    painter->setPen(Qt::black);
    painter->setBrush(Qt::NoBrush);
    const int rightEdge = directionColumn ? cell.right() - 1 : cell.right();
    painter->drawLine(cell.topLeft(), cell.bottomLeft());
    painter->drawLine(QPoint(rightEdge, cell.top()), QPoint(rightEdge, cell.bottom()));
    if (row != 1)
        painter->drawLine(cell.topLeft(), QPoint(rightEdge, cell.top()));
    if (row != 0)
        painter->drawLine(cell.bottomLeft(), QPoint(rightEdge, cell.bottom()));
    painter->restore();
}

QWidget* AdvancedDraftingSetupTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                          const QModelIndex& index) const
{
    Q_UNUSED(option)
    const bool forced = m_forceMenu;
    // A request for the menu holds for one call. Clearing it before the checks below keeps a
    // refused cell from passing it on to the next cell edited.
    m_forceMenu = false;
    const AdvancedDraftingSetupTableModel* table = tableModel(index);
    if (!table || !index.isValid() || !(table->flags(index) & Qt::ItemIsEditable))
        return nullptr;
    const int row = index.row();
    const int column = index.column();
    const FieldPtr field = criterionField(table, column);
    const QStringList choices = table->listOfPossibleValuesWhenEdited(index, m_display == Arrows);
    const AbstractTypeOperator::OperatorType op = columnOperator(table, column);
    const bool dateField = isDateField(field);
    const bool directionColumn = table->isArrowOrPenColumn(column);
    const QFont font = fieldFont();

    // A direction column or a cell with listed choices gets the combo box at once. Date fields and
    // equals-to columns get it only on request, and otherwise fall through to the date editor or
    // line editor below.
    if (directionColumn || !choices.isEmpty()
        || (forced && (dateField || op == AbstractTypeOperator::EqualsTo))) {
        auto* box = new CustomComboBox(new AdvancedDraftingSetupTableComboBoxHeadingFinder(table, row, column, nullptr),
                                       parent, 0, true, directionColumn, true,
                                       AdvancedDraftingSetupTableModel::isNumericOperatorRow(row), kComboArrowOffset);
        box->setFocusPolicy(Qt::StrongFocus);
        box->setObjectName(QStringLiteral("dropDown"));
        box->setFont(font);
        box->listView()->setFont(font);
        const QSize cellSize = option.rect.size();
        const QString current = index.data(Qt::DisplayRole).toString();
        const bool wayRow = row >= 2;
        // Without listed choices the current value becomes the first entry, so that
        // setEditorData() can find and select it. If it is one of the markers, an empty entry
        // takes its place, and picking that one hands the model an empty value.
        if (wayRow && !directionColumn && choices.isEmpty()) {
            if (isValueMarker(current))
                box->addItem(QString(), QVariant());
            else if (dateField)
                box->addItem(dateForDisplay(field, current), current);
            else
                box->addItem(current, current);
        }
        for (const QString& choice : choices) {
            // The item text is only for display. The raw choice goes into the item's data, which
            // findData() and setModelData() work with, so labels and icons can change without
            // affecting what is stored.
            if (directionColumn) {
                QIcon icon;
                const QString text =
                    translateArrowOrPenNumberToDisplayTextAndIcon(choice, &icon, QFontMetrics(font).height());
                box->addItem(icon, text, choice);
            } else if (AdvancedDraftingSetupTableModel::isCriteriaNameRow(row) && !choice.isEmpty()) {
                const FieldPtr choiceField = Singleton<QuorvelApp>::instance().fieldManager()->getField(choice, true);
                box->addItem(choiceField ? choiceField->longLabel() : choice, choice);
            } else {
                box->addItem(AbstractTypeOperator::textForView(choice), choice);
            }
        }
        // Blank and not blank are offered only with the equals-to operator, and today only for a
        // date field. They come after the entries added above.
        if (wayRow && !directionColumn) {
            if (op == AbstractTypeOperator::EqualsTo) {
                box->addItem(AbstractTypeOperator::textForView(AbstractTypeOperator::kBlankDataString()),
                             AbstractTypeOperator::kBlankDataString());
                box->addItem(AbstractTypeOperator::textForView(AbstractTypeOperator::kNotBlankDataString()),
                             AbstractTypeOperator::kNotBlankDataString());
            }
            if (dateField)
                box->addItem(AbstractTypeOperator::textForView(AbstractTypeOperator::kTodayDateString()),
                             AbstractTypeOperator::kTodayDateString());
        }
        for (int i = 0; i < box->count(); ++i)
            box->setItemData(i, cellSize, Qt::SizeHintRole);
        // The selection is made before the signals are connected. Filling an empty combo box
        // already changes its index, and a connected slot would commit and close the editor at
        // once.
        setEditorData(box, index);
        // activated() also reports a click on the entry that is already current, for which
        // currentIndexChanged() stays silent, so both are connected.
        connect(box, QOverload<int>::of(&QComboBox::activated), this,
                &AdvancedDraftingSetupTableDelegate::commitDataAndCloseEditor);
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &AdvancedDraftingSetupTableDelegate::commitDataAndCloseEditor);
        connect(box, &CustomComboBox::popupDestroyedByEscKey, this,
                &AdvancedDraftingSetupTableDelegate::closeEditorWithoutCommitData);
        // Opening waits for the event loop, so that the view has received the editor and can place
        // it first. With the box as context, the call is dropped if the box is destroyed before
        // then.
        QTimer::singleShot(0, box, &CustomComboBox::popup);
        return box;
    }
    if (dateField || isSlaughterDateField(field)) {
        auto* dateEdit = new CustomDateEdit(parent, field->name());
        dateEdit->setObjectName(QStringLiteral("dateEdit"));
        dateEdit->setFont(font);
        connect(dateEdit, &CustomDateEdit::dateEdited, this,
                &AdvancedDraftingSetupTableDelegate::commitDataAndCloseEditor);
        return dateEdit;
    }
    CustomLineEdit* lineEdit = DraftingCellEditors::makeLineEdit(parent, field ? field->name() : QString(), font);
    connect(lineEdit, &QLineEdit::editingFinished, this,
            &AdvancedDraftingSetupTableDelegate::commitDataAndCloseEditor);
    return lineEdit;
}

void AdvancedDraftingSetupTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString value = index.data(Qt::DisplayRole).toString();
    if (auto* box = qobject_cast<CustomComboBox*>(editor)) {
        const bool blocked = box->blockSignals(true);
        // The raw value is looked up in the item data. If it is missing, findData() gives -1, the
        // box has no selection and setModelData() writes nothing. Signals are blocked so that
        // loading a value is not taken for a user's choice.
        box->setCurrentIndex(box->findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
        box->blockSignals(blocked);
        return;
    }
    if (auto* lineEdit = qobject_cast<CustomLineEdit*>(editor)) {
        lineEdit->setText(value);
        return;
    }
    if (auto* dateEdit = qobject_cast<CustomDateEdit*>(editor)) {
        const FieldPtr field = criterionField(tableModel(index), index.column());
        if (isDateField(field) && isSlaughterDateField(field)) {
            bool ok = false;
            const qint64 seconds = value.toLongLong(&ok);
            if (ok)
                dateEdit->setDate(QDateTime::fromSecsSinceEpoch(seconds).date());
        } else {
            dateEdit->setISODate(value);
        }
        return;
    }
    ViewWithComboBoxDelegate::setEditorData(editor, index);
}

void AdvancedDraftingSetupTableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                                      const QModelIndex& index) const
{
    if (auto* box = qobject_cast<CustomComboBox*>(editor)) {
        if (box->currentIndex() >= 0)
            setDataForListType(model, index, box->currentData());
        return;
    }
    if (auto* lineEdit = qobject_cast<CustomLineEdit*>(editor)) {
        const auto* table = qobject_cast<const AdvancedDraftingSetupTableModel*>(model);
        if (table && table->isArrowOrPenColumn(index.column())) {
            bool ok = false;
            const int number = lineEdit->text().toInt(&ok);
            // A direction column stores only whole numbers from 0 up, in plain form: 007 becomes
            // 7, while -1 or abc leaves the old value.
            if (ok && number >= 0)
                model->setData(index, QString::number(number), Qt::DisplayRole);
            return;
        }
        model->setData(index, lineEdit->text(), Qt::DisplayRole);
        return;
    }
    if (auto* dateEdit = qobject_cast<CustomDateEdit*>(editor)) {
        const FieldPtr field = criterionField(tableModel(index), index.column());
        const QDate date = dateEdit->date();
        // Slaughter dates are stored as seconds at local midnight, which setEditorData() turns
        // back into the same day in the same time zone. Other dates are stored in ISO form, such
        // as 2024-03-05, whatever the regional format is.
        if (isDateField(field) && isSlaughterDateField(field))
            model->setData(index, QString::number(QDateTime(date, QTime(0, 0)).toSecsSinceEpoch()), Qt::DisplayRole);
        else
            model->setData(index, date.toString(Qt::ISODate), Qt::DisplayRole);
        return;
    }
    ViewWithComboBoxDelegate::setModelData(editor, model, index);
}

void AdvancedDraftingSetupTableDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                              const QModelIndex& index) const
{
    Q_UNUSED(index)
    QRect rect = option.rect;
    if (qobject_cast<QComboBox*>(editor))
        rect.setHeight(rect.height() + 1);
    editor->setGeometry(rect);
}

// Supplies the menu's contents to a caller that does not use createEditor(). Each output pointer
// may be null. The lists are appended to and not cleared, so pass them in empty if entry i of each
// is to match the others and currentIndex is to point into them.
bool AdvancedDraftingSetupTableDelegate::needComboBoxForThisModelIndex(const QModelIndex& index, QList<QString>* texts,
                                                                      QList<QString>* values, QList<QIcon>* icons,
                                                                      QString* heading, int* currentIndex) const
{
    const AdvancedDraftingSetupTableModel* table = tableModel(index);
    if (!table || !index.isValid() || !(table->flags(index) & Qt::ItemIsEditable))
        return false;
    const QStringList choices = table->listOfPossibleValuesWhenEdited(index, m_display == Arrows);
    const bool directionColumn = table->isArrowOrPenColumn(index.column());
    // Only choices listed by the model or a direction column count here, not the menus that
    // createEditor() builds on request. A direction column gives true even when its list is empty.
    if (choices.isEmpty() && !directionColumn)
        return false;
    const int iconSize = QFontMetrics(fieldFont()).height();
    QStringList shown;
    for (const QString& choice : choices) {
        QIcon icon;
        QString text;
        if (directionColumn) {
            text = translateArrowOrPenNumberToDisplayTextAndIcon(choice, &icon, iconSize);
        } else if (AdvancedDraftingSetupTableModel::isCriteriaNameRow(index.row())) {
            const FieldPtr field = choice.isEmpty() || !Singleton<QuorvelApp>::exists()
                ? FieldPtr()
                : Singleton<QuorvelApp>::instance().fieldManager()->getField(choice, true);
            text = field ? field->longLabel().toUpper() : choice.toUpper();
        } else {
            text = choice.toUpper();
        }
        shown.append(text);
        if (texts)
            texts->append(text);
        if (values)
            values->append(choice);
        if (icons)
            icons->append(icon);
    }
    if (heading) {
        AdvancedDraftingSetupTableComboBoxHeadingFinder finder(table, index.row(), index.column(), nullptr);
        *heading = finder.headingNameStr();
    }
    // The raw value is compared, not the text shown, and a value missing from the choices gives
    // -1.
    if (currentIndex)
        *currentIndex = choices.indexOf(index.data(Qt::DisplayRole).toString());
    return true;
}

bool AdvancedDraftingSetupTableDelegate::setModelDataForModelIndexWithPossibleComboBox(const QModelIndex& index,
                                                                                      const QVariant& value)
{
    // With all outputs null this only asks whether the cell has a menu. The value must be a raw
    // one, as in the values list, because it is stored as given; setDataForListType() can still
    // refuse a name already in use.
    if (!needComboBoxForThisModelIndex(index, nullptr, nullptr, nullptr, nullptr, nullptr) || !index.model())
        return false;
    return setDataForListType(const_cast<QAbstractItemModel*>(index.model()), index, value);
}

void AdvancedDraftingSetupTableDelegate::commitDataAndCloseEditor()
{
    // The editor is the sender of the signal, so this slot does nothing when it is called outside
    // a signal.
    auto* editor = qobject_cast<QWidget*>(sender());
    if (!editor)
        return;
    // The index may change again while the box is committed and closed; without this disconnect
    // that change would run the slot a second time.
    if (auto* box = qobject_cast<QComboBox*>(editor))
        disconnect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                   &AdvancedDraftingSetupTableDelegate::commitDataAndCloseEditor);
    // The order matters: commitData() makes the view call setModelData() while the editor still
    // exists, whereas closeEditor() lets the view release it.
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// Runs when the popup is dismissed with Escape; as commitData() is not emitted, the model keeps
// its value.
void AdvancedDraftingSetupTableDelegate::closeEditorWithoutCommitData()
{
    if (auto* editor = qobject_cast<QWidget*>(sender()))
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}
