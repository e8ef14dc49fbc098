#pragma once

#include "mvp/sessionstatistics/sessionstatisticsview.h"

#include <QAbstractTableModel>
#include <QBitArray>
#include <QList>
#include <QStringList>
#include <QVariant>

#include <memory>

// The grouped statistics table of one session: has its SQL view made, reads
// its rows, appends a summary row and gives titles, number formatting and
// the row shading and group starts for the table's delegate.
class SessionStatisticsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int StartOfPrimaryGroupRole = Qt::UserRole + 1;
    // A cell's value as the view gives it, before it is put in words: what
    // records of a group are selected by.
    static constexpr int StoredValueRole = Qt::UserRole + 2;
    static constexpr int kWeightGainPrecision = 2;

    SessionStatisticsModel(const QString& name, QObject* parent);
    ~SessionStatisticsModel() override;

    // Decimal places of the session's resolution (the chosen one for -1), at least 1.
    static int workoutPrecision(int sessionId);

    void setSessionId(qint64 sessionId) { m_sessionId = sessionId; }
    qint64 sessionId() const { return m_sessionId; }
    void setGroupByFieldName1(const QString& field) { m_groupBy1 = field; }
    void setGroupByFieldName2(const QString& field) { m_groupBy2 = field; }
    void setCulmativeStat(sessionstatisticsview::CulmativeStatistic statistic) { m_statistic = statistic; }
    void setAdditionalFields(const QStringList& fields) { m_additionalFields = fields; }
    // Also sets the precision, from the session set at this moment.
    void setDataField(const QString& field);

    QString groupByFieldName2() const { return m_groupBy2; }
    int precision() const { return m_precision; }

    // Makes the view anew and reads it: at once for a session of one step,
    // otherwise in turns of the loop (isBuilding()), the table empty until
    // the rows come with a model reset.
    void createView();
    bool select();
    bool isBuilding() const;
    // How often the view was made: each time costs a pass over the
    // session's records.
    int viewsCreated() const { return m_viewsCreated; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void appendSummaryRow(const QStringList& selectList);
    QStringList columnNames() const;
    void scheduleBuildStep(int delayMs);
    void endBuild();
    bool isDateGroupColumn(int column) const;

    QStringList m_columnNames;
    QList<QList<QVariant>> m_rows;
    QBitArray m_shading;
    qint64 m_sessionId = -1;
    int m_precision = 1;
    int m_viewsCreated = 0;
    // A build handed over later makes the steps of an earlier one stop.
    int m_buildGeneration = 0;
    std::unique_ptr<sessionstatisticsview::ViewBuild> m_build;
    QList<QVariant> m_recordAverages;
    QString m_name;
    QString m_dataField;
    QString m_groupBy1;
    QString m_groupBy2;
    QStringList m_additionalFields;
    sessionstatisticsview::CulmativeStatistic m_statistic = sessionstatisticsview::Average;
};
