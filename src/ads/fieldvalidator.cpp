/*
 * Decides whether the values of a record map can be stored, by looking up each column name in
 * fixed sets and trying the conversion the set stands for. validate stops at the first value that
 * fails. The sets are function-local statics built on first use, so the table models' name
 * constants are read then and not during static initialisation.
 */
#include "ads/fieldvalidator.h"

#include "database/animaltablemodel.h"
#include "database/ifieldattributetable.h"
#include "database/sessiontablemodel.h"
#include "database/weighttablemodel.h"
#include "drugs/drugattributetablemodel.h"

#include <QTime>

#include <cmath>

bool FieldValidator::validate(const AVMap& map)
{
    // The sets are asked in the order integer, decimal, time, and the first hit decides: a name in
    // two sets is checked by the earlier one.
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QVariant& value = it.value();
        bool ok = true;
        if (_integerFieldNames().contains(it.key())) {
            // A text must be decimal integer text: QVariant would also take
            // "12.0" through double for some types, so texts are read directly.
            if (value.type() == QVariant::String)
                value.toString().toLongLong(&ok, 10);
            else
                value.toLongLong(&ok);
        } else if (_floatFieldNames().contains(it.key())) {
            // The number parsers also read "nan" and "inf", which no column
            // can hold as a number (SQLite would keep them as text).
            const float number = value.type() == QVariant::String ? value.toString().toFloat(&ok) : value.toFloat(&ok);
            // The number is read as a float, which holds up to about 3.4e38, so 1e39 is refused
            // although a double could hold it.
            ok = ok && std::isfinite(number);
        } else if (_timeFieldNames().contains(it.key())) {
            // The text must have all three parts and be a real time of day: "07:05:00" passes,
            // "07:05" and "24:00:00" do not.
            ok = QTime::fromString(value.toString(), QStringLiteral("HH:mm:ss")).isValid();
        }
        // Empty text fails the conversions above and is let through here for the listed columns.
        // An empty weight sets ok to false and is then accepted; an empty dosage ends the check
        // with false.
        if (!ok && !(value.toString().isEmpty() && _emptyIsAcceptable().contains(it.key())))
            return false;
    }
    return true;
}

const QSet<QString>& FieldValidator::_integerFieldNames()
{
    // The two slaughter-date columns are in this set, so a written-out date fails for them.
    // Constants that hold the same name collapse into one entry.
    static const QSet<QString> names{AnimalTableModel::kAnimalIdColumnName,
                                     AnimalTableModel::kEarliestDomesticSlaughterDateColumnName,
                                     AnimalTableModel::kEarliestExportSlaughterDateColumnName,
                                     WeightTableModel::kAnimalIdColumnName,
                                     SessionTableModel::kSessionIdColumnName,
                                     SessionTableModel::kSessionCountColumnName,
                                     SessionTableModel::kSessionNonNullWeightCountColumnName,
                                     SessionTableModel::kSessionWeightIdCountColumnName,
                                     WeightTableModel::kSessionIdColumnName,
                                     WeightTableModel::kWeightIdColumnName,
                                     IFieldAttributeTable::kMaxNumOfDisplayCharsColumnName,
                                     IFieldAttributeTable::kMaxInputLengthColumnName,
                                     IFieldAttributeTable::kActualMaxDataWidthColumnName,
                                     DrugAttributeTableModel::kDrugIdColumnName,
                                     DrugAttributeTableModel::kDomesticSlaughterWithholdingDaysColumnName,
                                     DrugAttributeTableModel::kExportSlaughterWithholdingDaysColumnName};
    return names;
}

const QSet<QString>& FieldValidator::_floatFieldNames()
{
    static const QSet<QString> names{SessionTableModel::kSessionAverageColumnName,
                                     SessionTableModel::kSessionMaxColumnName,
                                     SessionTableModel::kSessionMinColumnName,
                                     SessionTableModel::kSessionTotalColumnName,
                                     SessionTableModel::kSessionResolutionColumnName,
                                     WeightTableModel::kWeightColumnName,
                                     WeightTableModel::kPreviousWeightColumnName,
                                     WeightTableModel::kPreviousFleeceWeightColumnName,
                                     WeightTableModel::kPreviousVelvetWeightColumnName,
                                     WeightTableModel::kTargetWeightColumnName,
                                     DrugAttributeTableModel::kDosageColumnName,
                                     DrugAttributeTableModel::kDosageIncrementColumnName};
    return names;
}

const QSet<QString>& FieldValidator::_timeFieldNames()
{
    static const QSet<QString> names{WeightTableModel::kTimeStampColumnName};
    return names;
}

const QSet<QString>& FieldValidator::_emptyIsAcceptable()
{
    // A name has an effect here only if one of the other three sets holds it too, since a column
    // in none of them does not fail.
    static const QSet<QString> names{WeightTableModel::kWeightColumnName, WeightTableModel::kTimeStampColumnName};
    return names;
}
