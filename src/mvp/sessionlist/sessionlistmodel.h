#pragma once

#include "database/sqltablemodel.h"

#include <QHash>
#include <QSet>

// Every session of the unit, one row per SessionTable record, with the
// columns of the "AllSessions" layout. The current session's name is shown
// bold behind a marker that is never stored. Deleting a row takes the
// session's weight records with it; deleting every row empties the record
// tables in one go. Sessions made anywhere join the list at its end.
class SessionListModel : public SqlTableModel
{
    Q_OBJECT

public:
    // U+2217 ASTERISK OPERATOR, not the ASCII asterisk.
    static inline const QString kAsteriskStr = QString(QChar(0x2217));

    SessionListModel(IFieldManager* fieldManager, IRegionalSettingsModel* regionalSettingsModel,
                     ISecurityManager* securityManager, QObject* parent = nullptr);
    ~SessionListModel() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // All rows (more than one) of an unsearched list: deleteAllSessions();
    // otherwise one session at a time, each with its weight records or not
    // at all.
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool hasSessionIdDefinedForEachRow(int row, qint64* sessionId) const override;
    // The list never writes a whole row.
    bool updateRow(qint64 primaryKey, const QMap<QString, QVariant>& values) override;

    // The cell is the current session's name and its row has been read.
    bool isCurrentSessionNameCell(int column, int row) const;
    // Empties the session, weight and treatment tables, leaves one new
    // current session and reloads; false (nothing changed) when the tables
    // could not be emptied.
    bool deleteAllSessions();

    // How many sessions deleting every row deletes: all of them without a
    // search, every match with one (all matches are loaded for it).
    qint64 sessionsDeletedWithAllRows();
    // Whether deleting every row empties the tables in one step
    // (deleteAllSessions()): no search, more than one session.
    bool deletesAllSessionsAtOnce();
    // The steps of deleteAllSessions(): the held animal ended, the tables
    // emptied (the long one, one transaction), the new session made, the
    // list read again.
    static constexpr int kDeleteAllSteps = 4;

    void connectDbPublisherSignals();
    void disconnectDbPublisherSignals();

signals:
    // After each step of deleteAllSessions() (done of kDeleteAllSteps),
    // outside any transaction.
    void allSessionsDeletionProgressed(int done);

private slots:
    void eh_sessionTableRowUpdated(qint64 id, QList<QString> columns);
    void eh_sessionTableRowInserted(qint64 id);

private:
    // Deletes one session's weight records and then its row.
    bool deleteSession(qint64 sessionId);
    // Whether the current user may edit session names and notes.
    bool mayEdit() const;
    // The unit label of the session's weights, read once per session.
    QString sessionUnitsLabel(qint64 sessionId) const;

    mutable QHash<qint64, QString> m_sessionUnitsLabels;
};
