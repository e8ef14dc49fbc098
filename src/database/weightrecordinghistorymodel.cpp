/*
 * Keeps one session's weight records as a lazily loaded SQL table and patches it in place as the
 * database changes. Setting a session id rebuilds the columns and selects the rows; after that,
 * publisher signals from the weight, session and animal tables reach the eh_ handlers, which drop
 * cached rows and emit dataChanged or insert a key. Each handler first asks noteChangeWhileAway(),
 * so a hidden model only records that something changed. An id of -1 means no session, and several
 * methods assert on a real one. Two counts coexist: rowCount() is the session's total, m_rowCount
 * the rows loaded so far.
 */
#include "database/weightrecordinghistorymodel.h"

#include "contextaction/reassigndamcontextaction.h"
#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "database/sessiontablemodel.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "logging/debuglogger.h"
#include "misc/weightformatter.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "startup/quorvelapp.h"

#include <QDateTime>

QSharedPointer<WeightRecordingHistoryModel> WeightRecordingHistoryModel::m_instance;

namespace {
QString weightHistorySessionCondition()
{
    // The column is qualified with its table because the select can join further tables. The text
    // has no comparison of its own: hasValues() appends "= ?" and binds the session id.
    return QStringLiteral("%1.%2").arg(Database::kWeightTableName, WeightTableModel::kSessionIdColumnName);
}
} // namespace

void WeightRecordingHistoryModel::Initialise(IFieldManager* fieldManager,
                                             IRegionalSettingsModel* regionalSettingsModel,
                                             ISecurityManager* securityManager, FirstRead firstRead)
{
    QV_ASSERT(WeightRecordingHistoryModel::m_instance.isNull());
    QV_ASSERT(CurrentSessionModel::_instance != nullptr);
    // With FirstRead::Later the id is -1, which makes the constructor skip its select and lets
    // readCurrentSession() recognise an instance that has yet to read.
    const qint64 sessionId = firstRead == FirstRead::AtOnce ? CurrentSessionModel::_instance->currentSessionId() : -1;
    m_instance = QSharedPointer<WeightRecordingHistoryModel>::create(sessionId, fieldManager, regionalSettingsModel,
                                                                     securityManager);
}

void WeightRecordingHistoryModel::readCurrentSession()
{
    // Only an instance still at -1 goes on, so repeated calls cost nothing and never move an
    // instance that already has a session.
    if (!m_instance || m_instance->m_sessionIdOfThisModel != -1 || !CurrentSessionModel::_instance)
        return;
    m_instance->eh_currentSessionIdChanged();
}

QSharedPointer<WeightRecordingHistoryModel> WeightRecordingHistoryModel::clone()
{
    QV_ASSERT(!WeightRecordingHistoryModel::m_instance.isNull());
    // An instance made with FirstRead::Later has no rows to hand over yet, so it reads them first.
    readCurrentSession();
    const WeightRecordingHistoryModel& from = *m_instance;
    // Made without a session, so that it runs no select of its own: it
    // takes the instance's rows and goes on loading where the instance is.
    auto copy = QSharedPointer<WeightRecordingHistoryModel>::create(-1, from.m_fieldManager,
                                                                    from.m_regionalSettingsModel,
                                                                    from.m_securityManager);
    // The id is assigned directly because setSessionIdOfThisModel() would run the select that the
    // copy is meant to save.
    copy->m_sessionIdOfThisModel = from.m_sessionIdOfThisModel;
    copy->copyRowsOf(from);
    return copy;
}

QSharedPointer<WeightRecordingHistoryModel> WeightRecordingHistoryModel::createEmptyModel()
{
    QV_ASSERT(!WeightRecordingHistoryModel::m_instance.isNull());
    const WeightRecordingHistoryModel& from = *m_instance;
    auto model = QSharedPointer<WeightRecordingHistoryModel>::create(
        -1, from.m_fieldManager, from.m_regionalSettingsModel, from.m_securityManager);
    // Without a session the constructor builds no select, so the table, key and column list are
    // taken from the instance. A later setSessionIdOfThisModel() builds them anew for its session.
    model->m_tableName = from.m_tableName;
    model->m_primaryKeyColumn = from.m_primaryKeyColumn;
    model->m_selectColumns = from.m_selectColumns;
    return model;
}

WeightRecordingHistoryModel::WeightRecordingHistoryModel(qint64 sessionId, IFieldManager* fieldManager,
                                                         IRegionalSettingsModel* regionalSettingsModel,
                                                         ISecurityManager* securityManager)
    : SqlTableModel(Database::kWeightTableName, WeightTableModel::kWeightIdColumnName, fieldManager,
                    regionalSettingsModel, securityManager, nullptr)
{
    // The condition, the layout key and the key order are set before the session branch below,
    // because that branch already builds the statement and runs it.
    m_whereClause = weightHistorySessionCondition();
    m_fieldOrderKey = FieldLayoutSetupModel::kDataTableFieldLayout;
    // Newest first, a page at a time through the session keys' index: the
    // screen shows the first rows of a session of any size without reading
    // every record's key.
    m_keyOrderedCondition = Database::sessionKeyOrderExpression();
    m_sessionIdOfThisModel = sessionId;
    if (sessionId != -1) {
        m_whereValue = sessionId;
        // Virtual calls made in a constructor resolve to this class's versions, so an override in
        // a subclass would not take part in this first read.
        setColumnNamesAndSql();
        select();
    }
    // Every model, copies included, makes its own connections and hears the changes of all
    // sessions, so the handlers have to sort out what concerns their own. Without a database at
    // this moment the model stays unconnected for its lifetime.
    if (Database::m_instance) {
        const Database* db = Database::m_instance;
        connect(db->m_weightTablePublisher, &DatabaseTableEventPublisher::rowInserted, this,
                &WeightRecordingHistoryModel::eh_rowInserted);
        connect(db->m_weightTablePublisher, &DatabaseTableEventPublisher::rowUpdated, this,
                &WeightRecordingHistoryModel::eh_weightTableRowUpdated);
        connect(db->m_sessionTablePublisher, &DatabaseTableEventPublisher::rowUpdated, this,
                &WeightRecordingHistoryModel::eh_sessionTableRowUpdated);
        connect(db->m_animalTablePublisher, &DatabaseTableEventPublisher::rowUpdated, this,
                &WeightRecordingHistoryModel::eh_animalTableRowUpdated);
        connect(db->m_weightTablePublisher, &DatabaseTableEventPublisher::rowAboutToDelete, this,
                &WeightRecordingHistoryModel::eh_weightRecordAboutToDelete);
    }
    if (QObject* layouts = m_fieldManager->layouts()->toQObject()) {
        // The layouts arrive through an interface, and the change signal belongs to the concrete
        // class. Another implementation fails the cast and the model then simply does not follow
        // layout changes.
        if (auto* layoutModel = qobject_cast<FieldLayoutSetupModel*>(layouts)) {
            connect(layoutModel, &FieldLayoutSetupModel::dataTableFieldLayoutChanged, this,
                    &WeightRecordingHistoryModel::eh_dataTableFieldLayoutChanged);
        }
    }
}

WeightRecordingHistoryModel::~WeightRecordingHistoryModel() = default;

// --- Session and columns ----------------------------------------------------

void WeightRecordingHistoryModel::setSessionIdOfThisModel(qint64 sessionId)
{
    QV_ASSERT(sessionId > 0);
    // Setting the id the model already has reads nothing, so this call cannot serve to refresh the
    // rows.
    if (sessionId == m_sessionIdOfThisModel)
        return;
    m_sessionIdOfThisModel = sessionId;
    // The bound value has to change together with the id and before select(), or the statement
    // would fetch the previous session's records. The unit label needs no reset here because
    // headerUnits() compares the session it was read for.
    m_whereValue = sessionId;
    m_resolutionRead = false;
    setColumnNamesAndSql();
    select();
}

void WeightRecordingHistoryModel::setColumnNamesAndSql()
{
    QV_ASSERT(m_sessionIdOfThisModel > 0);
    _setColumnNamesAndSql(m_sessionIdOfThisModel);
}

void WeightRecordingHistoryModel::setFieldOrderKey(const QString& key)
{
    m_fieldOrderKey = key;
    // Without a session only the key is stored, since building the statement asserts on a session
    // id above zero.
    if (m_sessionIdOfThisModel != -1)
        setColumnNamesAndSqlAndSelect();
}

int WeightRecordingHistoryModel::search(const QString& text)
{
    return SqlTableModel::search(text);
}

void WeightRecordingHistoryModel::sort(int column, Qt::SortOrder order)
{
    QV_ASSERT(m_sessionIdOfThisModel > 0);
    // Every row has the same session values: nothing to order by.
    if (column >= 0 && column < m_fields.size() && m_fields.at(column)
        && m_fields.at(column)->location() == FieldLocation::SessionTable)
        return;
    SqlTableModel::sort(column, order);
}

// --- Rows -------------------------------------------------------------------

qint64 WeightRecordingHistoryModel::rowCount() const
{
    if (m_sessionIdOfThisModel < 0 || !SessionTableModel::_instance)
        return 0;
    // Records with and without a weight alike.
    bool ok = false;
    // The total is read from the session's own row rather than counted here, so it is right before
    // any page is loaded and a search does not narrow it. A value that is not a number counts as
    // 0.
    const qint64 count = SessionTableModel::_instance
                             ->getOneField(m_sessionIdOfThisModel, SessionTableModel::kSessionWeightIdCountColumnName)
                             .toLongLong(&ok);
    return ok ? count : 0;
}

bool WeightRecordingHistoryModel::hasSessionIdDefinedForEachRow(int row, qint64* sessionId) const
{
    // The row is held against the session's total, so a row that is not loaded yet also gets its
    // session id, unlike in weightIdOfThisRow().
    if (row < 0 || row >= rowCount() || m_sessionIdOfThisModel < 0)
        return false;
    if (sessionId)
        *sessionId = m_sessionIdOfThisModel;
    return true;
}

qint64 WeightRecordingHistoryModel::weightIdOfThisRow(int row) const
{
    // Callers load a row before asking for its ids.
    if (row < 0 || row >= rowCount() || row >= m_rowCount)
        return -1;
    // The keys cover only the loaded rows, hence the check against m_rowCount as well: with 500
    // records in the session and 100 loaded, row 250 gives -1 until ensureLoaded() has reached it.
    return m_primaryKeys.at(row);
}

qint64 WeightRecordingHistoryModel::animalIdOfThisRow(int row) const
{
    const qint64 weightId = weightIdOfThisRow(row);
    // A row that is out of range or not loaded arrives here as a weight id of -1 and gives -1 in
    // turn, the same answer as for a missing weight table model.
    if (weightId < 0 || !WeightTableModel::_instance)
        return -1;
    return WeightTableModel::_instance->animalIdInWeightTable(weightId);
}

bool WeightRecordingHistoryModel::ensureLoaded(int rows)
{
    return SqlTableModel::ensureLoaded(rows);
}

QVariant WeightRecordingHistoryModel::data(int row, int column) const
{
    return data(index(row, column), Qt::DisplayRole);
}

QStringList WeightRecordingHistoryModel::headerColumn() const
{
    QStringList headers;
    for (int column = 0; column < m_fields.size(); ++column)
        headers << formattedFieldName(column).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return headers;
}

QString WeightRecordingHistoryModel::sessionName() const
{
    return SessionTableModel::_instance ? SessionTableModel::_instance->getSessionName(m_sessionIdOfThisModel)
                                        : QString();
}

QDate WeightRecordingHistoryModel::sessionDate() const
{
    if (!SessionTableModel::_instance)
        return QDate();
    const QVariant start = SessionTableModel::_instance->getOneField(
        m_sessionIdOfThisModel, SessionTableModel::kSessionStartDateColumnName);
    // The start is stored as seconds since the epoch, and the date is the one in the local time
    // zone.
    return QDateTime::fromSecsSinceEpoch(start.toLongLong()).date();
}

// Asks the database instead of the loaded rows, so a value in a record far down the session counts
// too. An active search narrows the question to the matching records. A failed query is logged and
// answered with false, which a caller cannot tell from a field without values.
bool WeightRecordingHistoryModel::hasValues(const QString& fieldName) const
{
    QV_ASSERT(!m_whereClause.isEmpty());
    QV_ASSERT(m_whereValue.isValid() || m_sessionIdOfThisModel < 0);
    if (fieldName.isEmpty() || m_sessionIdOfThisModel < 0)
        return false;
    const FieldPtr field = fieldFromFieldName(fieldName);
    const QString column = qualifiedColumn(field);
    if (!field || column.isEmpty())
        return false;
    QStringList tables{Database::kWeightTableName, column.section(QLatin1Char('.'), 0, 0)};
    QString statement;
    QList<QVariant> values{m_sessionIdOfThisModel};
    SqlPiece search;
    if (!m_searchPattern.isEmpty()) {
        // The search conditions can name columns of any shown field, so the tables of those fields
        // have to be joined as well as the one holding the asked column.
        for (const FieldPtr& shown : m_fields) {
            const QString table = qualifiedColumn(shown).section(QLatin1Char('.'), 0, 0);
            if (!table.isEmpty() && !tables.contains(table))
                tables << table;
        }
        search = _genSearchConditionsSql();
    }
    statement = QStringLiteral("SELECT %1 FROM %2%3 WHERE %4 = ?")
                    .arg(column, Database::kWeightTableName, joiningConditionsForSqlSortQuery(tables), m_whereClause);
    if (!search.text.isEmpty()) {
        statement += QStringLiteral(" AND ") + search.text;
        // The values follow the order of the placeholders: the session id for the first condition,
        // then those of the search.
        values << search.values;
    }
    // An empty text counts as a value.
    statement += QStringLiteral(" AND %1 IS NOT NULL LIMIT 1").arg(column);
    bool ok = false;
    const QList<QList<QVariant>> rows = SqlUtils::execSql2DQuery(SqlUtils::parameterizedQuery(statement, values), &ok);
    if (!ok) {
        QLOG(Log::Debug | Log::Sql) << QStringLiteral("WeightRecordingHistoryModel::hasValues - error occurs. %1. "
                                                      "Session id = %2")
                                           .arg(statement)
                                           .arg(m_sessionIdOfThisModel);
        return false;
    }
    return !rows.isEmpty();
}

// --- Display ----------------------------------------------------------------

QVariant WeightRecordingHistoryModel::sessionResolution() const
{
    // A separate flag marks the read, because a session without a resolution gives a value that
    // looks like one not yet fetched. While there is no session table model the flag stays unset
    // and the next call tries again.
    if (!m_resolutionRead && SessionTableModel::_instance) {
        m_resolution = SessionTableModel::_instance->getOneField(m_sessionIdOfThisModel,
                                                                 SessionTableModel::kSessionResolutionColumnName);
        m_resolutionRead = true;
    }
    return m_resolution;
}

QVariant WeightRecordingHistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const QVariant value = SqlTableModel::data(index, role);
    // Only the displayed text of the weight column is formatted; other roles, such as the one for
    // editing, get the value as the base class returns it.
    if (role != Qt::DisplayRole || index.column() >= m_fields.size() || !m_fields.at(index.column())
        || m_fields.at(index.column())->name() != WeightTableModel::kWeightColumnName || m_sessionIdOfThisModel < 0)
        return value;
    if (value.toString().isEmpty())
        return value.isValid() ? QVariant(QString()) : value;
    bool isNumber = false;
    const double resolution = sessionResolution().toDouble(&isNumber);
    const double weight = value.toDouble();
    // If the session's resolution is not a number, the weight is shown unformatted.
    return isNumber ? QVariant(WeightFormatter::convertDoubleToString(weight, resolution)) : value;
}

// --- Following the tables ---------------------------------------------------

bool WeightRecordingHistoryModel::isColumnShown(const QString& column) const
{
    for (const FieldPtr& field : m_fields) {
        if (field && (field->name() == column || field->dbColumn() == column))
            return true;
    }
    return false;
}

void WeightRecordingHistoryModel::announceColumnChanged(const QString& column)
{
    // With no rows loaded the last index below would be row -1. With 40 loaded, a match in column
    // 3 announces the cells from (0, 3) to (39, 3); a column that is not shown announces nothing.
    if (m_rowCount == 0)
        return;
    for (int c = 0; c < m_fields.size(); ++c) {
        const FieldPtr& field = m_fields.at(c);
        if (field && (field->name() == column || field->dbColumn() == column))
            emit dataChanged(index(0, c), index(m_rowCount - 1, c));
    }
}

void WeightRecordingHistoryModel::eh_rowInserted(qint64 weightId)
{
    // While the model is away this sets its changed flag and leaves the rows as they are, so they
    // may be out of date until the session is read again.
    if (noteChangeWhileAway())
        return;
    if (m_sessionIdOfThisModel < 0 || !WeightTableModel::_instance)
        return;
    // The records of a move are all the target's: not read back one by one.
    qint64 sessionId = WeightTableModel::_instance->m_recordsMovingToSession;
    if (sessionId < 0) {
        bool isNumber = false;
        // The signal carries only the weight id, so the record's session is looked up. A result
        // that is not a number becomes -1, which matches no session shown here.
        sessionId = WeightTableModel::_instance->getOneField(weightId, WeightTableModel::kSessionIdColumnName)
                        .toLongLong(&isNumber);
        if (!isNumber)
            sessionId = -1;
    }
    clearRowCache();
    if (sessionId != m_sessionIdOfThisModel)
        return;
    // Newest first; an insertion of this model's own puts it where it asked.
    insertKeyAt(m_insertRow == -1 ? 0 : m_insertRow, weightId);
}

void WeightRecordingHistoryModel::eh_weightTableRowUpdated(qint64 weightId, QList<QString> columns)
{
    if (noteChangeWhileAway())
        return;
    if (m_sessionIdOfThisModel < 0)
        return;
    // A record of another session, or one this model holds no row for, gives a negative row and
    // needs no signal.
    const int row = rowOfKey(weightId);
    if (row < 0)
        return;
    clearRowCache();
    // The row is read again whole: one change of it covers every shown
    // column written (a recorded weight writes several), and each change
    // costs the views a pass over their columns.
    if (std::any_of(columns.cbegin(), columns.cend(), [this](const QString& column) { return isColumnShown(column); })) {
        // The last column is at least 0 here: isColumnShown() found a match, so m_fields is not
        // empty.
        emit dataChanged(index(row, 0), index(row, m_fields.size() - 1));
    } else if (columns.contains(WeightTableModel::kAnimalIdColumnName)) {
        // The record moved to another animal: its animal cells change.
        for (int c = 0; c < m_fields.size(); ++c) {
            if (m_fields.at(c) && m_fields.at(c)->location() == FieldLocation::AnimalTable)
                emit dataChanged(index(row, c), index(row, c));
        }
    }
}

QString WeightRecordingHistoryModel::headerUnits(const FieldPtr& field) const
{
    if (!field || m_sessionIdOfThisModel < 0 || !field->unitsAreWeights())
        return SqlTableModel::headerUnits(field);
    const QString inForce = Singleton<QuorvelApp>::instance().regionalSettingsModel()->weightUnitsStr();
    // The label is kept under both the session and the unit in force, and a change of either reads
    // it again. The stored session starts at -1, so the first call for a real session always
    // reads.
    if (m_unitsSession != m_sessionIdOfThisModel || m_unitsInForce != inForce) {
        m_unitsSession = m_sessionIdOfThisModel;
        m_unitsInForce = inForce;
        m_sessionUnits = SessionTableModel::sessionWeightUnitsStr(m_sessionIdOfThisModel);
    }
    return field->unitsWithSessionLabel(m_sessionUnits);
}

void WeightRecordingHistoryModel::eh_sessionTableRowUpdated(qint64 sessionId, QList<QString> columns)
{
    if (noteChangeWhileAway())
        return;
    if (sessionId != m_sessionIdOfThisModel)
        return;
    // The cached rows and the resolution are dropped before the signals go out, since a view may
    // fetch its cells again while it handles dataChanged.
    clearRowCache();
    m_resolutionRead = false;
    for (const QString& column : qAsConst(columns))
        announceColumnChanged(column);
}

void WeightRecordingHistoryModel::eh_animalTableRowUpdated(qint64 animalId, QList<QString> columns)
{
    if (noteChangeWhileAway())
        return;
    if (animalId < 0 || m_sessionIdOfThisModel < 0)
        return;
    clearRowCache();
    // The rows of this animal are not looked up: the column is announced over all loaded rows,
    // even when the animal has no record in the session.
    for (const QString& column : qAsConst(columns))
        announceColumnChanged(column);
}

void WeightRecordingHistoryModel::eh_dataTableFieldLayoutChanged()
{
    if (noteChangeWhileAway())
        return;
    // Only a model showing the current session takes up the new layout; one that shows an older
    // session keeps the columns it has.
    if (m_sessionIdOfThisModel < 0 || !CurrentSessionModel::_instance
        || m_sessionIdOfThisModel != CurrentSessionModel::_instance->currentSessionId())
        return;
    setColumnNamesAndSql();
}

void WeightRecordingHistoryModel::eh_currentSessionIdChanged()
{
    if (noteChangeWhileAway())
        return;
    QV_ASSERT(CurrentSessionModel::_instance != nullptr);
    const qint64 sessionId = CurrentSessionModel::_instance->currentSessionId();
    // When no session is current, the model stays on the one it showed last.
    if (sessionId >= 0)
        setSessionIdOfThisModel(sessionId);
}

// Runs on the signal sent before the deletion, because the animal and session are looked up
// through the weight record itself. The checks go from cheap to costly, and only a record whose
// animal names a dam reaches the unpairing.
void WeightRecordingHistoryModel::eh_weightRecordAboutToDelete(qint64 weightId)
{
    if (noteChangeWhileAway())
        return;
    WeightTableModel* weights = WeightTableModel::_instance;
    if (!weights)
        return;
    // A record of no animal has no pairing.
    const qint64 animalId = weights->animalIdInWeightTable(weightId);
    if (animalId < 0)
        return;
    // A whole session being deleted is left to its deleter. The record's
    // session is read only when it decides something: every record of a
    // long deletion or move comes through here.
    const qint64 beingDeleted = weights->m_sessionIdBeingDeleted;
    if (beingDeleted >= 0 && weights->sessionIdInWeightTable(weightId) == beingDeleted)
        return;
    // An animal that names no dam has no pairing to undo: unpairing it would
    // only write nulls over nulls and a status into the record on its way
    // out, once for every record of a long deletion.
    if (!ReassignDamContextAction::animalNamesADam(animalId, m_fieldManager))
        return;
    // The -1 in the place of the dam asks for the pairing to be undone. The action is triggered by
    // a direct call, so the local object outlives its use.
    ReassignDamContextAction unpair(animalId, -1, weights->sessionIdInWeightTable(weightId), m_fieldManager);
    unpair.eh_actionTriggered();
}

// --- Inserting and removing -------------------------------------------------

bool WeightRecordingHistoryModel::insertRows(int row, int count, const QModelIndex& parent)
{
    QV_ASSERT(m_sessionIdOfThisModel > 0);
    const qint64 sessionId = m_sessionIdOfThisModel;
    // The base class handles the rows and calls this function for the new record's key. The record
    // starts with no animal (-1) and no weight; -1 as the result means that none was made. The
    // session id is captured by value, so the function does not depend on the model's later state.
    return SqlTableModel::insertRows(row, count, parent, [sessionId]() -> qint64 {
        return WeightTableModel::_instance ? WeightTableModel::_instance->addWeightRecordWithoutWeight(-1, sessionId)
                                           : -1;
    });
}

bool WeightRecordingHistoryModel::removeRows(int row, int count, const QModelIndex& parent)
{
    QV_ASSERT(m_sessionIdOfThisModel > 0);
    // The record is deleted through the weight table model by its key, and the result tells the
    // base class whether that worked; a missing table model counts as a failure.
    return SqlTableModel::removeRows(row, count, parent, [](qint64 weightId) {
        return WeightTableModel::_instance && WeightTableModel::_instance->deleteWeightRecordUsingWeightId(weightId);
    });
}
