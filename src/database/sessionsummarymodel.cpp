/*
 * Presents one chosen session to a view, with its note, its statistics and its list of draft
 * items, and passes on changes of the session table as signals. setSessionIdOfThisModel() chooses
 * the session and connects its draft statistics model; statValueOfThisModel() then answers from
 * the session table, the weight table or that draft model. Name, date and new-session signals are
 * sent for any session, the others for the chosen one. Draft models stay in a map after a switch
 * to another session and are handed back in the destructor.
 */
#include "database/sessionsummarymodel.h"

#include "abstractsessionstatmodel/abstractsessionstatmodel.h"
#include "abstractsessionstatmodel/abstractsessionstatmodellocator.h"
#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "database/sessiontablemodel.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "logging/debuglogger.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/recordingsetup/recordingsetupenumutils.h"
#include "mvp/sessionstatistics/sessionstatisticsmodel.h"
#include "startup/quorvelapp.h"

#include <QDate>
#include <QDateTime>

// The session table model and the database should exist before this object is made: the column
// list, the column types and the connections are set up here and not tried again. Without them the
// object works, but knows no session columns and hears of no changes.
SessionSummaryModel::SessionSummaryModel(QObject* parent)
    : QObject(parent)
{
    SessionTableModel* sessions = SessionTableModel::_instance;
    if (sessions)
        m_sessionStatItems = sessions->sessionStatColumnList();
    // The storage class of each column, read once.
    for (const QString& column : qAsConst(m_sessionStatItems)) {
        bool ok = false;
        const QList<QVariant> row = SqlUtils::execSqlSingleRowQuery(
            QStringLiteral("SELECT typeof(%1) FROM %2").arg(column, Database::kSessionTableName), &ok);
        // The type is used for one decision in statValueOfThisModel(), whether to round. TEXT, the
        // fallback when the query does not give its single value, means the value is shown as
        // stored.
        m_columnTypes.insert(column, ok && row.size() == 1 ? row.constFirst().toString() : QStringLiteral("TEXT"));
    }
    if (Database::m_instance && Database::m_instance->m_sessionTablePublisher) {
        DatabaseTableEventPublisher* publisher = Database::m_instance->m_sessionTablePublisher;
        connect(publisher, &DatabaseTableEventPublisher::rowUpdated, this, &SessionSummaryModel::eh_sessionRowUpdated);
        connect(publisher, &DatabaseTableEventPublisher::rowInserted, this,
                &SessionSummaryModel::eh_sessionRowInserted);
    }
}

SessionSummaryModel::~SessionSummaryModel()
{
    // At shutdown the locator can be gone before this object, and then there is nobody to hand the
    // models back to.
    if (!Singleton<AbstractSessionStatModelLocator>::exists())
        return;
    // The map has one entry for each session id, so each request is matched by one release under
    // the same id.
    for (auto it = m_statModels.cbegin(); it != m_statModels.cend(); ++it)
        Singleton<AbstractSessionStatModelLocator>::instance().releaseAbstractSessionStatModel(it.key(), it.value());
}

QStringList SessionSummaryModel::draftStatItemsListOfThisModel() const
{
    return m_sessionId < 0 ? QStringList() : m_draftStatItems;
}

void SessionSummaryModel::setSessionIdOfThisModel(qint64 sessionId)
{
    // All negative ids become -1, "no session", so going from one negative id to another is no
    // change and sends no signal.
    if (sessionId < 0)
        sessionId = -1;
    if (sessionId == m_sessionId)
        return;
    // The old model lives on in the map and would go on reporting another session's values. Coming
    // back to that session would also connect it a second time and double each signal.
    if (m_draftStatModel)
        disconnect(m_draftStatModel, nullptr, this, nullptr);
    m_sessionId = sessionId;
    // A session chosen before uses its model again; a second request would need a second release,
    // which the destructor does not make.
    if (m_statModels.contains(sessionId)) {
        m_draftStatModel = m_statModels.value(sessionId);
    } else {
        m_draftStatModel = Singleton<AbstractSessionStatModelLocator>::exists() && sessionId >= 0
                               ? Singleton<AbstractSessionStatModelLocator>::instance().requestAbstractSessionStatModel(
                                   sessionId, AbstractSessionStatModelLocator::DraftStatistics, QString(), QString())
                               : nullptr;
        m_statModels.insert(sessionId, m_draftStatModel);
    }
    if (m_draftStatModel) {
        m_draftStatItems = m_draftStatModel->statItemNameList();
        connect(m_draftStatModel, &AbstractSessionStatModel::statItemNameListChanged, this,
                &SessionSummaryModel::eh_statItemNameListChanged);
        connect(m_draftStatModel, &AbstractSessionStatModel::statItemValueChanged, this,
                &SessionSummaryModel::eh_statItemValueChanged);
    } else {
        // Otherwise the item names of the session chosen before would remain and be taken for this
        // one's.
        m_draftStatItems.clear();
    }
    // Set before the signal, because a listener may read the values at once and they are rounded
    // with it. The signal below is the only one sent on a switch, so listeners have to read the
    // note, items and values again on it.
    m_precision = SessionStatisticsModel::workoutPrecision(int(sessionId));
    emit sessionIdOfThisModelChanged();
}

QString SessionSummaryModel::sessionNoteOfThisModel() const
{
    if (m_sessionId < 0 || !SessionTableModel::_instance)
        return QString();
    return SessionTableModel::_instance->getOneField(m_sessionId, SessionTableModel::kSessionNoteColumnName).toString();
}

// The session table's columns are looked at before the draft items, so a name found in both gives
// the table's value. An unknown item, or no chosen session, gives an empty text.
QString SessionSummaryModel::statValueOfThisModel(const QString& item) const
{
    if (m_sessionId < 0)
        return QString();
    SessionTableModel* sessions = SessionTableModel::_instance;
    if (m_sessionStatItems.contains(item)) {
        QVariant value;
        // The averages and totals stored with the session are used for live weight. For another
        // recording type they are worked out from that type's column on each call.
        const bool liveWeight = RecordingSetupEnumUtils::getWeightRecordingTypeFromSessionID(m_sessionId)
                                == IRecordingSetupModel::LiveWeight;
        if (item != SessionTableModel::kSessionCountColumnName && !liveWeight) {
            // Fleece or velvet sessions: the statistics of that weight column.
            const QString column = RecordingSetupEnumUtils::getWeightColumnName(m_sessionId);
            bool ok = false;
            // Column and table names cannot be bound and are put into the text; the session id is
            // bound. If no record has a value in the column, SQLite still returns one row, with
            // four NULLs, and the item is shown empty.
            const QList<QVariant> row = SqlUtils::execSqlSingleRowQuery(
                SqlUtils::parameterizedQuery(QStringLiteral("SELECT AVG(%1), MAX(%1), MIN(%1), SUM(%1) FROM %2 "
                                                            "WHERE %3 = ? AND %1 IS NOT NULL")
                                                 .arg(column, Database::kWeightTableName,
                                                      WeightTableModel::kSessionIdColumnName),
                                             m_sessionId),
                &ok);
            if (ok && row.size() == 4) {
                // Must follow the order of the four aggregates in the SELECT, since the position
                // found here picks the result. An item that is none of the four leaves the value
                // invalid, which becomes an empty text.
                const QStringList order{SessionTableModel::kSessionAverageColumnName,
                                        SessionTableModel::kSessionMaxColumnName,
                                        SessionTableModel::kSessionMinColumnName,
                                        SessionTableModel::kSessionTotalColumnName};
                const int at = order.indexOf(item);
                if (at >= 0)
                    value = row.at(at);
            }
        } else if (sessions) {
            QString column = item;
            const bool bananas = Singleton<QuorvelApp>::exists() && Singleton<QuorvelApp>::instance().generalSetupModel()
                                 && Singleton<QuorvelApp>::instance().generalSetupModel()->applicationMode()
                                        == IGeneralSetupModel::APPLICATION_BANANAS;
            // In this mode the count shown is that of the records with a weight. The item keeps
            // its name; a different column is read for it.
            if (item == SessionTableModel::kSessionCountColumnName && bananas)
                column = SessionTableModel::kSessionNonNullWeightCountColumnName;
            value = sessions->getOneField(m_sessionId, column);
            // Without a single weight the session has no average, minimum or
            // maximum (the stored 0 is no weight).
            const bool extreme = item == SessionTableModel::kSessionAverageColumnName
                || item == SessionTableModel::kSessionMinColumnName || item == SessionTableModel::kSessionMaxColumnName;
            // The total is not held back: a session whose records all lack a weight shows its
            // stored total, but no average, minimum or maximum.
            if (extreme
                && sessions->getOneField(m_sessionId, SessionTableModel::kSessionNonNullWeightCountColumnName).toLongLong()
                    <= 0)
                return QString();
        }
        // With a precision of 1 a REAL of 412.345 is shown as "412.3". SQLite's typeof() answers
        // in lower case, hence toUpper(). The null test keeps a missing value from being printed
        // as a zero.
        bool number = false;
        const double real = value.toDouble(&number);
        if (m_columnTypes.value(item).toUpper() == QLatin1String("REAL") && number && !value.isNull())
            return QString::number(real, 'f', m_precision);
        return value.toString();
    }
    // Draft values are passed on as the draft model gives them, without rounding to m_precision.
    if (m_draftStatModel && m_draftStatItems.contains(item))
        return m_draftStatModel->statItemValue(item).toString();
    return QString();
}

void SessionSummaryModel::setSessionNoteOfThisModel(const QString& note)
{
    if (m_sessionId < 0 || !SessionTableModel::_instance)
        return;
    // No signal is sent from here: sessionNoteOfThisModelChanged follows from
    // eh_sessionRowUpdated() when the publisher reports the note column.
    if (!SessionTableModel::_instance->updateSessionRow(m_sessionId, SessionTableModel::kSessionNoteColumnName, note))
        QLOG(Log::Error | Log::Db) << "SessionSummaryModel::setSessionNoteOfThisModel(): failed to set";
}

QString SessionSummaryModel::startDateText(qint64 sessionId)
{
    if (!SessionTableModel::_instance)
        return QString();
    const QVariant stored =
        SessionTableModel::_instance->getOneField(sessionId, SessionTableModel::kSessionStartDateColumnName);
    bool ok = false;
    // A date that reads as a whole number is taken as seconds since 1970 and shown as the day in
    // local time, so the same number can give different days in different time zones. Anything
    // else is shown as the text that is stored.
    const qint64 seconds = stored.toLongLong(&ok);
    if (ok)
        return QDateTime::fromSecsSinceEpoch(seconds).date().toString(SessionTableModel::kSessionDateFormat);
    return stored.toString();
}

// Name and date come before the test of the session id, because they are reported for any session;
// note and statistics follow it.
void SessionSummaryModel::eh_sessionRowUpdated(qint64 sessionId, QList<QString> columns)
{
    SessionTableModel* sessions = SessionTableModel::_instance;
    if (!sessions)
        return;
    if (columns.contains(SessionTableModel::kSessionNameColumnName))
        emit sessionNameChanged(sessionId, sessions->getSessionName(sessionId));
    if (columns.contains(SessionTableModel::kSessionStartDateColumnName))
        emit sessionDateChanged(sessionId, startDateText(sessionId));
    if (sessionId != m_sessionId)
        return;
    if (columns.contains(SessionTableModel::kSessionNoteColumnName))
        emit sessionNoteOfThisModelChanged();
    // One signal is sent for each changed statistics column; an update of the average and the
    // total gives two. Columns that are not statistics are passed over.
    for (const QString& column : qAsConst(columns)) {
        if (m_sessionStatItems.contains(column))
            emit statValueOfThisModelChanged(column);
    }
}

void SessionSummaryModel::eh_sessionRowInserted(qint64 sessionId)
{
    const QString name = SessionTableModel::_instance ? SessionTableModel::_instance->getSessionName(sessionId)
                                                      : QString();
    // Sent for any new session without choosing it; that stays with setSessionIdOfThisModel().
    emit newSessionCreated(sessionId, name, startDateText(sessionId));
}

void SessionSummaryModel::eh_statItemNameListChanged()
{
    // The copy is renewed before the signal, since draftStatItemsListOfThisModel() and
    // statValueOfThisModel() both read it.
    if (m_draftStatModel)
        m_draftStatItems = m_draftStatModel->statItemNameList();
    emit statItemListOfThisModelChanged();
}

void SessionSummaryModel::eh_statItemValueChanged(QList<QString> names)
{
    // No test of the session is needed: setSessionIdOfThisModel() leaves only the chosen session's
    // draft model connected.
    for (const QString& name : qAsConst(names))
        emit statValueOfThisModelChanged(name);
}
