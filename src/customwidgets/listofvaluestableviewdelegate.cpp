/*
 * Edits, paints and measures the cells of a record table according to the field behind each
 * column. List fields share one value list between the drop-down editor, the menu and the digit
 * keys, so a position means the same value in all three. Editors signal when they are done; the
 * slots here pass that on as commit and close, and the view comes back through setModelData(). Key
 * and menu entries are written to m_model directly. The model's signals lead to a new measurement
 * of all columns, which is handed to the table.
 */
#include "customwidgets/listofvaluestableviewdelegate.h"

#include "customwidgets/abstractcomboboxheadingfinder.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customdateedit.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/listofvaluestableview.h"
#include "customwidgets/widgethelper.h"
#include "database/abstracttablemodelwithrowsessionid.h"
#include "database/sessiontablemodel.h"
#include "drafting/direction.h"
#include "drafting/draftingmodel.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlist.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "fieldlayout/layoutfield.h"
#include "logging/debuglogger.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "mvp/session/session.h"
#include "startup/quorvelapp.h"

#include <QAbstractItemView>
#include <QAbstractTableModel>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <QTimer>

namespace {
constexpr int kLovMarkerInsetPx = 6;
constexpr int kLovMarkerHalfWidthPx = 4;
constexpr int kLovMarkerHalfHeightPx = 2;
constexpr int kLovComboArrowOffsetPx = 6;
const char* const kLovLineEditStyleSheet =
    "QLineEdit { border-style: solid; background-color: white; color: black; }"
    "QLineEdit:focus { border-style: solid; background-color: black; color: white; }";

// The event type is tested first, as the cast to QKeyEvent is valid only for key events.
bool lovIsEditorKey(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
}
} // namespace

ListOfValuesTableViewDelegate::ListOfValuesTableViewDelegate(ListOfValuesTableView* table, QAbstractTableModel* model,
                                                             bool leftAligned)
    : ListOfValuesTableViewDelegate(table, model, nullptr, leftAligned)
{
}

ListOfValuesTableViewDelegate::ListOfValuesTableViewDelegate(ListOfValuesTableView* table, QAbstractTableModel* model,
                                                             IAbstractTablePresenter* presenter, bool leftAligned)
    : ViewWithComboBoxDelegate(table)
    , m_model(model)
{
    setTableView(table);
    setLeftAligned(leftAligned);
    setPresenter(presenter);
    connectModel();
}

// A null model is allowed: the delegate then gets no signals, and the methods that measure or
// write by key return early.
void ListOfValuesTableViewDelegate::connectModel()
{
    if (!m_model) {
        QLOG(Log::Gui | Log::Debug) << "ListOfValuesTableViewDelegate::ListOfValuesTableViewDelegate - m_model == NULL";
        return;
    }
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &ListOfValuesTableViewDelegate::eh_modelRowInserted);
    // The lambda drops the changed roles that the signal also carries, so a change of any role
    // leads to a new measurement.
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                eh_modelDataChanged(topLeft, bottomRight);
            });
    connect(m_model, &QAbstractItemModel::modelReset, this, &ListOfValuesTableViewDelegate::eh_modelReset);
}

// Null when the view is of another class; callers must test for it.
ListOfValuesTableView* ListOfValuesTableViewDelegate::customTable() const
{
    return qobject_cast<ListOfValuesTableView*>(tableView());
}

bool ListOfValuesTableViewDelegate::isListOfValuesFieldType(const QModelIndex& index) const
{
    const FieldPtr field = indexToField(index);
    return field && field->type() == FieldType::List;
}

// Headings are measured in the header's own font, which can differ from that of the cells; the
// table's font is the fallback.
QFont ListOfValuesTableViewDelegate::headerFont() const
{
    QTableView* table = tableView();
    if (!table)
        return QFont();
    return table->horizontalHeader() ? table->horizontalHeader()->font() : table->font();
}

// The result has at least one entry, and entry 0 is the blank that clears a cell, so real values
// start at 1. The digit keys and the menu rely on these positions.
QStringList ListOfValuesTableViewDelegate::listOfValuesWithEmptyOption(const QString& fieldName,
                                                                       const QModelIndex& index) const
{
    QStringList list;
    FieldPtr field;
    if (Singleton<QuorvelApp>::exists() && Singleton<QuorvelApp>::instance().fieldManager())
        field = Singleton<QuorvelApp>::instance().fieldManager()->getField(fieldName, true);
    // A draft direction column takes its values from the session of the row, not from the field. A
    // row whose session the model can't tell offers only the blank.
    if (isDraftDirectionField(fieldName)) {
        qint64 sessionId = -1;
        const auto* model = qobject_cast<const AbstractTableModelWithRowSessionId*>(index.model());
        if (model && model->hasSessionIdDefinedForEachRow(index.row(), &sessionId)) {
            const Session session(sessionId, nullptr);
            QStringList base;
            if (session.usesArrows()) {
                for (const QString& code : {Direction::kTop, Direction::kLeft, Direction::kRight, Direction::kTopLeft,
                                            Direction::kTopRight, Direction::kStopForDB})
                    base << DraftingModel::valueFromDirectionAndLabel(code, QString());
            } else {
                for (int pen = Direction::kFirstPen; pen <= Direction::kLastPen; ++pen)
                    base << DraftingModel::valueFromDirectionAndLabel(QString::number(pen), QString());
                base << Direction::kStopForDB;
            }
            QStringList ranges;
            // The session's own ranges go before the general directions, each once. With ranges X,
            // Y, X and Y already among the general ones, only X is put in front.
            for (int i = 0; i < session.nWayDrafting(); ++i) {
                const QString value = session.nThRangeDirectionAndLabel(i);
                if (!ranges.contains(value) && !base.contains(value))
                    ranges << value;
            }
            list = ranges + base;
        }
    } else if (field) {
        list = field->listOfValues();
    }
    // Blanks at the end are dropped before one is put in front: {A, B, "", ""} becomes {"", A, B}.
    // A blank between values stays.
    while (!list.isEmpty() && list.last().isEmpty())
        list.removeLast();
    list.prepend(QString());
    return list;
}

// Picks the editor by the field's type and wires its signals so that finishing commits and closes
// while backing out only closes. Sender-based slots do the closing, so the editor itself has to be
// the object that emits.
QWidget* ListOfValuesTableViewDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                     const QModelIndex& index) const
{
    const FieldPtr field = indexToField(index);
    if (!field) {
        QLOG(Log::Gui | Log::Debug) << "ListOfValuesTableViewDelegate::createEditor - getting fieldtype not ok";
        // A column without a field is plain text: the line edit without a column.
        auto* editor = new CustomLineEdit(parent, QString());
        editor->setFont(option.font);
        editor->setStyleSheet(QString::fromLatin1(kLovLineEditStyleSheet));
        editor->setAlignment((leftAligned() ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        // Qt emits editingFinished on Return and also when the focus leaves, so clicking elsewhere
        // commits the text too.
        connect(editor, &QLineEdit::editingFinished, this, &ListOfValuesTableViewDelegate::commitAndCloseEditor);
        connect(editor, &CustomLineEdit::exitEditableModeWithNoTextChange, this,
                &ListOfValuesTableViewDelegate::closeEditorWithoutCommitData);
        return editor;
    }
    if (field->type() == FieldType::List) {
        auto* finder = new ListOfValuesTableViewComboBoxHeadingFinder(index.model(), index.column(), nullptr);
        auto* combo = new CustomComboBox(finder, parent, 0, false, false, false, leftAligned(), kLovComboArrowOffsetPx);
        // The finder has to exist before the box that uses it; parenting it afterwards makes it go
        // when the box is deleted.
        finder->setParent(combo);
        combo->setBorderColourWhenNoFocus(Qt::white);
        combo->setFont(option.font);
        if (combo->view())
            combo->view()->setFont(option.font);
        const QStringList values = listOfValuesWithEmptyOption(field->name(), index);
        const bool draft = isDraftDirectionField(field->name());
        // Each entry carries the stored value as its user data. The shown text may differ, as with
        // draft directions, so setEditorData() and setModelData() go by the data alone.
        for (const QString& value : values) {
            if (draft) {
                QIcon icon;
                const QString text = mapDraftDirectionStrToDisplayText(value, calIconWidth(option.font), &icon, Qt::white);
                combo->addItem(icon, text, value);
                combo->setItemData(combo->count() - 1, option.rect.size(), Qt::SizeHintRole);
            } else {
                combo->addItem(value, value);
            }
        }
        // Filling the box and choosing the present value must come before the connections below:
        // Qt changes the current index when the first entry is added, which would commit and close
        // the editor at once.
        setEditorData(combo, index);
        bool ok = connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                          &ListOfValuesTableViewDelegate::commitAndCloseEditor);
        ok = connect(combo, &CustomComboBox::popupDestroyedByEscKey, this,
                     &ListOfValuesTableViewDelegate::closeEditorWithoutCommitData) &&
             ok;
        QV_ASSERT(ok);
        // The popup waits for the event loop because the view places and shows the editor only
        // after this method returns. With the box as context the call is dropped if the box is
        // deleted first.
        QTimer::singleShot(0, combo, &CustomComboBox::popup);
        return combo;
    }
    if (field->type() == FieldType::Date) {
        auto* date = new CustomDateEdit(parent, QString());
        bool ok = connect(date, &CustomDateEdit::dateEdited, this, &ListOfValuesTableViewDelegate::commitAndCloseEditor);
        ok = connect(date, &CustomDateEdit::escapedEditing, this,
                     &ListOfValuesTableViewDelegate::closeEditorWithoutCommitData) &&
             ok;
        QV_ASSERT(ok);
        return date;
    }
    auto* editor = new CustomLineEdit(parent, field->name());
    editor->setFont(option.font);
    editor->setStyleSheet(QString::fromLatin1(kLovLineEditStyleSheet));
    editor->setAlignment((leftAligned() ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    editor->setReadOnly(false);
    bool ok = connect(editor, &QLineEdit::editingFinished, this, &ListOfValuesTableViewDelegate::commitAndCloseEditor);
    ok = connect(editor, &CustomLineEdit::exitEditableModeWithNoTextChange, this,
                 &ListOfValuesTableViewDelegate::closeEditorWithoutCommitData) &&
         ok;
    QV_ASSERT(ok);
    return editor;
}

// Loads the cell's shown value into whichever editor createEditor() made; an editor of another
// kind is left to Qt.
void ListOfValuesTableViewDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString value = index.data(Qt::DisplayRole).toString();
    if (auto* line = qobject_cast<CustomLineEdit*>(editor)) {
        // Outside append mode the edit starts empty, so typing replaces the old text instead of
        // adding to it.
        line->setText(m_appendMode ? value : QString());
        return;
    }
    if (auto* combo = qobject_cast<CustomComboBox*>(editor)) {
        // Without the blocker, selecting the present value of a connected box would count as a
        // choice and commit it.
        const QSignalBlocker blocker(combo);
        int found = -1;
        for (int i = 0; i < combo->count(); ++i) {
            if (combo->itemData(i, Qt::UserRole).toString() == value) {
                found = i;
                break;
            }
        }
        // A value not in the list gives -1, no selection; setModelData() then writes nothing and
        // the cell keeps its value.
        combo->setCurrentIndex(found);
        if (combo->view()) {
            if (auto* frame = qobject_cast<QFrame*>(combo->view()->parentWidget()))
                frame->setFrameShape(QFrame::NoFrame);
        }
        return;
    }
    if (auto* date = qobject_cast<CustomDateEdit*>(editor)) {
        // The record models show dates in the regional format; the editor
        // takes them as ISO text.
        QDate day = QDate::fromString(value, Qt::ISODate);
        // The regional format is tried only after ISO has failed. Text that neither can read is
        // handed to the editor unchanged.
        if (!day.isValid() && Singleton<QuorvelApp>::exists() &&
            Singleton<QuorvelApp>::instance().regionalSettingsModel())
            day = QDate::fromString(value, Singleton<QuorvelApp>::instance().regionalSettingsModel()->customDateFormat());
        date->setISODate(day.isValid() ? day.toString(Qt::ISODate) : value);
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

// Line edits write their text even when it is empty, boxes the stored value of the chosen entry,
// and date edits ISO text whatever format the table shows.
void ListOfValuesTableViewDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                                 const QModelIndex& index) const
{
    if (auto* line = qobject_cast<CustomLineEdit*>(editor)) {
        model->setData(index, line->text(), Qt::EditRole);
        return;
    }
    if (auto* combo = qobject_cast<CustomComboBox*>(editor)) {
        if (combo->currentIndex() >= 0)
            model->setData(index, combo->itemData(combo->currentIndex(), Qt::UserRole), Qt::EditRole);
        return;
    }
    if (auto* date = qobject_cast<CustomDateEdit*>(editor)) {
        model->setData(index, date->isoDateStr(), Qt::EditRole);
        return;
    }
    QLOG(Log::Gui | Log::Warning) << "ListOfValuesTableViewDelegate::setModelData - unknown editor type";
    QStyledItemDelegate::setModelData(editor, model, index);
}

// Qt's delegate would itself commit or close on Escape, Return and Enter. Returning false lets the
// key reach the editor, whose own signals then decide between commit and cancel. The time edit is
// matched by class name, which needs no declaration of its type here.
bool ListOfValuesTableViewDelegate::eventFilter(QObject* watched, QEvent* event)
{
    const bool ownEditor = qobject_cast<CustomComboBox*>(watched) || qobject_cast<CustomLineEdit*>(watched) ||
                           qobject_cast<CustomDateEdit*>(watched) ||
                           watched->inherits("CustomTimeEdit");
    if (ownEditor && lovIsEditorKey(event))
        return false;
    return QStyledItemDelegate::eventFilter(watched, event);
}

// Describes the menu for a list cell. Each output may be null, and for a cell of another model or
// another field type the outputs are left untouched and the result is false.
bool ListOfValuesTableViewDelegate::needComboBoxForThisModelIndex(const QModelIndex& index, QList<QString>* texts,
                                                                  QList<QString>* values, QList<QIcon>* icons,
                                                                  QString* heading, int* currentIndex) const
{
    if (index.model() != m_model || !isListOfValuesFieldType(index))
        return false;
    const FieldPtr field = indexToField(index);
    const QStringList list = listOfValuesWithEmptyOption(field->name(), index);
    if (texts)
        *texts = list;
    if (values)
        *values = list;
    // One empty icon per entry keeps the three lists the same length.
    if (icons) {
        icons->clear();
        for (int i = 0; i < list.size(); ++i)
            icons->append(QIcon());
    }
    if (heading)
        *heading = index.model()->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString();
    // An empty cell gives 0, the leading blank; a value outside the list gives -1.
    if (currentIndex)
        *currentIndex = list.indexOf(index.data(Qt::DisplayRole).toString());
    return true;
}

bool ListOfValuesTableViewDelegate::setModelDataForModelIndexWithPossibleComboBox(const QModelIndex& index,
                                                                                  const QVariant& value)
{
    // With null for each output the call is a plain yes or no test of the cell.
    if (!needComboBoxForThisModelIndex(index, nullptr, nullptr, nullptr, nullptr, nullptr) || index.model() != m_model)
        return false;
    // A value chosen from the menu, like a digit, goes only into a cell the
    // model lets the user edit.
    if (!(m_model->flags(index) & Qt::ItemIsEditable))
        return false;
    return m_model->setData(index, value, Qt::EditRole);
}

// The result tells whether the key is used up, not whether a value was written. With the list {"",
// A, B}, 2 writes B, 0 writes the blank, and 7 writes nothing but still returns true.
bool ListOfValuesTableViewDelegate::processDigitKeyPressRequestFromView(const QModelIndex& index, int key)
{
    if (key < Qt::Key_0 || key > Qt::Key_9)
        return false;
    if (!isListOfValuesFieldType(index))
        return false;
    // A digit writes only into a cell the model lets the user edit.
    if (!m_model || !(m_model->flags(index) & Qt::ItemIsEditable))
        return true;
    const int digit = key - Qt::Key_0;
    const QStringList list = listOfValuesWithEmptyOption(indexToField(index)->name(), index);
    if (digit < list.size())
        m_model->setData(index, list.at(digit), Qt::EditRole);
    return true;
}

// An already empty cell is refused, which spares the model a write that changes nothing. Clearing
// writes an invalid QVariant, not an empty string.
bool ListOfValuesTableViewDelegate::processBackSpaceKeyPressRequestFromView(const QModelIndex& index)
{
    if (!index.isValid() || !m_model)
        return false;
    if (!(m_model->flags(index) & Qt::ItemIsEditable) || index.data(Qt::DisplayRole).toString().isEmpty())
        return false;
    return m_model->setData(index, QVariant(), Qt::EditRole);
}

// The column test avoids asking for the range 0 to -1 on a model without columns.
void ListOfValuesTableViewDelegate::initialiseHorizontalHeaderWidthRequestFromView()
{
    if (m_model && m_model->columnCount() >= 1)
        updateHorizontalHeaderColumnWidths(0, m_model->columnCount() - 1);
}

// The range is ignored because the table replaces its whole list of widths at once; a partial list
// would not match its column count.
void ListOfValuesTableViewDelegate::updateHorizontalHeaderColumnWidths(int /*first*/, int /*last*/)
{
    ListOfValuesTableView* table = customTable();
    if (!table || !m_model)
        return;
    table->updateHorizontalHeaderWidth(columnWidths(0, m_model->columnCount() - 1));
}

// Gives one width per column in order, with -1 for a column that has no width and that the table
// therefore hides.
QList<int> ListOfValuesTableViewDelegate::columnWidths(int first, int last) const
{
    QList<int> widths;
    if (!m_model)
        return widths;
    const QFont font = headerFont();
    for (int column = first; column <= last; ++column) {
        const QString heading = AbstractTableModel::filterSubHeader(
            m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
        const QVariant fixed = m_model->headerData(column, Qt::Horizontal, kFixedWidthRole);
        bool ok = false;
        const int fixedWidth = fixed.toInt(&ok);
        // A fixed width from the model is a lower limit, not exact: 50 with a heading of 64 pixels
        // gives 64. Negative or non-numeric values fall through to the field layout.
        if (fixed.isValid() && ok && fixedWidth >= 0) {
            widths << std::max(fixedWidth, WidgetHelper::textWidth(heading, font, false));
            continue;
        }
        widths << maxWidthOfColumn(m_model->headerData(column, Qt::Horizontal, Qt::UserRole).toString(), heading);
    }
    return widths;
}

// The field name comes from the heading's user data. Any missing link on the way to the layout,
// from an empty name to a field not laid out, ends in -1, and the column stays hidden.
int ListOfValuesTableViewDelegate::maxWidthOfColumn(const QString& fieldName, const QString& headingText) const
{
    if (fieldName.isEmpty() || !Singleton<QuorvelApp>::exists())
        return -1;
    IFieldManager* manager = Singleton<QuorvelApp>::instance().fieldManager();
    if (!manager || !manager->layouts())
        return -1;
    // The layout can depend on the session, so the last one viewed is used, or -1 when there is no
    // session model.
    const qint64 session = SessionTableModel::_instance ? SessionTableModel::_instance->lastViewedSession() : -1;
    FieldList list = manager->layouts()->fieldLayout(layoutKey(), session);
    const QSharedPointer<LayoutField> layoutField = list.field(fieldName, false);
    if (!layoutField)
        return -1;
    const QFont tableFont = tableView() ? tableView()->font() : QFont();
    const int preferred = layoutField->preferredDisplayWidth(tableFont);
    // Has to come before the comparison below: the larger of -1 and the heading's width would be
    // the heading's, and a column meant to be hidden would show.
    if (preferred == -1)
        return -1;
    return std::max(preferred, WidgetHelper::textWidth(headingText, headerFont(), false));
}

// The signal comes after the insertion, so the row count includes the new rows. Rows 0 to 49 put
// into an empty table give 50, which is not above 50, and the columns are measured; one more row
// gives 51, above 1, and nothing is done.
void ListOfValuesTableViewDelegate::eh_modelRowInserted(const QModelIndex& parent, int first, int last)
{
    // The widths follow the headings and the field layout, not the rows:
    // rows added to rows already there (a record on top, a long table read
    // in batches behind the rows shown) leave them, a table's first rows
    // measure them.
    if (m_model && m_model->rowCount(parent) > last - first + 1)
        return;
    initialiseHorizontalHeaderWidthRequestFromView();
}

// The columns are passed on but go unused further down: a change in one cell measures the whole
// row of headings again.
void ListOfValuesTableViewDelegate::eh_modelDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    updateHorizontalHeaderColumnWidths(topLeft.column(), bottomRight.column());
}

// May run before or after the table's own reset(), which throws the widths away and asks for them
// again.
void ListOfValuesTableViewDelegate::eh_modelReset()
{
    initialiseHorizontalHeaderWidthRequestFromView();
}

// Works only as a slot of an editor's signal: called directly, sender() is null and nothing
// happens. The commit comes first because closing gives the editor up for deletion. NoHint keeps
// the view from opening the next cell.
void ListOfValuesTableViewDelegate::commitAndCloseEditor()
{
    if (auto* editor = qobject_cast<QWidget*>(sender())) {
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

// The cell keeps its value, since no commitData is emitted and setModelData() is therefore not
// asked for.
void ListOfValuesTableViewDelegate::closeEditorWithoutCommitData()
{
    if (auto* editor = qobject_cast<QWidget*>(sender()))
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// Paints the cell as usual, then adds a small white triangle on the focused cell of a list column
// to show that it has a choice of values.
void ListOfValuesTableViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    CustomTableViewDelegate::paint(painter, option, index);
    if (!(option.state & QStyle::State_HasFocus) || !isListOfValuesFieldType(index))
        return;
    painter->save();
    const int mid = (option.rect.top() + option.rect.bottom()) / 2;
    // The marker sits at the edge away from the text's start. For left-aligned text with the right
    // edge at 100 and the middle at 20, x is 94 and the corners are (90, 18), (98, 18) and (94,
    // 22), pointing down.
    const int x = leftAligned() ? option.rect.right() - kLovMarkerInsetPx : option.rect.left() + kLovMarkerInsetPx;
    QPainterPath triangle;
    triangle.moveTo(x - kLovMarkerHalfWidthPx, mid - kLovMarkerHalfHeightPx);
    triangle.lineTo(x + kLovMarkerHalfWidthPx, mid - kLovMarkerHalfHeightPx);
    triangle.lineTo(x, mid + kLovMarkerHalfHeightPx);
    triangle.closeSubpath();
    painter->setPen(Qt::NoPen);
    painter->fillPath(triangle, Qt::white);
    // The painter is shared with the cells drawn next, so the changed pen must not stay behind.
    painter->restore();
}

// Gives the height a cell needs when its text has to wrap at the present column width. Text that
// fits on one line keeps Qt's own hint.
QSize ListOfValuesTableViewDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QTableView* table = tableView();
    // Cells out of view answer with the size they have, which spares laying out text for rows
    // nobody sees.
    if (table && table->viewport() && !table->viewport()->visibleRegion().intersects(option.rect))
        return option.rect.size();
    const QSize base = QStyledItemDelegate::sizeHint(option, index);
    if (option.rect.width() >= base.width())
        return base;
    const QVariant fontData = index.data(Qt::FontRole);
    QTextDocument document;
    // Qt gives a text document a margin by default, which would make the row taller than its text.
    document.setDocumentMargin(0);
    // The font comes from the model if it supplies one, otherwise from a default QFont, not from
    // the style option.
    document.setDefaultFont(fontData.canConvert<QFont>() ? fontData.value<QFont>() : QFont());
    QTextOption textOption = document.defaultTextOption();
    // Breaking inside a word is allowed as a last resort, so a long value without spaces wraps too
    // instead of running past the column.
    textOption.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(textOption);
    document.setPlainText(index.data(Qt::DisplayRole).toString());
    // The wrapped height depends on this width, so it has to be set before the size is read.
    document.setTextWidth(option.rect.width());
    return QSize(option.rect.width(), static_cast<int>(document.size().height()));
}
