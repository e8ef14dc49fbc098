#include "fieldlayout/fieldlayouttable.h"

#include "fieldlayout/fieldlist.h"
#include "fieldlayout/tablecolumns.h"

#include "database/database.h"
#include "database/idleslices.h"
#include "database/ifieldattributetable.h"
#include "database/sessiontablemodel.h"
#include "database/sqltransaction.h"
#include "database/preparedstatements.h"
#include "database/sqlitehandle.h"
#include "database/sqlutils.h"
#include "field/fieldutils.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "startup/quorvelapp.h"

#include <QHash>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include <sqlite3.h>

namespace {
// Session -1 and the empty key stand for NULL in the table.
struct Condition
{
    QString text;
    QList<QVariant> values;
};

Condition sessionAndKeyCondition(qint64 sessionId, const QString& key)
{
    Condition condition;
    if (sessionId == -1) {
        condition.text = QStringLiteral(" WHERE %1 IS NULL").arg(FieldLayoutTable::kSessionIdColumnName);
    } else {
        condition.text = QStringLiteral(" WHERE %1 = ?").arg(FieldLayoutTable::kSessionIdColumnName);
        condition.values << sessionId;
    }
    if (key.isEmpty()) {
        condition.text += QStringLiteral(" AND (%1 is null or %1 like '')").arg(FieldLayoutTable::kLayoutKeyColumnName);
    } else {
        condition.text += QStringLiteral(" AND %1 = ?").arg(FieldLayoutTable::kLayoutKeyColumnName);
        condition.values << key;
    }
    return condition;
}

// An empty text is bound as NULL: the layouts kept for all sessions.
QVariant boundSessionId(qint64 sessionId)
{
    return sessionId == -1 ? QVariant(QString()) : QVariant(sessionId);
}

QString entryColumnName(const LayoutField& entry)
{
    const FieldPtr& field = entry.fieldRef();
    if (!field)
        return entry.name();
    return field->name().isEmpty() ? field->longLabel() : field->name();
}

// The general fields whose widest values wait to be measured, by table.
struct DeferredWidths
{
    bool deferred = false;
    // Once set, a width not known is noted and measured in slices with this
    // context's loop even while none is deferred.
    QPointer<QObject> laterContext;
    QMap<QString, QStringList> columnsByTable;
    // The table being measured and its columns, taken from the notes.
    QString measuringTable;
    QStringList measuringColumns;

    bool noted(const QString& table, const QString& column) const
    {
        return columnsByTable.value(table).contains(column)
            || (table == measuringTable && measuringColumns.contains(column));
    }
};

DeferredWidths& deferredWidths()
{
    static DeferredWidths widths;
    return widths;
}

// Notes a width of a table's column to be measured in slices: while widths
// are deferred, and once later widths are measured in slices, when a
// measuring starts for it. False when the caller is to measure it at once.
bool noteWidth(const QString& table, const QString& column)
{
    DeferredWidths& deferred = deferredWidths();
    if (!deferred.deferred && !deferred.laterContext)
        return false;
    if (!deferred.noted(table, column))
        deferred.columnsByTable[table] << column;
    if (!deferred.deferred) {
        deferred.deferred = true;
        FieldLayoutTable::measureDeferredWidths(deferred.laterContext);
    }
    return true;
}

// The widths updateActualMaxDataWidth() last found recorded in the catalogue,
// for as long as no width held there has changed since: the three layouts of
// a catalogue of many drugs are written in one turn, and each entry's look-up
// of a width that did not change cost more than the rest of its row. A drug
// added in between adds fields and changes none of the widths held, so the
// next write looks up only its own entries.
class RecordedWidths
{
public:
    bool holds(const IFieldAttributeTable* fat, const QString& column, int width) const
    {
        if (!heldAt(fat, fat->widthRevision()))
            return false;
        const auto it = m_widths.constFind(column);
        return it != m_widths.cend() && it.value() == width;
    }

    // The catalogue as it is now holds that width.
    void note(IFieldAttributeTable* fat, const QString& column, int width)
    {
        const quint64 now = fat->widthRevision();
        if (!heldAt(fat, now))
            restart(fat, now);
        m_widths.insert(column, width);
    }

    // The width was set where the catalogue's widths were at revision
    // before. When they grew by that one change alone (the revision grows
    // with every change of a width held), the rest noted still holds.
    void noteSet(IFieldAttributeTable* fat, quint64 before, const QString& column, int width)
    {
        if (fat->widthRevision() != before + 1)
            return;
        if (!heldAt(fat, before))
            restart(fat, before);
        m_revision = before + 1;
        m_widths.insert(column, width);
    }

private:
    bool heldAt(const IFieldAttributeTable* fat, quint64 revision) const
    {
        return fat == m_catalogue && !m_alive.isNull() && revision == m_revision;
    }

    void restart(IFieldAttributeTable* fat, quint64 revision)
    {
        m_widths.clear();
        m_catalogue = fat;
        m_alive = dynamic_cast<QObject*>(fat);
        m_revision = revision;
    }

    const IFieldAttributeTable* m_catalogue = nullptr;
    // Null once that catalogue is gone, so that one made again at its
    // address, its revisions counted from the start, is not taken for it.
    QPointer<QObject> m_alive;
    quint64 m_revision = 0;
    QHash<QString, int> m_widths;
};

RecordedWidths& recordedWidths()
{
    static RecordedWidths widths;
    return widths;
}

// The widths updateActualMaxDataWidth() looked up in the catalogue, for the
// tests.
quint64 widthLookups = 0;

// Keeps the catalogue's record of the widest value of a General field.
void updateActualMaxDataWidth(const LayoutField& entry, bool nameWhenNoColumn)
{
    const FieldPtr field = entry.field();
    if (!field || field->type() != FieldType::General)
        return;
    QString column = field->dbColumn();
    if (column.isEmpty() && nameWhenNoColumn)
        column = field->name();
    if (column.isEmpty())
        return;
    IFieldAttributeTable* fat = Singleton<QuorvelApp>::instance().fieldAttributeTable();
    int width = entry.knownMaxDataChars();
    if (width == -1) {
        // A noted width is recorded when it has been measured.
        const FieldLocation location = field->location();
        if (location != FieldLocation::Unknown && location != FieldLocation::TreatmentTable) {
            const QString table = fieldutils::databaseTableNameFromFieldLocation(location);
            if (tablecolumns::isColumnOf(table, column) && noteWidth(table, column))
                return;
        }
        width = entry.maxDataChars();
    }
    RecordedWidths& recorded = recordedWidths();
    if (recorded.holds(fat, column, width))
        return;
    bool isNumber = false;
    ++widthLookups;
    const int stored = fat->getAttribute(column, IFieldAttributeTable::kActualMaxDataWidthColumnName).toInt(&isNumber);
    if (isNumber && stored == width) {
        recorded.note(fat, column, width);
        return;
    }
    const quint64 before = fat->widthRevision();
    if (fat->setAttribute(column, IFieldAttributeTable::kActualMaxDataWidthColumnName, QString::number(width)))
        recorded.noteSet(fat, before, column, width);
}

// "max(...)" of every column's widest value, as each field's own query finds it.
QString widestValuesText(const QStringList& columns)
{
    QStringList widths;
    for (const QString& column : columns)
        widths << QStringLiteral("max((case when %1 is not NULL then length(%1) else 0 end))").arg(column);
    return widths.join(QLatin1Char(','));
}

// The widest value of every General field of the entries whose width the
// catalogue has not recorded yet, read in one pass over each table instead
// of one pass per field (a record table holds up to a million rows), and
// recorded as each field's own query would have found it (0 for no value).
// While widths are deferred, or once later ones are measured in slices, they
// are noted instead.
void recordMissingMaxDataWidths(const std::vector<const LayoutField*>& entries)
{
    IFieldAttributeTable* fat = Singleton<QuorvelApp>::instance().fieldAttributeTable();
    QMap<QString, QStringList> columnsByTable;
    for (const LayoutField* entry : entries) {
        const FieldPtr& field = entry->fieldRef();
        if (!field || field->type() != FieldType::General || field->location() == FieldLocation::Unknown
            || field->location() == FieldLocation::TreatmentTable || field->dbColumn().isEmpty())
            continue;
        const QString column = field->dbColumn();
        // -1 is the catalogue's "not known yet".
        bool isNumber = false;
        const int stored =
            fat->getAttribute(column, IFieldAttributeTable::kActualMaxDataWidthColumnName).toInt(&isNumber, 10);
        const bool recorded = isNumber && stored != -1;
        const QString table = fieldutils::databaseTableNameFromFieldLocation(field->location());
        // Names reach the statement text: only columns the table has.
        if (recorded || !tablecolumns::isColumnOf(table, column) || columnsByTable.value(table).contains(column))
            continue;
        if (noteWidth(table, column))
            continue;
        columnsByTable[table] << column;
    }
    for (auto it = columnsByTable.cbegin(); it != columnsByTable.cend(); ++it) {
        // A single field's own query is the same one pass.
        if (it.value().size() < 2)
            continue;
        bool ok = false;
        const QList<QVariant> row = SqlUtils::execSqlSingleRowQuery(
            QStringLiteral("SELECT %1 FROM %2").arg(widestValuesText(it.value()), it.key()), &ok);
        if (!ok || row.size() != it.value().size())
            continue;
        for (int i = 0; i < row.size(); ++i)
            fat->setAttribute(it.value().at(i), IFieldAttributeTable::kActualMaxDataWidthColumnName,
                              QString::number(row.at(i).toInt()));
    }
}

// One measuring of the noted widths, a slice of one table at a time.
struct WidthMeasuring
{
    qint64 sliceValues = 0;
    std::function<void()> done;
    QList<int> widths;
    qint64 from = 0;
    qint64 last = -1;
    bool begun = false;
};

qint64 lastRowId(const QString& table, bool* ok)
{
    return SqlUtils::execSqlSingleRowQuery(QStringLiteral("SELECT MAX(rowid) FROM %1").arg(table), ok)
        .value(0)
        .toLongLong();
}

// The measured widths of the table, unless a wider one was recorded meanwhile.
void recordMeasuredWidths(const DeferredWidths& deferred, const QList<int>& widths)
{
    IFieldAttributeTable* fat = Singleton<QuorvelApp>::instance().fieldAttributeTable();
    // One commit for them all: a commit each, with its syncs, made the slice
    // that ends a table's measuring the longest turn of the work after
    // start-up. A failed commit leaves the widths unknown, as a failed read
    // does.
    SqlTransaction transaction;
    for (int i = 0; i < widths.size(); ++i) {
        const QString& column = deferred.measuringColumns.at(i);
        bool isNumber = false;
        const int stored =
            fat->getAttribute(column, IFieldAttributeTable::kActualMaxDataWidthColumnName).toInt(&isNumber, 10);
        if (isNumber && stored > widths.at(i))
            continue;
        fat->setAttribute(column, IFieldAttributeTable::kActualMaxDataWidthColumnName, QString::number(widths.at(i)));
    }
    if (!transaction.commit())
        QLOG(Log::Error | Log::Sql) << "FieldLayoutTable::measureDeferredWidths - the widths were not committed";
}

// True once every noted table is measured.
bool measureNextSlice(const std::shared_ptr<WidthMeasuring>& measuring)
{
    DeferredWidths& deferred = deferredWidths();
    if (deferred.measuringTable.isEmpty()) {
        if (deferred.columnsByTable.isEmpty()) {
            deferred.deferred = false;
            if (measuring->done)
                measuring->done();
            return true;
        }
        deferred.measuringTable = deferred.columnsByTable.firstKey();
        deferred.measuringColumns = deferred.columnsByTable.take(deferred.measuringTable);
        measuring->widths = QVector<int>(deferred.measuringColumns.size(), 0).toList();
        measuring->begun = false;
    }
    const QString& table = deferred.measuringTable;
    bool ok = false;
    bool finished = false;
    if (!measuring->begun) {
        // Two statements: a minimum and a maximum asked for together read every row.
        const QVariant first =
            SqlUtils::execSqlSingleRowQuery(QStringLiteral("SELECT MIN(rowid) FROM %1").arg(table), &ok).value(0);
        bool lastOk = false;
        measuring->last = lastRowId(table, &lastOk);
        ok = ok && lastOk;
        measuring->from = first.toLongLong();
        measuring->begun = true;
        finished = ok && first.isNull();
    } else {
        const QString slice = QStringLiteral("SELECT %1 FROM %2 WHERE rowid BETWEEN ? AND ?")
                                  .arg(widestValuesText(deferred.measuringColumns), table);
        // A wide table's slice has fewer rows, so that every turn reads about
        // as much.
        const qint64 columns = qMax(1, measuring->widths.size());
        const qint64 rows = qMax<qint64>(1, measuring->sliceValues / columns);
        const qint64 to = measuring->from + rows - 1;
        const QList<QVariant> row =
            SqlUtils::execSqlSingleRowQuery(SqlUtils::parameterizedQuery(slice, measuring->from, to), &ok);
        ok = ok && row.size() == measuring->widths.size();
        for (int i = 0; ok && i < row.size(); ++i)
            measuring->widths[i] = qMax(measuring->widths.at(i), row.at(i).toInt());
        measuring->from = to + 1;
        // Rows added meanwhile are read too.
        if (ok && measuring->from > measuring->last) {
            measuring->last = lastRowId(table, &ok);
            finished = ok && measuring->from > measuring->last;
        }
    }
    if (!ok) {
        // The widths stay unknown; a later write measures them itself.
        QLOG(Log::Error | Log::Sql) << "FieldLayoutTable::measureDeferredWidths - cannot read" << table
                                    << deferred.measuringColumns;
    } else if (finished) {
        recordMeasuredWidths(deferred, measuring->widths);
    }
    if (!ok || finished) {
        deferred.measuringTable.clear();
        deferred.measuringColumns.clear();
    }
    return false;
}

// A stored value as the Qt driver gives it.
QVariant storedValue(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_NULL:
        return QVariant(QVariant::String);
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                                   sqlite3_column_bytes(statement, column)));
    default:
        return QVariant(QString(reinterpret_cast<const QChar*>(sqlite3_column_text16(statement, column)),
                                sqlite3_column_bytes16(statement, column) / int(sizeof(QChar))));
    }
}

// A value's place in SQLite's order of a column: NULL first, then numbers
// by value, then text, then anything else.
struct SqliteOrderKey
{
    explicit SqliteOrderKey(const QVariant& value)
    {
        if (value.isNull())
            return;
        switch (static_cast<QMetaType::Type>(value.type())) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            typeClass = 1;
            integer = value.toLongLong();
            break;
        case QMetaType::Double:
            typeClass = 1;
            real = true;
            number = value.toDouble();
            break;
        case QMetaType::QString:
            typeClass = 2;
            text = value.toString();
            break;
        default:
            typeClass = 3;
            break;
        }
    }

    int compare(const SqliteOrderKey& other) const
    {
        if (typeClass != other.typeClass)
            return typeClass < other.typeClass ? -1 : 1;
        if (typeClass == 2)
            return text.compare(other.text);
        if (typeClass != 1)
            return 0;
        if (!real && !other.real)
            return integer < other.integer ? -1 : (integer > other.integer ? 1 : 0);
        const double x = real ? number : static_cast<double>(integer);
        const double y = other.real ? other.number : static_cast<double>(other.integer);
        return x < y ? -1 : (x > y ? 1 : 0);
    }

    int typeClass = 0;
    bool real = false;
    qint64 integer = 0;
    double number = 0;
    QString text;
};

// Whether a stored flag reads as the flag written for visible, as text.
bool sameFlag(const QVariant& stored, bool visible)
{
    switch (static_cast<QMetaType::Type>(stored.type())) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return stored.toLongLong() == (visible ? 1 : 0);
    default:
        return stored.toString() == QString::number(visible ? 1 : 0);
    }
}

// A stored row that an entry of the new layout keeps, as far as the write
// looks at it: rewritten when its order or its flag differ.
struct KeptRow
{
    qint64 rowId = 0;
    // The stored order as a number.
    qint64 order = 0;
    // Whether the stored flag reads as the one written for a shown entry,
    // and for a hidden one.
    bool readsShown = false;
    bool readsHidden = false;
};

bool isAscii(const char* bytes, int size)
{
    for (int i = 0; i < size; ++i) {
        if (static_cast<uchar>(bytes[i]) >= 0x80)
            return false;
    }
    return true;
}

// The positions of the new layout's column names, found from a stored name's
// UTF-8 bytes without making a string of each. Only for names all ASCII,
// each given once: a stored name all ASCII is then an entry's exactly when
// its bytes are that entry's characters.
class ColumnPositions
{
public:
    // False when a name is beyond ASCII or given twice.
    bool build(const std::vector<QString>& names)
    {
        m_names = &names;
        std::size_t size = 8;
        while (size < 2 * names.size())
            size *= 2;
        m_slots.assign(size, -1);
        m_mask = static_cast<uint>(size - 1);
        for (int position = 0; position < static_cast<int>(names.size()); ++position) {
            const QString& name = names[position];
            uint units = 0;
            const uint hash = hashOf(reinterpret_cast<const ushort*>(name.constData()), name.size(), &units);
            if (units >= 0x80)
                return false;
            for (uint slot = hash & m_mask;; slot = (slot + 1) & m_mask) {
                if (m_slots[slot] == -1) {
                    m_slots[slot] = position;
                    break;
                }
                if (names[m_slots[slot]] == name)
                    return false;
            }
        }
        return true;
    }

    // The position of the name the bytes spell; -1 for none. Most stored
    // rows are at their entry's position, tried first.
    int find(const char* bytes, int size, qint64 likely) const
    {
        if (likely >= 0 && likely < static_cast<qint64>(m_names->size()) && spells(bytes, size, int(likely)))
            return int(likely);
        uint units = 0;
        for (uint slot = hashOf(reinterpret_cast<const uchar*>(bytes), size, &units) & m_mask;;
             slot = (slot + 1) & m_mask) {
            const int position = m_slots[slot];
            if (position == -1 || spells(bytes, size, position))
                return position;
        }
    }

private:
    // The same for a name's characters and its bytes; bits gathers the bits
    // of every unit.
    template <typename Unit>
    static uint hashOf(const Unit* units, int size, uint* bits)
    {
        uint hash = 2166136261u;
        for (int i = 0; i < size; ++i) {
            *bits |= units[i];
            hash = (hash ^ units[i]) * 16777619u;
        }
        return hash;
    }

    bool spells(const char* bytes, int size, int position) const
    {
        const QString& name = (*m_names)[static_cast<std::size_t>(position)];
        if (name.size() != size)
            return false;
        const ushort* units = reinterpret_cast<const ushort*>(name.constData());
        for (int i = 0; i < size; ++i) {
            if (units[i] != static_cast<uchar>(bytes[i]))
                return false;
        }
        return true;
    }

    const std::vector<QString>* m_names = nullptr;
    std::vector<int> m_slots;
    uint m_mask = 0;
};

enum class Reading { Done, Unusual, Failed };

// The stored rows the writer read, for the tests.
quint64 layoutRowsRead = 0;

// Reads a layout's stored rows (rowid, name, flag, order) onto the positions
// of the new layout's entries, and the rowids of the rows none keeps, while
// each row is as the program writes it: the name a text all ASCII, the flag
// and the order integers, and no entry's column stored twice. The stored
// order is then only compared, as it decides nothing else than which of a
// column's rows is kept: gaps and repeats in it need no sort. Unusual at the
// first row that is not so, for the general reading to decide.
Reading readOntoPositions(sqlite3_stmt* query, const ColumnPositions& positions,
                          std::vector<std::optional<KeptRow>>& kept, std::vector<qint64>& removed)
{
    int step = SQLITE_DONE;
    while ((step = sqlite3_step(query)) == SQLITE_ROW) {
        ++layoutRowsRead;
        if (sqlite3_column_type(query, 1) != SQLITE_TEXT || sqlite3_column_type(query, 2) != SQLITE_INTEGER
            || sqlite3_column_type(query, 3) != SQLITE_INTEGER)
            return Reading::Unusual;
        const char* name = reinterpret_cast<const char*>(sqlite3_column_text(query, 1));
        const int size = sqlite3_column_bytes(query, 1);
        if (!name)
            return Reading::Unusual;
        const qint64 rowId = sqlite3_column_int64(query, 0);
        const qint64 order = sqlite3_column_int64(query, 3);
        const int position = positions.find(name, size, order);
        if (position == -1) {
            // A name that matched is ASCII as the entry's is. Another may
            // still be an entry's as the driver reads it: a byte order mark
            // before it is dropped.
            if (!isAscii(name, size))
                return Reading::Unusual;
            removed.push_back(rowId);
            continue;
        }
        // Which of a column's rows is kept is the general reading's to say.
        if (kept[position])
            return Reading::Unusual;
        const qint64 flag = sqlite3_column_int64(query, 2);
        kept[position] = KeptRow{rowId, order, flag == 1, flag == 0};
    }
    return step == SQLITE_DONE ? Reading::Done : Reading::Failed;
}

quint64 layoutRowsWritten = 0;

// What the writer last stored of each layout, so that a layout of many
// drugs written again for one drug more is not read back whole: the rows of
// each layout in field order (each shown, its order its place). It holds
// while nothing else changed the table: every row the connection changes in
// it, by this writer or any other statement, a cascade too, is counted (a
// trigger of the connection's own), and the writer sets a mark of its own in
// the transaction after each write, which a rollback, to a savepoint too,
// takes back to what it was before. Another count or mark, or none (a
// connection opened anew), and the layouts are read again. The triggers go
// with the table when it is dropped or renamed (a table rebuilt): then they
// are made again, with a new mark. Another connection's commit to the file
// is no change any trigger here sees; SQLite's data version tells it.
struct StoredLayout
{
    std::vector<qint64> rowIds;
    std::vector<QString> columns;
};

struct WriteMark
{
    qint64 mark = 0;
    qint64 dataVersion = 0;

    bool operator==(const WriteMark& other) const
    {
        return mark == other.mark && dataVersion == other.dataVersion;
    }
    bool operator!=(const WriteMark& other) const { return !(*this == other); }
};

struct StoredLayouts
{
    sqlite3* handle = nullptr;
    WriteMark mark;
    quint64 changes = 0;
    QHash<QPair<qint64, QString>, StoredLayout> layouts;

    void forget()
    {
        handle = nullptr;
        layouts.clear();
    }
};

StoredLayouts& storedLayouts()
{
    static StoredLayouts stored;
    return stored;
}

// The rows of the table changed on the connection, as its triggers count
// them; not taken back by a rollback.
quint64 layoutRowChanges = 0;

void countLayoutRowChange(sqlite3_context* context, int, sqlite3_value**)
{
    ++layoutRowChanges;
    sqlite3_result_null(context);
}

// On every connection the program opens from now on too: one that takes a
// copy of the connection's temporary schema takes the triggers with it.
int addLayoutRowCount(sqlite3* handle, const char**, const struct sqlite3_api_routines*)
{
    return sqlite3_create_function_v2(handle, "quorvel_layout_row_changed", 0, SQLITE_UTF8, nullptr,
                                      &countLayoutRowChange, nullptr, nullptr, nullptr);
}

const char* const kWriteMarkTable = "quorvel_layout_mark";

constexpr int kWriteMarkTriggers = 3;

// The mark, with the file's data version, while the counting triggers are
// all on the table.
std::optional<WriteMark> readWriteMark(sqlite3* handle)
{
    static const QByteArray reading = QByteArrayLiteral("SELECT m.mark, v.data_version FROM temp.") + kWriteMarkTable
        + " m, pragma_data_version v WHERE (SELECT count(*) FROM temp.sqlite_master WHERE type = 'trigger' AND "
          "tbl_name = '"
        + Database::kFieldLayoutTableName.toUtf8() + "' AND name GLOB '" + kWriteMarkTable
        + "_*') = " + QByteArray::number(kWriteMarkTriggers);
    sqlite3_stmt* query = nullptr;
    std::optional<WriteMark> mark;
    if (sqlite3_prepare_v2(handle, reading.constData(), reading.size(), &query, nullptr) == SQLITE_OK
        && sqlite3_step(query) == SQLITE_ROW && sqlite3_column_type(query, 0) == SQLITE_INTEGER)
        mark = WriteMark{sqlite3_column_int64(query, 0), sqlite3_column_int64(query, 1)};
    sqlite3_finalize(query);
    return mark;
}

// The writer's mark on the connection; made with the triggers that count
// the changed rows when the connection has none yet. None when it cannot be
// made.
std::optional<WriteMark> writeMark(sqlite3* handle)
{
    if (!handle)
        return std::nullopt;
    std::optional<WriteMark> mark = readWriteMark(handle);
    if (mark)
        return mark;
    static const bool everyConnection =
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&addLayoutRowCount)) == SQLITE_OK;
    if (!everyConnection || addLayoutRowCount(handle, nullptr, nullptr) != SQLITE_OK) {
        QLOG(Log::Error | Log::Sql) << "FieldLayoutTable::Writer::setFieldList - no count of changed rows";
        return std::nullopt;
    }
    const QByteArray table = Database::kFieldLayoutTableName.toUtf8();
    QByteArray making = QByteArrayLiteral("CREATE TEMP TABLE IF NOT EXISTS ") + kWriteMarkTable
        + "(mark INTEGER); DELETE FROM temp." + kWriteMarkTable + "; INSERT INTO temp." + kWriteMarkTable
        + " VALUES (random());";
    // A trigger that went with a renamed table is made again on this one.
    for (const char* change : {"INSERT", "UPDATE", "DELETE"}) {
        const QByteArray trigger = QByteArray(kWriteMarkTable) + "_" + QByteArray(change).toLower();
        making += QByteArrayLiteral("DROP TRIGGER IF EXISTS temp.") + trigger + "; CREATE TEMP TRIGGER " + trigger
            + " AFTER " + change + " ON main." + table + " BEGIN SELECT quorvel_layout_row_changed(); END;";
    }
    char* error = nullptr;
    if (sqlite3_exec(handle, making.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        QLOG(Log::Error | Log::Sql) << "FieldLayoutTable::Writer::setFieldList - no write mark:" << error;
        sqlite3_free(error);
        return std::nullopt;
    }
    return readWriteMark(handle);
}

// A new mark in the transaction after the writer's own write.
std::optional<WriteMark> renewWriteMark(sqlite3* handle)
{
    const QByteArray renewing = QByteArrayLiteral("UPDATE temp.") + kWriteMarkTable + " SET mark = random()";
    if (sqlite3_exec(handle, renewing.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return std::nullopt;
    return readWriteMark(handle);
}

// What the failure log of an insert shows of the sessions.
void logSessionsForFailedInsert(qint64 sessionId)
{
    const QList<QVariant> sessionData = SqlUtils::execSqlSingleRowQuery(SqlUtils::parameterizedQuery(
        QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(Database::kSessionTableName, SessionTableModel::kSessionIdColumnName),
        sessionId));
    const QList<QVariant> allIds = SqlUtils::execSqlSingleColQuery(
        QStringLiteral("SELECT %1 FROM %2").arg(SessionTableModel::kSessionIdColumnName, Database::kSessionTableName));
    QLOG(Log::System) << "sessionData:" << SqlUtils::convertToStrList(sessionData).join(QLatin1Char(','))
                      << "allSessionIDs:" << SqlUtils::convertToStrList(allIds).join(QLatin1Char(','));
}
} // namespace

QStringList FieldLayoutTable::Reader::keys(qint64 sessionId)
{
    const QString statement = QStringLiteral("SELECT %1 FROM %2 WHERE %3= ?")
                                  .arg(kLayoutKeyColumnName, Database::kFieldLayoutTableName, kSessionIdColumnName);
    const QList<QVariant> values = SqlUtils::execSqlSingleColQuery(SqlUtils::parameterizedQuery(statement, sessionId));
    QStringList keys;
    for (const QVariant& value : values)
        keys << value.toString();
    return keys;
}

FieldList FieldLayoutTable::Reader::fieldList(qint64 sessionId, const QString& key)
{
    const Condition condition = sessionAndKeyCondition(sessionId, key);
    const QString statement = QStringLiteral("SELECT %1, %2, %3 FROM %4")
                                  .arg(kColumnNameColumnName, kIsVisibleColumnName, kFieldOrderColumnName,
                                       Database::kFieldLayoutTableName)
        + condition.text + QStringLiteral(" ORDER BY %1").arg(kFieldOrderColumnName);
    const QList<QList<QVariant> > rows
        = SqlUtils::execSql2DQuery(SqlUtils::parameterizedQuery(statement, condition.values));

    FieldList list(key, sessionId);
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    for (const QList<QVariant>& row : rows) {
        if (row.size() < 2)
            continue;
        list.append(QSharedPointer<LayoutField>::create(row.at(0).toString(), row.at(1).toBool(),
                                                        app.fieldAttributeTable(), app.fieldManager()));
    }
    return list;
}

bool FieldLayoutTable::Writer::setFieldList(qint64 sessionId, const QString& key, const FieldList& list)
{
    // The entries shown, held as the list holds them now.
    const FieldList held = list;
    std::vector<const LayoutField*> shown;
    shown.reserve(static_cast<std::size_t>(held.size()));
    for (const QSharedPointer<LayoutField>& entry : held) {
        if (entry->visible())
            shown.push_back(entry.data());
    }
    // The widths are read before the transaction begins.
    recordMissingMaxDataWidths(shown);

    SqlTransaction transaction;
    bool allDone = true;
    const Condition condition = sessionAndKeyCondition(sessionId, key);
    std::vector<QString> columns;
    columns.reserve(shown.size());
    for (const LayoutField* entry : shown)
        columns.push_back(entryColumnName(*entry));

    // Only the rows that differ from the stored ones are written: a layout
    // of many drugs is written at each change of it, and one drug more
    // changes a few of its rows. The rows end as a whole rewrite would
    // leave them (one for each shown entry, in field order from 0), a
    // column's rows kept in their order.
    struct StoredRow
    {
        qint64 rowId;
        QString column;
        QVariant visible;
        QVariant order;
        SqliteOrderKey key;
    };
    // Read straight from SQLite, each value as it comes, in the table's
    // order: a layout of many drugs has a thousand rows, and SQLite's sort
    // of them, or a variant made of every value, cost more than the writes
    // that follow. Rows as the program writes them are matched to the
    // entries by their names' bytes; any other layout is read again into
    // strings and variants, sorted here and grouped by column.
    const QString reading = QStringLiteral("SELECT rowid, %1, %2, %3 FROM %4")
                                .arg(kColumnNameColumnName, kIsVisibleColumnName, kFieldOrderColumnName,
                                     Database::kFieldLayoutTableName)
        + condition.text;
    // What this writer stored of the layout, while nothing else changed
    // the table since.
    StoredLayouts& known = storedLayouts();
    sqlite3* handle = SqliteHandle::of(QSqlDatabase::database());
    const std::optional<WriteMark> markBefore = writeMark(handle);
    const quint64 changesBefore = layoutRowChanges;
    if (!markBefore || known.handle != handle || known.mark != *markBefore || known.changes != changesBefore)
        known.forget();
    const QPair<qint64, QString> layoutId(sessionId, key.isEmpty() ? QString() : key);
    const auto knownLayout = known.layouts.constFind(layoutId);
    const bool fromKnown = knownLayout != known.layouts.cend();
    sqlite3_stmt* query = fromKnown ? nullptr : SqliteHandle::prepare(reading, condition.values);
    bool read = fromKnown || query != nullptr;
    bool matched = false;
    std::vector<std::optional<KeptRow>> keptByPosition;
    std::vector<qint64> unkept;
    ColumnPositions positions;
    if (fromKnown) {
        // As the reading below keeps them: each entry keeps its column's
        // first row not kept yet. The entries ahead that are as stored keep
        // their own rows; only those after them are looked up.
        const StoredLayout& stored = knownLayout.value();
        keptByPosition.resize(columns.size());
        std::size_t same = 0;
        while (same < columns.size() && same < stored.columns.size() && columns[same] == stored.columns[same]) {
            keptByPosition[same] = KeptRow{stored.rowIds[same], qint64(same), true, false};
            ++same;
        }
        QHash<QString, std::vector<std::size_t>> rest;
        for (std::size_t i = stored.columns.size(); i-- > same;)
            rest[stored.columns[i]].push_back(i);
        for (std::size_t i = same; i < columns.size(); ++i) {
            const auto it = rest.find(columns[i]);
            if (it == rest.end() || it->empty())
                continue;
            const std::size_t at = it->back();
            it->pop_back();
            keptByPosition[i] = KeptRow{stored.rowIds[at], qint64(at), true, false};
        }
        for (const std::vector<std::size_t>& left : qAsConst(rest)) {
            for (const std::size_t at : left)
                unkept.push_back(stored.rowIds[at]);
        }
        matched = true;
    } else if (read && positions.build(columns)) {
        keptByPosition.resize(columns.size());
        const Reading outcome = readOntoPositions(query, positions, keptByPosition, unkept);
        matched = outcome == Reading::Done;
        read = outcome != Reading::Failed;
        if (outcome == Reading::Unusual)
            sqlite3_reset(query);
    }
    QHash<QString, QList<StoredRow>> storedByColumn;
    if (read && !matched) {
        std::vector<StoredRow> rows;
        int step = SQLITE_DONE;
        while ((step = sqlite3_step(query)) == SQLITE_ROW) {
            ++layoutRowsRead;
            const QVariant order = storedValue(query, 3);
            // The column name as text, as the driver's variant gives it, read
            // without SQLite's own conversion to UTF-16.
            const int nameType = sqlite3_column_type(query, 1);
            const QString column = nameType == SQLITE_TEXT
                ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(query, 1)),
                                    sqlite3_column_bytes(query, 1))
                : storedValue(query, 1).toString();
            rows.push_back(StoredRow{sqlite3_column_int64(query, 0), column, storedValue(query, 2), order,
                                     SqliteOrderKey(order)});
        }
        read = step == SQLITE_DONE;
        // As ORDER BY fieldorder, rowid.
        std::sort(rows.begin(), rows.end(), [](const StoredRow& a, const StoredRow& b) {
            const int byOrder = a.key.compare(b.key);
            return byOrder != 0 ? byOrder < 0 : a.rowId < b.rowId;
        });
        storedByColumn.reserve(static_cast<int>(rows.size()));
        for (StoredRow& row : rows)
            storedByColumn[row.column] << row;
    }
    if (query)
        sqlite3_finalize(query);
    if (!read) {
        // Then everything is written again.
        storedByColumn.clear();
        const QString deletion = QStringLiteral("DELETE FROM %1").arg(Database::kFieldLayoutTableName) + condition.text;
        if (!SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(deletion, condition.values))) {
            QLOG(Log::Error | Log::Sql) << "FieldLayoutTable::Writer::setFieldList - error" << deletion << sessionId
                                        << key;
            allDone = false;
        }
    }

    const QString insertion = QStringLiteral("INSERT INTO %1(%2,%3,%4,%5,%6) VALUES (?,?,?,?,?)")
                                  .arg(Database::kFieldLayoutTableName, kSessionIdColumnName, kLayoutKeyColumnName,
                                       kColumnNameColumnName, kIsVisibleColumnName, kFieldOrderColumnName);
    const QString update = QStringLiteral("UPDATE %1 SET %2=?, %3=? WHERE rowid=?")
                               .arg(Database::kFieldLayoutTableName, kIsVisibleColumnName, kFieldOrderColumnName);
    const QString removal = QStringLiteral("DELETE FROM %1 WHERE rowid=?").arg(Database::kFieldLayoutTableName);
    QSqlQuery* insert = PreparedStatements::get("FieldLayoutTable::Writer::setFieldList", insertion);
    QSqlQuery* change = PreparedStatements::get("FieldLayoutTable::Writer::setFieldList update", update);
    QSqlQuery* remove = PreparedStatements::get("FieldLayoutTable::Writer::setFieldList remove", removal);
    if (!insert || !change || !remove)
        return false;
    // The rows as they are left, and how many this write changed.
    std::vector<qint64> rowIds(columns.size(), 0);
    qint64 changed = 0;
    const auto exec = [&changed, handle](QSqlQuery& query) {
        const bool done = SqlUtils::execSqlCommand(query);
        if (done && handle)
            changed += sqlite3_changes(handle);
        return done;
    };
    int order = 0;
    for (const LayoutField* entry : shown) {
        const QString& column = columns[static_cast<std::size_t>(order)];
        std::optional<KeptRow> row;
        if (matched) {
            row = keptByPosition[static_cast<std::size_t>(order)];
        } else {
            QList<StoredRow>& stored = storedByColumn[column];
            if (!stored.isEmpty()) {
                const StoredRow first = stored.takeFirst();
                row = KeptRow{first.rowId, first.order.toLongLong(), sameFlag(first.visible, true),
                              sameFlag(first.visible, false)};
            }
        }
        bool written = true;
        const bool kept = row.has_value();
        if (kept) {
            // The flag as stored compared as text, as a number is written.
            if (row->order != order || !(entry->visible() ? row->readsShown : row->readsHidden)) {
                change->bindValue(0, entry->visible());
                change->bindValue(1, order);
                change->bindValue(2, row->rowId);
                written = exec(*change);
                change->finish();
                ++layoutRowsWritten;
            }
        } else {
            const QList<QVariant> values{boundSessionId(sessionId), key, column, entry->visible(), order};
            // As parameterizedQuery binds them: an empty text as SQL NULL.
            for (int i = 0; i < values.size(); ++i)
                insert->bindValue(i, values.at(i).toString().isEmpty() ? QVariant() : values.at(i));
            written = exec(*insert);
            if (written && handle)
                rowIds[static_cast<std::size_t>(order)] = sqlite3_last_insert_rowid(handle);
            insert->finish();
            ++layoutRowsWritten;
        }
        if (!written) {
            QLOG(Log::System) << "FieldLayoutTable::Writer::setFieldList - error" << (kept ? update : insertion)
                              << sessionId << key << column << (entry->visible() ? "true" : "false")
                              << QString::number(order + 1);
            logSessionsForFailedInsert(sessionId);
            allDone = false;
        }
        if (kept)
            rowIds[static_cast<std::size_t>(order)] = row->rowId;
        updateActualMaxDataWidth(*entry, true);
        ++order;
    }
    // The rows no entry keeps.
    const auto removeRow = [&](qint64 rowId) {
        remove->bindValue(0, rowId);
        if (!exec(*remove)) {
            QLOG(Log::Error | Log::Sql) << "FieldLayoutTable::Writer::setFieldList - error" << removal << sessionId
                                        << key << rowId;
            allDone = false;
        }
        remove->finish();
    };
    if (matched) {
        for (const qint64 rowId : unkept)
            removeRow(rowId);
    }
    for (const QList<StoredRow>& left : qAsConst(storedByColumn)) {
        for (const StoredRow& row : left)
            removeRow(row.rowId);
    }
    // The layout is now as written. What else was known still holds when
    // the table changed by this write's rows alone (and not, say, by what
    // the recording of a width set off).
    const bool onlyThis = allDone && markBefore && layoutRowChanges - changesBefore == quint64(changed);
    const std::optional<WriteMark> markAfter = onlyThis ? renewWriteMark(handle) : std::nullopt;
    if (markAfter) {
        known.handle = handle;
        known.mark = *markAfter;
        known.changes = layoutRowChanges;
        known.layouts.insert(layoutId, StoredLayout{std::move(rowIds), std::move(columns)});
    } else {
        known.forget();
    }
    return transaction.commit() && allDone;
}

quint64 FieldLayoutTable::Writer::rowsWritten()
{
    return layoutRowsWritten;
}

quint64 FieldLayoutTable::Writer::rowsRead()
{
    return layoutRowsRead;
}

quint64 FieldLayoutTable::Writer::widthsLookedUp()
{
    return widthLookups;
}

bool FieldLayoutTable::Writer::setLayoutField(qint64 sessionId, const FieldList& list,
                                              const QSharedPointer<LayoutField>& field)
{
    if (!field)
        return false;
    SqlTransaction transaction;
    // The session id is bound as it is: -1 matches no row, so the layouts kept
    // for all sessions are not changed here.
    const QString statement = QStringLiteral("UPDATE %1 SET %2= ?  WHERE %3= ? AND %4= ? AND %5= ?")
                                  .arg(Database::kFieldLayoutTableName, kIsVisibleColumnName, kSessionIdColumnName,
                                       kLayoutKeyColumnName, kColumnNameColumnName);
    const bool updated = SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(
        statement, QList<QVariant>{field->visible(), sessionId, list.key(), entryColumnName(*field)}));
    ++layoutRowsWritten;
    if (!updated)
        QLOG(Log::Error | Log::Sql) << "FieldLayoutTable::Writer::setLayoutField - error" << statement << sessionId
                                    << list.key();
    updateActualMaxDataWidth(*field, false);
    return transaction.commit() && updated;
}

bool FieldLayoutTable::Writer::removeFieldList(qint64 sessionId, const QString& key)
{
    SqlTransaction transaction;
    const Condition condition = sessionAndKeyCondition(sessionId, key);
    const QString statement = QStringLiteral("DELETE FROM %1").arg(Database::kFieldLayoutTableName) + condition.text;
    const bool removed = SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(statement, condition.values));
    if (!removed)
        QLOG(Log::Error | Log::Sql) << "FieldLayoutTable::Writer::removeFieldList - error" << statement << sessionId
                                    << key;
    return transaction.commit() && removed;
}

void FieldLayoutTable::deferWidths()
{
    deferredWidths().deferred = true;
}

void FieldLayoutTable::measureLaterWidthsInSlices(QObject* context)
{
    deferredWidths().laterContext = context;
}

bool FieldLayoutTable::widthsDeferred()
{
    return deferredWidths().deferred;
}

void FieldLayoutTable::measureDeferredWidths(QObject* context, qint64 sliceValues, std::function<void()> done)
{
    QV_ASSERT(context && sliceValues > 0);
    auto measuring = std::make_shared<WidthMeasuring>();
    measuring->sliceValues = sliceValues;
    measuring->done = std::move(done);
    IdleSlices::run(context, [measuring] { return measureNextSlice(measuring); });
}
