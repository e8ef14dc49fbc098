#pragma once

#include <QDate>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// The grouped statistics of a session, computed by SQLite: one temporary view
// per statistics table, grouped by up to two fields, with count, share,
// average or total, minimum and maximum of a data field and the averages of
// further fields. The view reads partial figures that ViewBuild counts over
// the session's records a step at a time.
namespace sessionstatisticsview {

inline const QString kViewName = QStringLiteral("SessionStatisticTableView");
inline const QString kGroup1ColumnName = QStringLiteral("group1");
inline const QString kGroup2ColumnName = QStringLiteral("group2");
inline const QString kCountColumnName = QStringLiteral("count");
inline const QString kPercentColumnName = QStringLiteral("percent");
inline const QString kAverageColumnName = QStringLiteral("average");
inline const QString kTotalColumnName = QStringLiteral("total");
inline const QString kMinColumnName = QStringLiteral("min");
inline const QString kMaxColumnName = QStringLiteral("max");
// Pseudo field: groups the records into processed and rejected.
inline const QString kBananaCauseGrouping = QStringLiteral("@CauseGrouping");
inline const QString kDrugComboViewName = QStringLiteral("DrugComboTableView");
inline const QString kAdditionalFieldSuffix = QStringLiteral("_average");

enum CulmativeStatistic {
    Average = 0,
    Total = 1,
};

// "SessionStatisticTableView_<suffix>".
QString viewName(const QString& suffix);

// Makes the view of the suffix over the session in steps, each over the next
// kStepRecords of its records, so that a large session never holds the event
// loop for long: a step adds its groups' counts, sums and extremes to a
// temporary table, and once every record is counted the view is made over
// that table. The caller runs the steps (work()) in turns of the loop.
// Records changed between two steps are counted as each step finds them.
class ViewBuild
{
public:
    enum class State {
        NotStarted,
        Working,
        Done,
        Failed,
    };
    // The records one step counts.
    static constexpr int kStepRecords = 2048;

    // Fields are taken only when they are columns of the weight or animal
    // records (the groups may also be "Treatments" or "@CauseGrouping", the
    // data column "drugdosage" with a drug name). Empty texts mean "not
    // chosen".
    ViewBuild(const QString& suffix, qint64 sessionId, const QString& dataField, const QString& drugName,
              const QString& groupBy1, const QString& groupBy2, CulmativeStatistic statistic,
              const QStringList& additionalFields);
    ~ViewBuild();
    ViewBuild(const ViewBuild&) = delete;
    ViewBuild& operator=(const ViewBuild&) = delete;

    // Drops the suffix's view and begins anew. False for a name that is no
    // column (logged; the view stays dropped).
    bool start();
    // Counts steps until ms have passed, at least one; makes the view after
    // the last. Returns the state reached. With 0 it counts one full step: a
    // session of no more than a step's records with a weight and a step's
    // without one is done in that call.
    State work(qint64 ms);
    State state() const { return m_state; }
    // The average of each further field over the session's records, one
    // value per record whatever its treatments; null when none has one.
    QList<QVariant> recordAverages() const;

    // The records a step counts from now on (kStepRecords for 0); returns the
    // previous number. Tests compare the figures of different steppings.
    static int setStepRecords(int records);

private:
    // A statement with room for the step's predicate between its pieces.
    struct StepStatement
    {
        QStringList pieces{QString()};
        void add(const QString& text) { pieces.last() += text; }
        void add(const StepStatement& other)
        {
            pieces.last() += other.pieces.first();
            pieces += other.pieces.mid(1);
        }
        void addPredicate() { pieces << QString(); }
        int predicates() const { return pieces.size() - 1; }
        QString with(const QString& predicate) const { return pieces.join(predicate); }
    };
    enum class Phase {
        NullWeights,
        Weights,
        Finished,
    };

    bool step();
    void finish();

    QString m_suffix;
    qint64 m_sessionId;
    QString m_dataField;
    QString m_drugName;
    QString m_groupBy1;
    QString m_groupBy2;
    CulmativeStatistic m_statistic;
    QStringList m_additionalFields;

    State m_state = State::NotStarted;
    QString m_causeExpression;
    StepStatement m_groupSql;
    StepStatement m_recordsSql;
    StepStatement m_causeSql;
    // The view, with room for the session's record count and its rejected count.
    StepStatement m_viewSql;

    Phase m_phase = Phase::NullWeights;
    // Where the last step ended (exclusive bound of the next).
    bool m_hasLow = false;
    QVariant m_lowWeight;
    QVariant m_lowKey;
    qint64 m_records = 0;
    qint64 m_causeCount = 0;
    QVector<double> m_recordSums;
    QVector<qint64> m_recordCounts;

    static int s_stepRecords;
};

// A column of the weight records or, failing that, of the animal records,
// qualified by its table and quoted; empty for any other name.
QString recordColumnExpression(const QString& name);

// The local calendar day that a group value of a date field stands for: the
// view groups slaughter dates by local day and gives that day's midnight in
// UTC, whose UTC date is the day; other dates are grouped as stored, local
// midnights. Invalid for a value that is no time.
QDate groupDay(const QString& name, const QVariant& value);

// Registers the statistic as a Qt meta type under its full name.
void registerMetaType();

} // namespace sessionstatisticsview

Q_DECLARE_METATYPE(sessionstatisticsview::CulmativeStatistic)
