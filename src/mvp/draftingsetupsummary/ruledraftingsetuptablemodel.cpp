/*
 * Turns the drafting rules into a three-column list and paints it. The model keeps a reference to
 * the rules and reads them at each call; adding, deleting and moving change that same list between
 * the begin and end calls that attached views rely on. Its text carries private-use characters for
 * rule numbers and condition marks, which the delegate replaces before drawing. The delegate gets
 * text, font and the ID flag through data(), so a change to a role there needs a matching change
 * in paint.
 */
#include "mvp/draftingsetupsummary/ruledraftingsetuptablemodel.h"

#include "database/animaltablemodel.h"
#include "drafting/abstracttypeoperator.h"
#include "drafting/direction.h"
#include "drafting/draftingrules.h"
#include "field/field.h"
#include "mvp/regionalsettings/iregionalsettingsmodel.h"
#include "style/fontfactory.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPainter>

namespace {

constexpr int kTextInsetY = 5;
constexpr int kLineInsetX = 10;
// Twice kTextInsetY: sizeHint adds here what paint takes off above and below the text.
constexpr int kRowPaddingY = 10;
constexpr int kCellPaddingY = 20;
constexpr int kRuleMarkGapPx = 2;

// The context must match the one in the QT_TRANSLATE_NOOP markers, or the lookup finds nothing and
// the source text is shown.
QString listTr(const char* text)
{
    return QCoreApplication::translate("Settings_Drafting", text);
}

QFont listFont()
{
    return FontFactory::current() ? FontFactory::current()->favouriteNameFont() : QFont();
}

QString withoutParentheses(QString text)
{
    // Chinese and Japanese write their brackets full width.
    return text.remove(QLatin1Char('(')).remove(QLatin1Char(')')).remove(QChar(0xFF08)).remove(QChar(0xFF09));
}

// Conditions on these columns hold their date as seconds since the epoch, where other date fields
// hold ISO text. description() picks the parser by this test.
bool isSlaughterDateColumn(const QString& name)
{
    return name == AnimalTableModel::kEarliestDomesticSlaughterDateColumnName
           || name == AnimalTableModel::kEarliestExportSlaughterDateColumnName;
}

} // namespace

// The rules are held by reference and must outlive the model. The regional settings may be null;
// dates then use dd/MM/yyyy.
RuleDraftingSetupTableModel::RuleDraftingSetupTableModel(DraftingRules& rules, IRegionalSettingsModel* regional,
                                                         QObject* parent)
    : QAbstractTableModel(parent)
    , m_rules(rules)
    , m_regional(regional)
{
}

int RuleDraftingSetupTableModel::rowCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return m_rules.rules().size();
}

int RuleDraftingSetupTableModel::columnCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return kColumns;
}

Qt::ItemFlags RuleDraftingSetupTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
}

// Codes that are neither a pen number nor a stop pass through unchanged, which lets the delegate
// map them back to an arrow icon.
QString RuleDraftingSetupTableModel::directionText(const QString& code)
{
    bool stop = false;
    if (Direction::isStringValidPenNumberStringOrStopString(code, &stop))
        return stop ? listTr(QT_TRANSLATE_NOOP("Settings_Drafting", "STOP")) : listTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Pen %1")).arg(code);
    return code.isEmpty() ? QStringLiteral("?") : code;
}

// Builds the text line by line. A rule labelled Ewes with two usable conditions gives three lines:
// "(Ewes)", the first condition ending in ", and", then the second. The delegate's sizeHint counts
// these line breaks to find the row height.
QString RuleDraftingSetupTableModel::description(const DraftRule& rule) const
{
    const QString labelPart = rule.label().isEmpty() ? QString() : listTr(QT_TRANSLATE_NOOP("Settings_Drafting", "(%1)")).arg(rule.label());
    const QString format = m_regional ? m_regional->customDateFormat() : QStringLiteral("dd/MM/yyyy");
    QStringList lines;
    for (const DraftCondition& condition : rule.conditions()) {
        const FieldPtr field = condition.field();
        // A condition without a field adds no line. If no condition adds one, the rule reads as
        // matching all animals.
        if (!field)
            continue;
        const QString shortLabel = field->shortLabel();
        // The type comes from the stored operator, not from its display text, so translation
        // cannot change which sentence is chosen below.
        const AbstractTypeOperator::OperatorType type = AbstractTypeOperator::mapStringToOperatorType(condition.operatorText());
        const QString op = withoutParentheses(AbstractTypeOperator::textForView(condition.operatorText())).toLower();
        const QString stored = condition.value().toString();
        // An operator without a value holds every animal (the last way of a
        // range, say): the condition says nothing and is not listed.
        if (!op.isEmpty() && stored.isEmpty())
            continue;
        // This text stands unless a date field's value parses as a date; an unreadable date is
        // therefore shown as stored.
        QString value = withoutParentheses(AbstractTypeOperator::textForView(stored));
        if (field->type() == FieldType::Date) {
            QDate date;
            if (isSlaughterDateColumn(field->name())) {
                bool ok = false;
                const qulonglong seconds = stored.toULongLong(&ok);
                if (ok)
                    date = QDateTime::fromSecsSinceEpoch(qint64(seconds)).date();
            } else {
                // Text that does not parse as a date-time is tried once more as a plain date.
                const QDateTime dateTime = QDateTime::fromString(stored, Qt::ISODate);
                date = dateTime.isValid() ? dateTime.date() : QDate::fromString(stored, Qt::ISODate);
            }
            if (date.isValid())
                value = date.toString(format);
        }
        const QString mark = QString(QChar(kConditionMark));
        // An empty operator counts as unconfigured whatever the value. The arg() calls with
        // several arguments fill all places in one pass, so a "%1" inside a label or value is left
        // alone.
        if (op.isEmpty())
            lines << listTr(QT_TRANSLATE_NOOP("Settings_Drafting", "%1 %2 selected, but not configured")).arg(QString(QChar(kUnconfiguredMark)), shortLabel);
        else if (type == AbstractTypeOperator::EqualsTo)
            lines << mark + listTr(QT_TRANSLATE_NOOP("Settings_Drafting", " %1 is %2")).arg(shortLabel, value);
        else if (type == AbstractTypeOperator::Contains)
            lines << mark + QStringLiteral(" %1 %2 %3").arg(shortLabel, listTr(QT_TRANSLATE_NOOP("Settings_Drafting", "contains")), value);
        else
            lines << mark + listTr(QT_TRANSLATE_NOOP("Settings_Drafting", " %1 is %2 %3")).arg(shortLabel, op, value);
    }
    if (lines.isEmpty())
        return labelPart + listTr(QT_TRANSLATE_NOOP("Settings_Drafting", " matches all animals"));
    // The line break is added even when the label is empty, so conditions start on the second
    // line, where the delegate uses its smaller font.
    return labelPart + QStringLiteral("\n") + lines.join(QStringLiteral(", and\n"));
}

QVariant RuleDraftingSetupTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount() || index.column() >= kColumns)
        return QVariant();
    const DraftRule& rule = m_rules.rules().at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        // The row is coded as one character: row 0 gives U+E192 and row 2 gives U+E194, which
        // visibleText turns into "3.".
        if (index.column() == NumberColumn)
            return QString(QChar(ushort(kFirstRuleNumber + index.row())));
        if (index.column() == DirectionColumn)
            return directionText(rule.direction());
        return description(rule);
    case Qt::FontRole:
        return listFont();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::SizeHintRole: {
        // The description's height depends on its number of lines, so the delegate works it out.
        // The other columns are measured by a sample text.
        if (index.column() == DescriptionColumn)
            return QVariant();
        const QFontMetrics metrics(listFont());
        return metrics.size(Qt::TextSingleLine,
                            index.column() == NumberColumn ? QStringLiteral("XX") : QStringLiteral("Pen X"));
    }
    // True as soon as one condition requires an ID; paint then draws the mark at the right of the
    // description.
    case Qt::UserRole: {
        for (const DraftCondition& condition : rule.conditions()) {
            if (condition.requiresID())
                return true;
        }
        return false;
    }
    default:
        return QVariant();
    }
}

int RuleDraftingSetupTableModel::newRule()
{
    // Taken before the append, so it is the new rule's own row: with three rules it is 3.
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    m_rules.rules().append(m_rules.newDraftRule());
    endInsertRows();
    return row;
}

void RuleDraftingSetupTableModel::deleteRule(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_rules.rules().removeAt(row);
    endRemoveRows();
}

void RuleDraftingSetupTableModel::swap(const QModelIndex& from, const QModelIndex& to)
{
    const int source = from.row();
    const int target = to.row();
    if (source < 0 || target < 0 || source >= rowCount() || target >= rowCount() || source == target)
        return;
    // Qt counts the destination before the row is taken out, while move() wants the final place.
    // Moving row 1 to row 2 is thus announced as destination 3 but done as move(1, 2). The sum
    // holds for a source above its target, which is how moveUp and moveDown both call it.
    if (!beginMoveRows(QModelIndex(), source, source, QModelIndex(), target + 1))
        return;
    m_rules.rules().move(source, target);
    endMoveRows();
}

void RuleDraftingSetupTableModel::moveUp(int row)
{
    if (row < 1 || row >= rowCount())
        return;
    // Moving row 2 up is done by moving row 1 down past it, which keeps the source above the
    // target.
    swap(index(row - 1, 0), index(row, 0));
}

void RuleDraftingSetupTableModel::moveDown(int row)
{
    if (row < 0 || row + 1 >= rowCount())
        return;
    swap(index(row, 0), index(row + 1, 0));
}

RuleDraftingSetupTableModelDelegate::RuleDraftingSetupTableModelDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QString RuleDraftingSetupTableModelDelegate::visibleText(const QString& text)
{
    // The program's fonts have no glyphs for the private-use marks: rule
    // numbers become "1." onwards, a configured condition a bullet and an
    // unconfigured one a warning sign.
    QString shown;
    // Codes from U+E192 up to U+E23F are rule numbers, which gives room for 174 of them. Other
    // characters are copied as they are.
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (code == RuleDraftingSetupTableModel::kConditionMark)
            shown += QChar(0x2022);
        else if (code == RuleDraftingSetupTableModel::kUnconfiguredMark)
            shown += QChar(0x26A0);
        else if (code >= RuleDraftingSetupTableModel::kFirstRuleNumber && code < 0xE240)
            shown += QString::number(code - RuleDraftingSetupTableModel::kFirstRuleNumber + 1) + QLatin1Char('.');
        else
            shown += c;
    }
    return shown;
}

void RuleDraftingSetupTableModelDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                                const QModelIndex& index) const
{
    painter->save();
    const QRect cell = option.rect;
    painter->setPen(Qt::white);
    painter->setBrush(Qt::white);
    // The whole cell turns white first and the selection fills only the inset part, so a selected
    // row keeps a white band of 5 pixels above and below.
    painter->fillRect(cell, Qt::white);
    QRect textRect = cell.adjusted(0, kTextInsetY, 0, -kTextInsetY);
    const bool selected = option.state & QStyle::State_Selected;
    if (selected)
        painter->fillRect(textRect, Qt::black);
    painter->setPen(selected ? Qt::white : Qt::black);
    const QFont cellFont = index.data(Qt::FontRole).isValid() ? index.data(Qt::FontRole).value<QFont>() : option.font;
    painter->setFont(cellFont);
    const QString value = index.data(Qt::DisplayRole).toString();
    // Measured after the cell font is set, because it also gives the side of the direction icon.
    const int lineHeight = painter->fontMetrics().height();

    switch (index.column()) {
    case RuleDraftingSetupTableModel::NumberColumn:
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop, visibleText(value));
        break;
    case RuleDraftingSetupTableModel::DirectionColumn: {
        bool ok = false;
        // Works from the display text, not the stored code. Text that maps to no direction is
        // drawn as it stands, and a blank direction leaves the cell empty.
        const Direction::DirectionType type = Direction::mapStringToDirectionType(value, &ok);
        if (!ok) {
            painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop, value);
        } else if (type == Direction::Stop) {
            painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop, Direction::kStopForView());
        } else if (type != Direction::Blank) {
            const QIcon icon = Direction::mapDirectionTypeToIcon(type, lineHeight, Qt::white);
            const QPixmap pixmap =
                icon.pixmap(lineHeight, lineHeight, selected ? QIcon::Selected : QIcon::Normal, QIcon::Off);
            painter->drawPixmap(textRect.topLeft(), pixmap);
        }
        break;
    }
    default: {
        const QFont smaller = FontFactory::current() ? FontFactory::current()->softKeyMenuExtraDesciptionFont() : cellFont;
        if (index.data(Qt::UserRole).toBool()) {
            // A rule that needs the animal's ID says so at the cell's right.
            const QString mark = QCoreApplication::translate("Settings_Drafting", "EID", "Rule needs an ID");
            painter->setFont(smaller);
            // The mark is placed first and the text area then shrinks to make room. With a mark 30
            // wide and a right edge at 299, it covers 270 to 299 and the text ends at 267, leaving
            // a gap of 2 pixels.
            const int width = QFontMetrics(smaller).horizontalAdvance(mark);
            painter->drawText(QRect(textRect.right() - width + 1, textRect.top(), width, lineHeight),
                              Qt::AlignRight | Qt::AlignTop, mark);
            textRect.setRight(textRect.right() - width - kRuleMarkGapPx);
        }
        const QStringList lines = visibleText(value).split(QLatin1Char('\n'));
        QRect lineRect(textRect.left(), textRect.top(), textRect.width(), lineHeight);
        // Each line moves the rectangle down by the height of its own font, so with heights of 20
        // and 14 the first three lines start at 0, 20 and 34.
        for (int i = 0; i < lines.size(); ++i) {
            const QFont font = i == 0 ? cellFont : smaller;
            painter->setFont(font);
            const int height = QFontMetrics(font).height();
            lineRect.setHeight(height);
            painter->drawText(lineRect, Qt::AlignLeft | Qt::AlignTop, lines.at(i));
            lineRect.translate(0, height);
        }
        painter->setFont(cellFont);
        break;
    }
    }

    // A selected row has left the pen white, so it is set back to black for the separator. The
    // line is shortened by 10 pixels only at the outer ends of the first and last columns, so it
    // runs unbroken between them.
    painter->setPen(Qt::black);
    const int bottom = cell.bottom();
    int left = cell.left();
    int right = cell.right();
    if (index.column() == RuleDraftingSetupTableModel::NumberColumn)
        left += kLineInsetX;
    else if (index.column() == RuleDraftingSetupTableModel::DescriptionColumn)
        right -= kLineInsetX;
    painter->drawLine(QPoint(left, bottom), QPoint(right, bottom));
    painter->restore();
}

QSize RuleDraftingSetupTableModelDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.column() == RuleDraftingSetupTableModel::DescriptionColumn) {
        // A label line and two conditions at a font height of 16 give 3 * 16 + 10 = 58. The width
        // is taken from the cell as it is, since lines are not wrapped.
        const int lines = index.data(Qt::DisplayRole).toString().split(QLatin1Char('\n')).size();
        return QSize(option.rect.width(), lines * option.fontMetrics.height() + kRowPaddingY);
    }
    // The base class uses the model's size hint for these columns; the padding is added to its
    // height.
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(size.height() + kCellPaddingY);
    return size;
}
