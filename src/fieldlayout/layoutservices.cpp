#include "fieldlayout/layoutservices.h"

#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/idleslices.h"
#include "database/sessiontablemodel.h"
#include "database/sqlitehandle.h"
#include "database/weighttablemodel.h"
#include "fieldlayout/tablecolumns.h"
#include "database/preparedstatements.h"
#include "database/sqlutils.h"
#include "drugs/drugattributetablemodel.h"
#include "drugs/treatmenttablemodel.h"
#include "features/ifeaturesmodel.h"
#include "field/fieldutils.h"
#include "field/historicfield.h"
#include "field/ifieldmanager.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "startup/quorvelapp.h"
#include "logging/debuglogger.h"

#include <QHash>
#include <QSqlQuery>

#include <memory>

namespace layoutservices {

namespace {

// What a survey found, while a SurveyedSessionColumns lives.
struct Surveyed
{
    bool active = false;
    qint64 sessionId = -1;
    QStringList columns;
    QSet<QString> withData;
};
Surveyed s_surveyed;

struct Survey
{
    qint64 sessionId = -1;
    QStringList columns;
    QSet<QString> withData;
    qint64 after = 0;
    // The rows the connection had changed when the first slice read: a
    // record changed later that the slices had already read may have gained
    // a value of a column found empty.
    qint64 changesAtFirstSlice = -1;
    // Reads again from the first record so far; a few at most, so that
    // writes in every turn cannot hold the correction back for good.
    int rereads = 0;
    std::function<void(bool, const QSet<QString>&)> done;
};

constexpr int kSurveyRereads = 3;

// One slice: the next records of the session by id, whether each column
// still unfound holds a value on one of them. True once done was called.
bool surveyNextSlice(const std::shared_ptr<Survey>& survey)
{
    QStringList asked;
    QStringList unfound;
    for (const QString& column : qAsConst(survey->columns)) {
        if (!survey->withData.contains(column)) {
            unfound << column;
            asked << QStringLiteral("MAX(%1 IS NOT NULL)").arg(column);
        }
    }
    bool ok = true;
    qint64 read = 0;
    if (survey->after == 0)
        survey->changesAtFirstSlice = SqliteHandle::rowsChanged();
    if (!unfound.isEmpty()) {
        const QString statement =
            QStringLiteral("SELECT COUNT(*), MAX(%1), %2 FROM (SELECT * FROM %3 WHERE %4 = ? AND %1 > ? ORDER BY %1 LIMIT ?)")
                .arg(WeightTableModel::kWeightIdColumnName, asked.join(QStringLiteral(", ")), Database::kWeightTableName,
                     Database::sessionKeyOrderExpression());
        const QList<QVariant> row = SqlUtils::execSqlSingleRowQuery(
            SqlUtils::parameterizedQuery(statement, QList<QVariant>{survey->sessionId, survey->after,
                                                                    kSurveyRecordsPerSlice}),
            &ok);
        ok = ok && row.size() == unfound.size() + 2;
        read = ok ? row.at(0).toLongLong() : 0;
        if (read > 0)
            survey->after = row.at(1).toLongLong();
        for (int i = 0; ok && i < unfound.size(); ++i) {
            if (row.at(i + 2).toLongLong() > 0)
                survey->withData.insert(unfound.at(i));
        }
    }
    if (ok && read == kSurveyRecordsPerSlice && survey->withData.size() < survey->columns.size())
        return false;
    // A column found empty is hidden: when anything was written between
    // the slices, the session is read again from its first record (what
    // the slices found stays found), as one read in a turn would have seen
    // the change.
    if (ok && survey->withData.size() < survey->columns.size() && survey->after > 0
        && survey->rereads < kSurveyRereads && SqliteHandle::rowsChanged() != survey->changesAtFirstSlice) {
        ++survey->rereads;
        survey->after = 0;
        return false;
    }
    if (!ok)
        QLOG(Log::Error | Log::Sql) << "layoutservices::surveySessionWeightColumns - cannot read the session"
                                    << survey->sessionId;
    survey->done(ok, survey->withData);
    return true;
}

} // namespace

void surveySessionWeightColumns(qint64 sessionId, const QStringList& columns, QObject* context,
                                std::function<void(bool ok, const QSet<QString>& withData)> done)
{
    auto survey = std::make_shared<Survey>();
    survey->sessionId = sessionId;
    // The columns reach the statement text: only columns of the table.
    bool known = true;
    for (const QString& column : columns) {
        if (tablecolumns::isColumnOf(Database::kWeightTableName, column))
            survey->columns << column;
        else
            known = false;
    }
    survey->done = [done, known](bool ok, const QSet<QString>& withData) { done(ok && known, withData); };
    IdleSlices::run(context, [survey] { return surveyNextSlice(survey); });
}

SurveyedSessionColumns::SurveyedSessionColumns(qint64 sessionId, const QStringList& columns,
                                               const QSet<QString>& withData)
{
    s_surveyed.active = true;
    s_surveyed.sessionId = sessionId;
    s_surveyed.columns = columns;
    s_surveyed.withData = withData;
}

SurveyedSessionColumns::~SurveyedSessionColumns()
{
    s_surveyed = Surveyed();
}

IRegionalSettingsModel* regionalSettings()
{
    return Singleton<QuorvelApp>::instance().regionalSettingsModel();
}

IRecordingSetupModel* recordingSetup()
{
    return Singleton<QuorvelApp>::instance().recordingSetupModel();
}

qint64 currentSessionId()
{
    return CurrentSessionModel::_instance ? CurrentSessionModel::_instance->currentSessionId() : -1;
}

bool securityEnabled()
{
    IFeaturesModel* features = Singleton<QuorvelApp>::instance().featureModel();
    return features && features->securityEnabled();
}

FieldType historicTypeChecker(const FieldPtr& field)
{
    return field ? HistoricField::historicTypeChecker(field) : FieldType::Unknown;
}

namespace {

struct DrugsRead
{
    QHash<qint64, bool> named;
    // The fields of named drugs, as the field manager held them.
    QHash<qint64, QList<FieldPtr>> fields;
    quint64 generation = 0;
    quint64 fieldsGeneration = 0;
    bool fieldsKept = false;
    quint64 reads = 0;
    quint64 lookups = 0;
};

DrugsRead& drugsRead()
{
    static DrugsRead read;
    return read;
}

IFieldManager* drugFieldManager()
{
    return Singleton<QuorvelApp>::instance().fieldManager();
}

// The statement that reads a drug's name, with what is kept of earlier
// answers dropped when it no longer holds: the connection's statements were
// dropped (another database), or the field manager's fields changed. Null
// when it cannot be prepared.
QSqlQuery* drugNameQuery()
{
    static const QString statement = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                         .arg(DrugAttributeTableModel::kNameColumnName,
                                              Database::kDrugAttributeTableName,
                                              DrugAttributeTableModel::kDrugIdColumnName);
    // Looked up first: it tells when the connection is no longer the one
    // the kept answers were read on.
    QSqlQuery* query = PreparedStatements::get("layoutservices::drugFields", statement);
    if (!query)
        return nullptr;
    DrugsRead& read = drugsRead();
    if (read.generation != PreparedStatements::generation()) {
        read.named.clear();
        read.fields.clear();
        read.generation = PreparedStatements::generation();
    }
    const quint64 fieldsGeneration = drugFieldManager()->fieldsGeneration();
    if (!read.fieldsKept || read.fieldsGeneration != fieldsGeneration) {
        read.fields.clear();
        read.fieldsGeneration = fieldsGeneration;
        read.fieldsKept = true;
    }
    return query;
}

// Whether the drug's row holds a name. Asked for every drug field each time
// a layout is checked: the answer is kept until the drug's row is written or
// the connection's statements were dropped (another database).
bool drugNamed(QSqlQuery* query, qint64 drugId)
{
    DrugsRead& read = drugsRead();
    const auto kept = read.named.constFind(drugId);
    if (kept != read.named.cend())
        return kept.value();
    query->bindValue(0, drugId);
    bool ok = false;
    const QString drugName = SqlUtils::execSqlScalarStringQuery(*query, &ok);
    query->finish();
    ++read.reads;
    if (!ok)
        return false;
    read.named.insert(drugId, !drugName.isEmpty());
    return !drugName.isEmpty();
}

// As drugFields(drugId), with the statement drugNameQuery() gave.
QList<FieldPtr> fieldsOfDrug(QSqlQuery* query, qint64 drugId)
{
    if (!query || !drugNamed(query, drugId))
        return {};
    DrugsRead& read = drugsRead();
    const auto kept = read.fields.constFind(drugId);
    if (kept != read.fields.cend())
        return kept.value();
    ++read.lookups;
    IFieldManager* manager = drugFieldManager();
    QList<FieldPtr> fields;
    for (const QString& column : {TreatmentTableModel::kDrugDosageColumnName, TreatmentTableModel::kDrugBatchColumnName,
                                  TreatmentTableModel::kDrugExpiryColumnName}) {
        const FieldPtr drugField = manager->getField(fieldutils::generateCustomDrugFieldName(drugId, column), true);
        if (drugField)
            fields << drugField;
    }
    // Kept until a field is dropped or replaced: none of the three can be
    // made later, as any that was missing was made just now.
    read.fields.insert(drugId, fields);
    return fields;
}

} // namespace

void forgetDrug(qint64 drugId)
{
    drugsRead().named.remove(drugId);
    drugsRead().fields.remove(drugId);
}

quint64 drugReads()
{
    return drugsRead().reads;
}

quint64 drugFieldLookups()
{
    return drugsRead().lookups;
}

QList<FieldPtr> drugFields(const FieldPtr& field)
{
    if (!field || field->location() != FieldLocation::TreatmentTable)
        return {};
    return drugFields(fieldutils::fieldNameToDrugId(field->name()));
}

QList<FieldPtr> drugFields(qint64 drugId)
{
    return DrugFieldsPass().fieldsOf(drugId);
}

QList<FieldPtr> DrugFieldsPass::fieldsOf(qint64 drugId)
{
    if (drugId < 0)
        return {};
    if (!m_asked) {
        m_asked = true;
        m_query = drugNameQuery();
    }
    return fieldsOfDrug(m_query, drugId);
}

namespace {
quint64 sessionDataReadsMade = 0;
} // namespace

quint64 sessionDataReads()
{
    return sessionDataReadsMade;
}

bool sessionHoldsData(const FieldPtr& field, bool* hasData)
{
    const qint64 sessionId = currentSessionId();
    if (!field || sessionId < 0)
        return false;
    QString statement;
    QList<QVariant> values{sessionId};
    const QString column = field->dbColumn();
    switch (field->location()) {
    case FieldLocation::TreatmentTable: {
        // A drug's fields hold data when the drug was applied in the session.
        const qint64 drugId = fieldutils::fieldNameToDrugId(field->name());
        if (drugId < 0)
            return false;
        statement = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND %3 = ? LIMIT 1")
                        .arg(Database::kTreatmentTableName, TreatmentTableModel::kSessionIdColumnName,
                             TreatmentTableModel::kDrugIdColumnName);
        values << drugId;
        break;
    }
    case FieldLocation::WeightTable:
        if (s_surveyed.active && s_surveyed.sessionId == sessionId && s_surveyed.columns.contains(column)) {
            *hasData = s_surveyed.withData.contains(column);
            return true;
        }
        Q_FALLTHROUGH();
    case FieldLocation::AnimalTable:
        // The column reaches the statement text: only a column of its table.
        if (!tablecolumns::isColumnOf(fieldutils::databaseTableNameFromFieldLocation(field->location()), column))
            return false;
        statement = QStringLiteral("SELECT 1 FROM %1 w LEFT JOIN %2 a ON w.%3 = a.%4 WHERE w.%5 = ? AND %6.%7 IS NOT NULL "
                                   "LIMIT 1")
                        .arg(Database::kWeightTableName, Database::kAnimalTableName,
                             WeightTableModel::kAnimalIdColumnName, AnimalTableModel::kAnimalIdColumnName,
                             WeightTableModel::kSessionIdColumnName,
                             field->location() == FieldLocation::WeightTable ? QStringLiteral("w") : QStringLiteral("a"),
                             column);
        break;
    case FieldLocation::SessionTable:
        if (!tablecolumns::isColumnOf(Database::kSessionTableName, column))
            return false;
        statement = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND %3 IS NOT NULL LIMIT 1")
                        .arg(Database::kSessionTableName, SessionTableModel::kSessionIdColumnName, column);
        break;
    default:
        return false;
    }
    bool ok = false;
    ++sessionDataReadsMade;
    const QList<QList<QVariant> > rows = SqlUtils::execSql2DQuery(SqlUtils::parameterizedQuery(statement, values), &ok);
    if (!ok)
        return false;
    *hasData = !rows.isEmpty();
    return true;
}

} // namespace layoutservices
