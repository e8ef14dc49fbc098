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
#include <QSet>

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

bool createView(const QString& suffix, qint64 sessionId, const QString& dataField, const QString& drugName,
                const QString& groupBy1, const QString& groupBy2, CulmativeStatistic statistic,
                const QStringList& additionalFields)
{
    const QString view = SqlUtils::quotedIdentifier(viewName(suffix));
    const QString session = QString::number(sessionId);
    const StatViewColumns columns;

    // Every name must be a column before anything is dropped or made.
    QString expression1;
    QString expression2;
    const QString second = groupBy2 == groupBy1 ? QString() : groupBy2;
    QString data = QStringLiteral("null");
    if (!dataField.isEmpty()) {
        data = (!drugName.isEmpty() && dataField == TreatmentTableModel::kDrugDosageColumnName)
            ? SqlUtils::quotedIdentifier(Database::kTreatmentTableName) + QLatin1Char('.')
                + SqlUtils::quotedIdentifier(dataField)
            : columns.qualified(dataField);
    }
    QStringList additional;
    bool valid = statViewGroupExpression(columns, groupBy1, &expression1)
        && statViewGroupExpression(columns, second, &expression2) && !data.isEmpty();
    for (const QString& field : additionalFields) {
        additional << columns.qualified(field);
        valid = valid && !additional.last().isEmpty();
    }
    if (!valid) {
        QLOG(Log::Error | Log::Db) << "sessionstatisticsview::createView - not a column among" << groupBy1
                                   << groupBy2 << dataField << additionalFields;
        SqlUtils::execSqlCommand(QStringLiteral("DROP VIEW IF EXISTS ") + view);
        return false;
    }

    const bool byTreatments = groupBy1 == fieldnames::kTreatments || second == fieldnames::kTreatments;
    if (byTreatments) {
        SqlUtils::execSqlCommand(QStringLiteral("DROP VIEW IF EXISTS ") + kDrugComboViewName);
        const QString drugsOfRecords =
            QStringLiteral("SELECT DISTINCT weightid, animalid, group_concat(name, ', ') AS drugs FROM (   SELECT "
                           "weightid, animalid, name  FROM TreatmentTable   LEFT JOIN DrugAttributeTable on "
                           "DrugAttributeTable.drugid = TreatmentTable.drugid   WHERE sessionid = %1  ORDER by NAME "
                           "ASC)GROUP BY weightid")
                .arg(session);
        const QString statement = drugName.isEmpty()
            ? QStringLiteral("CREATE VIEW %1 AS %2").arg(kDrugComboViewName, drugsOfRecords)
            : QStringLiteral("CREATE VIEW %1 AS  select distinct weightid,animalid,drugs FROM (  %2)WHERE drugs "
                             "like %3")
                  .arg(kDrugComboViewName, drugsOfRecords, statViewLikePattern(drugName));
        SqlUtils::execSqlCommand(statement);
    }

    // Processed or rejected by whether the cause field holds a value.
    QString causeExpression;
    if ((expression1 == kBananaCauseGrouping) != (expression2 == kBananaCauseGrouping)) {
        QString& cause = expression1 == kBananaCauseGrouping ? expression1 : expression2;
        causeExpression = expression1 == kBananaCauseGrouping ? expression2 : expression1;
        cause = QStringLiteral("CASE (ifnull(%1, '')) WHEN '' THEN %2 ELSE %3 END")
                    .arg(causeExpression, statViewText(QT_TRANSLATE_NOOP("Session_Statistics", "Processed")), statViewText(QT_TRANSLATE_NOOP("Session_Statistics", "Rejected")));
    }

    SqlUtils::execSqlCommand(QStringLiteral("DROP VIEW IF EXISTS ") + view);

    const QString notNull = (statViewIsBananasMode() && !dataField.isEmpty())
        ? QStringLiteral(" AND %1 IS NOT NULL ").arg(data)
        : QString();
    QString sql = QStringLiteral("CREATE VIEW ") + view + QStringLiteral(" AS SELECT ");
    sql += expression1 + QStringLiteral(" AS group1, ") + expression2 + QStringLiteral(" AS group2, ");
    sql += QStringLiteral("COUNT(*) AS count, ");
    sql += QStringLiteral("(ROUND( (CAST (COUNT( %1 ) AS REAL)) / (SELECT COUNT(*) FROM WeightTable WHERE "
                          "WeightTable.sessionid = %2 %3), 3)*100) AS percent, ")
               .arg(data, session, notNull);
    sql += statistic == Total ? QStringLiteral("SUM(%1) AS total, ").arg(data)
                              : QStringLiteral("AVG(%1) AS average, ").arg(data);
    sql += QStringLiteral("MIN(%1) AS min, MAX(%1) AS max ").arg(data);
    for (int i = 0; i < additional.size(); ++i)
        sql += QStringLiteral(", AVG(%1) AS %2 ")
                   .arg(additional.at(i),
                        SqlUtils::quotedIdentifier(additionalFields.at(i) + kAdditionalFieldSuffix));
    const QString joins = QStringLiteral(" FROM WeightTable LEFT JOIN AnimalTable ON AnimalTable.animalid = "
                                         "WeightTable.animalid ");
    const QString drugComboJoin = byTreatments
        ? QStringLiteral("LEFT JOIN %1 ON %1.weightid = WeightTable.weightid ").arg(kDrugComboViewName)
        : QString();
    sql += joins;
    if (!drugName.isEmpty())
        sql += QStringLiteral("LEFT JOIN TreatmentTable ON TreatmentTable.weightid = WeightTable.weightid "
                              "LEFT JOIN DrugAttributeTable ON DrugAttributeTable.drugid = TreatmentTable.drugid ");
    sql += drugComboJoin;
    sql += QStringLiteral("WHERE WeightTable.sessionid = %1 %2").arg(session, notNull);
    if (!drugName.isEmpty())
        sql += QStringLiteral("AND TreatmentTable.sessionid = %1 AND DrugAttributeTable.name IS %2")
                   .arg(session, SqlUtils::escapeText(drugName));
    sql += QStringLiteral(" GROUP BY group1, group2");
    if (!causeExpression.isNull()) {
        // One more row with the number of rejected records, as wide as the view.
        sql += QStringLiteral(" UNION select %1,%2,count(%3),'','','',''")
                   .arg(statViewText(QT_TRANSLATE_NOOP("Session_Statistics", "Rejected")), statViewText(QT_TRANSLATE_NOOP("Session_Statistics", "Total")), causeExpression);
        for (int i = 0; i < additional.size(); ++i)
            sql += QStringLiteral(",''");
        sql += joins + drugComboJoin
            + QStringLiteral("WHERE %1 IS NOT NULL and WeightTable.sessionid = %2").arg(causeExpression, session);
    }
    return SqlUtils::execSqlCommand(sql);
}

} // namespace sessionstatisticsview
