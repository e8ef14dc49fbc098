/*
 * Shows one animal's weighings as a table, choosing the columns that hold something for that
 * animal. setAnimalID stores the new filter value and starts a select; the setColumnNamesAndSql
 * override first rewrites the stored history layout, then hands over to the base class. As batches
 * arrive, collectSessionIds keeps one session ID per row, and data() uses it to give each weight
 * its session's resolution and units. Treatments and the days between weighings are worked out
 * here. Publisher signals for weights and sessions lead to a new select, a one-row refresh or an
 * emptied session cache.
 */
#include "database/animalfullhistorymodel.h"

#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "database/sessiontablemodel.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "drugs/drugattributetablemodel.h"
#include "drugs/treatmenttablemodel.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "logging/debuglogger.h"
#include "misc/weightformatter.h"
#include "style/fontfactory.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetrics>

#include <algorithm>

namespace {

// WeightTable columns whose visibility the pruning leaves alone.
const QStringList& animalHistoryExcludedColumns()
{
    // Built on the first call and not during static initialisation, when the column name constants
    // of other source files may not be initialised yet.
    static const QStringList kColumns = {
        WeightTableModel::kTimeStampColumnName,
        WeightTableModel::kDraftDirectionColumnName,
        WeightTableModel::kRecalcDraftDirectionColumnName,
        WeightTableModel::kPreviousDailyWeightGainColumnName,
        WeightTableModel::kPreviousWeightGainColumnName,
        WeightTableModel::kPreviousWeightColumnName,
        WeightTableModel::kPreviousFleeceWeightColumnName,
        WeightTableModel::kPreviousVelvetWeightColumnName,
        WeightTableModel::kTotalDaysColumnName,
        WeightTableModel::kGainDaysColumnName,
        WeightTableModel::kGroupCountColumnName,
        WeightTableModel::kCarcassWeightColumnName,
        WeightTableModel::kTargetWeightColumnName,
        WeightTableModel::kTargetWeightPercentageColumnName,
        WeightTableModel::kTargetWeightDifferenceColumnName,
    };
    return kColumns;
}

void animalHistoryHideWhenNeverWeighed(FieldList& layout, const QString& weightColumn, const QString& previousColumn)
{
    // Counts over the whole weight table, not the current animal: one recorded weight of any
    // animal keeps both columns.
    const QString statement = QStringLiteral("SELECT count(%1) FROM %2 WHERE %3 not null")
                                  .arg(WeightTableModel::kWeightIdColumnName, Database::kWeightTableName, weightColumn);
    bool ok = false;
    const qint64 count = SqlUtils::execSqlScalarInteger64Query(statement, &ok);
    if (!ok || count != 0)
        return;
    for (const QString& name : {weightColumn, previousColumn}) {
        if (const QSharedPointer<LayoutField> entry = layout.field(name, false))
            entry->setVisible(false);
    }
}

bool animalHistoryHasText(const QList<QVariant>& values)
{
    return std::any_of(values.cbegin(), values.cend(),
                       [](const QVariant& v) { return v.isValid() && !v.toString().isEmpty(); });
}

bool animalHistoryHasNonZero(const QList<QVariant>& values)
{
    return std::any_of(values.cbegin(), values.cend(), [](const QVariant& v) {
        bool isNumber = false;
        // Whole numbers only: "0", an empty text and "2.5", which toInt refuses, all count as
        // nothing.
        const int number = v.toString().toInt(&isNumber);
        return v.isValid() && !v.toString().isEmpty() && isNumber && number != 0;
    });
}

} // namespace

namespace animalfullhistorymodelimpl {

QMap<qint64, QString> selectTreatmentsForAnimal(qint64 animalId)
{
    // The left join keeps a treatment whose drug is not in the drug table; group_concat skips its
    // null name. A weighing with two drugs gives one row with a text such as "A, B".
    const QString statement =
        QStringLiteral("SELECT %1, group_concat(%2.%3, ', ') AS drugs FROM %4 LEFT JOIN %2 ON %2.%5 = %4.%6 "
                       "WHERE %7 = ? GROUP BY %1")
            .arg(TreatmentTableModel::kWeightIdColumnName, Database::kDrugAttributeTableName,
                 DrugAttributeTableModel::kNameColumnName, Database::kTreatmentTableName,
                 DrugAttributeTableModel::kDrugIdColumnName, TreatmentTableModel::kDrugIdColumnName,
                 TreatmentTableModel::kAnimalIdColumnName);
    QMap<qint64, QString> treatments;
    const QList<QList<QVariant>> rows = SqlUtils::execSql2DQuery(SqlUtils::parameterizedQuery(statement, animalId));
    for (const QList<QVariant>& row : rows) {
        if (row.size() >= 2)
            treatments.insert(row.at(0).toLongLong(), row.at(1).toString());
    }
    return treatments;
}

} // namespace animalfullhistorymodelimpl

QString AnimalFullHistoryModel::kDiffInDaysHeaderName()
{
    return QCoreApplication::translate("Animal_History", "Days", "Label");
}

AnimalFullHistoryModel::AnimalFullHistoryModel(IFieldManager* fieldManager,
                                               IRegionalSettingsModel* regionalSettingsModel,
                                               ISecurityManager* securityManager, QObject* parent)
    : SqlTableModel(Database::kWeightTableName, WeightTableModel::kWeightIdColumnName, fieldManager,
                    regionalSettingsModel, securityManager, parent)
{
    // These become the two values of each key row: collectSessionIds expects exactly two and takes
    // the session ID from the second.
    m_selectColumns = QStringList{
        QStringLiteral("%1.%2").arg(Database::kWeightTableName, WeightTableModel::kWeightIdColumnName),
        QStringLiteral("%1.%2").arg(Database::kWeightTableName, WeightTableModel::kSessionIdColumnName)};
    m_whereClause = QStringLiteral("%1.%2").arg(Database::kWeightTableName, WeightTableModel::kAnimalIdColumnName);
    m_fieldOrderKey = FieldLayoutSetupModel::kAnimalHistory;
    m_batchLoadedCallback = [this](const QList<QList<qint64>>& rows) { collectSessionIds(rows); };
    // The key columns, filter, layout key and batch callback must be set by now, since this
    // already runs the first select.
    setColumnNamesAndSqlAndSelect();
    if (Database::m_instance) {
        DatabaseTableEventPublisher* weights = Database::m_instance->m_weightTablePublisher;
        bool ok = connect(weights, &DatabaseTableEventPublisher::rowUpdated, this,
                          &AnimalFullHistoryModel::eh_weightTableRowUpdated);
        QV_ASSERT(ok);
        ok = connect(weights, &DatabaseTableEventPublisher::rowInserted, this,
                     &AnimalFullHistoryModel::eh_weightTableRowInserted);
        QV_ASSERT(ok);
        // A session's resolution or unit may change while it is shown.
        DatabaseTableEventPublisher* sessions = Database::m_instance->m_sessionTablePublisher;
        const auto forget = [this] { m_shownSessions.clear(); };
        ok = connect(sessions, &DatabaseTableEventPublisher::rowUpdated, this, forget);
        QV_ASSERT(ok);
        ok = connect(sessions, &DatabaseTableEventPublisher::rowDeleted, this, forget);
        QV_ASSERT(ok);
        ok = connect(sessions, &DatabaseTableEventPublisher::rowInserted, this, forget);
        QV_ASSERT(ok);
    }
}

AnimalFullHistoryModel::~AnimalFullHistoryModel() = default;

// Keeps m_sessionIds in step with the rows. The row count is taken to include the batch already:
// with batches of 100, the first compares 100 with 100 and clears the list, the second compares
// 200 with 100 and appends.
void AnimalFullHistoryModel::collectSessionIds(const QList<QList<qint64>>& rows)
{
    // The first batch after a select starts the list again.
    if (m_rowCount == rows.size())
        m_sessionIds.clear();
    for (const QList<qint64>& row : rows) {
        if (row.size() == 2)
            m_sessionIds.append(row.at(1));
    }
}

// Closes the gap at the same place as the row: removing row 1 from session IDs 5, 6, 7 leaves 5,
// 7, so later rows still find their own. A row beyond the list has no ID to drop.
void AnimalFullHistoryModel::keyRemovedAt(int row)
{
    if (row < m_sessionIds.size())
        m_sessionIds.remove(row);
}

void AnimalFullHistoryModel::setAnimalID(qint64 animalId)
{
    // Every negative ID becomes -1, so going from one negative ID to another starts no new select.
    if (animalId < 0)
        animalId = -1;
    if (animalId == m_animalId)
        return;
    m_animalId = animalId;
    m_whereValue = QVariant(qint64(animalId));
    setColumnNamesAndSqlAndSelect();
}

void AnimalFullHistoryModel::hideFleeceWeightFromLayout(FieldList& layout)
{
    animalHistoryHideWhenNeverWeighed(layout, WeightTableModel::kFleeceWeightColumnName,
                                      WeightTableModel::kPreviousFleeceWeightColumnName);
}

void AnimalFullHistoryModel::hideVelvetWeightFromLayout(FieldList& layout)
{
    animalHistoryHideWhenNeverWeighed(layout, WeightTableModel::kVelvetWeightColumnName,
                                      WeightTableModel::kPreviousVelvetWeightColumnName);
}

void AnimalFullHistoryModel::setColumnNamesAndSql()
{
    // With no weight model the list ends up holding just the session name, a column the loop below
    // handles before it uses weights.
    WeightTableModel* weights = WeightTableModel::_instance;
    QStringList columns = weights ? QStringList(weights->dbColumnNameListWithoutForeignKeys()) : QStringList();
    columns.insert(std::min(1, int(columns.size())), SessionTableModel::kSessionNameColumnName);
    for (const QString& excluded : animalHistoryExcludedColumns())
        columns.removeAll(excluded);

    IFieldLayoutSetupModel* layouts = m_fieldManager->layouts();
    FieldList layout = layouts->fieldLayout(FieldLayoutSetupModel::kAnimalHistory, -1);

    bool showAll = false;
    // Without an animal there are no values to judge by: everything is hidden, then the weight
    // table's columns and the session name are shown, except the weight ID.
    if (m_animalId <= 0) {
        for (const QSharedPointer<LayoutField>& entry : layout)
            entry->setVisible(false);
        for (const QString& column : qAsConst(columns)) {
            if (column == WeightTableModel::kWeightIdColumnName)
                continue;
            if (const QSharedPointer<LayoutField> entry = layout.field(column, true))
                entry->setVisible(true);
        }
        hideFleeceWeightFromLayout(layout);
        hideVelvetWeightFromLayout(layout);
    } else {
        for (const QString& column : qAsConst(columns)) {
            const QSharedPointer<LayoutField> entry = layout.field(column, true);
            if (!entry)
                continue;
            if (column == SessionTableModel::kSessionNameColumnName) {
                entry->setVisible(true);
                continue;
            }
            const QList<QVariant> values = weights->colValuesForThisAnimal(m_animalId, column, true);
            // The weight ID stands for the weighings themselves: no values means the animal has
            // none. Visibility set earlier in the loop does not matter then, as the block below
            // sets it again.
            if (column == WeightTableModel::kWeightIdColumnName) {
                if (values.isEmpty()) {
                    showAll = true;
                    break;
                }
                continue;
            }
            // Offspring counts of "0" and "0" hide the column, while "0" and "2" show it; other
            // columns need one non-empty value.
            entry->setVisible(column == WeightTableModel::kOffspringCountColumnName ? animalHistoryHasNonZero(values)
                                                                                    : animalHistoryHasText(values));
        }
    }
    if (showAll) {
        // An animal never weighed shows every column.
        for (const QString& column : qAsConst(columns)) {
            if (const QSharedPointer<LayoutField> entry = layout.field(column, true))
                entry->setVisible(true);
        }
        // The loop has just shown the fleece and velvet columns too, so they are hidden again if
        // no animal has such weights.
        hideFleeceWeightFromLayout(layout);
        hideVelvetWeightFromLayout(layout);
    }

    m_shownSessions.clear();
    // Read before the treatments column is judged below, and kept for data() and headerData(),
    // which look the texts up here without a query.
    m_treatments = m_animalId > 0 ? animalfullhistorymodelimpl::selectTreatmentsForAnimal(m_animalId)
                                  : QMap<qint64, QString>();
    // Shown when no animal is set, and otherwise only if the query found a treatment for the
    // animal.
    if (const QSharedPointer<LayoutField> entry = layout.field(fieldnames::kTreatments, true))
        entry->setVisible(m_animalId == -1 || !m_treatments.isEmpty());

    layout.sort();
    // The layout is stored before the base class runs, so that it can take up the new visibility
    // and order.
    layouts->setFieldLayout(FieldLayoutSetupModel::kAnimalHistory, layout, -1);
    SqlTableModel::setColumnNamesAndSql();
}

bool AnimalFullHistoryModel::hasSessionIdDefinedForEachRow(int row, qint64* sessionId) const
{
    // The ID list can be shorter than the row count while a batch is being taken in, so both are
    // checked. On false the caller's value is left untouched.
    if (row < 0 || row >= m_rowCount || row >= m_sessionIds.size())
        return false;
    if (sessionId)
        *sessionId = m_sessionIds.at(row);
    return true;
}

QString AnimalFullHistoryModel::columnName(int column) const
{
    return column >= 0 && column < m_fields.size() && m_fields.at(column) ? m_fields.at(column)->name() : QString();
}

QVariant AnimalFullHistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.column() >= columnCount())
        return QVariant();
    if (role != Qt::DisplayRole)
        return SqlTableModel::data(index, role);
    const QString name = columnName(index.column());
    if (name == fieldnames::kTreatments) {
        // The treatments are not taken from the row itself; the weight ID is the key to the map,
        // and a weighing without treatments gives an empty text.
        const int keyColumn = indexOfField(WeightTableModel::kWeightIdColumnName);
        const qint64 weightId = SqlTableModel::data(this->index(index.row(), keyColumn)).toLongLong();
        return m_treatments.value(weightId, QString());
    }
    // The first row has no row above it and takes the base class's value, as does a row whose own
    // or previous date cannot be read. From the 1st to the 11th of a month gives 10; with later
    // dates first the result is negative.
    if (name == kDiffInDaysColumnName && index.row() > 0) {
        const int dateColumn = indexOfField(SessionTableModel::kSessionStartDateColumnName);
        if (dateColumn >= 0) {
            const QDate current = QDate::fromString(data(this->index(index.row(), dateColumn)).toString(),
                                                    SessionTableModel::kSessionDateFormat);
            const QDate previous = QDate::fromString(data(this->index(index.row() - 1, dateColumn)).toString(),
                                                     SessionTableModel::kSessionDateFormat);
            if (current.isValid() && previous.isValid())
                return previous.daysTo(current);
        }
    }
    const QVariant value = SqlTableModel::data(index, role);
    qint64 sessionId = -1;
    if (!hasSessionIdDefinedForEachRow(index.row(), &sessionId))
        return value;
    if (name == WeightTableModel::kWeightColumnName) {
        if (value.toString().isEmpty())
            return value.isValid() ? QVariant(QString()) : value;
        if (!SessionTableModel::_instance)
            return value;
        const ShownSession& session = shownSession(sessionId);
        if (session.hasResolution) {
            return withSessionUnits(index, sessionId,
                                    WeightFormatter::convertDoubleToString(value.toDouble(), session.resolution));
        }
    }
    return withSessionUnits(index, sessionId, value);
}

// Reads a session's label and resolution once and serves later cells from the cache; data() would
// otherwise look them up for each cell drawn. The cache is emptied by setColumnNamesAndSql and by
// the session table's change signals.
const AnimalFullHistoryModel::ShownSession& AnimalFullHistoryModel::shownSession(qint64 sessionId) const
{
    auto found = m_shownSessions.constFind(sessionId);
    if (found != m_shownSessions.constEnd())
        return found.value();
    ShownSession session;
    session.unitsLabel = SessionTableModel::sessionWeightUnitsStr(sessionId);
    if (SessionTableModel::_instance) {
        session.resolution =
            SessionTableModel::_instance->getOneField(sessionId, SessionTableModel::kSessionResolutionColumnName)
                .toDouble(&session.hasResolution);
    }
    return m_shownSessions.insert(sessionId, session).value();
}

QVariant AnimalFullHistoryModel::withSessionUnits(const QModelIndex& index, qint64 sessionId,
                                                  const QVariant& value) const
{
    const FieldPtr field = fieldAtIndex(index);
    if (!field || value.toString().isEmpty())
        return value;
    const QString inForce = field->units();
    if (inForce.isEmpty())
        return value;
    // A unit is added only where the session's own differs from the one in force: with "kg" in
    // force and "lb" for the session, 45.5 reads "45.5 lb", while in a "kg" session it stays 45.5.
    const QString own = field->unitsWithSessionLabel(shownSession(sessionId).unitsLabel);
    if (own == inForce)
        return value;
    return QVariant(value.toString() + QLatin1Char(' ') + own);
}

QVariant AnimalFullHistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_fields.size())
        return SqlTableModel::headerData(section, orientation, role);
    const QString name = columnName(section);
    if (role == Qt::DisplayRole && name == kDiffInDaysColumnName)
        return kDiffInDaysHeaderName();
    if (role == kColumnWidthRole && name == fieldnames::kTreatments) {
        if (m_treatments.isEmpty())
            return -1;
        const QFontMetrics metrics(FontFactory::current()->dataTableHeaderFont());
        int widest = 0;
        for (const QString& text : m_treatments)
            widest = std::max(widest, metrics.horizontalAdvance(text));
        return widest;
    }
    return SqlTableModel::headerData(section, orientation, role);
}

bool AnimalFullHistoryModel::isWritableField(const FieldPtr& field) const
{
    if (!field)
        return false;
    const QString name = field->name();
    if (name == WeightTableModel::kWeightIdColumnName || name == kDiffInDaysColumnName)
        return false;
    // The session start date is let through although it is no weight table column, because setData
    // passes it to the session model.
    if (name == SessionTableModel::kSessionStartDateColumnName)
        return true;
    return field->location() == FieldLocation::WeightTable && !field->dbColumn().isEmpty();
}

Qt::ItemFlags AnimalFullHistoryModel::flags(const QModelIndex& index) const
{
    return SqlTableModel::flags(index);
}

bool AnimalFullHistoryModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= m_rowCount || index.column() >= columnCount())
        return false;
    const FieldPtr field = fieldAtIndex(index);
    if (!isWritableField(field) || !hasEditRight(field)) {
        QLOG(Log::Warning | Log::Data) << "AnimalFullHistoryModel::setData - field not editable"
                                       << (field ? field->name() : QString());
        return false;
    }
    // The date belongs to the session, so this edit changes it for all weighings of that session.
    if (field->name() == SessionTableModel::kSessionStartDateColumnName) {
        qint64 sessionId = -1;
        return hasSessionIdDefinedForEachRow(index.row(), &sessionId) && SessionTableModel::_instance
            && SessionTableModel::_instance->updateSessionRow(sessionId, SessionTableModel::kSessionStartDateColumnName,
                                                              value);
    }
    // Nothing in this model changes here; eh_weightTableRowUpdated refreshes the row when the
    // weight table reports the update.
    return WeightTableModel::_instance
        && WeightTableModel::_instance->updateWeightRow(m_primaryKeys.at(index.row()), field->dbColumn(), value);
}

void AnimalFullHistoryModel::sort(int column, Qt::SortOrder order)
{
    // The days are worked out from the row above, so sorting by them would change the very values
    // being sorted.
    if (columnName(column) == kDiffInDaysColumnName)
        return;
    SqlTableModel::sort(column, order);
}

void AnimalFullHistoryModel::eh_weightTableRowInserted(qint64 weightId)
{
    if (m_animalId < 0 || !WeightTableModel::_instance)
        return;
    bool isNumber = false;
    const qint64 animalId =
        WeightTableModel::_instance->getOneField(weightId, WeightTableModel::kAnimalIdColumnName).toLongLong(&isNumber);
    // A full select, because the new weighing may give a hidden column something to show.
    if (isNumber && animalId == m_animalId)
        setColumnNamesAndSqlAndSelect();
}

void AnimalFullHistoryModel::eh_weightTableRowUpdated(qint64 weightId)
{
    if (m_animalId < 0 || !WeightTableModel::_instance)
        return;
    const AVMap record = WeightTableModel::_instance->getAllDataOfAvailableColumns(weightId);
    bool isNumber = false;
    qint64 animalId = record.value(WeightTableModel::kAnimalIdColumnName).toLongLong(&isNumber);
    // A null number can convert to 0 and report success, so null is tested separately.
    if (!isNumber || record.value(WeightTableModel::kAnimalIdColumnName).isNull())
        animalId = -1;
    if (animalId < 0)
        return;
    const int row = rowOfKey(weightId);
    if (animalId != m_animalId) {
        // The record moved to another animal: its row leaves the table.
        if (row >= 0)
            removeRowAt(row);
        return;
    }
    const qint64 sessionId = record.value(WeightTableModel::kSessionIdColumnName).toLongLong();
    // A weighing that has just come to this animal, or has changed its session, needs a new
    // select, as the session IDs by row no longer match. The bounds come first so that at() is not
    // called out of range.
    if (row < 0 || row >= m_sessionIds.size() || m_sessionIds.at(row) != sessionId) {
        setColumnNamesAndSqlAndSelect();
        return;
    }
    // The cached row must go before dataChanged is emitted, or views would read the old values
    // again.
    removeCachedRow(row);
    emit dataChanged(index(row, 0), index(row, m_fields.size() - 1));
}
