#include "mvp/sessionstatistics/sessionstatisticsview.h"

#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "drugs/treatmenttablemodel.h"
#include "field/field.h"
#include "logging/debuglogger.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "startup/quorvelapp.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The column names of a table as the database reports them.
QSet<QString> statViewColumnsOf(const QString& table)
{
    QSet<QString> columns;
    const QList<QList<QVariant>> rows =
        SqlUtils::execSql2DQuery(QStringLiteral("PRAGMA table_info(%1)").arg(SqlUtils::quotedIdentifier(table)));
    static constexpr int kTableInfoNameColumn = 1;
    for (const QList<QVariant>& row : rows) {
        if (row.size() > kTableInfoNameColumn)
            columns.insert(row.at(kTableInfoNameColumn).toString());
    }
    return columns;
}

struct StatViewColumns
{
    QSet<QString> weight = statViewColumnsOf(Database::kWeightTableName);
    QSet<QString> animal = statViewColumnsOf(Database::kAnimalTableName);

    // The column qualified by its table (weight records first), quoted; empty
    // when neither record table has it.
    QString qualified(const QString& name) const
    {
        QString table;
        if (weight.contains(name))
            table = Database::kWeightTableName;
        else if (animal.contains(name))
            table = Database::kAnimalTableName;
        else
            return QString();
        return SqlUtils::quotedIdentifier(table) + QLatin1Char('.') + SqlUtils::quotedIdentifier(name);
    }
};

bool statViewIsSlaughterDate(const QString& name)
{
    return name == AnimalTableModel::kEarliestDomesticSlaughterDateColumnName
        || name == AnimalTableModel::kEarliestExportSlaughterDateColumnName;
}

// The grouping expression of a field; false for a name that is no column.
bool statViewGroupExpression(const StatViewColumns& columns, const QString& name, QString* expression)
{
    if (name.isEmpty()) {
        *expression = QStringLiteral("NULL");
        return true;
    }
    if (name == fieldnames::kTreatments) {
        *expression = sessionstatisticsview::kDrugComboViewName + QStringLiteral(".drugs");
        return true;
    }
    if (name == sessionstatisticsview::kBananaCauseGrouping) {
        *expression = name;
        return true;
    }
    const QString column = columns.qualified(name);
    if (column.isEmpty())
        return false;
    // Records group by the local calendar day of the stored time.
    *expression = statViewIsSlaughterDate(name)
        ? QStringLiteral("strftime('%s',date(%1,'unixepoch', 'localtime'))").arg(column)
        : column;
    return true;
}

// A drug name inside a LIKE pattern: its own wildcards match themselves.
QString statViewLikePattern(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('%'), QLatin1String("\\%"));
    escaped.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return SqlUtils::escapeText(QLatin1Char('%') + escaped + QLatin1Char('%')) + QStringLiteral(" ESCAPE '\\'");
}

bool statViewIsBananasMode()
{
    return Singleton<QuorvelApp>::exists()
        && Singleton<QuorvelApp>::instance().generalSetupModel()->applicationMode()
        == IGeneralSetupModel::APPLICATION_BANANAS;
}

// "SessionStatisticParts_<suffix>", the temporary table of partial figures.
QString partsTableName(const QString& suffix)
{
    return QStringLiteral("SessionStatisticParts_") + suffix;
}

QString statViewText(const char* text)
{
    return SqlUtils::escapeText(QCoreApplication::translate("Session_Statistics", text));
}

} // namespace

namespace sessionstatisticsview {

QString viewName(const QString& suffix)
{
    return kViewName + QLatin1Char('_') + suffix;
}

QString recordColumnExpression(const QString& name)
{
    return StatViewColumns().qualified(name);
}

QDate groupDay(const QString& name, const QVariant& value)
{
    bool isNumber = false;
    const qint64 time = value.toString().toLongLong(&isNumber);
    if (!isNumber)
        return QDate();
    return QDateTime::fromSecsSinceEpoch(time, statViewIsSlaughterDate(name) ? Qt::UTC : Qt::LocalTime).date();
}

void registerMetaType()
{
    qRegisterMetaType<CulmativeStatistic>("sessionstatisticsview::CulmativeStatistic");
}

int ViewBuild::s_stepRecords = ViewBuild::kStepRecords;

int ViewBuild::setStepRecords(int records)
{
    const int previous = s_stepRecords;
    s_stepRecords = records > 0 ? records : kStepRecords;
    return previous;
}

ViewBuild::ViewBuild(const QString& suffix, qint64 sessionId, const QString& dataField, const QString& drugName,
                     const QString& groupBy1, const QString& groupBy2, CulmativeStatistic statistic,
                     const QStringList& additionalFields)
    : m_suffix(suffix)
    , m_sessionId(sessionId)
    , m_dataField(dataField)
    , m_drugName(drugName)
    , m_groupBy1(groupBy1)
    , m_groupBy2(groupBy2)
    , m_statistic(statistic)
    , m_additionalFields(additionalFields)
{
}

// The partial figures stay for the view to read; the next start of the
// suffix drops them.
ViewBuild::~ViewBuild() = default;

bool ViewBuild::start()
{
    const QString view = SqlUtils::quotedIdentifier(viewName(m_suffix));
    const QString parts = QStringLiteral("temp.") + SqlUtils::quotedIdentifier(partsTableName(m_suffix));
    const QString session = QString::number(m_sessionId);
    const StatViewColumns columns;
    m_state = State::Failed;

    // The view and its figures are temporary: nothing of them needs a
    // commit to the disk. Views that earlier versions kept in the database
    // file go.
    SqlUtils::execSqlCommand(QStringLiteral("DROP VIEW IF EXISTS main.") + view);
    SqlUtils::execSqlCommand(QStringLiteral("DROP VIEW IF EXISTS main.") + kDrugComboViewName);
    SqlUtils::execSqlCommand(QStringLiteral("DROP VIEW IF EXISTS temp.") + view);
    SqlUtils::execSqlCommand(QStringLiteral("DROP TABLE IF EXISTS ") + parts);

    // Every name must be a column before anything is made.
    QString expression1;
    QString expression2;
    const QString second = m_groupBy2 == m_groupBy1 ? QString() : m_groupBy2;
    QString data = QStringLiteral("null");
    if (!m_dataField.isEmpty()) {
        data = (!m_drugName.isEmpty() && m_dataField == TreatmentTableModel::kDrugDosageColumnName)
            ? SqlUtils::quotedIdentifier(Database::kTreatmentTableName) + QLatin1Char('.')
                + SqlUtils::quotedIdentifier(m_dataField)
            : columns.qualified(m_dataField);
    }
    QStringList additional;
    bool valid = statViewGroupExpression(columns, m_groupBy1, &expression1)
        && statViewGroupExpression(columns, second, &expression2) && !data.isEmpty();
    for (const QString& field : qAsConst(m_additionalFields)) {
        additional << columns.qualified(field);
        valid = valid && !additional.last().isEmpty();
    }
    if (!valid) {
        QLOG(Log::Error | Log::Db) << "sessionstatisticsview::ViewBuild - not a column among" << m_groupBy1
                                   << m_groupBy2 << m_dataField << m_additionalFields;
        return false;
    }

    // Processed or rejected by whether the cause field holds a value.
    if ((expression1 == kBananaCauseGrouping) != (expression2 == kBananaCauseGrouping)) {
        QString& cause = expression1 == kBananaCauseGrouping ? expression1 : expression2;
        m_causeExpression = expression1 == kBananaCauseGrouping ? expression2 : expression1;
        cause = QStringLiteral("CASE (ifnull(%1, '')) WHEN '' THEN %2 ELSE %3 END")
                    .arg(m_causeExpression, statViewText(QT_TRANSLATE_NOOP("Session_Statistics", "Processed")),
                         statViewText(QT_TRANSLATE_NOOP("Session_Statistics", "Rejected")));
    }

    const bool bananas = statViewIsBananasMode();
    const QString notNull =
        (bananas && !m_dataField.isEmpty()) ? QStringLiteral(" AND %1 IS NOT NULL ").arg(data) : QString();
    // The share of each group is of the session's records that have a data
    // value (in bananas mode) or of all of them; the averages of the summary
    // row are over the records alone, whatever their treatments.
    const QString recordData = columns.qualified(m_dataField);
    const QString recordNotNull =
        (bananas && !recordData.isEmpty()) ? QStringLiteral(" AND %1 IS NOT NULL ").arg(recordData) : QString();

    const QString records = QStringLiteral(" FROM WeightTable LEFT JOIN AnimalTable ON AnimalTable.animalid = "
                                           "WeightTable.animalid ");
    const bool byTreatments = m_groupBy1 == fieldnames::kTreatments || second == fieldnames::kTreatments;
    // The drugs of each record of the step, by name.
    StepStatement drugComboJoin;
    if (byTreatments) {
        StepStatement combos;
        if (!m_drugName.isEmpty())
            combos.add(QStringLiteral("SELECT weightid, drugs FROM ("));
        combos.add(QStringLiteral("SELECT weightid, group_concat(name, ', ') AS drugs FROM (SELECT "
                                  "TreatmentTable.weightid AS weightid, name FROM TreatmentTable LEFT JOIN "
                                  "DrugAttributeTable ON DrugAttributeTable.drugid = TreatmentTable.drugid "
                                  "WHERE +TreatmentTable.sessionid = %1 AND TreatmentTable.weightid IN "
                                  "(SELECT WeightTable.weightid FROM WeightTable WHERE ")
                       .arg(session));
        combos.addPredicate();
        combos.add(QStringLiteral(") ORDER BY name ASC) GROUP BY weightid"));
        if (!m_drugName.isEmpty())
            combos.add(QStringLiteral(") WHERE drugs LIKE %1").arg(statViewLikePattern(m_drugName)));
        drugComboJoin.add(QStringLiteral("LEFT JOIN ("));
        drugComboJoin.add(combos);
        drugComboJoin.add(QStringLiteral(") AS %1 ON %1.weightid = WeightTable.weightid ").arg(kDrugComboViewName));
    }

    // One table of partial figures: per step and group, the count of
    // records, of data values, their sum and extremes and the sum and count
    // of each further field. The view merges them.
    QStringList partColumns{QStringLiteral("group1"), QStringLiteral("group2"), QStringLiteral("records"),
                            QStringLiteral("datacount"), QStringLiteral("datasum"), QStringLiteral("datamin"),
                            QStringLiteral("datamax")};
    StepStatement groupSql;
    groupSql.add(QStringLiteral("INSERT INTO %1 SELECT %2 AS group1, %3 AS group2, COUNT(*), COUNT(%4), SUM(%4), "
                                "MIN(%4), MAX(%4)")
                     .arg(parts, expression1, expression2, data));
    StepStatement recordsSql;
    recordsSql.add(QStringLiteral("SELECT COUNT(*)"));
    for (int i = 0; i < additional.size(); ++i) {
        partColumns << QStringLiteral("sum%1").arg(i) << QStringLiteral("count%1").arg(i);
        const QString sumAndCount = QStringLiteral(", SUM(%1), COUNT(%1)").arg(additional.at(i));
        groupSql.add(sumAndCount);
        recordsSql.add(sumAndCount);
    }
    groupSql.add(records);
    if (!m_drugName.isEmpty())
        groupSql.add(QStringLiteral("LEFT JOIN TreatmentTable ON TreatmentTable.weightid = WeightTable.weightid "
                                    "LEFT JOIN DrugAttributeTable ON DrugAttributeTable.drugid = "
                                    "TreatmentTable.drugid "));
    groupSql.add(drugComboJoin);
    groupSql.add(QStringLiteral("WHERE "));
    groupSql.addPredicate();
    groupSql.add(notNull);
    if (!m_drugName.isEmpty())
        groupSql.add(QStringLiteral(" AND TreatmentTable.sessionid = %1 AND DrugAttributeTable.name IS %2")
                         .arg(session, SqlUtils::escapeText(m_drugName)));
    groupSql.add(QStringLiteral(" GROUP BY group1, group2"));
    m_groupSql = groupSql;
    recordsSql.add(records + QStringLiteral("WHERE "));
    recordsSql.addPredicate();
    recordsSql.add(recordNotNull);
    // Without further fields or a data value to require, the share is of all
    // the session's records, which its index counts at the end; the steps
    // then count the records only once.
    m_recordsSql = (additional.isEmpty() && recordNotNull.isEmpty()) ? StepStatement() : recordsSql;
    m_causeSql = StepStatement();
    if (!m_causeExpression.isEmpty()) {
        m_causeSql.add(QStringLiteral("SELECT count(%1)").arg(m_causeExpression) + records);
        m_causeSql.add(drugComboJoin);
        m_causeSql.add(QStringLiteral("WHERE %1 IS NOT NULL AND ").arg(m_causeExpression));
        m_causeSql.addPredicate();
    }

    // What the view reads from the partial figures; the shares and the
    // rejected row need the whole session's numbers and are put in when the
    // view is made.
    StepStatement viewSql;
    viewSql.add(QStringLiteral("CREATE TEMP VIEW %1 AS SELECT group1, group2, SUM(records) AS count, "
                               "(ROUND(CAST(SUM(datacount) AS REAL) / ")
                    .arg(view));
    viewSql.addPredicate();
    viewSql.add(QStringLiteral(", 3)*100) AS percent, "));
    viewSql.add(m_statistic == Total ? QStringLiteral("SUM(datasum) AS total, ")
                                     : QStringLiteral("CAST(SUM(datasum) AS REAL) / SUM(datacount) AS average, "));
    viewSql.add(QStringLiteral("MIN(datamin) AS min, MAX(datamax) AS max "));
    for (int i = 0; i < additional.size(); ++i)
        viewSql.add(QStringLiteral(", CAST(SUM(sum%1) AS REAL) / SUM(count%1) AS %2 ")
                       .arg(QString::number(i),
                            SqlUtils::quotedIdentifier(m_additionalFields.at(i) + kAdditionalFieldSuffix)));
    viewSql.add(QStringLiteral("FROM %1 GROUP BY group1, group2")
                    .arg(SqlUtils::quotedIdentifier(partsTableName(m_suffix))));
    if (!m_causeExpression.isEmpty()) {
        // One more row with the number of rejected records, as wide as the view.
        viewSql.add(QStringLiteral(" UNION SELECT %1, %2, ")
                        .arg(statViewText(QT_TRANSLATE_NOOP("Session_Statistics", "Rejected")),
                             statViewText(QT_TRANSLATE_NOOP("Session_Statistics", "Total"))));
        viewSql.addPredicate();
        viewSql.add(QStringLiteral(", '', '', '', ''"));
        for (int i = 0; i < additional.size(); ++i)
            viewSql.add(QStringLiteral(", ''"));
    }
    m_viewSql = viewSql;

    m_recordSums = QVector<double>(additional.size(), 0.0);
    m_recordCounts = QVector<qint64>(additional.size(), 0);
    m_records = 0;
    m_causeCount = 0;
    m_phase = Phase::NullWeights;
    m_hasLow = false;
    if (!SqlUtils::execSqlCommand(QStringLiteral("CREATE TEMP TABLE %1 (%2)")
                                      .arg(SqlUtils::quotedIdentifier(partsTableName(m_suffix)),
                                           partColumns.join(QLatin1String(", ")))))
        return false;
    m_state = State::Working;
    return true;
}

ViewBuild::State ViewBuild::work(qint64 ms)
{
    QElapsedTimer clock;
    clock.start();
    while (m_state == State::Working) {
        if (m_phase == Phase::Finished) {
            finish();
            break;
        }
        const Phase phase = m_phase;
        if (!step())
            m_state = State::Failed;
        // A step that ends its phase counted less than a full step: the
        // next one still fits in the turn.
        else if (m_phase == phase && clock.elapsed() >= ms)
            break;
    }
    return m_state;
}

// The records of a step are the next ones in the order of the index on
// (session, weight): first those without a weight by key, then the others by
// weight and key. Each step looks up where it ends, so that no step reads
// more than its share of the session however its records lie in the table.
bool ViewBuild::step()
{
    const bool nullWeights = m_phase == Phase::NullWeights;
    QSqlQuery bound;
    bound.prepare(QStringLiteral("SELECT weight, weightid FROM WeightTable WHERE sessionid = ? AND ")
                  + (nullWeights ? QStringLiteral("weight IS NULL") : QStringLiteral("weight IS NOT NULL"))
                  + (m_hasLow ? (nullWeights ? QStringLiteral(" AND weightid > ?")
                                             : QStringLiteral(" AND (weight, weightid) > (?, ?)"))
                              : QString())
                  + QStringLiteral(" ORDER BY weight, weightid LIMIT 1 OFFSET ?"));
    bound.addBindValue(m_sessionId);
    if (m_hasLow && !nullWeights)
        bound.addBindValue(m_lowWeight);
    if (m_hasLow)
        bound.addBindValue(m_lowKey);
    bound.addBindValue(s_stepRecords - 1);
    if (!bound.exec()) {
        QLOG(Log::Error | Log::Db) << "sessionstatisticsview::ViewBuild - step not found:" << bound.lastError().text();
        return false;
    }
    const bool last = !bound.next();
    const QVariant highWeight = last ? QVariant() : bound.value(0);
    const QVariant highKey = last ? QVariant() : bound.value(1);
    bound.finish();

    // The step's predicate and its values, in the order they appear.
    QString predicate = QStringLiteral("WeightTable.sessionid = %1 AND ").arg(m_sessionId);
    QVariantList values;
    if (nullWeights) {
        predicate += QStringLiteral("WeightTable.weight IS NULL");
        if (m_hasLow) {
            predicate += QStringLiteral(" AND WeightTable.weightid > ?");
            values << m_lowKey;
        }
        if (!last) {
            predicate += QStringLiteral(" AND WeightTable.weightid <= ?");
            values << highKey;
        }
    } else {
        predicate += QStringLiteral("WeightTable.weight IS NOT NULL");
        if (m_hasLow) {
            predicate += QStringLiteral(" AND (WeightTable.weight, WeightTable.weightid) > (?, ?)");
            values << m_lowWeight << m_lowKey;
        }
        if (!last) {
            predicate += QStringLiteral(" AND (WeightTable.weight, WeightTable.weightid) <= (?, ?)");
            values << highWeight << highKey;
        }
    }
    const auto run = [&](const StepStatement& statement, QSqlQuery* query) {
        const QString text = statement.with(predicate);
        query->prepare(text);
        for (int use = 0; use < statement.predicates(); ++use) {
            for (const QVariant& value : qAsConst(values))
                query->addBindValue(value);
        }
        if (query->exec())
            return true;
        QLOG(Log::Error | Log::Db) << "sessionstatisticsview::ViewBuild - step not counted:" << text
                                   << query->lastError().text();
        return false;
    };
    QSqlQuery groups;
    if (!run(m_groupSql, &groups))
        return false;
    if (m_recordsSql.predicates() > 0) {
        QSqlQuery records;
        if (!run(m_recordsSql, &records) || !records.next())
            return false;
        m_records += records.value(0).toLongLong();
        for (int i = 0; i < m_recordSums.size(); ++i) {
            m_recordSums[i] += records.value(1 + 2 * i).toDouble();
            m_recordCounts[i] += records.value(2 + 2 * i).toLongLong();
        }
    }
    if (!m_causeExpression.isEmpty()) {
        QSqlQuery causes;
        if (!run(m_causeSql, &causes) || !causes.next())
            return false;
        m_causeCount += causes.value(0).toLongLong();
    }

    if (last) {
        m_phase = nullWeights ? Phase::Weights : Phase::Finished;
        m_hasLow = false;
    } else {
        m_lowWeight = highWeight;
        m_lowKey = highKey;
        m_hasLow = true;
    }
    return true;
}

void ViewBuild::finish()
{
    // A view takes no bound values: the session's numbers are written into
    // it, where its text leaves room for them.
    if (m_recordsSql.predicates() == 0) {
        QSqlQuery count;
        count.prepare(QStringLiteral("SELECT COUNT(*) FROM WeightTable WHERE sessionid = ?"));
        count.addBindValue(m_sessionId);
        if (!count.exec() || !count.next()) {
            QLOG(Log::Error | Log::Db) << "sessionstatisticsview::ViewBuild - records not counted:"
                                       << count.lastError().text();
            m_state = State::Failed;
            return;
        }
        m_records = count.value(0).toLongLong();
    }
    const QStringList numbers{QString::number(m_records), QString::number(m_causeCount)};
    QString sql = m_viewSql.pieces.first();
    for (int i = 1; i < m_viewSql.pieces.size(); ++i)
        sql += numbers.value(i - 1) + m_viewSql.pieces.at(i);
    m_state = SqlUtils::execSqlCommand(sql) ? State::Done : State::Failed;
}

QList<QVariant> ViewBuild::recordAverages() const
{
    QList<QVariant> averages;
    for (int i = 0; i < m_recordSums.size(); ++i)
        averages << (m_recordCounts.at(i) > 0 ? QVariant(m_recordSums.at(i) / double(m_recordCounts.at(i)))
                                              : QVariant());
    return averages;
}

} // namespace sessionstatisticsview
