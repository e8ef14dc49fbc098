#pragma once

#include <functional>

#include "database/forwardingdatabasetable.h"
#include "database/isessionlist.h"
#include "misc/weightunits.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class IFeaturesModel;
class IFieldManager;

// The recording sessions of "SessionTable": adds sessions with safe names
// within the device's capacity, writes their columns and announces those
// writes on the SessionTable publisher, deletes them and lists them.
class SessionTableModel : public QObject, public ForwardingDatabaseTable, public ISessionList
{
    Q_OBJECT
    Q_INTERFACES(ISessionList)

public:
    static inline const QString kSessionIdColumnName = QStringLiteral("sessionid");
    static inline const QString kSessionNameColumnName = QStringLiteral("sessionname");
    static inline const QString kSessionStartDateColumnName = QStringLiteral("sessionstartdate");
    static inline const QString kSessionStartTimeColumnName = QStringLiteral("sessionstarttime");
    static inline const QString kSessionEndDateColumnName = QStringLiteral("sessionenddate");
    static inline const QString kSessionEndTimeColumnName = QStringLiteral("sessionendtime");
    static inline const QString kSessionCountColumnName = QStringLiteral("sessioncount");
    static inline const QString kSessionAverageColumnName = QStringLiteral("sessionaverage");
    static inline const QString kSessionTotalColumnName = QStringLiteral("sessiontotal");
    static inline const QString kSessionMinColumnName = QStringLiteral("sessionmin");
    static inline const QString kSessionMaxColumnName = QStringLiteral("sessionmax");
    static inline const QString kSessionNonNullWeightCountColumnName = QStringLiteral("sessionnonnullweightcount");
    static inline const QString kSessionWeightIdCountColumnName = QStringLiteral("sessionweightidcount");
    static inline const QString kSessionNoteColumnName = QStringLiteral("sessionnote");
    static inline const QString kSessionEnvColumnName = QStringLiteral("sessionenv");
    static inline const QString kSessionResolutionColumnName = QStringLiteral("sessionresolution");
    static inline const QString kSessionDirtyColumnName = QStringLiteral("sessiondirty");
    static inline const QString kSessionDirtyTrueStr = QStringLiteral("true");
    static inline const QString kSessionDirtyFalseStr = QStringLiteral("false");
    static inline const QString kSessionDateFormat = QStringLiteral("yyyy-MM-dd");
    static inline const QString kSessionTimeFormat = QStringLiteral("hh:mm:ss");

    // The one instance; null until Initialise().
    static SessionTableModel* _instance;

    // Makes the one instance, without a Qt parent, and binds it in the naming
    // service. The features model gives the capacity limits.
    static SessionTableModel* Initialise(IFieldManager* fieldManager, IFeaturesModel* features, QObject* parent);

    SessionTableModel(IFieldManager* fieldManager, IFeaturesModel* features);
    ~SessionTableModel() override;

    // ISessionList. Columns are column names or integer literals (a constant
    // column); sort columns must be column names. Empty when refused or failed.
    QList<QList<QVariant>> getSessions(const QStringList& columns,
                                       const QList<QPair<QString, ISessionList::ORDER>>& sortOrder) const override;

    // IDatabaseTable: forwarded to the generic table, except updateOneField,
    // which makes a session name safe and renews the session's stamps first.
    bool updateOneField(qint64 id, const QString& column, const QVariant& value) override;

    // Each of \ / : . , [ ] { } ) ( ! ; " ' * ? < > | becomes "_".
    static QString validateSessionName(const QString& name);
    // True while every count is below its limit and the file below its size
    // limit (an unreadable size, -1, passes).
    bool satisfyStartNewSessionConditions(int sessionCount, int animalCount, int weightCount,
                                          int databaseFileSize) const;
    // A new session with the safe name, dated now; -1 when refused or failed.
    qint64 addSessionRecord(const QString& name);
    // Writes and announces; a non-empty text of a Date field is written as
    // its local midnight, and one that is no date refuses the whole write.
    bool updateSessionRow(qint64 id, const QString& column, const QVariant& value);
    bool updateSessionRow(qint64 id, const AVMap& values);
    // Deletes the row only (the caller deletes its weight records first);
    // announces nothing.
    bool deleteSessionRecord(qint64 id);
    QString getSessionName(qint64 id) const;
    // Whether the session's row exists; false also when it cannot be read.
    bool hasSession(qint64 id) const;
    AVMap getSessionData(qint64 id) const;
    AVMap getAllDataOfAvailableColumns(qint64 id) const;
    int getRowCount() const;
    // The column over all sessions by session id; dates as local "yyyy-MM-dd".
    QList<QVariant> getColValues(const QString& column, Qt::SortOrder order) const;

    qint64 lastViewedSession() const { return m_lastViewedSession; }
    void setLastViewedSession(qint64 id) { m_lastViewedSession = id; }

    // The five columns that screens and layouts treat as session statistics.
    QStringList sessionStatColumnList() const;
    // The seven columns that the weight table's statistics triggers keep.
    QStringList columnListAffectedByWeightTableTrigger() const;
    // True for a column of the table that is one of sessionStatColumnList().
    bool isSessionStatColumn(const QString& column) const;
    // For a record written now: renews the session's end date and time (and
    // sets its start date and time when the session has none and this is its
    // first record, still without a weight) and announces them with the
    // statistics columns. Otherwise (an older record edited or deleted) the
    // stamps stay and only the statistics columns are announced.
    void updateSessionDateAndTimestampsAndEmitDateTimeAndStatSignals(qint64 sessionId, bool recordWrittenNow = true);
    // Recomputes the seven statistics columns of the session from its weight
    // records, by the rules the triggers follow, for whoever writes records
    // past the triggers (imports, moves between sessions, repairs).
    // Announces nothing; false, the columns unchanged, on failure.
    bool resetSessionStatistcsColumns(qint64 sessionId);

    // The session's environment snapshot: its stored parts (session -1 or an
    // unreadable snapshot: none), replaced by the new parts (key to XML
    // text) and the version of this build, under a "Settings" root in key
    // order. Static, so that start-up can use it before the table exists.
    static QString buildSessonEnvironment(qint64 sessionId, const QMap<QString, QVariant>& newParts);
    // Renews the drafting part of the session's snapshot from the live setup.
    void updateSessonEnvironment(qint64 sessionId);
    // Renews the weight-recording-type part from the live recording setup.
    void updateSessonEnvironmentWightWeightRecordingType(qint64 sessionId);
    // The weight unit of the session's stored weights, as its snapshot keeps
    // it; false when the snapshot names none (a session from before units
    // were kept, or one made past the current-session model).
    static bool storedSessionWeightUnits(qint64 sessionId, units::weight::WeightUnits* units);
    // The unit the session's weights are in: the stored one, else the unit
    // in force (an unstamped session is stamped before the unit changes).
    static units::weight::WeightUnits sessionWeightUnits(qint64 sessionId);
    // Its label as screens show it ("kg", "lb", translated).
    static QString sessionWeightUnitsStr(qint64 sessionId);
    // Writes the unit into the session's snapshot; false (logged) on failure.
    bool setSessionWeightUnits(qint64 sessionId, units::weight::WeightUnits units);
    // Gives every session whose snapshot names no unit this one; false when
    // a session could not be read or written.
    bool stampSessionsWithoutWeightUnits(units::weight::WeightUnits units);
    // A group of records moved from one session to the other: what each
    // record's insert, update and delete would do, once for the group.
    void recordsMoved(qint64 fromSessionId, qint64 toSessionId);

public slots:
    // Weight-record events of the WeightTable publisher.
    void eh_rowInserted(qint64 weightId);
    void eh_rowUpdated(qint64 weightId, QList<QString> columns);
    void eh_rowAboutToBeDeleted(qint64 weightId);
    void eh_rowDeleted(qint64 weightId);

private:
    // Writes the row (write), announced, with the records' gains worked out
    // again in the same transaction when the start date changes.
    bool writeSessionRow(qint64 id, const AVMap& values, const AVMap& converted, const std::function<bool()>& write);
    void updateEnvironmentPart(qint64 sessionId, const QString& key, const QString& xml, const char* failureText);
    // The value as stored; false (logged) for a text of a date column that is no date.
    bool convertForWrite(const QString& column, const QVariant& value, QVariant* converted) const;
    void adjustLayouts(qint64 id, const QString& column, const QVariant& value);
    bool isDateColumn(const QString& column) const;

    IFieldManager* m_fieldManager;
    IFeaturesModel* m_features;
    qint64 m_lastViewedSession = -1;
    // Between a weight record's about-to-delete and deleted events.
    qint64 m_deletedWeightId = -1;
    qint64 m_deletedWeightSessionId = -1;
    // The snapshot last written for a part of a session's environment.
    struct EnvironmentWritten {
        qint64 session = -1;
        QString key;
        QString xml;
        QString environment;
    };
    EnvironmentWritten m_environmentWritten;
};
