/*
 * Represents one data field by its name, its database column and a copy of its attributes from the
 * field catalogue (m_FAT). A field made by name loads that copy through refresh, one made from an
 * attribute map takes it from the map, and the setters write changes back to the catalogue, some
 * of them also telling the field manager. Questions such as editability, category, alignment and
 * units are answered from the column sets at the top, fieldutils, the type and the location. Every
 * constructor needs a catalogue.
 */
#include "field/field.h"
#include "abstractsessionstatmodel/abstractsessionstatmodellocator.h"

#include "abstractfeature/abstractfeature.h"
#include "abstractfeature/abstractfeaturemapper.h"
#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/databasetable.h"
#include "database/ifieldattributetable.h"
#include "database/sessiontablemodel.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "drugs/drugattributetablemodel.h"
#include "field/fieldutils.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "startup/quorvelapp.h"
#include "settings/isettings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSet>

namespace {

using F = IFieldAttributeTable;

// The match is exact: anything else, a missing attribute included, reads as false.
bool isTrueText(const QVariant& value)
{
    return value.toString() == F::kTrueStr;
}

QString booleanText(bool value)
{
    return value ? F::kTrueStr : F::kFalseStr;
}

// A list text splits at every "," keeping empty entries; an empty text is no list.
QStringList splitListText(const QString& text)
{
    // Splitting an empty text would give a list of one empty entry, which is why callers test for
    // an empty text first. "A,,B" gives three entries, the middle one blank.
    return text.split(QLatin1Char(','), Qt::KeepEmptyParts);
}

// "12" gives 12, while an empty text or "12.5" gives -1, which maxInputLength takes as no length
// of the field's own.
int integerOrMinusOne(const QVariant& value)
{
    bool ok = false;
    const int number = value.toString().toInt(&ok, 10);
    return ok ? number : -1;
}

// Names that columnFromName maps to an empty column, which in turn sends refresh to
// loadWithoutColumn. A field added here also needs its words in longLabel, or it may show its bare
// name.
const QSet<QString>& fieldsWithNoDBColumn()
{
    static const QSet<QString> kNames = {fieldnames::kPreviousWeight, fieldnames::kDaysSinceFirstWeight,
                                         fieldnames::kTreatments};
    return kNames;
}

// A name listed here is editable whatever fieldutils says of it; only the trade protection of the
// weight, tested earlier in isUserEditable, goes before it.
const QSet<QString>& userEditableFields()
{
    static const QSet<QString> kNames = {
        AnimalTableModel::kVIDColumnName,      AnimalTableModel::kEIDColumnName,
        AnimalTableModel::kDOBColumnName,      AnimalTableModel::kBreedColumnName,
        AnimalTableModel::kDamEIDColumnName,   AnimalTableModel::kDamVIDColumnName,
        AnimalTableModel::kDOFStartDateColumnName, WeightTableModel::kWeightColumnName,
        WeightTableModel::kFleeceWeightColumnName, WeightTableModel::kVelvetWeightColumnName,
        WeightTableModel::kGroupCountColumnName, WeightTableModel::kDraftDirectionColumnName,
        WeightTableModel::kAnimalNotesColumnName, QStringLiteral("sessionnote"),
    };
    return kNames;
}

// The columns that never take a repeated value.
const QSet<QString>& columnsWithoutRepeat()
{
    static const QSet<QString> kNames = {
        WeightTableModel::kDateStampColumnName,     WeightTableModel::kTimeStampColumnName,
        WeightTableModel::kOffspringCountColumnName, WeightTableModel::kParentalStatusColumnName,
        WeightTableModel::kGroupCountColumnName,    WeightTableModel::kWeightColumnName,
        AnimalTableModel::kDamEIDColumnName,        AnimalTableModel::kDamVIDColumnName,
    };
    return kNames;
}

// Calculated columns that no registered feature computes.
const QSet<QString>& calculatedColumns()
{
    static const QSet<QString> kNames = {AnimalTableModel::kEarliestDomesticSlaughterDateColumnName,
                                         AnimalTableModel::kEarliestExportSlaughterDateColumnName,
                                         WeightTableModel::kRecalcDraftDirectionColumnName};
    return kNames;
}

// The session table's columns without foreign keys, from its table object
// when one is registered, else as the database describes them.
QList<QString> sessionColumns()
{
    // The list is gathered anew on each call, and without a registered table object it comes from
    // the database itself.
    if (Database::m_instance) {
        if (const IDatabaseTable* table = Database::m_instance->findTable(Database::kSessionTableName))
            return table->dbColumnNameListWithoutForeignKeys();
    }
    return DatabaseTable::columnNameListWithoutForeignKeyFromDB(Database::kSessionTableName);
}

// Columns whose values are weights in the regional weight units.
const QSet<QString>& fieldsWithWeightUnits()
{
    static const QSet<QString> kNames = {
        WeightTableModel::kWeightColumnName,          WeightTableModel::kFleeceWeightColumnName,
        WeightTableModel::kVelvetWeightColumnName,    SessionTableModel::kSessionAverageColumnName,
        SessionTableModel::kSessionMinColumnName,     SessionTableModel::kSessionMaxColumnName,
        SessionTableModel::kSessionTotalColumnName,
    };
    return kNames;
}

// Splits the session columns for category: those named here are statistics over the session, the
// others plain session data.
bool isSessionStatisticColumn(const QString& column)
{
    static const QSet<QString> kNames = {
        SessionTableModel::kSessionCountColumnName, SessionTableModel::kSessionAverageColumnName,
        SessionTableModel::kSessionTotalColumnName, SessionTableModel::kSessionMinColumnName,
        SessionTableModel::kSessionMaxColumnName,
    };
    return kNames.contains(column);
}

// The drug's name from the drug catalogue; empty for no such drug.
QString drugName(qint64 drugId)
{
    // A negative id stands for no drug, so the database is not asked.
    if (drugId < 0)
        return QString();
    const QString statement = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                  .arg(DrugAttributeTableModel::kNameColumnName, Database::kDrugAttributeTableName,
                                       DrugAttributeTableModel::kDrugIdColumnName);
    // A failed query gives the same empty name as an unknown drug.
    bool ok = false;
    const QVariant name = SqlUtils::execSqlScalarVariantQuery(SqlUtils::parameterizedQuery(statement, drugId), &ok);
    return ok ? name.toString() : QString();
}

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// The per-drug column split at "_": prefix with drug id, treatment column.
QStringList perDrugParts(const QString& column)
{
    // "ttf12_dose" gives "ttf12" and "dose". A further "_" gives a third part, and the callers
    // refuse anything but two.
    return column.split(QLatin1Char('_'), Qt::KeepEmptyParts);
}

} // namespace

// Loads nothing: the field has no name yet, so there is no catalogue row to read.
Field::Field(IFieldAttributeTable* fat)
    : m_FAT(fat)
{
    QV_ASSERT(m_FAT);
}

Field::Field(QString name, IFieldAttributeTable* fat)
    : m_name(std::move(name))
    , m_FAT(fat)
{
    QV_ASSERT(m_FAT);
    // Must come before refresh, which decides by the column whether there is a catalogue row to
    // read.
    m_dbColumnName = columnFromName(m_name);
    refresh();
}

// Takes the attributes from the map alone and reads nothing from the catalogue. An attribute
// missing from the map gives an empty text, a false flag, a length of -1 or the type Unknown.
Field::Field(const AVMap& attributes, IFieldAttributeTable* fat)
    : m_FAT(fat)
{
    QV_ASSERT(m_FAT);
    m_name = attributes.value(F::kFieldNameColumnName).toString();
    m_label = attributes.value(F::kLabelNameColumnName).toString();
    m_type = FATStringToFieldType(attributes.value(F::kFieldTypeColumnName).toString());
    // Without a location text the member keeps its default, since an empty text names no table.
    const QString location = attributes.value(F::kLocationColumnName).toString();
    if (!location.isEmpty())
        m_location = fieldutils::fieldLocationFromDatabaseTableName(location);
    m_isID = isTrueText(attributes.value(F::kIsIDColumnName));
    m_duplicatesAllowed = isTrueText(attributes.value(F::kDuplicatesAllowedColumnName));
    m_canRepeat = isTrueText(attributes.value(F::kIsRepeatColumnName));
    m_canAutoIncrement = isTrueText(attributes.value(F::kIsAutoIncColumnName));
    m_canAutoCalculate = isTrueText(attributes.value(F::kIsAutoCalculationColumnName));
    m_maxInputLength = integerOrMinusOne(attributes.value(F::kMaxInputLengthColumnName));
    m_description = attributes.value(F::kDescriptionColumnName).toString();
    const QString values = attributes.value(F::kListOfValuesColumnName).toString();
    if (!values.isEmpty())
        m_listOfValues = splitListText(values);
    m_dbColumnName = columnFromName(m_name);
}

Field::~Field() = default;

// The draft arrow is the one name whose column has a different name; any other maps to itself or
// to none. Code that reaches the catalogue must therefore mind whether it passes m_name or
// m_dbColumnName.
QString Field::columnFromName(const QString& name)
{
    if (name == fieldnames::kDraftArrow)
        return WeightTableModel::kDraftDirectionColumnName;
    if (fieldsWithNoDBColumn().contains(name))
        return QString();
    return name;
}

void Field::loadWithoutColumn()
{
    // Set without asking the catalogue. The treatments field stays General; the previous weight
    // and the days since the first weighing become Numeric below, which also aligns them as
    // numbers.
    m_type = FieldType::General;
    m_maxInputLength = -1;
    m_noDBColumn = true;
    // The label is the program's own text, translated where it is shown: the
    // fields are made before the language is installed.
    m_label.clear();
    if (m_name == fieldnames::kPreviousWeight || m_name == fieldnames::kDaysSinceFirstWeight)
        m_type = FieldType::Numeric;
}

void Field::refresh()
{
    if (m_dbColumnName.isEmpty()) {
        loadWithoutColumn();
        return;
    }
    // The whole row is fetched in one call. An attribute it lacks reads as empty, so the type
    // becomes Unknown, the length -1 and the flag false.
    const AVMap row = m_FAT->getAttributes(m_name);
    m_label = row.value(F::kLabelNameColumnName).toString();
    m_location = fieldutils::fieldLocation(m_name, m_FAT);
    m_type = FATStringToFieldType(row.value(F::kFieldTypeColumnName).toString());
    m_maxInputLength = integerOrMinusOne(row.value(F::kMaxInputLengthColumnName));
    m_canAutoIncrement = isTrueText(row.value(F::kIsAutoIncColumnName));
    m_canRepeat = isTrueText(row.value(F::kIsRepeatColumnName));
    m_canAutoCalculate = isTrueText(row.value(F::kIsAutoCalculationColumnName));
    m_isID = isTrueText(row.value(F::kIsIDColumnName));
    m_duplicatesAllowed = isTrueText(row.value(F::kDuplicatesAllowedColumnName));
    const QString values = row.value(F::kListOfValuesColumnName).toString();
    if (!values.isEmpty())
        m_listOfValues = splitListText(values);
}

bool Field::isUserEditable() const
{
    // A trade scale's weights come from the scale only.
    if (WandMSetupModel::isTradeProtected() && m_dbColumnName == QLatin1String("weight"))
        return false;
    // Has to follow the trade test, because the weight column is in this set and would otherwise
    // be editable on a protected scale.
    if (userEditableFields().contains(m_name))
        return true;
    // Comes before the custom field test, so a read-only treatment field is refused whatever its
    // name looks like there.
    if (fieldutils::isTreatmentReadOnlyField(m_name))
        return false;
    return fieldutils::isCustomFieldName(m_dbColumnName, m_location);
}

void Field::setIDType(bool isID)
{
    // An unchanged value causes neither a catalogue write nor a signal.
    if (isID == m_isID)
        return;
    // The member and the catalogue are both up to date before the signal goes out, so a listener
    // that reads either one finds the new value.
    m_isID = isID;
    m_FAT->setAttribute(m_name, F::kIsIDColumnName, booleanText(isID));
    QuorvelApp::instance().fieldManager()->emitFieldIsIDChanged(this);
}

// Writes through to the catalogue like setIDType, but sends no signal: a view that shows this flag
// has to read it again by itself.
void Field::setDuplicatesAllowed(bool allowed)
{
    if (allowed == m_duplicatesAllowed)
        return;
    m_duplicatesAllowed = allowed;
    m_FAT->setAttribute(m_name, F::kDuplicatesAllowedColumnName, booleanText(allowed));
}

// Tries the catalogue's label first, then the program's own words, then the label of a session
// statistic, and last the bare name, so the result is empty only for a field without a name.
QString Field::longLabel() const
{
    if (!m_label.isEmpty())
        return m_label;
    // A field without a column has the program's own words, also when the
    // catalogue holds a row of it without a label.
    if (m_name == fieldnames::kTreatments)
        return QCoreApplication::translate("Session_Animals", "Treatments");
    if (m_name == fieldnames::kPreviousWeight)
        return QCoreApplication::translate("Animal_Summary", "Previous weight", "Label");
    if (m_name == fieldnames::kDaysSinceFirstWeight)
        return QCoreApplication::translate("Animal_Summary", "Days since first weighed", "Label");
    if (m_name == fieldnames::kSessionAnimalDataTable)
        return QCoreApplication::translate("Session_Animals", "Session animals");
    // A statistics item's field knows only the item's name: its words are
    // those of the statistics that count it.
    if (Singleton<AbstractSessionStatModelLocator>::exists()) {
        // Only the label is wanted; the null pointers decline the other two results.
        const QString label
            = Singleton<AbstractSessionStatModelLocator>::instance().statItemLabelNameAndIconType(m_name, nullptr, nullptr);
        if (!label.isEmpty())
            return label;
    }
    return m_name;
}

void Field::setLabel(const QString& label)
{
    if (label == m_label)
        return;
    // The order is as in setIDType: member, catalogue, then the signal.
    m_label = label;
    m_FAT->setAttribute(m_name, F::kLabelNameColumnName, label);
    QuorvelApp::instance().fieldManager()->emitFieldLabelChanged(this);
}

QStringList Field::listOfValues() const
{
    // The draft directions follow the drafting setup, not the catalogue.
    if (m_name == WeightTableModel::kDraftDirectionColumnName) {
        // Taken afresh on each call, so a change in the drafting setup shows at the next one;
        // whatever the member held before is replaced.
        m_listOfValues = DraftingSetupModel::draftingDirections(false);
        return m_listOfValues;
    }
    // The list is fetched when first needed. While it is empty, each call asks the catalogue
    // again, so values stored there later are still found.
    if (m_listOfValues.isEmpty()) {
        const QString values = m_FAT->getAttribute(m_name, F::kListOfValuesColumnName);
        if (!values.isEmpty())
            m_listOfValues = splitListText(values);
    }
    return m_listOfValues;
}

// Works on a copy, so the kept list retains its blanks. Fields of any type other than List get an
// empty list, even when prependBlank is set.
QStringList Field::listOfValues(bool dropTrailingBlanks, bool prependBlank) const
{
    if (m_type != FieldType::List)
        return QStringList();
    QStringList values = listOfValues();
    // The blanks at the end go before the leading one is added: "A,B,," becomes A, B and then
    // blank, A, B. In the other order, a list of blanks alone would lose the leading blank as
    // well.
    if (dropTrailingBlanks) {
        while (!values.isEmpty() && values.constLast().isEmpty())
            values.removeLast();
    }
    if (prependBlank)
        values.prepend(QString());
    return values;
}

void Field::setListOfValues(const QStringList& values)
{
    // The entries are joined by commas and must not contain one, or they would split when read
    // back. Blanks at the end are not stored but inner ones keep their place: A, blank, B, blank
    // is stored as "A,,B".
    QString text = values.join(QLatin1Char(','));
    while (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    if (!m_FAT->setAttribute(m_name, F::kListOfValuesColumnName, text)) {
        qDebug() << QStringLiteral("Field::setListOfValues - fails to set list of values: %1")
                        .arg(text.isNull() ? QStringLiteral("(NULL String)") : text);
    }
    m_listOfValues = values;
}

FieldType Field::type() const
{
    return m_type;
}

// Changing the type also resets the stored display width to that of the new type, so a width set
// earlier does not survive, except on a change to Relational.
void Field::setType(FieldType type)
{
    if (type == m_type)
        return;
    m_type = type;
    m_FAT->setAttribute(m_dbColumnName, F::kFieldTypeColumnName, fieldTypeToFATString(type));
    int displayLength = 0;
    switch (type) {
    case FieldType::General:
    case FieldType::Historic: displayLength = F::kGeneralLimits.second; break;
    case FieldType::Numeric:
    case FieldType::NumericPositive: displayLength = F::kNumericLimits.second; break;
    case FieldType::List: displayLength = F::kLovLimits.second; break;
    case FieldType::Date: displayLength = F::kDateLimits.second; break;
    case FieldType::Time: displayLength = F::kTimeLimits.second; break;
    // The 0 is stored, and maxDisplayChars reads it as no width of the field's own.
    case FieldType::Unknown: displayLength = 0; break;
    // The -1 is never stored; it only makes the test below skip the write.
    case FieldType::Relational: displayLength = -1; break;
    }
    // A relational field keeps the width it has.
    if (displayLength >= 0)
        m_FAT->setAttribute(m_dbColumnName, F::kMaxNumOfDisplayCharsColumnName, displayLength);
    // Sent last and without naming the field, so listeners cannot tell from it which field
    // changed.
    QuorvelApp::instance().fieldManager()->emitFieldTypeChanged();
}

QString Field::shortLabel() const
{
    // A per-drug field is headed by its drug, whose name is queried on each call; the heading is
    // empty when the drug is not found.
    if (m_location == FieldLocation::TreatmentTable)
        return drugName(fieldutils::fieldNameToDrugId(m_name));
    if (m_name == WeightTableModel::kOffspringCountColumnName)
        return QCoreApplication::translate("Session_Statistics", "Offspring #", "short version Offspring Count Field");
    return longLabel();
}

QString Field::description() const
{
    if (m_name == fieldnames::kSessionAnimalDataTable)
        return QCoreApplication::translate("Session_Animals", "Table of recent animals recorded in the session");
    // Read from the catalogue on every call, so a text written by setDescription shows at once.
    return m_FAT->getAttribute(m_dbColumnName, F::kDescriptionColumnName);
}

void Field::setDescription(const QString& description)
{
    m_FAT->setAttribute(m_dbColumnName, F::kDescriptionColumnName, description);
}

bool Field::deleted() const
{
    // The catalogue is asked each time; the field keeps no mark of its own that could go stale.
    return m_FAT->isDeletedField(m_dbColumnName);
}

bool Field::isUserDefined() const
{
    return fieldutils::isCustomFieldName(m_dbColumnName, m_location);
}

// A stored width wins if it is a number other than 0. Otherwise the catalogue's limit for the type
// applies, so a Date field with "0" stored gets the date width.
int Field::maxDisplayChars() const
{
    bool ok = false;
    const int stored = m_FAT->getAttribute(m_name, F::kMaxNumOfDisplayCharsColumnName).toInt(&ok, 10);
    if (ok && stored != 0)
        return stored;
    switch (m_type) {
    case FieldType::General:
    case FieldType::Historic:
    case FieldType::Relational: return m_FAT->maxDisplayLength(F::GeneralLimits);
    case FieldType::Numeric:
    case FieldType::NumericPositive: return m_FAT->maxDisplayLength(F::NumericLimits);
    case FieldType::List: return m_FAT->maxDisplayLength(F::LovLimits);
    case FieldType::Date: return m_FAT->maxDisplayLength(F::DateLimits);
    case FieldType::Time: return m_FAT->maxDisplayLength(F::TimeLimits);
    case FieldType::Unknown: break;
    }
    // Reached for the type Unknown, which has no limits of its own and is shown as wide as a
    // general field.
    return F::kGeneralLimits.second;
}

// The field's own length wins, then the EID's limit, then that of the type. In a pair of limits
// the first number is the input length and the second the display width, which setType uses.
int Field::maxInputLength() const
{
    if (m_maxInputLength != -1)
        return m_maxInputLength;
    // Tested before the type, because the EID has its own length whatever type its row carries.
    if (m_dbColumnName == AnimalTableModel::kEIDColumnName)
        return m_FAT->getLimits(F::EidLimits).first;
    switch (m_type) {
    case FieldType::General:
    case FieldType::Historic:
    case FieldType::Relational: return m_FAT->maxInputLength(F::GeneralLimits);
    case FieldType::Numeric:
    case FieldType::NumericPositive: return m_FAT->maxInputLength(F::NumericLimits);
    case FieldType::List: return m_FAT->maxInputLength(F::LovLimits);
    case FieldType::Date: return m_FAT->maxInputLength(F::DateLimits);
    case FieldType::Time: return m_FAT->maxInputLength(F::TimeLimits);
    case FieldType::Unknown: break;
    }
    // A field of type Unknown has no input length to offer.
    return 0;
}

Qt::Alignment Field::alignment() const
{
    // Comes first, so per-drug fields stay on the left even when their type is numeric.
    if (m_location == FieldLocation::TreatmentTable)
        return kLeft;
    // A display item without a column of its own (a statistic, a virtual
    // field) shows a number.
    const bool hasColumn = !Database::m_instance || Database::m_instance->columnExists(m_dbColumnName);
    // Without a database object every field counts as having a column, and the type decides. A
    // field that has neither a column nor words to show falls through to the type as well.
    if (!hasColumn && !longLabel().isEmpty())
        return kRight;
    if (m_type == FieldType::Numeric || m_type == FieldType::Historic)
        return kRight;
    return kLeft;
}

// The id is worked out on the first call and then kept. The mark for "not worked out" has to
// differ from every result of fieldNameToDrugId, or that result would be worked out again on each
// call.
qint64 Field::drugIdOfName() const
{
    // The name is given once, when the field is made.
    if (m_drugIdOfName == kDrugIdNotWorkedOut)
        m_drugIdOfName = fieldutils::fieldNameToDrugId(m_name);
    return m_drugIdOfName;
}

QSet<QString> Field::sessionColumnNames()
{
    // The columns are gathered again on each call; a caller with many names to test should hold on
    // to the set.
    const QList<QString> columns = sessionColumns();
    return QSet<QString>(columns.cbegin(), columns.cend());
}

// Gives 0 for an ID, 1 for a stored field, 2 for a calculated one, 3 for session data, 4 for a
// session statistic and -1 for none of these. The order of the tests matters: an ID column of the
// session table is 0 and not 3. hasRepeatAttribute relies on every number from 2 up being a value
// that is not entered per animal.
int Field::category() const
{
    if (m_isID)
        return 0;
    if (fieldutils::isCalculatedField(m_name))
        return 2;
    if (sessionColumns().contains(m_name))
        return isSessionStatisticColumn(m_name) ? 4 : 3;
    if (calculatedColumns().contains(m_name))
        return 2;
    switch (m_location) {
    case FieldLocation::AnimalTable:
    case FieldLocation::WeightTable:
    case FieldLocation::TreatmentTable:
    case FieldLocation::DrugAttributeTable: return 1;
    default: return -1;
    }
}

bool Field::hasRepeatAttribute() const
{
    // A category of -1 passes this test but fails the one on the location below, since the animal
    // and weight tables never give -1.
    if (columnsWithoutRepeat().contains(m_dbColumnName) || m_isID || category() >= 2)
        return false;
    if (m_type == FieldType::Historic || m_type == FieldType::Relational)
        return false;
    return m_location == FieldLocation::AnimalTable || m_location == FieldLocation::WeightTable;
}

bool Field::hasAutoIncrementAndPrefixAttribute() const
{
    // The EID is left out even though it may be an ID; any other field qualifies exactly while it
    // is marked as one, so the answer changes with setIDType.
    return m_dbColumnName != AnimalTableModel::kEIDColumnName && m_isID;
}

bool Field::hasSetup() const
{
    return m_name != fieldnames::kSessionAnimalDataTable;
}

// The feature that computes the column answers first, and its answer stands even when it is empty.
// Only a column without a feature is looked up among the weight columns, and those take the
// regional unit once the application object exists.
QString Field::units() const
{
    const AbstractFeatureMapper* mapper = AbstractFeatureMapper::_instance;
    if (const AbstractFeature* feature = mapper ? mapper->mapDbColumnNameToFeature(m_dbColumnName) : nullptr)
        return feature->getUnits();
    if (fieldsWithWeightUnits().contains(m_dbColumnName) && Singleton<QuorvelApp>::exists())
        return Singleton<QuorvelApp>::instance().regionalSettingsModel()->weightUnitsStr();
    return QString();
}

bool Field::hasWeightUnits() const
{
    return fieldsWithWeightUnits().contains(m_dbColumnName);
}

QString Field::unitsInSession(qint64 sessionId) const
{
    // An id of -1 means no session. A field without units returns here as well, which saves
    // looking up the session's unit.
    if (sessionId == -1 || units().isEmpty() || !Singleton<QuorvelApp>::exists())
        return units();
    return unitsWithSessionLabel(SessionTableModel::sessionWeightUnitsStr(sessionId));
}

// Swaps only the weight part of the units. With "kg" in force and a session in "lb", "kg" becomes
// "lb" and "kg/day" becomes "lb/day", while "days" comes back unchanged.
QString Field::unitsWithSessionLabel(const QString& sessionLabel) const
{
    const QString inForce = units();
    if (inForce.isEmpty() || sessionLabel.isEmpty() || !Singleton<QuorvelApp>::exists())
        return inForce;
    const QString forceLabel = Singleton<QuorvelApp>::instance().regionalSettingsModel()->weightUnitsStr();
    if (sessionLabel == forceLabel)
        return inForce;
    // "kg", "kg/day": the weight part is the session's.
    if (inForce == forceLabel)
        return sessionLabel;
    // The "/" belongs to the test, so that units which merely begin with the same letters are left
    // alone. It also stays in the result, because mid cuts off the weight label only.
    if (inForce.startsWith(forceLabel + QLatin1Char('/')))
        return sessionLabel + inForce.mid(forceLabel.size());
    return inForce;
}

// Uses the same two forms as unitsWithSessionLabel, the bare label or the label followed by "/",
// so it is true for just those units which that method can convert.
bool Field::unitsAreWeights() const
{
    const QString inForce = units();
    if (inForce.isEmpty() || !Singleton<QuorvelApp>::exists())
        return false;
    const QString forceLabel = Singleton<QuorvelApp>::instance().regionalSettingsModel()->weightUnitsStr();
    return inForce == forceLabel || inForce.startsWith(forceLabel + QLatin1Char('/'));
}

// For "ttf12_dose" the result is "dose". Call it only for a field located in the treatment table;
// a name of another form is logged and gives an empty text.
QString Field::treatmentDatabaseColumn() const
{
    QV_ASSERT(location() == FieldLocation::TreatmentTable);
    const QStringList parts = perDrugParts(m_dbColumnName);
    if (parts.count() != 2) {
        QLOG(Log::Error | Log::Data) << "Field::treatmentDatabaseColumn - not a per-drug column" << m_dbColumnName;
        return QString();
    }
    return parts.at(1);
}

qint64 Field::treatmentDrugId() const
{
    QV_ASSERT(location() == FieldLocation::TreatmentTable);
    const QStringList parts = perDrugParts(m_dbColumnName);
    // Starts as false, so a name of the wrong form ends in the same error branch as an id that is
    // not a number.
    bool ok = false;
    // "ttf12_dose" has two parts; dropping the three letters of "ttf" from the first leaves "12",
    // so the id is 12.
    const qint64 id = parts.count() == 2 && m_dbColumnName.startsWith(QLatin1String("ttf"))
        ? parts.at(0).mid(3).toLongLong(&ok, 10)
        : -1;
    if (!ok) {
        QLOG(Log::Error | Log::Data) << "Field::treatmentDrugId - not a per-drug column" << m_dbColumnName;
        return -1;
    }
    return id;
}

QVariant Field::getSetting(ISettings* store, const QString& key) const
{
    ISettings* container = store;
    QV_ASSERT(container != nullptr);
    // The field's name is put before the key, so that fields sharing one store do not meet: field
    // "weight" with key "width" uses "weight_width". Both texts go in by one arg call, so a "%2"
    // inside a name is not replaced. setSetting must build its key in the same way.
    return container->getSetting(QStringLiteral("%1_%2").arg(m_name, key));
}

void Field::setSetting(ISettings* store, const QString& key, const QVariant& value)
{
    ISettings* container = store;
    QV_ASSERT(container != nullptr);
    container->setSetting(QStringLiteral("%1_%2").arg(m_name, key), value);
}

// Stores the flag as the catalogue's own text, the form isTrueText recognises when the row is read
// again.
void Field::writeFlag(const QString& column, bool value)
{
    m_FAT->setAttribute(m_name, column, booleanText(value));
}

// Like the two setters after it, this writes on every call, even when nothing changes, and sends
// no signal.
void Field::setCanAutoIncrement(bool can)
{
    m_canAutoIncrement = can;
    writeFlag(F::kIsAutoIncColumnName, can);
}

void Field::setCanRepeat(bool can)
{
    m_canRepeat = can;
    writeFlag(F::kIsRepeatColumnName, can);
}

void Field::setCanAutoCalculate(bool can)
{
    m_canAutoCalculate = can;
    writeFlag(F::kIsAutoCalculationColumnName, can);
}

QString Field::fieldTypeToFATString(FieldType type)
{
    // Without a default branch, so a compiler that warns about unhandled enum values can point
    // here when a type is added. FATStringToFieldType needs the same addition, or the stored text
    // would read back as Unknown.
    switch (type) {
    case FieldType::General: return F::kGeneralFieldType;
    case FieldType::Numeric: return F::kNumericFieldType;
    case FieldType::NumericPositive: return F::kNumericPositiveFieldType;
    case FieldType::List: return F::kListOfValueType;
    case FieldType::Date: return F::kDateFieldType;
    case FieldType::Time: return F::kTimeFieldType;
    case FieldType::Historic: return F::kHistoricFieldType;
    case FieldType::Relational: return F::kRelationalFieldType;
    case FieldType::Unknown: break;
    }
    return QString();
}

FieldType Field::FATStringToFieldType(const QString& text)
{
    // Several types are also accepted under a second spelling, but writing uses only the
    // catalogue's constants: a row with "date" loads as Date and is stored under kDateFieldType at
    // the next write. Keys match exactly, and any other text gives Unknown.
    static const QMap<QString, FieldType> kTypes = {
        {F::kGeneralFieldType, FieldType::General},
        {QStringLiteral("general"), FieldType::General},
        {F::kNumericFieldType, FieldType::Numeric},
        {QStringLiteral("numeric"), FieldType::Numeric},
        {F::kNumericPositiveFieldType, FieldType::NumericPositive},
        {F::kListOfValueType, FieldType::List},
        {QStringLiteral("list of values"), FieldType::List},
        {F::kDateFieldType, FieldType::Date},
        {QStringLiteral("date"), FieldType::Date},
        {F::kTimeFieldType, FieldType::Time},
        {F::kHistoricFieldType, FieldType::Historic},
        {F::kRelationalFieldType, FieldType::Relational},
    };
    return kTypes.value(text, FieldType::Unknown);
}

// Describes the field as a catalogue row, under its column and not its name, so a draft arrow
// field is described as the draft direction. The label is the one shown, so a field without a
// stored label gets its fallback words here. The list of values is not part of the map.
AVMap Field::fieldToAVMap(Field field)
{
    // Booleans go in as the catalogue's texts, which read back as true after
    // a restart (a bound bool would be stored as 1).
    return AVMap{
        {F::kFieldNameColumnName, field.dbColumn()},
        {F::kLabelNameColumnName, field.longLabel()},
        {F::kFieldTypeColumnName, fieldTypeToFATString(field.type())},
        {F::kLocationColumnName, fieldutils::databaseTableNameFromFieldLocation(field.location())},
        {F::kIsIDColumnName, booleanText(field.isIDType())},
        {F::kMaxNumOfDisplayCharsColumnName, field.maxDisplayChars()},
        {F::kMaxInputLengthColumnName, field.maxInputLength()},
        {F::kIsRepeatColumnName, booleanText(field.canRepeat())},
        {F::kIsAutoIncColumnName, booleanText(field.canAutoIncrement())},
        {F::kIsAutoCalculationColumnName, booleanText(field.canAutoCalculate())},
        {F::kIsMandatoryColumnName, F::kFalseStr},
        {F::kDescriptionColumnName, field.description()},
        {F::kDuplicatesAllowedColumnName, booleanText(field.duplicatesAllowed())},
    };
}

QDebug operator<<(QDebug debug, FieldPtr field)
{
    // A null pointer is printed as such, because the line below dereferences it to copy the field.
    if (field.isNull())
        return debug << "Field(null)";
    return debug << Field::fieldToAVMap(*field);
}
