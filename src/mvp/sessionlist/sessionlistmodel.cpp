/*
 * Presents the session table as a list in which names and notes can be edited and sessions
 * deleted. Reading goes through the base model's row cache, and data() then adds the current
 * session's marker and a differing weight unit. Edits and single deletions go to the table models
 * by primary key, while emptying the unfiltered list recreates the tables. The database publisher
 * reports updated and inserted rows back to the two slots, which is why its signals are cut during
 * that recreation and joined again after it.
 */
#include "mvp/sessionlist/sessionlistmodel.h"

#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "database/sessiontablemodel.h"
#include "database/weighttablemodel.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/sessionlist/sessiondeletionguard.h"
#include "security/isecuritymanager.h"

#include <QFont>

#include <limits>

namespace {
// The value -1 means no current session. It matches no ordinary row key, so removeRows() then
// makes no replacement session.
qint64 sessionListCurrentSessionId()
{
    return CurrentSessionModel::_instance ? CurrentSessionModel::_instance->currentSessionId() : -1;
}
} // namespace

SessionListModel::SessionListModel(IFieldManager* fieldManager, IRegionalSettingsModel* regionalSettingsModel,
                                   ISecurityManager* securityManager, QObject* parent)
    : SqlTableModel(Database::kSessionTableName, SessionTableModel::kSessionIdColumnName, fieldManager,
                    regionalSettingsModel, securityManager, parent)
{
    // The order key is set before the columns are built, and the publisher is connected after the
    // first select, so that the slots work on a filled list.
    setFieldOrderKey(FieldLayoutSetupModel::kAllSessionsList);
    setColumnNamesAndSqlAndSelect();
    connectDbPublisherSignals();
}

SessionListModel::~SessionListModel() = default;

bool SessionListModel::isCurrentSessionNameCell(int column, int row) const
{
    if (column < 0 || column >= m_fields.size() || !m_fields.at(column)
        || m_fields.at(column)->name() != SessionTableModel::kSessionNameColumnName)
        return false;
    // Only a row already read counts: the font is asked before the text.
    const QList<QVariant>* cached = m_rowCache.object(row);
    if (!cached || cached->isEmpty())
        return false;
    bool ok = false;
    // The first cached value of a row is its session id. The ok flag keeps a value that is not a
    // number, which converts to 0, from being compared as an id.
    const qint64 id = cached->constFirst().toLongLong(&ok);
    return ok && id == sessionListCurrentSessionId();
}

QVariant SessionListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rowCount || index.column() >= columnCount())
        return QVariant();
    // The font is answered before the base class is asked for a value, so this role depends solely
    // on what is already cached.
    if (role == Qt::FontRole) {
        if (!isCurrentSessionNameCell(index.column(), index.row()))
            return QVariant();
        QFont font;
        font.setWeight(QFont::Bold);
        return font;
    }
    QVariant value = SqlTableModel::data(index, role);
    const FieldPtr field = m_fields.value(index.column());
    if (role == Qt::DisplayRole && field && field->hasWeightUnits() && !value.toString().isEmpty()
        && index.row() < m_primaryKeys.size()) {
        // The header names the unit in force; a session weighed in another
        // unit says its own beside each of its weights.
        const QString label = sessionUnitsLabel(m_primaryKeys.at(index.row()));
        // With a header in g and a session weighed in oz, "12.5" is shown as "12.5 oz"; a session
        // in g keeps the plain "12.5". An empty label also leaves the number alone.
        if (!label.isEmpty() && label != field->units())
            return QVariant(value.toString() + QLatin1Char(' ') + label);
    }
    if (!isCurrentSessionNameCell(index.column(), index.row()))
        return value;
    const QString text = value.toString();
    // An empty name stays empty, and text that already begins with the marker does not get a
    // second one.
    if (text.isEmpty() || text.startsWith(kAsteriskStr))
        return value;
    return QVariant(kAsteriskStr + text);
}

bool SessionListModel::mayEdit() const
{
    // Without a security manager, or with security switched off, there is no role to ask and
    // editing is allowed.
    if (!m_securityManager || !m_securityManager->isSecurityEnabled())
        return true;
    return m_securityManager->currentUser().role().hasPermission(Role::EditData);
}

Qt::ItemFlags SessionListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_primaryKeys.size())
        return Qt::ItemIsEnabled;
    Qt::ItemFlags itemFlags = SqlTableModel::flags(index);
    // The base class's editable flag is cleared first, so that the name and note columns below are
    // the ones that can get it, and only when mayEdit() agrees.
    itemFlags.setFlag(Qt::ItemIsEditable, false);
    const FieldPtr field = index.column() < m_fields.size() ? m_fields.at(index.column()) : FieldPtr();
    if (field && mayEdit()
        && (field->name() == SessionTableModel::kSessionNameColumnName
            || field->name() == SessionTableModel::kSessionNoteColumnName))
        itemFlags |= Qt::ItemIsEditable;
    return itemFlags;
}

bool SessionListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= m_rowCount || index.column() >= m_fields.size())
        return false;
    const FieldPtr field = m_fields.at(index.column());
    // The id identifies the row and the count is not a text to type in, so both are refused before
    // the table is touched.
    if (!field || field->name() == SessionTableModel::kSessionIdColumnName
        || field->name() == SessionTableModel::kSessionCountColumnName)
        return false;
    SessionTableModel* sessions = SessionTableModel::_instance;
    if (!sessions)
        return false;
    QVariant stored = value;
    // The marker belongs to the screen: an edit that started from the shown
    // text of the current session's name drops it again.
    if (field->name() == SessionTableModel::kSessionNameColumnName) {
        QString text = value.toString();
        // The loop removes repeated markers too, so a name typed with two of them is stored with
        // none. A name that consists of markers alone becomes empty.
        while (text.startsWith(kAsteriskStr))
            text.remove(0, kAsteriskStr.size());
        stored = text;
    }
    return sessions->updateSessionRow(m_primaryKeys.at(index.row()), field->name(), stored);
}

bool SessionListModel::hasSessionIdDefinedForEachRow(int row, qint64* sessionId) const
{
    // On a row outside the list the output is left untouched. A caller that needs just the yes or
    // no may pass null.
    if (row < 0 || row >= m_primaryKeys.size())
        return false;
    if (sessionId)
        *sessionId = m_primaryKeys.at(row);
    return true;
}

bool SessionListModel::updateRow(qint64 primaryKey, const QMap<QString, QVariant>& values)
{
    Q_UNUSED(primaryKey)
    Q_UNUSED(values)
    QLOG(Log::Debug | Log::Data) << "SessionListModel::updateRow - No implementation";
    // Always refuses: edits in this model go through setData(), which writes one field at a time.
    return false;
}

bool SessionListModel::deleteSession(qint64 sessionId)
{
    SessionTableModel* sessions = SessionTableModel::_instance;
    WeightTableModel* weights = WeightTableModel::_instance;
    if (!sessions || !weights)
        return false;
    // The last viewed session must not point to a deleted one. When the current session itself is
    // going, removeRows() has already created its successor, so the id read here is the new one.
    if (sessionId == sessions->lastViewedSession())
        sessions->setLastViewedSession(sessionListCurrentSessionId());
    // Weight records go first. If that fails the session stays, so the remaining records still
    // have their session.
    if (!weights->deleteWeightRecordForSession(sessionId)) {
        QLOG(Log::Warning | Log::Data) << "SessionListModel::removeRows - weight records not deleted, session kept"
                                       << sessionId;
        return false;
    }
    return sessions->deleteSessionRecord(sessionId);
}

bool SessionListModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // The range must fit the rows known to the model: with 5 rows, row 3 and count 2 pass, while
    // row 3 and count 3 are refused.
    if (row < 0 || count < 1 || row + count > m_rowCount)
        return false;
    // One row is the one session its command names, even when the list holds
    // no other: emptying the tables instead would also take any record that
    // belongs to no session and start the record and treatment ids again.
    if (row == 0 && count == m_rowCount && count > 1 && m_searchPattern.isEmpty())
        return deleteAllSessions();
    const qint64 current = sessionListCurrentSessionId();
    // The second argument is the last row itself: row 2 with count 3 asks for rows 2 to 4.
    const bool currentGoes = primaryKeysOfRows(row, row + count - 1).contains(current);
    if (currentGoes) {
        // Nothing may be recorded into the session once it is gone: its open
        // animal ends first, and a fresh current session exists before the
        // old one is deleted (outside the deletion's transaction, so that it
        // stays whatever happens to the deletion).
        if (!SessionDeletionGuard::endAffectedAnimal({}))
            return false;
        CurrentSessionModel* model = CurrentSessionModel::_instance;
        // A negative id reports that no session was created; the old one is kept then, so there is
        // still a session to record into.
        if (!model || model->createNewSessionAndSetToCurrentSession(model->defaultNewSessionName(), QString(), -1) < 0) {
            QLOG(Log::Warning | Log::Data) << "SessionListModel::removeRows - no new current session, nothing deleted"
                                           << current;
            return false;
        }
    }
    // The base class handles the rows and calls back with a session id, so deleteSession() removes
    // the weight records along with the session.
    return SqlTableModel::removeRows(row, count, parent,
                                     [this](qint64 sessionId) { return deleteSession(sessionId); });
}

bool SessionListModel::deleteAllSessions()
{
    SessionTableModel* sessions = SessionTableModel::_instance;
    // An empty function is passed because every record is about to go, whichever animal the
    // machine holds.
    if (!SessionDeletionGuard::endAffectedAnimal({}))
        return false;
    emit allSessionsDeletionProgressed(1);
    // The list must not react while the tables are replaced: an insert announced for the new
    // session would append a key to rows that select() has yet to read again.
    disconnectDbPublisherSignals();
    const bool ok = Database::recreateSessionAndWeightTables();
    if (ok) {
        emit allSessionsDeletionProgressed(2);
        if (sessions)
            sessions->setLastViewedSession(-1);
        // The new session is created after the tables exist again and before select(), so the
        // fresh list can contain it.
        if (CurrentSessionModel* model = CurrentSessionModel::_instance)
            model->createNewSessionAndSetToCurrentSession(model->defaultNewSessionName(), QString(), -1);
        emit allSessionsDeletionProgressed(3);
        select();
        // Set once more after the new session and the select, so that "none viewed" is the final
        // state whatever those steps stored.
        if (sessions)
            sessions->setLastViewedSession(-1);
        emit allSessionsDeletionProgressed(kDeleteAllSteps);
    } else {
        QLOG(Log::Warning | Log::Data) << "SessionListModel::deleteAllSessions - the tables were not emptied";
    }
    // Reconnecting happens on success and on failure alike; otherwise the list would stop
    // following the table after a failed attempt.
    connectDbPublisherSignals();
    // The value -1 names no single row. This is raised even after a failure, whereas the record
    // publishers are told only when the tables were emptied.
    if (Database::m_instance && Database::m_instance->m_sessionTablePublisher)
        Database::m_instance->m_sessionTablePublisher->raiseRowDeleted(-1);
    if (ok)
        SessionDeletionGuard::announceRecordsDeleted();
    return ok;
}

qint64 SessionListModel::sessionsDeletedWithAllRows()
{
    // Without a search the table is counted directly, which includes rows the list has not loaded.
    // With a search only matching rows would go, so they are all loaded and counted.
    if (m_searchPattern.isEmpty() && SessionTableModel::_instance)
        return SessionTableModel::_instance->getRowCount();
    ensureLoaded(std::numeric_limits<int>::max());
    return m_rowCount;
}

bool SessionListModel::deletesAllSessionsAtOnce()
{
    // Mirrors the choice in removeRows() for the full list: one remaining session, or a filtered
    // list, is deleted row by row.
    return m_searchPattern.isEmpty() && sessionsDeletedWithAllRows() > 1;
}

void SessionListModel::connectDbPublisherSignals()
{
    // Without the session table (a screen shown before the record tables
    // exist) the list follows nothing.
    if (!Database::m_instance || !Database::m_instance->m_sessionTablePublisher)
        return;
    DatabaseTableEventPublisher* publisher = Database::m_instance->m_sessionTablePublisher;
    // The unique connection type makes a repeated call harmless: a second identical connection is
    // refused, so one update does not run the slot twice.
    connect(publisher, &DatabaseTableEventPublisher::rowUpdated, this, &SessionListModel::eh_sessionTableRowUpdated,
            Qt::UniqueConnection);
    connect(publisher, &DatabaseTableEventPublisher::rowInserted, this, &SessionListModel::eh_sessionTableRowInserted,
            Qt::UniqueConnection);
}

void SessionListModel::disconnectDbPublisherSignals()
{
    // The null signal and slot match every connection from this publisher to this model, not just
    // the two made above.
    if (Database::m_instance && Database::m_instance->m_sessionTablePublisher)
        disconnect(Database::m_instance->m_sessionTablePublisher, nullptr, this, nullptr);
}

QString SessionListModel::sessionUnitsLabel(qint64 sessionId) const
{
    // An empty label is remembered as well, so a session without one is looked up once. An entry
    // lasts until that session's environment changes.
    auto found = m_sessionUnitsLabels.constFind(sessionId);
    if (found != m_sessionUnitsLabels.constEnd())
        return found.value();
    const QString label = SessionTableModel::sessionWeightUnitsStr(sessionId);
    m_sessionUnitsLabels.insert(sessionId, label);
    return label;
}

void SessionListModel::eh_sessionTableRowUpdated(qint64 id, QList<QString> columns)
{
    // The unit label is derived from the session's stored environment, so the remembered one is
    // dropped. Any weight cell may show it, hence the whole row is reported as changed.
    if (columns.contains(SessionTableModel::kSessionEnvColumnName)) {
        m_sessionUnitsLabels.remove(id);
        const int shown = rowOfKey(id);
        if (shown >= 0)
            emit dataChanged(index(shown, 0), index(shown, columnCount() - 1));
    }
    const int row = rowOfKey(id);
    // A negative row means the session is not in the list at present, so there is nothing to
    // refresh.
    if (row < 0)
        return;
    for (const QString& column : qAsConst(columns)) {
        const int position = indexOfField(column);
        if (position < 0)
            continue;
        // The cached row is dropped before the signal, because a view may ask for the value again
        // at once and would otherwise get the old one.
        removeCachedRow(row);
        if (column != SessionTableModel::kSessionIdColumnName)
            emit dataChanged(index(row, position), index(row, position));
    }
}

void SessionListModel::eh_sessionTableRowInserted(qint64 id)
{
    // A key already in the list is not added again, so a session has one row even if its insert is
    // announced after a select has read it.
    if (rowOfKey(id) >= 0)
        return;
    // The row count is the index after the last row: with 4 rows the new session becomes row 4.
    insertKeyAt(m_rowCount, id);
}
