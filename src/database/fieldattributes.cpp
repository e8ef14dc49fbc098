/*
 * Builds the table of default attributes for the built-in columns, keyed by column name. One
 * helper per group of tables adds its columns to a shared map, and attributes() turns a field type
 * and a pair of limits into each entry. InitDbColumnNameToFieldAttributeMap() runs the helpers in
 * turn and returns the finished map by value, so each call builds a new one.
 */
#include "database/fieldattributes.h"

#include "database/animaltablemodel.h"
#include "database/ifieldattributetable.h"
#include "database/sessiontablemodel.h"
#include "database/weighttablemodel.h"
#include "drugs/drugattributetablemodel.h"
#include "security/roletablemodel.h"
#include "security/usertablemodel.h"

namespace {

using F = IFieldAttributeTable;

// The limits pair holds the input length first and the display length second, the reverse of the
// order in which FieldAttributes declares them, so the members are set by name. Repeat,
// auto-increment and mandatory keep their default of false for every built-in column.
FieldAttributes attributes(const QString& type, const F::Limits& limits, bool isID = false)
{
    FieldAttributes result;
    result.type = type;
    result.isID = isID;
    result.inputLength = limits.first;
    result.displayLength = limits.second;
    return result;
}

void addAnimalColumns(QMap<QString, FieldAttributes>& map)
{
    using A = AnimalTableModel;
    // The VID and the EID are the only entries in the whole map flagged as IDs; the dam's VID and
    // EID below are relational fields and not IDs of the animal itself.
    map.insert(A::kVIDColumnName, attributes(F::kGeneralFieldType, F::kIdLimits, true));
    map.insert(A::kEIDColumnName, attributes(F::kGeneralFieldType, F::kEidLimits, true));
    map.insert(A::kDOBColumnName, attributes(F::kDateFieldType, F::kDateLimits));
    map.insert(A::kBreedColumnName, attributes(F::kListOfValueType, F::kLovLimits));
    map.insert(A::kDamEIDColumnName, attributes(F::kRelationalFieldType, F::kGeneralLimits));
    map.insert(A::kDamVIDColumnName, attributes(F::kRelationalFieldType, F::kGeneralLimits));
    map.insert(A::kDOFStartDateColumnName, attributes(F::kDateFieldType, F::kDateLimits));
}

void addWeightColumns(QMap<QString, FieldAttributes>& map)
{
    using W = WeightTableModel;
    map.insert(W::kDateStampColumnName, attributes(F::kDateFieldType, F::kDateLimits));
    // The record time is "HH:mm:ss" text: as a date field it would be written as NULL.
    map.insert(W::kTimeStampColumnName, attributes(F::kTimeFieldType, F::kTimeLimits));
    // These columns share one type and one pair of limits. A column that needs other limits gets
    // its own insert, as the group count does below, because a second insert under the same name
    // would replace the first.
    for (const QString& column :
         {W::kWeightColumnName, W::kWeightGainColumnName, W::kDailyWeightGainColumnName,
          W::kOverallWeightGainColumnName, W::kOverallDailyWeightGainColumnName, W::kGainDaysColumnName,
          W::kCarcassWeightColumnName, W::kPreviousWeightColumnName, W::kPreviousWeightGainColumnName,
          W::kPreviousDailyWeightGainColumnName, W::kTotalDaysColumnName, W::kWeightOnDateColumnName,
          W::kDaysToWeightColumnName, W::kOffspringCountColumnName, W::kTargetWeightColumnName,
          W::kTargetWeightDifferenceColumnName, W::kTargetWeightPercentageColumnName})
        map.insert(column, attributes(F::kNumericFieldType, F::kNumericLimits));
    map.insert(W::kDraftDirectionColumnName, attributes(F::kListOfValueType, F::kLovLimits));
    map.insert(W::kGroupCountColumnName, attributes(F::kNumericFieldType, F::kGroupCntLimits));
    // Historic by type, but with the same lengths as the plain numeric columns: type and limits
    // are chosen independently of each other.
    map.insert(W::kPreviousFleeceWeightColumnName, attributes(F::kHistoricFieldType, F::kNumericLimits));
    map.insert(W::kPreviousVelvetWeightColumnName, attributes(F::kHistoricFieldType, F::kNumericLimits));
    map.insert(W::kAnimalNotesColumnName, attributes(F::kGeneralFieldType, F::kNotesLimits));
    for (const QString& column : {W::kParentalStatusColumnName, W::kModifiedCountColumnName, W::kUserColumnName})
        map.insert(column, attributes(F::kGeneralFieldType, F::kGeneralLimits));
}

void addSessionColumns(QMap<QString, FieldAttributes>& map)
{
    using S = SessionTableModel;
    map.insert(S::kSessionNameColumnName, attributes(F::kGeneralFieldType, F::kNameLimits));
    map.insert(S::kSessionStartDateColumnName, attributes(F::kDateFieldType, F::kDateLimits));
    // Session times are General fields that only borrow the time limits, unlike the weight
    // record's time stamp, which has the time type.
    map.insert(S::kSessionStartTimeColumnName, attributes(F::kGeneralFieldType, F::kTimeLimits));
    map.insert(S::kSessionEndDateColumnName, attributes(F::kDateFieldType, F::kDateLimits));
    map.insert(S::kSessionEndTimeColumnName, attributes(F::kGeneralFieldType, F::kTimeLimits));
    map.insert(S::kSessionCountColumnName, attributes(F::kNumericFieldType, F::kSessionLimits));
    for (const QString& column : {S::kSessionAverageColumnName, S::kSessionTotalColumnName,
                                  S::kSessionMinColumnName, S::kSessionMaxColumnName})
        map.insert(column, attributes(F::kNumericFieldType, F::kNumericLimits));
    map.insert(S::kSessionNoteColumnName, attributes(F::kGeneralFieldType, F::kNotesLimits));
}

void addDrugColumns(QMap<QString, FieldAttributes>& map)
{
    using D = DrugAttributeTableModel;
    map.insert(D::kNameColumnName, attributes(F::kGeneralFieldType, F::kFieldNameLimits));
    for (const QString& column : {D::kTypeColumnName, D::kUnitsColumnName, D::kDescriptionColumnName})
        map.insert(column, attributes(F::kGeneralFieldType, F::kGeneralLimits));
    // The dosage and withholding columns take the positive numeric type, where the weight columns
    // take the plain numeric one; the limits are the same.
    for (const QString& column :
         {D::kDosageColumnName, D::kDomesticSlaughterWithholdingDaysColumnName,
          D::kExportSlaughterWithholdingDaysColumnName, D::kDosageIncrementColumnName})
        map.insert(column, attributes(F::kNumericPositiveFieldType, F::kNumericLimits));
}

void addSecurityColumns(QMap<QString, FieldAttributes>& map)
{
    map.insert(UserTableModel::kUserNameColumnName, attributes(F::kGeneralFieldType, F::kGeneralLimits));
    map.insert(UserTableModel::kPasswordColumnName, attributes(F::kGeneralFieldType, F::kGeneralLimits));
    map.insert(RoleTableModel::kDescriptionColumnName, attributes(F::kGeneralFieldType, F::kGeneralLimits));
    // The permissions are a General field with the numeric lengths, so code that goes by the type
    // handles them as general text.
    map.insert(RoleTableModel::kPermissionsColumnName, attributes(F::kGeneralFieldType, F::kNumericLimits));
}

} // namespace

// The key is the bare column name without its table. Should two tables share a name, the helper
// called later overwrites the earlier entry, so such columns need the same attributes or a
// deliberate call order.
QMap<QString, FieldAttributes> InitDbColumnNameToFieldAttributeMap()
{
    QMap<QString, FieldAttributes> map;
    addAnimalColumns(map);
    addWeightColumns(map);
    addSessionColumns(map);
    addDrugColumns(map);
    addSecurityColumns(map);
    return map;
}
