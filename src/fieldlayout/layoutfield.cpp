/*
 * Resolves a layout entry to its field and turns that field's type, data and limits into a column
 * width. Nearly every method goes through _getField(), which looks the field up by name, or by
 * label when there is no name, and keeps what it finds. Widths are built in two stages: a
 * character count from preferredDisplayChars() or the field's own maximum, then pixels from
 * _width(). The longest data length is sought in the entry first, then in the field attribute
 * table, and last with a query over the records. load() and save() carry name, label and
 * visibility to and from XML.
 */
#include "fieldlayout/layoutfield.h"

#include "fieldlayout/layoutservices.h"
#include "fieldlayout/tablecolumns.h"

#include "database/animaltablemodel.h"
#include "database/ifieldattributetable.h"
#include "database/sessiontablemodel.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "drugs/treatmenttablemodel.h"
#include "field/fieldutils.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "platform/systemclock.h"
#include "startup/quorvelapp.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"

#include <QDateTime>
#include <QFont>
#include <QFontMetrics>

namespace {
// Data length of a value's text in characters.
int textLength(const QVariant& value)
{
    return value.toString().length();
}

// On a tie the first of the longest entries wins, and an empty list gives an empty string, so its
// length is 0.
QString longestEntry(const QStringList& values)
{
    QString longest;
    for (const QString& value : values) {
        if (value.length() > longest.length())
            longest = value;
    }
    return longest;
}
} // namespace

namespace layoutfieldimpl {
QString removeOldVisibilityPrefix(const QString& name)
{
    // Only one dash is taken off: "-Weight" becomes "Weight", while "--Weight" becomes "-Weight".
    if (name.startsWith(QLatin1Char('-')))
        return name.mid(1);
    return name;
}
} // namespace layoutfieldimpl

LayoutField::LayoutField(IFieldAttributeTable* fat, IFieldManager* fieldManager)
    : m_FAT(fat)
    , m_fieldManager(fieldManager)
{
    QV_ASSERT(m_FAT);
    QV_ASSERT(m_fieldManager);
}

LayoutField::LayoutField(FieldPtr field, IFieldAttributeTable* fat, IFieldManager* fieldManager)
    : m_visible(true)
    , m_field(field)
    , m_FAT(fat)
    , m_fieldManager(fieldManager)
{
    QV_ASSERT(m_FAT);
    QV_ASSERT(m_fieldManager);
    if (m_field) {
        m_name = m_field->name();
        m_label = m_field->longLabel();
    }
}

// Visibility is read from the name as given, before the other constructor strips the dash that
// carries it.
LayoutField::LayoutField(const QString& name, IFieldAttributeTable* fat, IFieldManager* fieldManager)
    : LayoutField(name, !name.startsWith(QLatin1Char('-')), fat, fieldManager)
{
}

LayoutField::LayoutField(const QString& name, bool visible, IFieldAttributeTable* fat, IFieldManager* fieldManager)
    : m_visible(visible)
    , m_name(layoutfieldimpl::removeOldVisibilityPrefix(name))
    , m_FAT(fat)
    , m_fieldManager(fieldManager)
{
    QV_ASSERT(m_FAT);
    QV_ASSERT(m_fieldManager);
    // The lookup needs m_name and m_fieldManager, so it runs in the body, after both are set.
    // Being called from a constructor, it runs this class's _getField(), not an override.
    _getField(true);
}

LayoutField::~LayoutField() = default;

FieldPtr LayoutField::field() const
{
    return _getField(true);
}

const FieldPtr& LayoutField::fieldRef() const
{
    if (!m_field)
        _getField(true);
    return m_field;
}

FieldPtr LayoutField::_getField(bool create) const
{
    // Once found, the field is kept and neither name nor label is consulted again until
    // replaceField() is called. A failed lookup leaves m_field null, so the next call tries again.
    if (m_field)
        return m_field;
    // Only the lookup by name can make a missing field; the one by label ignores create.
    if (!m_name.isEmpty())
        m_field = m_fieldManager->getField(m_name, create);
    else
        m_field = m_fieldManager->getFieldByLabel(m_label);
    return m_field;
}

void LayoutField::replaceField(FieldPtr field)
{
    // Name, label, visibility and the known data length stay as they were. A null argument makes
    // the next field() call look the field up again.
    m_field = field;
}

bool LayoutField::adjustWidth(const QVariant& value)
{
    const FieldPtr resolved = field();
    if (!resolved || value.isNull())
        return false;
    const FieldType type = resolved->type();
    if (type != FieldType::General && type != FieldType::Relational)
        return false;
    const int length = textLength(value);
    // The length only ever grows here: with 12 known, a text of 15 characters stores 15 and
    // returns true, while one of 10 changes nothing.
    if (length <= m_maxDataChars)
        return false;
    m_maxDataChars = length;
    return true;
}

int LayoutField::maxDataChars() const
{
    // The call also fills m_maxDataChars, which is why the member is returned. The records are
    // queried only when neither the entry nor the attribute table knows a length.
    if (knownMaxDataChars() != -1)
        return m_maxDataChars;
    const FieldPtr resolved = field();
    if (resolved && !resolved->dbColumn().isEmpty() && resolved->location() != FieldLocation::Unknown)
        m_maxDataChars = queryMaxDataChars(*resolved);
    return m_maxDataChars;
}

int LayoutField::knownMaxDataChars() const
{
    if (m_maxDataChars != -1)
        return m_maxDataChars;
    const FieldPtr resolved = field();
    if (!resolved || resolved->dbColumn().isEmpty())
        return m_maxDataChars;
    bool ok = false;
    const int stored = m_FAT->getAttribute(resolved->dbColumn(), IFieldAttributeTable::kActualMaxDataWidthColumnName)
                           .toInt(&ok, 10);
    // Text that is no decimal number counts as unknown, and the -1 lets a later call ask the table
    // again.
    m_maxDataChars = ok ? stored : -1;
    return m_maxDataChars;
}

int LayoutField::queryMaxDataChars(const Field& field) const
{
    const QString table = fieldutils::databaseTableNameFromFieldLocation(field.location());
    const bool treatment = field.location() == FieldLocation::TreatmentTable;
    const QString column = treatment ? field.treatmentDatabaseColumn() : field.dbColumn();
    // Column and table reach the statement text: only names the table has.
    if (!tablecolumns::isColumnOf(table, column)) {
        QLOG(Log::Warning | Log::Sql) << "LayoutField::maxDataChars - no column" << column << "in" << table;
        return 0;
    }
    bool ok = false;
    int length = 0;
    // The treatment query is limited to the field's own drug, so long values of other drugs do not
    // widen its column. The drug id is bound as a parameter; the names are put into the text.
    if (treatment) {
        const QString statement
            = QStringLiteral("SELECT max((case when %1 is not NULL then length(%1) else 0 end)) FROM %2 WHERE %3 = ?")
                  .arg(column, table, TreatmentTableModel::kDrugIdColumnName);
        length = SqlUtils::execSqlScalarIntegerQuery(SqlUtils::parameterizedQuery(statement, field.treatmentDrugId()), &ok);
    } else {
        const QString statement
            = QStringLiteral("SELECT max((case when %1 is not NULL then length(%2) else 0 end)) FROM %3")
                  .arg(column, column, table);
        length = SqlUtils::execSqlScalarIntegerQuery(statement, &ok);
    }
    return ok ? length : 0;
}

int LayoutField::preferredDisplayChars() const
{
    const FieldPtr resolved = field();
    if (!resolved)
        return -1;
    const QString column = resolved->dbColumn();
    if (column.isEmpty())
        return resolved->maxDisplayChars();
    // These column checks come before the switch because they override whatever the field's type
    // would give.
    if (column == AnimalTableModel::kEIDColumnName)
        return m_FAT->getLimits(IFieldAttributeTable::EidLimits).second;
    if (column == SessionTableModel::kSessionNoteColumnName || column == WeightTableModel::kAnimalNotesColumnName)
        return resolved->maxDisplayChars();

    switch (resolved->type()) {
    case FieldType::Numeric:
    case FieldType::NumericPositive:
        return resolved->maxDisplayChars();
    case FieldType::List:
        return longestEntry(resolved->listOfValues()).length();
    case FieldType::Date:
        // The date is just a sample: its length in the user's format is what counts, so a format
        // giving 03/03/2000 yields 10.
        return layoutservices::regionalSettings()->isoToCustomDate(QStringLiteral("2000-03-03")).length();
    case FieldType::Time:
        return layoutservices::regionalSettings()
            ->isoToCustomTime(SystemClock::now().time().toString(RegionalSettingsModel::kTime24StampFormat))
            .length();
    case FieldType::General:
    case FieldType::Historic:
    case FieldType::Relational:
        // Data of 8 characters under a limit of 25 gives 8, and data of 40 gives 25. An unknown
        // length of -1 wins the minimum and is passed on as unknown.
        return qMin(maxDataChars(), resolved->maxDisplayChars());
    case FieldType::Unknown:
        break;
    }
    return -1;
}

int LayoutField::preferredDisplayWidth(const QFont& font) const
{
    // The -1 has to be caught here, since _width() would treat it as zero characters and return a
    // small but valid-looking width.
    const int chars = preferredDisplayChars();
    if (chars == -1)
        return -1;
    return _width(field(), font, chars);
}

int LayoutField::maxDisplayWidth(const QFont& font) const
{
    return maxDisplayWidth(field(), font);
}

int LayoutField::maxDisplayWidth(FieldPtr field, const QFont& font)
{
    if (!field)
        return 0;
    return _width(field, font, field->maxDisplayChars());
}

int LayoutField::_width(FieldPtr field, const QFont& font, int chars)
{
    if (!field)
        return 0;
    const int count = qMax(chars, 0);
    QString sample;
    switch (layoutservices::historicTypeChecker(field)) {
    case FieldType::General:
    case FieldType::Historic:
    case FieldType::Relational:
        // W stands in for the widest letter in free text, so the column fits any text of that
        // length; EIDs are measured in digits.
        sample = field->dbColumn() == AnimalTableModel::kEIDColumnName ? QString(count, QLatin1Char('0'))
                                                                        : QString(count, QLatin1Char('W'));
        break;
    case FieldType::Numeric:
    case FieldType::NumericPositive:
    case FieldType::Date:
    case FieldType::Time:
        sample = QString(count, QLatin1Char('0'));
        break;
    case FieldType::List:
        // The longest entry itself is measured, so chars has no effect for lists.
        sample = longestEntry(field->listOfValues());
        break;
    case FieldType::Unknown:
        return 0;
    }
    const QFontMetrics metrics(font);
    // Half a digit is added as margin: five digits of 7 pixels each give 35 + 3 = 38, as the
    // division drops the remainder.
    return metrics.horizontalAdvance(sample) + metrics.horizontalAdvance(QLatin1Char('9')) / 2;
}

void LayoutField::hideIfEmpty()
{
    const FieldPtr resolved = field();
    if (!resolved)
        return;
    bool hasData = false;
    // hasData means something only when the call returns true. Without a current session, or when
    // the read fails, the visibility stays as it is.
    if (layoutservices::sessionHoldsData(resolved, &hasData))
        m_visible = hasData;
}

bool LayoutField::load(FavouriteContainer*, QDomNode node, bool)
{
    const QDomElement element = node.toElement();
    m_name = element.attribute(kNameAttribute);
    m_label = element.attribute(kLabelAttribute);
    // A missing attribute, or any text other than the true string, loads as hidden.
    m_visible = element.attribute(kVisibleAttribute) == IFieldAttributeTable::kTrueStr;
    // Loading does not make unknown fields: a name the manager does not know returns false.
    return !_getField(false).isNull();
}

bool LayoutField::save(QDomNode parent, QDomDocument document, bool isFavourite)
{
    const FieldPtr resolved = field();
    // Without a field nothing is appended to the parent, so no half-filled element is left behind.
    if (!resolved)
        return false;
    QDomElement element = document.createElement(rootNode());
    // Custom column names are this unit's own: a favourite names them by label.
    if (!(isFavourite && resolved->isUserDefined()))
        element.setAttribute(kNameAttribute, resolved->name());
    // Name and label come from the resolved field, not from the entry's own copies. The label is
    // written every time because load() has only that to go by when the name was left out.
    element.setAttribute(kLabelAttribute, resolved->longLabel());
    element.setAttribute(kVisibleAttribute, m_visible ? IFieldAttributeTable::kTrueStr : IFieldAttributeTable::kFalseStr);
    parent.appendChild(element);
    return true;
}
