/*
 * Collects column values in one map through setters that return the factory itself, so a test
 * names just the columns it cares about. Each setter passes its column name and value to set(),
 * and build() hands out a copy of the map. The map lives on between calls, so newWeightRecord()
 * has to come first when a factory is used for a second record.
 */
#pragma once

#include "database/idatabasetable.h"
#include "database/weighttablemodel.h"

#include <QDate>
#include <QTime>

// Builds a weight record step by step in one chained expression, keyed by
// the weight table's column names. Values are stored with their own type.
class WeightRecordFactory
{
public:
    // Without this, columns set for an earlier record would show up in the next one. On a new
    // factory the map is already empty and the call changes nothing.
    WeightRecordFactory& newWeightRecord()
    {
        m_record.clear();
        return *this;
    }
    // The parameter type decides the type stored in the map: setWeight(50) stores the double 50.0,
    // while setGroupCount(50) stores an int.
    WeightRecordFactory& forAnimalID(qint64 value) { return set(WeightTableModel::kAnimalIdColumnName, value); }
    WeightRecordFactory& inSession(qint64 value) { return set(WeightTableModel::kSessionIdColumnName, value); }
    WeightRecordFactory& onDate(const QDate& value) { return set(WeightTableModel::kDateStampColumnName, value); }
    WeightRecordFactory& at(const QTime& value) { return set(WeightTableModel::kTimeStampColumnName, value); }
    WeightRecordFactory& setWeight(double value) { return set(WeightTableModel::kWeightColumnName, value); }
    WeightRecordFactory& setWeightGain(double value) { return set(WeightTableModel::kWeightGainColumnName, value); }
    WeightRecordFactory& setDaysToWeight(int value) { return set(WeightTableModel::kDaysToWeightColumnName, value); }
    WeightRecordFactory& setOverallWeightGain(double value) { return set(WeightTableModel::kOverallWeightGainColumnName, value); }
    WeightRecordFactory& setOverallDailyWeightGain(double value) { return set(WeightTableModel::kOverallDailyWeightGainColumnName, value); }
    WeightRecordFactory& setGainDays(int value) { return set(WeightTableModel::kGainDaysColumnName, value); }
    WeightRecordFactory& setCarcassWeight(double value) { return set(WeightTableModel::kCarcassWeightColumnName, value); }
    WeightRecordFactory& setDraftDirection(const QString& value) { return set(WeightTableModel::kDraftDirectionColumnName, value); }
    WeightRecordFactory& setPreviousWeight(double value) { return set(WeightTableModel::kPreviousWeightColumnName, value); }
    WeightRecordFactory& setPreviousWeightGain(double value) { return set(WeightTableModel::kPreviousWeightGainColumnName, value); }
    WeightRecordFactory& setTotalDays(int value) { return set(WeightTableModel::kTotalDaysColumnName, value); }
    WeightRecordFactory& setGroupCount(int value) { return set(WeightTableModel::kGroupCountColumnName, value); }
    WeightRecordFactory& setAnimalNotes(const QString& value) { return set(WeightTableModel::kAnimalNotesColumnName, value); }
    WeightRecordFactory& setTargetWeight(double value) { return set(WeightTableModel::kTargetWeightColumnName, value); }
    WeightRecordFactory& setTargetWeightDifference(double value) { return set(WeightTableModel::kTargetWeightDifferenceColumnName, value); }
    WeightRecordFactory& setTargetWeightPercentage(double value) { return set(WeightTableModel::kTargetWeightPercentageColumnName, value); }
    WeightRecordFactory& setWeightOnDate(double value) { return set(WeightTableModel::kWeightOnDateColumnName, value); }
    WeightRecordFactory& setParentalStatus(const QString& value) { return set(WeightTableModel::kParentalStatusColumnName, value); }
    WeightRecordFactory& setOffspringCount(int value) { return set(WeightTableModel::kOffspringCountColumnName, value); }
    WeightRecordFactory& setPreviousFleeceWeight(double value) { return set(WeightTableModel::kPreviousFleeceWeightColumnName, value); }
    WeightRecordFactory& setPreviousVelvetWeight(double value) { return set(WeightTableModel::kPreviousVelvetWeightColumnName, value); }
    // Returned by value, so a record already built stays as it was when the factory goes on to
    // another. A column that was never set is absent from the map, not present with a null value.
    AVMap build() const { return m_record; }

private:
    // The one place that writes the map. Inserting under a column that is already there replaces
    // its value, so setWeight(40).setWeight(45) leaves a single weight of 45.
    WeightRecordFactory& set(const QString& column, const QVariant& value)
    {
        m_record.insert(column, value);
        return *this;
    }

    AVMap m_record;
};
