/*
 * Computes the figures of one field over a session's weight records with a single SQL query and
 * keeps them in a map keyed by stat item name. The constructor checks the field, creates the
 * items, runs the query and then subscribes to record events. No event adjusts a figure by itself:
 * the handlers decide whether a change can matter and, if so, the whole query runs again. A
 * deletion needs two events, since the record's session has to be read before the record is gone.
 */
#include "abstractsessionstatmodel/sessionfieldstatmodel.h"

#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "database/sessiontablemodel.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "field/field.h"

#include <QCoreApplication>

namespace {
constexpr int kFieldStatDisplayChars = 8;
// Number of columns of the query without a filter; it has to match the aggregates and the items in
// calculateStatistics.
constexpr int kFieldStatFullColumns = 5;

qint64 fieldStatSessionOfRecord(qint64 weightId)
{
    if (!WeightTableModel::_instance)
        return 0;
    bool ok = false;
    const qint64 id = WeightTableModel::_instance->getOneField(weightId, WeightTableModel::kSessionIdColumnName)
                          .toLongLong(&ok);
    return ok ? id : 0;
}

// A record whose animal id reads as a negative number has no animal.
bool fieldStatRecordWithoutAnimal(qint64 weightId)
{
    bool ok = false;
    const qint64 id = WeightTableModel::_instance->getOneField(weightId, WeightTableModel::kAnimalIdColumnName)
                          .toLongLong(&ok);
    // An id that does not read as a number gives false, so such a record still leads to a new
    // calculation.
    return ok && id < 0;
}
} // namespace

// The translated text is part of the item's key and, through itemNameOfStatItemName, also its
// label.
QString SessionFieldStatModel::kCountStr()
{
    return QCoreApplication::translate("Session_Summary", "Count", "Label");
}

QString SessionFieldStatModel::kTotalStr()
{
    return QCoreApplication::translate("Session_Summary", "Total", "Label");
}

QString SessionFieldStatModel::kAvgStr()
{
    return QCoreApplication::translate("Session_Summary", "Average", "Label");
}

QString SessionFieldStatModel::kMinStr()
{
    return QCoreApplication::translate("Session_Summary", "Min", "Label");
}

QString SessionFieldStatModel::kMaxStr()
{
    return QCoreApplication::translate("Session_Summary", "Max", "Label");
}

QList<QString> SessionFieldStatModel::possibleItemNameList()
{
    return {kCountStr(), kTotalStr(), kAvgStr(), kMinStr(), kMaxStr()};
}

SessionFieldStatModel::SessionFieldStatModel(qint64 sessionId, const QString& instanceName, const QString& fieldName,
                                             const QString& filter, QObject* parent)
    : AbstractSessionStatModel(sessionId, instanceName, parent)
    , m_fieldName(fieldName)
    , m_filter(filter)
{
    // After an early return the model has no items and no connections, so it hears no record
    // events.
    if (sessionId < 0 || fieldName.isEmpty())
        return;
    if (!WeightTableModel::_instance || !AnimalTableModel::m_instance || !Database::m_instance)
        return;
    if (SessionTableModel::_instance && SessionTableModel::_instance->isValidColumnName(fieldName))
        return;
    m_isWeightField = WeightTableModel::_instance->isValidColumnName(fieldName);
    const bool isAnimalField = AnimalTableModel::m_instance->isValidColumnName(fieldName);
    // Only a column of exactly one of the two record tables can be counted.
    if (m_isWeightField == isAnimalField)
        return;

    // The items must exist before the first calculation, which takes an empty map as a sign that
    // they were cleared and would signal a new list.
    createItems();
    calculateStatistics();

    const DatabaseTableEventPublisher* weights = Database::m_instance->m_weightTablePublisher;
    connect(weights, &DatabaseTableEventPublisher::rowInserted, this,
            &SessionFieldStatModel::eh_weightTableRowInserted);
    connect(weights, &DatabaseTableEventPublisher::rowAboutToDelete, this,
            &SessionFieldStatModel::eh_weightTableRowAboutToBeDeleted);
    connect(weights, &DatabaseTableEventPublisher::rowDeleted, this, &SessionFieldStatModel::eh_weightTableRowDeleted);
    connect(weights, &DatabaseTableEventPublisher::rowUpdated, this, &SessionFieldStatModel::eh_weightTableRowUpdated);
    // The value of an animal field lies in the animal table, so it can change without a weight
    // record event.
    if (!m_isWeightField)
        connect(Database::m_instance->m_animalTablePublisher, &DatabaseTableEventPublisher::rowUpdated, this,
                &SessionFieldStatModel::eh_animalTableRowUpdated);
}

SessionFieldStatModel::~SessionFieldStatModel() = default;

void SessionFieldStatModel::createItems()
{
    m_values.insert(genStatItemName(kCountStr()), QVariant(int(0)));
    if (!m_filter.isEmpty())
        return;
    // No figure until a record has one: a session without values has no
    // total, average, minimum or maximum (0.0 would read as a weight).
    for (const QString& item : {kTotalStr(), kAvgStr(), kMinStr(), kMaxStr()})
        m_values.insert(genStatItemName(item), QVariant());
}

// Runs the query and replaces the figures together. For the values 0, 410, 430 and null without a
// filter it stores count 2, total 840, average 420, minimum 410 and maximum 430.
void SessionFieldStatModel::calculateStatistics()
{
    // The column is a checked column of its table; it is still quoted.
    const QString column = SqlUtils::quotedIdentifier(m_isWeightField ? Database::kWeightTableName
                                                                      : Database::kAnimalTableName)
        + QLatin1Char('.') + SqlUtils::quotedIdentifier(m_fieldName);
    const QString aggregates = m_filter.isEmpty()
        ? QStringLiteral("count(%1), total(%1), avg(%1), min(%1), max(%1)").arg(column)
        : QStringLiteral("count(%1)").arg(column);
    // The join brings in the animal's row for each weight record, so the value of an animal with
    // two records in the session counts twice.
    const QString join = m_isWeightField
        ? QString()
        : QStringLiteral("JOIN %1 ON %2.%3 = %1.%4")
              .arg(Database::kAnimalTableName, Database::kWeightTableName, WeightTableModel::kAnimalIdColumnName,
                   AnimalTableModel::kAnimalIdColumnName);
    const QString session = QStringLiteral("%1.%2 = ?").arg(Database::kWeightTableName,
                                                            WeightTableModel::kSessionIdColumnName);
    const QString filter =
        m_filter.isEmpty() ? QString() : QStringLiteral("AND %1 = ? %2").arg(column, Database::collationClause());
    const QString positive =
        m_filter.isEmpty() ? QStringLiteral("AND %1 NOT NULL AND %1 > 0").arg(column) : QString();
    // One arg call fills the six places in a single pass, so a percent sign and digit inside a
    // column name are not taken for a place.
    const QString statement = QStringLiteral("SELECT %1 FROM %2 %3 WHERE %4 %5 %6")
                                  .arg(aggregates, Database::kWeightTableName, join, session, filter, positive);

    // The order follows the question marks in the statement: session first, then filter.
    const QList<QVariant> values = m_filter.isEmpty() ? QList<QVariant>{sessionId()}
                                                      : QList<QVariant>{sessionId(), m_filter};
    bool ok = false;
    const QList<QVariant> row =
        SqlUtils::execSqlSingleRowQuery(SqlUtils::parameterizedQuery(statement, values), &ok);
    const int expected = m_filter.isEmpty() ? kFieldStatFullColumns : 1;
    // On a failed query the old figures stay and no signal is emitted.
    if (!ok || row.size() != expected)
        return;

    // After the session's records were deleted as a whole the items come back here.
    const bool itemsRecreated = m_values.isEmpty();
    m_values.insert(genStatItemName(kCountStr()), row.at(0));
    if (m_filter.isEmpty()) {
        const QList<QString> items = {kTotalStr(), kAvgStr(), kMinStr(), kMaxStr()};
        for (int i = 0; i < items.size(); ++i) {
            const QVariant& value = row.at(i + 1);
            // SQLite's total of no values is 0.0: without a counted value
            // there is no figure at all.
            const bool none = value.isNull() || row.at(0).toInt() == 0;
            m_values.insert(genStatItemName(items.at(i)), none ? QVariant() : value);
        }
    }
    // The list is signalled before the values, so that listeners can know the items whose values
    // they are told about.
    if (itemsRecreated)
        emit statItemNameListChanged();
    emit statItemValueChanged(m_values.keys());
}

QList<QString> SessionFieldStatModel::statItemNameList() const
{
    return m_values.keys();
}

QVariant SessionFieldStatModel::statItemValue(const QString& statItemName) const
{
    return m_values.value(statItemName);
}

QString SessionFieldStatModel::statItemLabelNameAndIconType(const QString& statItemName, bool* hasIcon,
                                                            IconFactory::IconType* iconType) const
{
    // iconType is not written, so a caller must look at hasIcon first.
    Q_UNUSED(iconType)
    if (hasIcon)
        *hasIcon = false;
    return m_values.contains(statItemName) ? itemNameOfStatItemName(statItemName) : QString();
}

// The type is Numeric for an unknown name too; ok alone tells whether the item exists.
int SessionFieldStatModel::statItemFieldType(const QString& statItemName, bool* ok) const
{
    if (ok)
        *ok = m_values.contains(statItemName);
    return static_cast<int>(FieldType::Numeric);
}

int SessionFieldStatModel::statItemMaxNumOfDisplayChars(const QString& statItemName, bool* ok) const
{
    const bool own = m_values.contains(statItemName);
    if (ok)
        *ok = own;
    return own ? kFieldStatDisplayChars : -1;
}

// For an animal field, a record without an animal joins no animal row and cannot change a figure.
bool SessionFieldStatModel::isRecordOfThisSession(qint64 weightId) const
{
    if (fieldStatSessionOfRecord(weightId) != sessionId())
        return false;
    return m_isWeightField || !fieldStatRecordWithoutAnimal(weightId);
}

bool SessionFieldStatModel::isSessionBeingDeleted() const
{
    return WeightTableModel::_instance && WeightTableModel::_instance->m_sessionIdBeingDeleted == sessionId();
}

void SessionFieldStatModel::eh_weightTableRowInserted(qint64 weightId)
{
    if (isRecordOfThisSession(weightId))
        calculateStatistics();
}

// The record's session is read here because eh_weightTableRowDeleted comes too late for it. In a
// whole-session delete no id is saved, so the query does not run for each record.
void SessionFieldStatModel::eh_weightTableRowAboutToBeDeleted(qint64 weightId)
{
    if (isSessionBeingDeleted())
        return;
    if (isRecordOfThisSession(weightId))
        m_pendingDeleteId = weightId;
}

void SessionFieldStatModel::eh_weightTableRowDeleted(qint64 weightId)
{
    if (isSessionBeingDeleted() && !m_values.isEmpty()) {
        m_values.clear();
        emit statItemNameListChanged();
    }
    // The test for 0 or more keeps the -1 of an unset m_pendingDeleteId from matching.
    if (weightId >= 0 && weightId == m_pendingDeleteId)
        calculateStatistics();
    m_pendingDeleteId = -1;
}

// Tests the session alone and not the animal: an update that takes the animal away from a record
// removes a value from the join, so the figures must be computed again.
void SessionFieldStatModel::eh_weightTableRowUpdated(qint64 weightId, QList<QString> changedColumnNameList)
{
    if (fieldStatSessionOfRecord(weightId) != sessionId())
        return;
    // For an animal field the weight record's animal id decides which animal row is joined.
    const QString watched = m_isWeightField ? m_fieldName : WeightTableModel::kAnimalIdColumnName;
    if (changedColumnNameList.contains(watched))
        calculateStatistics();
}

void SessionFieldStatModel::eh_animalTableRowUpdated(qint64 animalId, QList<QString> changedColumnNameList)
{
    if (m_isWeightField || !changedColumnNameList.contains(m_fieldName))
        return;
    // An animal without a record in this session leaves the figures as they are, so no query is
    // run for it.
    if (WeightTableModel::_instance->weightRecordForAnimalInSession(animalId, sessionId()) >= 0)
        calculateStatistics();
}
