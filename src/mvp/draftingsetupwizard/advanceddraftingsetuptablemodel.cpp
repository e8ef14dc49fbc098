/*
 * Serves the drafting grid to views from three lists: the possible criteria, the criterion of each
 * column and the values of each way. The constructor sizes the lists once, and the setters change
 * entries in place without sending a signal. setData works out from row and column what an edit
 * means, calls the setters and emits dataChanged. A new criterion wipes its column, and a new
 * heading in the last column translates the directions below it between arrows and pen numbers.
 */
#include "mvp/draftingsetupwizard/advanceddraftingsetuptablemodel.h"

#include "mvp/draftingsetupwizard/draftingpresenterhelper.h"

#include <QCoreApplication>
#include <QDebug>

namespace {
// Way w sits in row w + 2, after the criterion and operator rows: three ways give five rows, with
// way 0 in row 2 and way 2 in row 4.
constexpr int kAdvancedDraftingFirstWayRow = 2;
} // namespace

AdvancedDraftingSetupTableModel::AdvancedDraftingSetupTableModel(
    const QList<AdvancedDraftingSetupCriteriaTypeInfo>& possibleCriteria, int ways, QObject* parent)
    : QAbstractTableModel(parent)
    , m_possibleCriteria(possibleCriteria)
    , m_ways(qMax(0, ways))
{
    // Both lists keep these sizes for the life of the model, so the accessors need to check a
    // column only against kCriteriaColumns and a way against m_wayRows.size() before calling at().
    for (int c = 0; c < kCriteriaColumns; ++c)
        m_criteria.append(AdvancedDraftingSetupCriteriaTypeIndex());
    for (int w = 0; w < m_ways; ++w)
        m_wayRows.append(AdvancedDraftingSetupCriteriaValue());
}

int AdvancedDraftingSetupTableModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children, so a valid parent gets 0 rows, as Qt requires of a table model.
    return parent.isValid() ? 0 : m_ways + kAdvancedDraftingFirstWayRow;
}

int AdvancedDraftingSetupTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QString AdvancedDraftingSetupTableModel::kArrowHeadingString()
{
    return QCoreApplication::translate("Settings_Drafting", "Arrow", "Label");
}

QString AdvancedDraftingSetupTableModel::kPenHeadingString()
{
    return QCoreApplication::translate("Settings_Drafting", "Pen", "Label");
}

bool AdvancedDraftingSetupTableModel::isCriteriaTypeIndexValid(int column) const
{
    // The range check must come first: the direction column is 4 and has no entry in m_criteria.
    // An index of -1 means that no criterion is chosen for the column.
    return column >= 0 && column < kCriteriaColumns && m_criteria.at(column).index >= 0
           && m_criteria.at(column).index < m_possibleCriteria.size();
}

QString AdvancedDraftingSetupTableModel::criteriaName(int column) const
{
    return isCriteriaTypeIndexValid(column) ? m_possibleCriteria.at(m_criteria.at(column).index).name : QString();
}

QString AdvancedDraftingSetupTableModel::criteriaNumericOperatorString(int column) const
{
    return column >= 0 && column < kCriteriaColumns ? m_criteria.at(column).operatorText : QString();
}

QString AdvancedDraftingSetupTableModel::criteriaValue(int way, int column) const
{
    if (way < 0 || way >= m_wayRows.size() || column < 0 || column >= kCriteriaColumns)
        return QString();
    return m_wayRows.at(way).values.at(column);
}

QString AdvancedDraftingSetupTableModel::criteriaArrowOrPenNumber(int way) const
{
    return way >= 0 && way < m_wayRows.size() ? m_wayRows.at(way).arrowOrPenNumber : QString();
}

int AdvancedDraftingSetupTableModel::criteriaType(int column) const
{
    // A column without a criterion answers 0, the same as a text criterion. A caller that must
    // tell the two apart has to ask isCriteriaTypeIndexValid first.
    if (!isCriteriaTypeIndexValid(column)) {
        qDebug() << "AdvancedDraftingSetupTableModel::criteriaType - invalid criteriaCol";
        return 0;
    }
    return m_possibleCriteria.at(m_criteria.at(column).index).kind;
}

void AdvancedDraftingSetupTableModel::setIndexOfCriteriaTypeIndex(int column, const QString& name)
{
    // A name that is not among the possible criteria stores -1, which leaves the column without a
    // criterion.
    if (column >= 0 && column < kCriteriaColumns)
        m_criteria[column].index = findCriteriaIndexWithName(name);
}

void AdvancedDraftingSetupTableModel::setNumericOperatorOfCriteriaTypeIndex(int column, const QString& text)
{
    if (column >= 0 && column < kCriteriaColumns)
        m_criteria[column].operatorText = text;
}

void AdvancedDraftingSetupTableModel::setCriteriaValue(int way, int column, const QString& text)
{
    if (way >= 0 && way < m_wayRows.size() && column >= 0 && column < kCriteriaColumns)
        m_wayRows[way].values[column] = text;
}

void AdvancedDraftingSetupTableModel::setCriteriaArrowOrPenNumber(int way, const QString& text)
{
    if (way >= 0 && way < m_wayRows.size())
        m_wayRows[way].arrowOrPenNumber = text;
}

void AdvancedDraftingSetupTableModel::clearEntireColumn(int column)
{
    if (column < 0 || column >= kCriteriaColumns)
        return;
    // No signal is sent from here; setData reports the whole column once the new criterion is in
    // place. The way values become empty rather than null, so data() returns an empty string for
    // them and not an invalid variant.
    m_criteria[column] = AdvancedDraftingSetupCriteriaTypeIndex();
    for (AdvancedDraftingSetupCriteriaValue& way : m_wayRows)
        way.values[column] = QStringLiteral("");
}

int AdvancedDraftingSetupTableModel::findCriteriaIndexWithName(const QString& name) const
{
    // The match is exact and case-sensitive, and the first of two equal names wins.
    for (int i = 0; i < m_possibleCriteria.size(); ++i) {
        if (m_possibleCriteria.at(i).name == name)
            return i;
    }
    return -1;
}

void AdvancedDraftingSetupTableModel::setCurrentCriteriaNames(const QStringList& names)
{
    // An unknown name uses up no column: with "x" unknown, the list "x", "weight" puts "weight" in
    // column 0. Names after the fourth placed one are dropped, and columns beyond the last placed
    // name keep what they had.
    int column = 0;
    for (const QString& name : names) {
        if (column >= kCriteriaColumns)
            break;
        if (findCriteriaIndexWithName(name) < 0)
            continue;
        if (setData(index(0, column), name, Qt::DisplayRole))
            ++column;
    }
}

QStringList AdvancedDraftingSetupTableModel::possibleCriteriaTypeList() const
{
    // The leading empty entry is the way to choose no criterion, since setData clears the column
    // for an empty name.
    QStringList names{QStringLiteral("")};
    for (const AdvancedDraftingSetupCriteriaTypeInfo& info : m_possibleCriteria)
        names.append(info.name);
    return names;
}

QStringList AdvancedDraftingSetupTableModel::possibleOperatorString(int column) const
{
    return isCriteriaTypeIndexValid(column) ? m_possibleCriteria.at(m_criteria.at(column).index).possibleOperators
                                            : QStringList();
}

QString AdvancedDraftingSetupTableModel::criteriaDefaultNumericOperatorString(int column) const
{
    // The first operator offered is the default, so the order of possibleOperators matters.
    const QStringList operators = possibleOperatorString(column);
    return operators.isEmpty() ? QString() : operators.first();
}

QStringList AdvancedDraftingSetupTableModel::possibleValuesForOneCriteriaType(int column) const
{
    if (!isCriteriaTypeIndexValid(column))
        return QStringList();
    return QStringList{QStringLiteral("")} + m_possibleCriteria.at(m_criteria.at(column).index).listOfValues;
}

QStringList AdvancedDraftingSetupTableModel::possibleValuesForArrowOrPenNumbers(bool arrows)
{
    // Arrows stop at "-5" while pens run to "9", so pens 6 to 9 have no arrow of their own when
    // the display is switched.
    if (arrows) {
        return {QStringLiteral("-1"), QStringLiteral("-2"), QStringLiteral("-3"), QStringLiteral("-4"),
                QStringLiteral("-5"), QStringLiteral("S")};
    }
    QStringList pens;
    for (int pen = 1; pen <= 9; ++pen)
        pens.append(QString::number(pen));
    pens.append(QStringLiteral("S"));
    return pens;
}

bool AdvancedDraftingSetupTableModel::hasListOfPossibleValuesWhenEdited(const QModelIndex& index) const
{
    if (!index.isValid() || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // The heading cells of the direction column have already been turned away above as not
    // editable, so the column test here matches only the ways' directions.
    if (isCriteriaNameRow(index.row()) || isNumericOperatorRow(index.row()) || isArrowOrPenColumn(index.column()))
        return true;
    // A criterion value has a list only for kind 2; text, numbers and dates are typed freely.
    return isCriteriaTypeIndexValid(index.column()) && criteriaType(index.column()) == 2;
}

QStringList AdvancedDraftingSetupTableModel::listOfPossibleValuesWhenEdited(const QModelIndex& index,
                                                                           bool arrows) const
{
    // Past this check the cell is known to have a list, so the last return can only be a value of
    // a list criterion.
    if (!hasListOfPossibleValuesWhenEdited(index))
        return QStringList();
    if (isCriteriaNameRow(index.row()))
        return possibleCriteriaTypeList();
    if (isNumericOperatorRow(index.row()))
        return possibleOperatorString(index.column());
    if (isArrowOrPenColumn(index.column()))
        return possibleValuesForArrowOrPenNumbers(arrows);
    return possibleValuesForOneCriteriaType(index.column());
}

Qt::ItemFlags AdvancedDraftingSetupTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const int row = index.row();
    const int column = index.column();
    // The two heading cells of the direction column cannot be edited in a view, yet setData still
    // takes the arrow or pen heading for row 0 from code.
    if ((isCriteriaNameRow(row) || isNumericOperatorRow(row)) && isArrowOrPenColumn(column))
        return Qt::ItemIsEnabled;
    // An operator can be edited only once its column has a criterion, because the choice of
    // operators comes from that criterion.
    if (isNumericOperatorRow(row))
        return isCriteriaTypeIndexValid(column) ? Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

QVariant AdvancedDraftingSetupTableModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return QVariant();
    const int row = index.row();
    const int column = index.column();
    if (isArrowOrPenColumn(column)) {
        if (isCriteriaNameRow(row))
            return m_directionDisplay == 0 ? kArrowHeadingString() : kPenHeadingString();
        if (isNumericOperatorRow(row))
            return QVariant();
        const QString direction = criteriaArrowOrPenNumber(row - kAdvancedDraftingFirstWayRow);
        return direction.isEmpty() ? QVariant() : QVariant(direction);
    }
    QString text;
    if (isCriteriaNameRow(row))
        text = criteriaName(column);
    else if (isNumericOperatorRow(row))
        text = criteriaNumericOperatorString(column);
    else
        text = criteriaValue(row - kAdvancedDraftingFirstWayRow, column);
    // A null text means there is nothing to show and becomes an invalid variant, while an empty
    // text stays a string.
    return text.isNull() ? QVariant() : QVariant(text);
}

bool AdvancedDraftingSetupTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Writes with another role than DisplayRole are refused with false and change nothing.
    if (role != Qt::DisplayRole)
        return false;
    const int row = index.row();
    const int column = index.column();
    if (row < 0) {
        qDebug() << "AdvancedDraftingSetupTableModel::setData - should not be here";
        return false;
    }
    const QString text = value.toString();
    // This must be tested before the plain criterion row, as the heading cell also lies in row 0.
    // The text is compared with the translated headings, and other text is refused.
    if (isArrowOrPenColumn(column) && isCriteriaNameRow(row)) {
        int display = -1;
        if (text == kArrowHeadingString())
            display = 0;
        else if (text == kPenHeadingString())
            display = 1;
        if (display < 0)
            return false;
        if (display != m_directionDisplay) {
            // The new display has to be stored before the translation, which reads it to decide
            // the direction to translate in.
            m_directionDisplay = display;
            _rectifyArrowOrPenNumberColumn();
        }
        return true;
    }
    if (isCriteriaNameRow(row)) {
        // Choosing the same criterion again keeps the column's operator and values; an empty name
        // clears the column even if it is already empty.
        if (text.isEmpty() || text != criteriaName(column)) {
            clearEntireColumn(column);
            setIndexOfCriteriaTypeIndex(column, text);
            // The criterion index must be set before this, because the default operator is looked
            // up through it. One signal then covers the column from its name down to the last way.
            setNumericOperatorOfCriteriaTypeIndex(column, criteriaDefaultNumericOperatorString(column));
            emit dataChanged(index, this->index(rowCount() - 1, column));
        }
        return true;
    }
    if (isNumericOperatorRow(row)) {
        if (!isArrowOrPenColumn(column) && text != criteriaNumericOperatorString(column)) {
            setNumericOperatorOfCriteriaTypeIndex(column, text);
            emit dataChanged(index, index);
        }
        return true;
    }
    const int way = row - kAdvancedDraftingFirstWayRow;
    if (isArrowOrPenColumn(column)) {
        // Only a real change is signalled, which spares listeners the work of taking over the
        // whole table for nothing.
        if (text != criteriaArrowOrPenNumber(way)) {
            setCriteriaArrowOrPenNumber(way, text);
            emit dataChanged(index, index);
        }
        return true;
    }
    if (text != criteriaValue(way, column)) {
        setCriteriaValue(way, column, text);
        emit dataChanged(index, index);
    }
    return true;
}

void AdvancedDraftingSetupTableModel::_rectifyArrowOrPenNumberColumn()
{
    // Rewrites each way's direction for the display already stored in m_directionDisplay.
    // Switching to pens turns "-3 (Heavy)" into the code "-3" and the label " (Heavy)", translates
    // the code to "3" and writes back "3 (Heavy)".
    const int column = kColumns - 1;
    for (int row = kAdvancedDraftingFirstWayRow; row < rowCount(); ++row) {
        const QString text = data(index(row, column), Qt::DisplayRole).toString();
        QString code = text;
        QString label;
        // Without both " (" and ")" the whole text counts as the code. The label keeps its leading
        // space, so joining it to the new code needs no separator.
        const int open = text.indexOf(QLatin1String(" ("));
        if (open >= 0 && text.contains(QLatin1Char(')'))) {
            code = text.left(open);
            if (text.lastIndexOf(QLatin1Char(')')) > open)
                label = text.mid(open);
        }
        // A way without a direction stays empty; the helpers would answer an unknown code with a
        // default pen or arrow.
        if (!code.isEmpty()) {
            code = m_directionDisplay == 1 ? DraftingPresenterHelper::translateArrowToValidPenNumberString(code)
                                           : DraftingPresenterHelper::translatePenNumberToValidArrowString(code);
        }
        setData(index(row, column), code + label, Qt::DisplayRole);
    }
}
