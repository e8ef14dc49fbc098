// The repair every start makes once the settings are restored: it brings data
// written by older versions, imports and schema upgrades into the current
// form, and spreads the removal of duplicate treatment layout rows over
// several starts, steered by two marker files on the flash file system.

#include "database/database.h"

#include "database/datetextconverter.h"
#include "database/idleslices.h"
#include "database/ifieldattributetable.h"
#include "database/sessiontablemodel.h"
#include "database/sqlitehandle.h"
#include "database/sqltransaction.h"
#include "database/sqlutils.h"
#include "drugs/drugattributetablemodel.h"
#include "drugs/treatmenttablemodel.h"
#include "field/fieldutils.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/fieldlayouttable.h"
#include "fieldlayout/layoutservices.h"
#include "logging/debuglogger.h"
#include "misc/safefilewriter.h"
#include "platform/boardpaths.h"
#include "startup/quorvelapp.h"
#include "style/kvsplashscreen.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>

#include <algorithm>
#include <memory>

namespace {

using F = IFieldAttributeTable;

const char kRestartMarkerPath[] = "/mnt/nand/restart";
const char kDbFixProgressPath[] = "/mnt/nand/db_fix";
const char kCleanDirtySessionsName[] = "static bool Database::cleanDirtySessions(kvSplashScreen*)";
// Sessions visited by the duplicate repair per start.
constexpr int kDbFixBatch = 10;

// At start-up (with the splash screen up) the event loop answers what came in
// (serial commands, keys) between two steps of the repair and between two
// slices of a long one, never inside an open transaction: what it runs would
// join the transaction and share its rollback.
void letEventLoopTurn(kvSplashScreen* splash)
{
    if (splash && !SqliteHandle::isInTransaction(QSqlDatabase::database()))
        QCoreApplication::processEvents();
}

// A drug's dosage, batch and expiry fields are shown together. A layout that
// holds only some of them (an older version's, before the expiry field
// existed) gets the others right after the last one it holds, with its
// visibility: ahead of the record's date and time, where the rebuilt layout
// keeps its treatment fields. Left to the layout's own rule, they would be
// added at its end, after the date and time.
FieldList withWholeDrugGroups(FieldList layout, IFieldAttributeTable* fat)
{
    IFieldManager* manager = Singleton<QuorvelApp>::instance().fieldManager();
    QList<FieldPtr> done;
    for (int i = 0; i < layout.size(); ++i) {
        const FieldPtr field = layout.at(i)->field();
        if (!field || field->location() != FieldLocation::TreatmentTable || done.contains(field))
            continue;
        const QList<FieldPtr> group = layoutservices::drugFields(field);
        done << field << group;
        int last = i;
        for (int j = i + 1; j < layout.size(); ++j) {
            if (group.contains(layout.at(j)->field()))
                last = j;
        }
        const bool visible = layout.at(i)->visible();
        for (const FieldPtr& member : group) {
            if (layout.field(member, false))
                continue;
            const QSharedPointer<LayoutField> added = QSharedPointer<LayoutField>::create(member, fat, manager);
            added->setVisible(visible);
            layout.insert(++last, added);
        }
    }
    return layout;
}

FieldList rebuiltSessionLayout(IFieldAttributeTable* fat, const FieldList& hint, const QString& key)
{
    return withWholeDrugGroups(FieldLayoutSetupModel::fieldLayoutFromHint(fat, hint, key), fat);
}

// Step 1: the layouts of one dirty session in their current form.
void rebuildSessionLayouts(qint64 sessionId, IFieldAttributeTable* fat)
{
    const QStringList keys = {FieldLayoutSetupModel::kDataTableFieldLayout,
                              FieldLayoutSetupModel::kDataEntryFormFieldLayout};
    const FieldList keyless = FieldLayoutTable::Reader::fieldList(sessionId, QString());
    if (keyless.isEmpty()) {
        for (const QString& key : keys) {
            const FieldList stored = FieldLayoutTable::Reader::fieldList(sessionId, key);
            if (!stored.isEmpty())
                FieldLayoutTable::Writer::setFieldList(sessionId, key, rebuiltSessionLayout(fat, stored, key));
        }
        return;
    }
    // A layout of older versions, kept without a key: it is the hint of both.
    for (const QString& key : keys)
        FieldLayoutTable::Writer::setFieldList(sessionId, key, rebuiltSessionLayout(fat, keyless, key));
    FieldLayoutTable::Writer::removeFieldList(sessionId, QString());
}

void rebuildDirtySessions(kvSplashScreen* splash)
{
    const QList<QVariant> ids = SqlUtils::execSqlSingleColQuery(SqlUtils::parameterizedQuery(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3=?")
            .arg(SessionTableModel::kSessionIdColumnName, Database::kSessionTableName,
                 SessionTableModel::kSessionDirtyColumnName),
        SessionTableModel::kSessionDirtyTrueStr));
    IFieldAttributeTable* fat = Singleton<QuorvelApp>::instance().fieldAttributeTable();
    for (int i = 0; i < ids.size(); ++i) {
        if (splash) {
            splash->showStatusMessage(kvSplashScreen::tr("Updating session %1 of %2").arg(i + 1).arg(ids.size()));
            letEventLoopTurn(splash);
        }
        rebuildSessionLayouts(ids.at(i).toLongLong(), fat);
    }
    // The layout model may hold the current session's record layouts as it
    // read them earlier in this start, before the repair: it reads them
    // again, so that its next write does not put the old ones back.
    if (!ids.isEmpty()) {
        IFieldLayoutSetupModel* layouts = Singleton<QuorvelApp>::instance().fieldManager()->layouts();
        layouts->clearFieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout);
        layouts->clearFieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout);
    }
}

// Rows of a record table looked through per slice for dates kept as text:
// about 1.5 ms of a PC's processor, 15 ms at the unit's speed, well within
// the program's share of one scheduling period.
constexpr qint64 kDateTextSliceRows = 2500;

bool s_textDateCheckDeferred = false;

// A column that holds a date text is converted whole, in one transaction, as
// the upgrade does.
void convertTextDateColumn(const QPair<QString, QString>& column)
{
    SqlTransaction transaction;
    const bool converted = DateTextConverter::convertSlashedDates(column.first, column.second)
        && DateTextConverter::convertIsoDates(column.first, column.second);
    transaction.commit();
    if (!converted)
        QLOG(Log::Error | Log::Db) << kCleanDirtySessionsName << "- date texts not all converted in" << column.first
                                   << column.second;
}

// The first and last rowid of the column's table; false when it has no row.
bool rowRange(const QPair<QString, QString>& column, qint64* first, qint64* last)
{
    // Each bound in a statement of its own: a minimum and a maximum asked
    // for together read every row.
    bool ok = false;
    const QString table = SqlUtils::quotedIdentifier(column.first);
    const QList<QVariant> range = SqlUtils::execSqlSingleRowQuery(
        QStringLiteral("SELECT (SELECT MIN(rowid) FROM %1), (SELECT MAX(rowid) FROM %1)").arg(table), &ok);
    if (range.size() != 2 || range.at(0).isNull())
        return false;
    *first = range.at(0).toLongLong();
    *last = range.at(1).toLongLong();
    return true;
}

// True when the slice of rows from `from` holds a date text, or could not be
// read (the column is then converted whole, which is harmless).
bool textDatesInSlice(const QPair<QString, QString>& column, qint64 from)
{
    bool sliceOk = false;
    const bool found = DateTextConverter::hasTextDates(column.first, column.second, true, from,
                                                       from + kDateTextSliceRows - 1, &sliceOk);
    return found || !sliceOk;
}

// Step 2: dates kept as text become record dates. Almost always there is
// none, but finding that out reads every record: the tables are looked
// through in slices of rows, with the event loop turning between them (no
// transaction is open then), so that serial commands, keys and the web API
// are answered meanwhile.
void convertAllTextDates(kvSplashScreen* splash)
{
    bool ok = false;
    const QList<QPair<QString, QString> > columns = DateTextConverter::dateColumns(kCleanDirtySessionsName, &ok);
    for (const QPair<QString, QString>& column : columns) {
        qint64 first = 0;
        qint64 last = 0;
        if (!rowRange(column, &first, &last))
            continue;
        for (qint64 from = first; from <= last; from += kDateTextSliceRows) {
            if (textDatesInSlice(column, from)) {
                convertTextDateColumn(column);
                break;
            }
            letEventLoopTurn(splash);
        }
    }
}

// The deferred look through the date columns, one slice per turn of the loop.
struct TextDateCheck
{
    std::function<void()> done;
    QList<QPair<QString, QString> > columns;
    int column = 0;
    qint64 from = 0;
    qint64 last = -1;
    bool begun = false;
};

// True once every date column is looked through.
bool checkNextTextDateSlice(const std::shared_ptr<TextDateCheck>& check)
{
    if (check->column >= check->columns.size()) {
        s_textDateCheckDeferred = false;
        if (check->done)
            check->done();
        return true;
    }
    const QPair<QString, QString>& column = check->columns.at(check->column);
    bool columnDone = false;
    if (!check->begun) {
        qint64 first = 0;
        columnDone = !rowRange(column, &first, &check->last);
        check->from = first;
        check->begun = true;
    } else if (textDatesInSlice(column, check->from)) {
        convertTextDateColumn(column);
        columnDone = true;
    } else {
        check->from += kDateTextSliceRows;
        columnDone = check->from > check->last;
    }
    if (columnDone) {
        ++check->column;
        check->begun = false;
    }
    return false;
}

void clearDirtyFlags()
{
    using S = SessionTableModel;
    const bool cleared = SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(
        QStringLiteral("UPDATE %1 SET %2=? WHERE %3=?")
            .arg(Database::kSessionTableName, S::kSessionDirtyColumnName, S::kSessionDirtyColumnName),
        S::kSessionDirtyFalseStr, S::kSessionDirtyTrueStr));
    // The next start repairs the same sessions again; nothing is lost.
    if (!cleared)
        QLOG(Log::Error | Log::Db) << kCleanDirtySessionsName << ":Unable to clean dirty sessions";
}

void storeMissingGlobalLayouts()
{
    IFieldLayoutSetupModel* layouts = Singleton<QuorvelApp>::instance().fieldManager()->layouts();
    for (const QString& key : {FieldLayoutSetupModel::kAllAnimalHistory, FieldLayoutSetupModel::kAllSessionsList,
                               FieldLayoutSetupModel::kAnimalHistory, FieldLayoutSetupModel::kTreatmentWizard}) {
        if (FieldLayoutTable::Reader::fieldList(-1, key).isEmpty())
            FieldLayoutTable::Writer::setFieldList(-1, key, layouts->fieldLayout(key, -1));
    }
}

// Step 6a/b: treatment batch and expiry fields repeat from animal to animal.
// True when a row changed, which the field catalogue of this run has not seen.
bool makeTreatmentFieldsRepeat(const QString& suffix)
{
    const bool updated = SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(
        QStringLiteral("UPDATE %1 SET %2=? WHERE %3 LIKE ? AND %2=?")
            .arg(Database::kFieldAttributeTableName, F::kIsRepeatColumnName, F::kFieldNameColumnName),
        F::kTrueStr, QStringLiteral("%_") + suffix, F::kFalseStr));
    if (!updated) {
        QLOG(Log::Error | Log::Db) << kCleanDirtySessionsName << ":Unable to clean dirty sessions";
        return false;
    }
    return SqlUtils::execSqlScalarIntegerQuery(QStringLiteral("SELECT changes()")) != 0;
}

// Step 6e for one session: every treatment field of every drug in both
// record layouts.
bool removeDuplicateTreatmentsOfSession(qint64 sessionId, const QList<QVariant>& drugIds)
{
    using T = TreatmentTableModel;
    bool removed = false;
    for (const QVariant& drugId : drugIds) {
        for (const QString& suffix : {T::kDrugDosageColumnName, T::kDrugBatchColumnName, T::kDrugExpiryColumnName,
                                      T::kDomesticSlaughterWithholdingDateColumnName,
                                      T::kExportSlaughterWithholdingDateColumnName}) {
            const QString name = fieldutils::generateCustomDrugFieldName(drugId.toLongLong(), suffix);
            removed = Database::removeDuplicateTreatments(sessionId, name,
                                                          FieldLayoutSetupModel::kDataEntryFormFieldLayout)
                || removed;
            removed = Database::removeDuplicateTreatments(sessionId, name, FieldLayoutSetupModel::kDataTableFieldLayout)
                || removed;
        }
    }
    return removed;
}

// Step 6: the batch of this start. True when it changed the database in a
// way that needs a restart.
bool runDbFixBatch()
{
    bool restartNeeded = makeTreatmentFieldsRepeat(TreatmentTableModel::kDrugBatchColumnName);
    restartNeeded = makeTreatmentFieldsRepeat(TreatmentTableModel::kDrugExpiryColumnName) || restartNeeded;
    // Without a batch to run there is no restart: the catalogue of this run
    // reads the changed rows again, so that no later write of a whole row
    // puts the old flags back.
    if (restartNeeded)
        Singleton<QuorvelApp>::instance().fieldAttributeTable()->clearCache();

    const QList<QVariant> sessions = SqlUtils::execSqlSingleColQuery(
        QStringLiteral("SELECT %1 FROM %2").arg(SessionTableModel::kSessionIdColumnName, Database::kSessionTableName));
    const int progress = Database::readDbFixProgress(sessions.size());
    if (progress == 0) {
        QLOG(Log::System | Log::Db) << "Database fixes complete, skipping DB fixes";
        return false;
    }
    QLOG(Log::System | Log::Db) << "Progress" << progress << "from" << sessions.size()
                                << "continuing database fixes...";
    // Treatment fields are named after the drug ids, which need not be
    // contiguous: visit the ids present.
    const QList<QVariant> drugIds = SqlUtils::execSqlSingleColQuery(
        QStringLiteral("SELECT %1 FROM %2").arg(DrugAttributeTableModel::kDrugIdColumnName,
                                                Database::kDrugAttributeTableName));
    const int end = std::max(0, progress - kDbFixBatch);
    for (int k = progress - 1; k >= end; --k)
        restartNeeded = removeDuplicateTreatmentsOfSession(sessions.at(k).toLongLong(), drugIds) || restartNeeded;
    Database::setDbFixProgress(end);
    return restartNeeded;
}


// Foreign keys off for one scope and back on at its end, whatever the path.
// The pragma does nothing inside a transaction: the scope must begin before
// its transaction and end after it. When a transaction is already open the
// keys stay as they are, and isOff() says so.
class ForeignKeysOffScope
{
public:
    ForeignKeysOffScope()
    {
        bool read = false;
        const int before = SqlUtils::execSqlScalarIntegerQuery(QStringLiteral("PRAGMA foreign_keys"), &read);
        if (!read || before != 1) {
            m_off = read && before == 0;
            return;
        }
        if (SqliteHandle::isInTransaction(QSqlDatabase::database()))
            return;
        SqlUtils::execSqlCommand(QStringLiteral("PRAGMA foreign_keys = OFF"));
        m_restore = true;
        m_off = SqlUtils::execSqlScalarIntegerQuery(QStringLiteral("PRAGMA foreign_keys"), &read) == 0 && read;
    }
    ~ForeignKeysOffScope()
    {
        if (m_restore && !SqlUtils::execSqlCommand(QStringLiteral("PRAGMA foreign_keys = ON")))
            QLOG(Log::Error | Log::Db) << "ForeignKeysOffScope::~ForeignKeysOffScope - foreign keys left off";
    }
    ForeignKeysOffScope(const ForeignKeysOffScope&) = delete;
    ForeignKeysOffScope& operator=(const ForeignKeysOffScope&) = delete;

    bool isOff() const { return m_off; }

private:
    bool m_restore = false;
    bool m_off = false;
};

struct ForeignKeyReference
{
    QString table;
    QString column;
    QString onDelete;
};

// Every foreign key of another table that refers to one of the parents.
QList<ForeignKeyReference> referencesTo(const QStringList& parents, bool* ok)
{
    const QList<QList<QVariant> > rows = SqlUtils::execSql2DQuery(
        QStringLiteral("SELECT m.name, f.\"table\", f.\"from\", f.on_delete FROM sqlite_master AS m, "
                       "pragma_foreign_key_list(m.name) AS f WHERE m.type = 'table'"),
        ok);
    QList<ForeignKeyReference> references;
    for (const QList<QVariant>& row : rows) {
        if (row.size() < 4)
            continue;
        const QString table = row.at(0).toString();
        const bool parentRow = std::any_of(parents.cbegin(), parents.cend(), [&row](const QString& parent) {
            return parent.compare(row.at(1).toString(), Qt::CaseInsensitive) == 0;
        });
        const bool selfRow = std::any_of(parents.cbegin(), parents.cend(), [&table](const QString& parent) {
            return parent.compare(table, Qt::CaseInsensitive) == 0;
        });
        if (parentRow && !selfRow)
            references.append({table, row.at(2).toString(), row.at(3).toString().toUpper()});
    }
    return references;
}

QString quotedName(QString name)
{
    return QLatin1Char('"') + name.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// With the keys off nothing cascades: the rows that refer to a parent whose
// every row goes are treated as their keys' actions say. A reference without
// an action stays, for the check to refuse.
bool applyDeleteActions(const QList<ForeignKeyReference>& references)
{
    bool ok = true;
    for (const ForeignKeyReference& reference : references) {
        const QString table = quotedName(reference.table);
        const QString column = quotedName(reference.column);
        if (reference.onDelete == QLatin1String("CASCADE")) {
            ok = SqlUtils::execSqlCommand(QStringLiteral("DELETE FROM %1 WHERE %2 IS NOT NULL").arg(table, column))
                && ok;
        } else if (reference.onDelete == QLatin1String("SET NULL")) {
            ok = SqlUtils::execSqlCommand(
                     QStringLiteral("UPDATE %1 SET %2 = NULL WHERE %2 IS NOT NULL").arg(table, column))
                && ok;
        }
    }
    return ok;
}

// True when no row of the referring tables points at a row that is gone.
bool referencesHold(const QList<ForeignKeyReference>& references)
{
    QStringList checked;
    for (const ForeignKeyReference& reference : references) {
        if (checked.contains(reference.table, Qt::CaseInsensitive))
            continue;
        checked << reference.table;
        bool ok = false;
        const QList<QList<QVariant> > violations = SqlUtils::execSql2DQuery(
            QStringLiteral("PRAGMA foreign_key_check(%1)").arg(quotedName(reference.table)), &ok);
        if (!ok || !violations.isEmpty()) {
            QLOG(Log::Error | Log::Db) << "Database::recreateSessionAndWeightTables - rows of" << reference.table
                                       << "still refer to deleted rows:" << violations.size();
            return false;
        }
    }
    return true;
}

} // namespace

bool Database::cleanDirtySessions(kvSplashScreen* splash)
{
    rebuildDirtySessions(splash);
    letEventLoopTurn(splash);
    if (!s_textDateCheckDeferred) {
        convertAllTextDates(splash);
        letEventLoopTurn(splash);
    }
    clearDirtyFlags();
    letEventLoopTurn(splash);
    storeMissingGlobalLayouts();
    letEventLoopTurn(splash);

    if (checkRestartMarker()) {
        QLOG(Log::System | Log::Db) << "Restart marker detected, skipping DB fixes";
        clearRestartMarker();
        return true;
    }
    if (runDbFixBatch()) {
        QLOG(Log::System | Log::Db) << "Application restart needed!";
        setRestartMarker();
        return false;
    }
    QLOG(Log::System | Log::Db) << "No restart needed";
    return true;
}

void Database::deferTextDateCheck()
{
    s_textDateCheckDeferred = true;
}

bool Database::textDateCheckDeferred()
{
    return s_textDateCheckDeferred;
}

void Database::checkDeferredTextDates(QObject* context, std::function<void()> done)
{
    QV_ASSERT(context);
    auto check = std::make_shared<TextDateCheck>();
    check->done = std::move(done);
    bool ok = false;
    check->columns = DateTextConverter::dateColumns(kCleanDirtySessionsName, &ok);
    IdleSlices::run(context, [check] { return checkNextTextDateSlice(check); });
}

bool Database::removeDuplicateTreatments(qint64 sessionId, const QString& column, const QString& layoutKey)
{
    using L = FieldLayoutTable;
    const QList<QVariant> rows = SqlUtils::execSqlSingleColQuery(SqlUtils::parameterizedQuery(
        QStringLiteral("SELECT rowid FROM %1 WHERE %2=? AND %3=? AND %4=?")
            .arg(kFieldLayoutTableName, L::kSessionIdColumnName, L::kColumnNameColumnName, L::kLayoutKeyColumnName),
        sessionId, column, layoutKey));
    if (rows.size() != 2)
        return false;
    SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(
        QStringLiteral("DELETE FROM %1 WHERE rowid=?").arg(kFieldLayoutTableName), rows.first()));
    return true;
}

bool Database::setDbFixProgress(int sessions)
{
    const QString path = BoardPaths::path(QString::fromLatin1(kDbFixProgressPath));
    if (sessions == 0) {
        if (QFile::remove(path) || !QFileInfo::exists(path))
            return true;
        QLOG(Log::Error | Log::Db) << "Database::setDbFixProgress - cannot remove" << path;
        return false;
    }
    if (!SafeFileWriter::write(path, QByteArray::number(sessions))) {
        QLOG(Log::Error | Log::Db) << "Database::setDbFixProgress - cannot write" << path;
        return false;
    }
    return true;
}

int Database::readDbFixProgress(int limit)
{
    const QString path = BoardPaths::path(QString::fromLatin1(kDbFixProgressPath));
    if (!QFileInfo(path).isFile())
        return 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    bool ok = false;
    const int stored = file.readAll().trimmed().toInt(&ok, 10);
    // A negative count has nothing to visit.
    if (!ok || stored < 0)
        return 0;
    return std::min(stored, limit);
}

bool Database::checkRestartMarker()
{
    return QFileInfo(BoardPaths::path(QString::fromLatin1(kRestartMarkerPath))).isFile();
}

void Database::setRestartMarker()
{
    const QString path = BoardPaths::path(QString::fromLatin1(kRestartMarkerPath));
    if (!SafeFileWriter::write(path, QByteArrayLiteral("done\n")))
        QLOG(Log::Error | Log::Db) << "Database::setRestartMarker - cannot write" << path;
}

void Database::clearRestartMarker()
{
    QFile::remove(BoardPaths::path(QString::fromLatin1(kRestartMarkerPath)));
}

bool Database::recreateSessionAndWeightTables()
{
    // With foreign keys on, dropping a table that others refer to deletes
    // its rows one at a time with their checks, which takes seconds on a full
    // database; with them off the tables go at once. The keys' actions are
    // then applied by hand and what the deletion could break is checked once
    // before the commit.
    const ForeignKeysOffScope keysOff;
    SqlTransaction transaction;
    const QString lookup = QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?");
    bool ok = false;
    const QString weightTable = SqlUtils::execSqlScalarStringQuery(SqlUtils::parameterizedQuery(lookup, kWeightTableName));
    const QString treatmentTable =
        SqlUtils::execSqlScalarStringQuery(SqlUtils::parameterizedQuery(lookup, kTreatmentTableName), &ok);
    bool referencesRead = false;
    const QList<ForeignKeyReference> references =
        referencesTo({kSessionTableName, kWeightTableName, kTreatmentTableName}, &referencesRead);
    ok = ok && referencesRead && !weightTable.isEmpty() && !treatmentTable.isEmpty()
        && SqlUtils::execSqlCommand(QStringLiteral("DROP TABLE %1").arg(kWeightTableName))
        && SqlUtils::execSqlCommand(QStringLiteral("DROP TABLE %1").arg(kTreatmentTableName))
        && SqlUtils::execSqlCommand(weightTable) && SqlUtils::execSqlCommand(treatmentTable);
    if (ok) {
        // Dropping the tables dropped their indexes and triggers.
        createDbIndexOnWeightTable();
        createListIndexes();
        createDbTriggersOnWeightTable();
        ok = applyDeleteActions(references)
            && SqlUtils::execSqlCommand(QStringLiteral("DELETE FROM %1").arg(kSessionTableName))
            && referencesHold(references);
    }
    if (!ok) {
        QLOG(Log::Error | Log::Db) << "Database::recreateSessionAndWeightTables - failed, nothing changed";
        transaction.rollback();
        return false;
    }
    return transaction.commit();
}
