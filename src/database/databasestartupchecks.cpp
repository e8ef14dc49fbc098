// The checks every start makes inside setup()'s transaction, so that the rest
// of the program can rely on them: every ordinary column has a catalogue row
// with a type, a location and length limits; the custom-column counters, the
// current session and the new-session counter exist; every session has an
// environment snapshot.

#include "database/database.h"

#include "database/animaltablemodel.h"
#include "database/fieldattributes.h"
#include "database/ifieldattributetable.h"
#include "database/sessiontablemodel.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "drugs/drugattributetablemodel.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "field/fieldutils.h"
#include "logging/debuglogger.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "startup/quorvelapp.h"
#include "security/roletablemodel.h"
#include "security/usertablemodel.h"
#include "settings/settings.h"

#include <QDebug>
#include <QMap>

namespace {

using F = IFieldAttributeTable;
using SqlUtils::quotedIdentifier;

// Goes in only when the setting row is absent; a counter already stored is never reset to it. It
// is text, so the leading zeros are part of what is handed to the insert.
const QString kNewSessionCounterDefault = QStringLiteral("002");
const QString kCustomColumnCounterDefault = QStringLiteral("0");

// The application object's models, when the database is set up by the
// running program. A database made on its own (the table classes' tests)
// has none: then nothing is left out of the attribute checks, the custom
// counters are not recounted and the environment carries no drafting part.
QuorvelApp* application()
{
    // Null is a normal answer here, so each caller has to handle it before it uses the models.
    return Singleton<QuorvelApp>::exists() ? &Singleton<QuorvelApp>::instance() : nullptr;
}

// The SettingTable row of the key exists (a failed read counts as missing
// only when it did run: ok tells).
bool settingRowExists(const QString& key, bool* ok)
{
    const QList<QVariant> keys = SqlUtils::execSqlSingleColQuery(
        SqlUtils::parameterizedQuery(QStringLiteral("SELECT key FROM %1 WHERE key = ?").arg(Database::kSettingTableName),
                                     key),
        ok);
    // False alone does not prove that the row is missing. Callers have to look at ok as well
    // before they insert anything.
    return !keys.isEmpty();
}

// A plain INSERT that does not replace an existing row, so it belongs after settingRowExists() has
// answered false with ok set.
bool insertSettingRow(const QString& key, const QString& value)
{
    return SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(
        QStringLiteral("INSERT INTO %1 (key, value) values (?, ?)").arg(Database::kSettingTableName), key, value));
}

// Column names of the table in table order, or of its foreign keys ("from").
QStringList checkedPragmaColumn(const QString& pragma, const QString& table, int column, bool* ok)
{
    const QList<QList<QVariant> > rows =
        SqlUtils::execSql2DQuery(QStringLiteral("PRAGMA %1(%2)").arg(pragma, quotedIdentifier(table)), ok);
    QStringList names;
    for (const QList<QVariant>& row : rows) {
        const QString name = row.value(column).toString();
        // value() gives an invalid QVariant for a position past the end of the row, so a row that
        // is too short ends up here as well as one with an empty name.
        if (name.isEmpty()) {
            QLOG(Log::Warning | Log::Db) << "Database::checkFieldAttributesExist - empty column name";
            continue;
        }
        names << name;
    }
    return names;
}

// The label is the column's name, the fallback every later start would
// give an empty one: the field keeps it until its definition names another.
bool insertAttributeRow(const QString& column, const QString& table, const FieldAttributes& attributes)
{
    // These names, the eleven placeholders and the values list below run in the same order. A
    // column added to one has to be added at the same place in the other two.
    const QStringList columns = {F::kFieldNameColumnName, F::kLabelNameColumnName, F::kFieldTypeColumnName,
                                 F::kLocationColumnName,  F::kIsIDColumnName,
                                 F::kMaxNumOfDisplayCharsColumnName, F::kMaxInputLengthColumnName,
                                 F::kIsRepeatColumnName,  F::kIsAutoIncColumnName,
                                 F::kIsMandatoryColumnName, F::kIsNewFieldFlagColumnName};
    auto flag = [](bool on) { return on ? F::kTrueStr : F::kFalseStr; };
    const QString statement = QStringLiteral("INSERT OR REPLACE INTO %1 (%2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                  .arg(Database::kFieldAttributeTableName, columns.join(QStringLiteral(", ")));
    // The column stands twice because it serves as field name and as label. The last value is the
    // new-field flag, written as false: a row made by this check does not announce a new field.
    const QList<QVariant> values = {column, column, attributes.type, table, flag(attributes.isID),
                                    attributes.displayLength, attributes.inputLength, flag(attributes.isRepeat),
                                    flag(attributes.isAutoInc), flag(attributes.isMandatory), F::kFalseStr};
    if (SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(statement, values)))
        return true;
    QLOG(Log::Error | Log::Sql) << "Database::checkFieldAttributesExist() sql cmd failed: " << statement << column;
    return false;
}

// In the pair returned, first is the input length and second the number of characters displayed;
// verifyAttributesOfEachField() reads them that way. A type not named here gets the general
// limits.
F::Limits limitsOfType(const QString& type)
{
    if (type == F::kNumericFieldType)
        return F::kNumericLimits;
    if (type == F::kListOfValueType)
        return F::kLovLimits;
    if (type == F::kDateFieldType)
        return F::kDateLimits;
    if (type == F::kTimeFieldType)
        return F::kTimeLimits;
    return F::kGeneralLimits;
}

// NULL and empty text both count as not set. A stored number 0 does not: its text is "0", so a
// limit of 0 is kept and not replaced by a default.
bool isEmptyAttribute(const QVariant& value)
{
    return value.isNull() || value.toString().isEmpty();
}

} // namespace

// Each check stands to the left of && so that it runs even when an earlier one failed. With the
// order reversed, a false from the counters would skip all the checks after it. The result is true
// only if each of the checks gathered in ok succeeded.
bool Database::runStartupChecks()
{
    bool ok = checkCustomColumnCountsExist();
    ok = checkFieldAttributesOfAllTablesExist() && ok;
    // The catalogue may have read the table before rows were added above.
    if (QuorvelApp* app = application())
        app->fieldAttributeTable()->clearCache();
    ok = checkCurrentSessionSettingExist() && ok;
    ok = checkNewSessionDefaultNumberCounterSettingExist() && ok;
    // A session left without an environment gets one at the next start;
    // that alone is no reason to undo the other checks.
    setDefaultToAnyEmptySessionEnv();
    return ok;
}

// The lists name the columns that get no catalogue row, such as each table's own key. A column
// added to one of these tables and not listed here gets a row at the next start, unless it is a
// foreign key or held back for the device model.
bool Database::checkFieldAttributesOfAllTablesExist()
{
    using A = AnimalTableModel;
    using S = SessionTableModel;
    using D = DrugAttributeTableModel;
    bool ok = checkFieldAttributesExist(kAnimalTableName, {A::kAnimalIdColumnName});
    ok = checkFieldAttributesExist(kWeightTableName, {WeightTableModel::kWeightIdColumnName}) && ok;
    ok = checkFieldAttributesExist(kSessionTableName,
                                   {S::kSessionIdColumnName, S::kSessionNonNullWeightCountColumnName,
                                    S::kSessionWeightIdCountColumnName, S::kSessionEnvColumnName,
                                    S::kSessionResolutionColumnName, S::kSessionDirtyColumnName})
        && ok;
    ok = checkFieldAttributesExist(kDrugAttributeTableName,
                                   {D::kIsDeletedColumnName, D::kIsProrataColumnName, D::kDrugIdColumnName})
        && ok;
    ok = checkFieldAttributesExist(kRoleTableName, {RoleTableModel::kRoleIdColumnName}) && ok;
    ok = checkFieldAttributesExist(kUserTableName, {UserTableModel::kUserIdColumnName}) && ok;
    return ok;
}

// Handles the animal counter and then the weight counter, and a failure with the first does not
// stop the second. A counter that is missing is created; one that exists is recounted from the
// fields.
bool Database::checkCustomColumnCountsExist()
{
    bool allDone = true;
    for (const bool animalTable : {true, false}) {
        const QString name = QString::fromLatin1(animalTable ? Settings::kAnimalTableCustomColumnCounter
                                                             : Settings::kWeightTableCustomColumnCounter);
        bool ok = false;
        const bool exists = settingRowExists(name, &ok);
        // A failed read is kept apart from a missing row. Taking it for missing would try to
        // insert a counter that may already be there.
        if (!ok) {
            allDone = false;
        } else if (!exists) {
            qDebug() << QStringLiteral("Database::checkCustomColumnCountsExist - No %1").arg(name);
            if (!insertSettingRow(name, kCustomColumnCounterDefault)) {
                QLOG(Log::Error | Log::Db) << "Database::checkCustomColumnCountsExist - cannot create" << name;
                allDone = false;
            }
        } else if (!rectifyCustomColumnCountSetting(animalTable)) {
            allDone = false;
        }
    }
    return allDone;
}

// Overwrites the stored counter with what the field functions report for the location, without
// comparing the two first. Without an application object the stored value stays and the check
// counts as done.
bool Database::rectifyCustomColumnCountSetting(bool animalTable)
{
    if (!application())
        return true;
    const FieldLocation location = animalTable ? FieldLocation::AnimalTable : FieldLocation::WeightTable;
    const QString key = QString::fromLatin1(animalTable ? Settings::kAnimalTableCustomColumnCounter
                                                        : Settings::kWeightTableCustomColumnCounter);
    // A negative answer is raised to 0, so -1 is stored as "0" and the counter never goes below
    // zero.
    const int highest = std::max(fieldutils::numberOfCustomFields(location), 0);
    if (Settings().setSetting(key, QString::number(highest)))
        return true;
    QLOG(Log::Error | Log::Db) << "Database::rectifyCustomColumnCountSetting - cannot store" << key;
    return false;
}

// Takes the table's real columns, removes those that need no catalogue row, and looks up each one
// that is left. A missing row is created from the defaults; an existing one only has its empty
// attributes filled.
bool Database::checkFieldAttributesExist(const QString& table, const QStringList& excludedColumns)
{
    bool ok = false;
    QStringList columns = checkedPragmaColumn(QStringLiteral("table_info"), table, 1, &ok);
    if (!ok) {
        QLOG(Log::Warning | Log::Db) << "Database::checkFieldAttributesExist - failed PRAGMA";
        return true;
    }
    // Foreign keys, the caller's exclusions and the fields held back for the device model are
    // gathered in one list. A name may occur twice or not belong to this table at all: removeAll()
    // then simply finds nothing to remove.
    QStringList left = checkedPragmaColumn(QStringLiteral("foreign_key_list"), table, 3, &ok) + excludedColumns;
    if (QuorvelApp* app = application())
        left += app->fieldAttributeTable()->blackListedFieldsForDeviceModel(app->featureModel());
    for (const QString& column : qAsConst(left))
        columns.removeAll(column);

    // The defaults are found by column name alone. A column that the map does not know, for
    // instance a custom one, is given the general type and limits below.
    const QMap<QString, FieldAttributes> defaults = InitDbColumnNameToFieldAttributeMap();
    // The limits pair is read second before first, because the display length comes ahead of the
    // input length in this initialiser. The order has to follow the members of FieldAttributes.
    const FieldAttributes general = {F::kGeneralFieldType, false, F::kGeneralLimits.second,
                                     F::kGeneralLimits.first, false, false, false};
    // The lookup goes by field name without the table. If two tables share a column name, the row
    // made for the table checked first is found again for the second, and keeps the first table as
    // its location.
    const QString lookup = QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?")
                               .arg(F::kFieldNameColumnName, kFieldAttributeTableName);
    bool allDone = true;
    for (const QString& column : qAsConst(columns)) {
        const QList<QVariant> found =
            SqlUtils::execSqlSingleColQuery(SqlUtils::parameterizedQuery(lookup, column), &ok);
        // An unreadable row is not treated as missing: the insert uses OR REPLACE and could
        // overwrite attributes that are in fact stored.
        if (!ok) {
            allDone = false;
        } else if (found.isEmpty()) {
            QLOG(Log::Warning | Log::Db) << "Database::checkFieldAttributesExist - no " << column
                                         << ". Creating a setting.";
            insertAttributeRow(column, table, defaults.value(column, general));
        } else {
            verifyAttributesOfEachField(column, table);
            QLOG(Log::Debug | Log::Db) << "Database::checkFieldAttributesExist - " << column << " exists";
        }
    }
    return allDone;
}

// Completes an existing catalogue row. Only the label, type, location and two limits are looked
// at, and only the empty ones are written, so a value that is already set survives every start.
void Database::verifyAttributesOfEachField(const QString& fieldName, const QString& location)
{
    // Read from the table itself: rows written earlier in this start are not
    // yet in the catalogue's cache.
    const QStringList attributes = {F::kLabelNameColumnName, F::kFieldTypeColumnName, F::kLocationColumnName,
                                    F::kMaxNumOfDisplayCharsColumnName, F::kMaxInputLengthColumnName};
    const QList<QVariant> row = SqlUtils::execSqlSingleRowQuery(SqlUtils::parameterizedQuery(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
            .arg(attributes.join(QLatin1Char(',')), kFieldAttributeTableName, F::kFieldNameColumnName),
        fieldName));
    // No row, or a read that failed, gives another number of values. Leaving here keeps the at()
    // calls below within range.
    if (row.size() != attributes.size())
        return;

    QMap<QString, QVariant> collected;
    if (isEmptyAttribute(row.at(0)))
        collected.insert(F::kLabelNameColumnName, fieldName);
    // The type is settled before the limits because they depend on it. A row whose type and both
    // limits are empty gets the general type and general limits, which makes three assignments
    // and, with the field name, four bound values.
    QString type = row.at(1).toString();
    if (type.isEmpty()) {
        type = F::kGeneralFieldType;
        collected.insert(F::kFieldTypeColumnName, type);
    }
    if (isEmptyAttribute(row.at(2)))
        collected.insert(F::kLocationColumnName, location);
    const F::Limits limits = limitsOfType(type);
    if (isEmptyAttribute(row.at(3)))
        collected.insert(F::kMaxNumOfDisplayCharsColumnName, limits.second);
    if (isEmptyAttribute(row.at(4)))
        collected.insert(F::kMaxInputLengthColumnName, limits.first);
    // A complete row causes no write. An UPDATE with nothing after SET would also be a syntax
    // error.
    if (collected.isEmpty())
        return;

    QStringList assignments;
    QList<QVariant> values;
    // Assignment and value are added in the same pass, so the placeholders and the bound values
    // keep the same order whatever order the map has.
    for (auto it = collected.cbegin(); it != collected.cend(); ++it) {
        assignments << QStringLiteral("%1 = ?").arg(it.key());
        values << it.value();
    }
    // The field name is bound last because its placeholder stands in the WHERE clause, after those
    // of SET.
    values << fieldName;
    const QString statement = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                  .arg(kFieldAttributeTableName, assignments.join(QStringLiteral(", ")),
                                       F::kFieldNameColumnName);
    if (!SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(statement, values)))
        QLOG(Log::Error | Log::Db) << "Database::verifyAttributesOfEachField cannot update field " << fieldName;
}

// Makes sure that the setting names a session that exists. A missing setting row, a value that is
// no id and an id without a session all lead to a new session.
bool Database::checkCurrentSessionSettingExist()
{
    const QString key = QString::fromLatin1(Settings::kCurrentSessionKey);
    bool ok = false;
    // settingRowExists() also answers false when the read fails. No session is created on that
    // ground; the check fails instead.
    if (!settingRowExists(key, &ok)) {
        if (!ok)
            return false;
        QLOG(Log::Debug | Log::Db) << "Database::checkCurrentSessionSettingExist - no setting. Creating it.";
        return createNewSessionAndSetAsCurrentSession(true);
    }
    // The stored id still has to be looked up in the session table. A setting of 7 with no session
    // 7 behind it passes this read and is caught by the empty result below.
    const qint64 id = SqlUtils::execSqlScalarInteger64Query(
        SqlUtils::parameterizedQuery(QStringLiteral("SELECT value FROM %1 WHERE key = ?").arg(kSettingTableName), key),
        &ok);
    // A value that is not a session id names no session either.
    if (ok) {
        const QList<QVariant> found = SqlUtils::execSqlSingleColQuery(
            SqlUtils::parameterizedQuery(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?")
                                             .arg(SessionTableModel::kSessionIdColumnName, kSessionTableName),
                                         id),
            &ok);
        // A lookup that failed says nothing about the session, so the current one is not replaced.
        if (!ok)
            return false;
        if (!found.isEmpty())
            return true;
    }
    QLOG(Log::Warning | Log::Db) << "Database::checkCurrentSessionSettingExist - no session" << id;
    // The argument is false here and true above: it tells whether the setting row was missing, and
    // here the row exists but names no session.
    return createNewSessionAndSetAsCurrentSession(false);
}

bool Database::checkNewSessionDefaultNumberCounterSettingExist()
{
    const QString key = QString::fromLatin1(Settings::kNewSessionDefaultNumberCounter);
    bool ok = false;
    // One condition covers two endings: a row that exists returns true, a failed read returns
    // false. Only a read that worked and found nothing goes on to the insert.
    if (settingRowExists(key, &ok) || !ok)
        return ok;
    QLOG(Log::Debug | Log::Db)
        << "Database::checkNewSessionDefaultNumberCounterSettingExist - The setting does not exist. Creating it.";
    if (insertSettingRow(key, kNewSessionCounterDefault))
        return true;
    QLOG(Log::Error | Log::Db) << "Database::checkNewSessionDefaultNumberCounterSettingExist - cannot create" << key;
    return false;
}

bool Database::setDefaultToAnyEmptySessionEnv()
{
    // The map stays empty without an application object; the environment is then built from no
    // parts.
    QMap<QString, QVariant> parts;
    if (QuorvelApp* app = application()) {
        DraftingSetupModel* drafting = app->draftingSetupModel();
        parts.insert(drafting->rootNode(), drafting->toXML());
    }
    // Only NULL is replaced; an environment of empty text is left as it is. All the sessions
    // matched receive the same text, built once below.
    const QString statement = QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 is null")
                                  .arg(kSessionTableName, SessionTableModel::kSessionEnvColumnName);
    const QString environment = SessionTableModel::buildSessonEnvironment(-1, parts);
    if (SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(statement, environment)))
        return true;
    QLOG(Log::Error | Log::Db) << "Database::setDefaultToAnyEmptySessionEnv: cannot set env";
    return false;
}

void Database::setDefaultToAnyEmptySessionShowHideSetting()
{
    // Goes straight to the application object without the null test of application(), so it may
    // only be called in the running program.
    IFieldLayoutSetupModel* layouts = Singleton<QuorvelApp>::instance().fieldManager()->layouts();
    layouts->clearFieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout);
    layouts->clearFieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout);
}
