/*
 * Finds the past value one historic field shows for the open animal and announces it through
 * valueChanged(). The animal slots store the animal id and run updateValue(), which builds one
 * SELECT over the weight table, converts a weight into the unit in force and passes the text to
 * setValueAndEmitEvent(). The model keeps no copy of the configuration: base field, source,
 * session and dates are read from the HistoricField at each update, so a changed setting reaches
 * the value with the next updateValue().
 */
#include "field/historicfeaturemodel.h"

#include "database/database.h"
#include "database/recorddate.h"
#include "database/sessiontablemodel.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "field/historicfield.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/tablecolumns.h"
#include "logging/debuglogger.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "mvp/regionalsettings/weightunitsconversion.h"
#include "startup/quorvelapp.h"

#include <limits>

namespace {
// A historic field may be based on another historic field; units follow the
// chain, which a misconfiguration could close into a circle.
constexpr int kHistoricUnitsMaxChain = 8;
// Counts the getUnits() calls in progress. It is shared by all instances because each link of a
// chain can be answered by a different model object.
int s_historicUnitsDepth = 0;
// A weight converted from another unit, to a tenth.
constexpr int kHistoricWeightDecimals = 1;
} // namespace

HistoricFeatureModel::HistoricFeatureModel(QObject* parent)
    : AbstractFeature(parent)
{
}

HistoricFeatureModel::~HistoricFeatureModel() = default;

HistoricFeatureModel* HistoricFeatureModel::createInstance(FieldPtr field, QObject* parent)
{
    if (!field)
        return nullptr;
    auto* feature = new HistoricFeatureModel(parent);
    feature->m_field = field;
    return feature;
}

HistoricField* HistoricFeatureModel::pHistoricField() const
{
    // Null for a missing field as well as for one of another class, so callers test the result.
    // m_field keeps the ownership.
    return dynamic_cast<HistoricField*>(m_field.data());
}

QString HistoricFeatureModel::getFeatureName() const
{
    const HistoricField* field = pHistoricField();
    return field ? field->name() : QString();
}

QString HistoricFeatureModel::getUnits() const
{
    const HistoricField* field = pHistoricField();
    if (!field || !field->baseField())
        return QString();
    // The first call sees depth 0 and the eighth sees 7, so both go on; a ninth nested call sees 8
    // and returns an empty text. A circle of fields therefore unwinds instead of exhausting the
    // stack.
    if (s_historicUnitsDepth >= kHistoricUnitsMaxChain)
        return QString();
    // The two changes of the counter must enclose the call with no return between them, or the
    // depth would stay raised for later calls.
    ++s_historicUnitsDepth;
    const QString units = field->baseField()->units();
    --s_historicUnitsDepth;
    return units;
}

bool HistoricFeatureModel::isEnabled()
{
    const HistoricField* field = pHistoricField();
    if (!field)
        return false;
    FieldList layout =
        field->fieldManager()->layouts()->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1);
    // A field that is not on the data-entry layout at all counts as disabled, like a hidden one.
    const QSharedPointer<LayoutField> entry = layout.field(getFeatureName(), false);
    return entry && entry->visible();
}

void HistoricFeatureModel::eh_animalRecordOpened(qint64 animalId)
{
    m_animalId = animalId;
    updateValue();
}

void HistoricFeatureModel::eh_animalChanged(qint64 animalId)
{
    m_animalId = animalId;
    updateValue();
}

void HistoricFeatureModel::eh_endOfAnimal(qint64)
{
    // Nothing is emitted when the value is already invalid. The animal id is kept, so an
    // updateValue() after this still queries the same animal.
    if (m_value == kInvalidValue)
        return;
    m_value = kInvalidValue;
    emit valueChanged();
}

void HistoricFeatureModel::setValueAndEmitEvent(const QString& value)
{
    m_value = value;
    emit valueChanged();
}

void HistoricFeatureModel::updateValue()
{
    const HistoricField* field = pHistoricField();
    // Leaves the old value in place without a signal, whereas an unusable column below resets the
    // value and emits.
    if (!field || !field->baseField())
        return;
    const FieldPtr base = field->baseField();
    // The base field's column reaches the statement text: only a column of
    // the weight record table.
    const QString column = base->dbColumn();
    // A column name cannot be bound to a placeholder as the ids and dates are, so this check has
    // to come before any statement text is put together.
    if (!tablecolumns::isColumnOf(Database::kWeightTableName, column)) {
        QLOG(Log::Warning | Log::Data) << "HistoricFeatureModel::updateValue - base field has no weight record column"
                                       << base->name();
        setValueAndEmitEvent(kInvalidValue);
        return;
    }
    const FieldPtr typed = field->fieldManager()->getField(base->name(), true);
    // A date column holds Unix seconds; SQLite's date() turns them into a local "YYYY-MM-DD" text.
    const QString valueExpression = typed && typed->type() == FieldType::Date
        ? QStringLiteral("date(%1,'unixepoch', 'localtime')").arg(column)
        : column;
    // The record's session comes along: a weight from a session weighed in
    // another unit is shown converted into the unit in force, as the form
    // labels it.
    const QString expression =
        QStringLiteral("%1, %2").arg(valueExpression, WeightTableModel::kSessionIdColumnName);

    QString statement;
    QList<QVariant> values;
    switch (field->baseFieldSource()) {
    case HistoricField::Last:
        // NOT NULL skips weighings where the column was left out, so an older recorded value is
        // still found. The highest weight id counts as the latest.
        statement = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 NOT NULL ORDER BY %5 DESC LIMIT 1;")
                        .arg(expression, Database::kWeightTableName, WeightTableModel::kAnimalIdColumnName, column,
                             WeightTableModel::kWeightIdColumnName);
        values << m_animalId;
        break;
    case HistoricField::Session:
        statement = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 = ? ORDER BY %5 DESC LIMIT 1;")
                        .arg(expression, Database::kWeightTableName, WeightTableModel::kSessionIdColumnName,
                             WeightTableModel::kAnimalIdColumnName, WeightTableModel::kWeightIdColumnName);
        // The order follows the placeholders: here the session comes first, while the other two
        // statements start with the animal.
        values << field->fromSessionId() << m_animalId;
        break;
    case HistoricField::DateRange: {
        statement = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 >= ? AND %4 < ? ORDER BY %5 DESC LIMIT 1;")
                        .arg(expression, Database::kWeightTableName, WeightTableModel::kAnimalIdColumnName,
                             WeightTableModel::kDateStampColumnName, WeightTableModel::kWeightIdColumnName);
        // The to date is included: the range ends at the next local
        // midnight. A range end without a date leaves that side open.
        const qint64 start = field->fromDate().isValid() ? recorddate::localMidnight(field->fromDate())
                                                         : std::numeric_limits<qint64>::min();
        // For 1 to 5 March the bounds are midnight of 1 March and midnight of 6 March: a record at
        // 23:59 on the 5th is in, one at 00:00 on the 6th is out. Adding the day to the date, not
        // 86400 seconds to the time, stays right when the clocks change.
        const qint64 end = field->toDate().isValid() ? recorddate::localMidnight(field->toDate().addDays(1))
                                                     : std::numeric_limits<qint64>::max();
        values << m_animalId << start << end;
        break;
    }
    default: return;
    }
    bool found = false;
    const QList<QVariant> row =
        SqlUtils::execSqlSingleRowQuery(SqlUtils::parameterizedQuery(statement, values), &found);
    // Both columns must have come back, as row.at(0) and row.at(1) are read below.
    found = found && row.size() == 2;
    QString value = found ? row.at(0).toString() : kInvalidValue;
    if (found && !value.isEmpty() && base->unitsAreWeights()) {
        const units::weight::WeightUnits inForce =
            Singleton<QuorvelApp>::instance().regionalSettingsModel()->weightUnits();
        const double factor =
            weightunitsconversion::factor(SessionTableModel::sessionWeightUnits(row.at(1).toLongLong()), inForce);
        // With a factor of 1 the stored text stays as recorded, so 45.25 is not cut to one
        // decimal.
        if (factor != 1.0)
            value = weightunitsconversion::convertedText(value, factor, kHistoricWeightDecimals);
    }
    setValueAndEmitEvent(value);
}
