// Indexes and triggers of the database object: the session totals, the
// earliest slaughter dates, the modified mark and the count of each
// session's record writes are kept by SQLite itself.
#include "database/database.h"

#include "database/animaltablemodel.h"
#include "database/databasetable.h"
#include "database/ifieldattributetable.h"
#include "database/sessionrecordversions.h"
#include "database/sessiontablemodel.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "drugs/treatmenttablemodel.h"
#include "field/fieldutils.h"
#include "fieldlayout/fieldlayouttable.h"
#include "logging/debuglogger.h"

#include <QRegularExpression>

namespace {

const QString kWeightInsertTriggerName = QStringLiteral("weightinsertstattrigger");
const QString kWeightUpdateTriggerName = QStringLiteral("weightupdatestattrigger");
const QString kWeightUpdateTreatmentTriggerName = QStringLiteral("weightUpdateTreatmentTrigger");
const QString kSlaughterDatesDeleteTriggerName = QStringLiteral("animaltable_slaughterdates_DELETE");
const QString kSessionIdIndexName = QStringLiteral("sessionidIdx");

// A failed CREATE or DROP is a storage fault here, not a broken invariant:
// it is logged and reported, and start-up goes on.
bool run(const QString& statement, const char* method)
{
    return SqlUtils::execSqlCommand(statement, method);
}

// A column name that goes into an index statement: letters, digits and
// underscores only, whatever the caller checked before.
bool isPlainColumnName(const QString& column, const char* method)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (plain.match(column).hasMatch())
        return true;
    QLOG(Log::Error | Log::Db) << method << "- refused column name" << column;
    return false;
}

// Fills %1 to %9 in one go, then the higher placeholders the template has,
// lowest first (the update trigger has no %12, only the delete trigger %13).
QString fillStatisticsTemplate(const char* statementTemplate, int highestPlaceholder)
{
    QString statement = QString::fromLatin1(statementTemplate)
                            .arg(Database::kWeightTableName, Database::kSessionTableName,
                                 SessionTableModel::kSessionCountColumnName, WeightTableModel::kGroupCountColumnName,
                                 WeightTableModel::kWeightColumnName, SessionTableModel::kSessionMinColumnName,
                                 SessionTableModel::kSessionNonNullWeightCountColumnName,
                                 SessionTableModel::kSessionMaxColumnName, SessionTableModel::kSessionAverageColumnName);
    const QStringList rest = {SessionTableModel::kSessionTotalColumnName, WeightTableModel::kSessionIdColumnName,
                              SessionTableModel::kSessionWeightIdCountColumnName,
                              QString::fromLatin1(Database::kWeightTableRowDeletionTriggerName)};
    for (int placeholder = 10; placeholder <= highestPlaceholder; ++placeholder)
        statement = statement.arg(rest.at(placeholder - 10));
    return statement;
}

const char* const kInsertStatisticsTrigger =
    "CREATE TRIGGER IF NOT EXISTS weightinsertstattrigger after insert on %1 for each row begin update %2 set "
    "%3 = %3 + case when NEW.%4 >= 1 and NEW.%5 is not null then NEW.%4 else 1 end, "
    "%6 = case when NEW.%5 < %6 then NEW.%5 when %7 = 0 then ifnull(NEW.%5, 0.0) else %6 end, "
    "%8 = case when NEW.%5 > %8 then NEW.%5 when %7 = 0 then ifnull(NEW.%5, 0.0) else %8 end, "
    "%9 = case when NEW.%5 is null then %9 else (%10 + NEW.%5)/(%7 + 1) end, "
    "%10 = case when NEW.%5 is null then %10 else %10 + NEW.%5 end, "
    "%7 = case when NEW.%5 is null then %7 else %7 + 1 end, "
    "%12 = %12 + 1 where NEW.%11 = %2.%11; end";

const char* const kDeleteStatisticsTrigger =
    "CREATE TRIGGER IF NOT EXISTS %13 after delete on %1 for each row begin update %2 set "
    "%3 = %3 - case when OLD.%4 >= 1 and OLD.%5 is not null then OLD.%4 else 1 end, "
    "%6 = case when OLD.%5 is not null and %7 = 1 then 0.0 "
    "when OLD.%5 = %6 then ifnull((select min(%5) from %1 where %11 = OLD.%11), 0.0) else %6 end, "
    "%8 = case when OLD.%5 is not null and %7 = 1 then 0.0 "
    "when OLD.%5 = %8 then ifnull((select max(%5) from %1 where %11 = OLD.%11), 0.0) else %8 end, "
    "%9 = case when %7 = 0 or (OLD.%5 is not null and %7 = 1) then 0.0 when OLD.%5 is null then %9 "
    "else (%10 - OLD.%5)/(%7 - 1) end, "
    "%10 = case when OLD.%5 is null then %10 else %10 - OLD.%5 end, "
    "%7 = case when OLD.%5 is null then %7 else %7 - 1 end, "
    "%12 = %12 - 1 where %2.%11 = OLD.%11; end";

const char* const kUpdateStatisticsTrigger =
    "CREATE TRIGGER IF NOT EXISTS weightupdatestattrigger after update of %5, %4 on %1 for each row begin update %2 "
    "set %3 = %3 - case when OLD.%4 >= 1 and OLD.%5 is not null then OLD.%4 else 1 end "
    "+ case when NEW.%4 >= 1 and NEW.%5 is not null then NEW.%4 else 1 end, "
    "%6 = case when OLD.%5 is not null and %7 = 1 then ifnull(NEW.%5, 0.0) "
    "when OLD.%5 = %6 then ifnull((select min(%5) from %1 where %11 = NEW.%11), 0.0) "
    "when NEW.%5 is not null and (%7 = 0 or NEW.%5 < %6) then NEW.%5 else %6 end, "
    "%8 = case when OLD.%5 is not null and %7 = 1 then ifnull(NEW.%5, 0.0) "
    "when OLD.%5 = %8 then ifnull((select max(%5) from %1 where %11 = NEW.%11), 0.0) "
    "when NEW.%5 is not null and (%7 = 0 or NEW.%5 > %8) then NEW.%5 else %8 end, "
    "%9 = case when %7 = 0 and NEW.%5 is null then 0.0 when %7 = 1 and NEW.%5 is null and OLD.%5 is not null "
    "then 0.0 else (%10 - ifnull(OLD.%5, 0.0) + ifnull(NEW.%5, 0.0))/(%7 - case when OLD.%5 is not null then 1 "
    "else 0 end + case when NEW.%5 is not null then 1 else 0 end) end, "
    "%10 = %10 - ifnull(OLD.%5, 0.0) + ifnull(NEW.%5, 0.0), "
    "%7 = %7 - case when OLD.%5 is not null then 1 else 0 end + case when NEW.%5 is not null then 1 else 0 end "
    "where NEW.%11 = %2.%11; end";

// %1 UPDATE or INSERT, %2 TreatmentTable, %3 AnimalTable, %4 animal id, %5/%6 the
// earliest domestic/export dates, %7/%8 the domestic/export withholding dates.
const char* const kSlaughterDatesTrigger =
    "CREATE TRIGGER IF NOT EXISTS animaltable_slaughterdates_%1 AFTER %1 ON %2 FOR EACH ROW BEGIN UPDATE %3 SET "
    "%5 = (SELECT IFNULL(MAX( CASE WHEN NEW.%7 IS NULL THEN NULL ELSE NEW.%7 END , "
    "CASE WHEN %3.%5 IS NULL THEN NULL ELSE %3.%5 END ), "
    "CASE WHEN NEW.%7 IS NULL THEN %3.%5 ELSE NEW.%7 END ) FROM %3 WHERE %4= NEW.%4), "
    "%6= (SELECT IFNULL(MAX( CASE WHEN NEW.%8 IS NULL THEN NULL ELSE NEW.%8 END , "
    "CASE WHEN %3.%6 IS NULL THEN NULL ELSE %3.%6 END ), "
    "CASE WHEN NEW.%8 IS NULL THEN %3.%6 ELSE NEW.%8 END) FROM %3 WHERE %4= NEW.%4) "
    "WHERE %3.%4 = NEW.%4;END";

// %1 WeightTable, %2 TreatmentTable, %3 AnimalTable, %4 animal id, %5 weight id,
// %6/%7 the earliest domestic/export dates, %8/%9 the withholding dates, %10
// the pause mark: the treatment triggers do nothing while it holds a row.
const char* const kWeightUpdateTreatmentTrigger =
    "CREATE TRIGGER IF NOT EXISTS weightUpdateTreatmentTrigger AFTER UPDATE ON %1 FOR EACH ROW "
    "WHEN (OLD.%4 IS NULL OR NEW.%4 is NULL OR OLD.%4 != NEW.%4) AND NOT EXISTS (SELECT 1 FROM %10) BEGIN "
    "UPDATE %2 SET %4 = NEW.%4 WHERE %5 = new.%5; "
    "UPDATE %3 SET %6 =( SELECT MAX( %8 ) FROM %2 WHERE %2.%4 = NEW.%4 ) WHERE %3.%4= NEW.%4; "
    "UPDATE %3 SET %6 =( SELECT MAX( %8 ) FROM %2 WHERE %2.%4= OLD.%4 ) WHERE %3.%4 = OLD.%4; "
    "UPDATE %3 SET %7 =( SELECT MAX( %9 ) FROM %2 WHERE %2.%4 = NEW.%4 ) WHERE %3.%4= NEW.%4; "
    "UPDATE %3 SET %7 =( SELECT MAX( %9 ) FROM %2 WHERE %2.%4= OLD.%4 ) WHERE %3.%4 = OLD.%4; END;";

// %1 TreatmentTable, %2 AnimalTable, %3 animal id, %4/%5 the earliest dates,
// %6/%7 the withholding dates, %8 the pause mark.
const char* const kSlaughterDatesDeleteTrigger =
    "CREATE TRIGGER IF NOT EXISTS animaltable_slaughterdates_DELETE AFTER DELETE ON %1 FOR EACH ROW "
    "WHEN NOT EXISTS (SELECT 1 FROM %8) BEGIN "
    "UPDATE %2 SET %4 = (SELECT MAX(%6) FROM %1 WHERE %1.%3=OLD.%3),"
    "%5 = (SELECT MAX(%7) FROM %1 WHERE %1.%3=OLD.%3)WHERE %2.%3=OLD.%3;END";

} // namespace

void Database::createDbIndexOnWeightTable()
{
    const char* method = "Database::createDbIndexOnWeightTable";
    // The session-id index of earlier versions, (session) or (session,
    // weight): the list index leads with the same columns and serves the same
    // look-ups, the statistics triggers' min() and max() reading one entry of
    // it. Dropped before the list indexes are made, its pages are theirs and
    // the file does not grow (its size bounds the records it may take).
    run(QStringLiteral("DROP INDEX IF EXISTS %1").arg(kSessionIdIndexName), method);
    // An animal's records, without the records of no animal: every look-up
    // of them names the animal, and a record that loses its animal (each
    // record elsewhere of an animal deleted with its session) only takes its
    // entry away, next to the animal's others. With those records in it, each
    // also wrote an entry among them, placed by its session and key: one more
    // page journaled, written and synced for nearly every record cleared.
    // A file whose index holds them has it made again, once. Its name is
    // looked for as SQLite matches names, whatever their case.
    const QString animalIndex = QStringLiteral("CREATE INDEX %1 on %2(%3, %4) WHERE %3 IS NOT NULL")
                                    .arg(QStringLiteral("animalidIdx"), kWeightTableName,
                                         WeightTableModel::kAnimalIdColumnName, WeightTableModel::kSessionIdColumnName);
    bool read = false;
    const QString stored = SqlUtils::execSqlScalarStringQuery(
        SqlUtils::parameterizedQuery(QStringLiteral("SELECT ifnull((SELECT sql FROM sqlite_master WHERE type = 'index' AND "
                                                    "name = ? COLLATE NOCASE), '')"),
                                     QStringLiteral("animalidIdx")),
        &read);
    if (read && stored != animalIndex) {
        if (!stored.isEmpty())
            run(QStringLiteral("DROP INDEX IF EXISTS animalidIdx"), method);
        run(animalIndex, method);
    }
    run(QStringLiteral("CREATE INDEX IF NOT EXISTS TrtAnimalidIdx on %1(%2)")
            .arg(kTreatmentTableName, TreatmentTableModel::kAnimalIdColumnName),
        method);
    run(QStringLiteral("CREATE INDEX IF NOT EXISTS TrtSessionIdx on %1(%2)")
            .arg(kTreatmentTableName, TreatmentTableModel::kSessionIdColumnName),
        method);
    run(QStringLiteral("CREATE INDEX IF NOT EXISTS TrtWeightIdx on %1(%2)")
            .arg(kTreatmentTableName, TreatmentTableModel::kWeightIdColumnName),
        method);
}

void Database::createDbIndexOnFieldLayoutTable()
{
    // A layout is read and written whole by its session and key, at every
    // change of it: without the index each read scanned the layouts of every
    // session, and a session's deletion scanned them for its cascade.
    run(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 on %2(%3, %4)")
            .arg(kFieldLayoutSessionKeyIndexName, kFieldLayoutTableName, FieldLayoutTable::kSessionIdColumnName,
                 FieldLayoutTable::kLayoutKeyColumnName),
        "Database::createDbIndexOnFieldLayoutTable");
}

void Database::createDbIndexOnSessionTable()
{
    run(QStringLiteral("CREATE INDEX IF NOT EXISTS sessionidDateIdx on %1(%2, %3)")
            .arg(kSessionTableName, SessionTableModel::kSessionIdColumnName,
                 SessionTableModel::kSessionStartDateColumnName),
        "Database::createDbIndexOnSessionTable");
}

void Database::createDbIndexOnAnimalTable(const QString& column)
{
    const char* method = "Database::createDbIndexOnAnimalTable";
    if (!isPlainColumnName(column, method))
        return;
    const QString indexName = QString::fromLatin1(kIndexFormatStr).arg(column);
    run(QStringLiteral("CREATE INDEX IF NOT EXISTS %4 on %1(%2 %3)")
            .arg(kAnimalTableName, column, QStringLiteral("COLLATE NOCASE"), indexName),
        method);
}

void Database::dropDbIndexOnAnimalTable(const QString& column)
{
    const char* method = "Database::dropDbIndexOnAnimalTable";
    if (!isPlainColumnName(column, method))
        return;
    const QString indexName = QString::fromLatin1(kIndexFormatStr).arg(column);
    // The name may be another table's index ("animalidIdx" is the weight
    // table's): only an index of the animal table goes.
    bool ok = false;
    const QList<QVariant> tables = SqlUtils::execSqlSingleColQuery(
        SqlUtils::parameterizedQuery(
            QStringLiteral("SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND name = ?"), indexName),
        &ok);
    if (!ok || tables.isEmpty() || tables.first().toString() != kAnimalTableName)
        return;
    run(QStringLiteral("DROP INDEX IF EXISTS %1").arg(indexName), method);
}

void Database::indexIdColumnsOfAnimalTable()
{
    const char* method = "Database::indexIdColumnsOfAnimalTable";
    using F = IFieldAttributeTable;
    bool ok = false;
    const QList<QList<QVariant> > fields = SqlUtils::execSql2DQuery(
        SqlUtils::parameterizedQuery(QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 = ?")
                                         .arg(F::kFieldNameColumnName, F::kIsIDColumnName,
                                              F::kIsDeletedFlagColumnName, kFieldAttributeTableName,
                                              F::kLocationColumnName),
                                     kAnimalTableName),
        &ok);
    if (!ok) {
        QLOG(Log::Error | Log::Db) << method << "- cannot read the field catalogue";
        return;
    }
    // Only the names of the table's own columns reach the statements.
    const QStringList columns = DatabaseTable::columnNameListFromDB(kAnimalTableName);
    for (const QList<QVariant>& field : fields) {
        const QString name = field.value(0).toString();
        if (!columns.contains(name))
            continue;
        // The rule of the field catalogue's own index keeper: an index while
        // the field is a current ID field.
        const bool isId = field.value(1).toString() == F::kTrueStr && field.value(2).toString() != F::kTrueStr;
        if (isId)
            createDbIndexOnAnimalTable(name);
        else if (fieldutils::isCustomFieldName(name, FieldLocation::AnimalTable))
            dropDbIndexOnAnimalTable(name);
    }
}

bool Database::createDbTriggersOnWeightTable_weightField()
{
    const char* method = "Database::createDbTriggersOnWeightTable_weightField";
    bool ok = run(fillStatisticsTemplate(kInsertStatisticsTrigger, 12), method);
    ok = run(fillStatisticsTemplate(kDeleteStatisticsTrigger, 13), method) && ok;
    ok = run(fillStatisticsTemplate(kUpdateStatisticsTrigger, 11), method) && ok;
    return ok;
}

bool Database::dropDbTriggersOnWeightTable_weightField()
{
    const char* method = "Database::dropDbTriggersOnWeightTable_weightField";
    bool ok = run(QStringLiteral("drop trigger if exists %1;").arg(kWeightInsertTriggerName), method);
    ok = run(QStringLiteral("drop trigger if exists %1;").arg(QString::fromLatin1(kWeightTableRowDeletionTriggerName)),
             method)
        && ok;
    ok = run(QStringLiteral("drop trigger if exists %1;").arg(kWeightUpdateTriggerName), method) && ok;
    return ok;
}

bool Database::createDbTriggersOnWeightTable_UpdateDeleteTreatmentTrigger()
{
    const char* method = "Database::createDbTriggersOnWeightTable_UpdateDeleteTreatmentTrigger";
    // The triggers read the pause table: whatever made the file, it is there
    // when they are, and empty.
    const bool table = createTreatmentTriggerPauseTable();
    const bool first =
        run(QString::fromLatin1(kWeightUpdateTreatmentTrigger)
                .arg(kWeightTableName, kTreatmentTableName, kAnimalTableName, WeightTableModel::kAnimalIdColumnName,
                     WeightTableModel::kWeightIdColumnName,
                     AnimalTableModel::kEarliestDomesticSlaughterDateColumnName,
                     AnimalTableModel::kEarliestExportSlaughterDateColumnName,
                     TreatmentTableModel::kDomesticSlaughterWithholdingDateColumnName,
                     TreatmentTableModel::kExportSlaughterWithholdingDateColumnName)
                .arg(kTreatmentTriggerPauseTableName),
            method);
    const bool second =
        run(QString::fromLatin1(kSlaughterDatesDeleteTrigger)
                .arg(kTreatmentTableName, kAnimalTableName, AnimalTableModel::kAnimalIdColumnName,
                     AnimalTableModel::kEarliestDomesticSlaughterDateColumnName,
                     AnimalTableModel::kEarliestExportSlaughterDateColumnName,
                     TreatmentTableModel::kDomesticSlaughterWithholdingDateColumnName,
                     TreatmentTableModel::kExportSlaughterWithholdingDateColumnName,
                     kTreatmentTriggerPauseTableName),
            method);
    return table && first && second;
}

bool Database::createTreatmentTriggerPauseTable()
{
    const char* method = "Database::createTreatmentTriggerPauseTable";
    // A row outlives no transaction of this program's: one found is a file
    // written elsewhere, and would pause the triggers for every write.
    return run(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (paused INTEGER PRIMARY KEY)")
                   .arg(kTreatmentTriggerPauseTableName),
               method)
        && run(QStringLiteral("DELETE FROM %1").arg(kTreatmentTriggerPauseTableName), method);
}

void Database::createDbTriggersOnWeightTable()
{
    const char* method = "Database::createDbTriggersOnWeightTable";
    createDbTriggersOnWeightTable_weightField();
    run(QStringLiteral("DROP TRIGGER IF EXISTS animaltable_slaughterdates;"), method);
    const QString slaughterDates = QString::fromLatin1(kSlaughterDatesTrigger);
    for (const char* event : {"UPDATE", "INSERT"}) {
        run(slaughterDates.arg(QString::fromLatin1(event), kTreatmentTableName, kAnimalTableName,
                               AnimalTableModel::kAnimalIdColumnName,
                               AnimalTableModel::kEarliestDomesticSlaughterDateColumnName,
                               AnimalTableModel::kEarliestExportSlaughterDateColumnName,
                               TreatmentTableModel::kDomesticSlaughterWithholdingDateColumnName,
                               TreatmentTableModel::kExportSlaughterWithholdingDateColumnName),
            method);
    }
    run(QStringLiteral("DROP TRIGGER IF EXISTS WeightTableModifiedTrigger;"), method);
    run(QStringLiteral("CREATE TRIGGER WeightTableModifiedTrigger AFTER UPDATE ON %1 WHEN (OLD.%2 is NULL OR OLD.%2= '') "
                       "BEGIN UPDATE %1 SET %2 = '*' WHERE %3 = NEW.%3; END")
            .arg(kWeightTableName, WeightTableModel::kModifiedCountColumnName, WeightTableModel::kWeightIdColumnName),
        method);
    createDbTriggersOnWeightTable_UpdateDeleteTreatmentTrigger();
    SessionRecordVersions::install();
}
