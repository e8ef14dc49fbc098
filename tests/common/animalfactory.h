/*
 * Each setter writes one value into a shared map and returns the factory, and build() hands out
 * what has gathered there. The map outlives build(), so a factory used for a second animal carries
 * the first one's values along unless newAnimal() is called in between.
 */
#pragma once

#include "database/animaltablemodel.h"
#include "database/idatabasetable.h"

#include <QDate>

// Builds an animal record step by step in one chained expression, keyed by
// the animal table's column names. Values are stored as given.
class AnimalFactory
{
public:
    AnimalFactory& newAnimal()
    {
        m_record.clear();
        return *this;
    }
    AnimalFactory& withEID(const QString& eid) { return set(AnimalTableModel::kEIDColumnName, eid); }
    AnimalFactory& withVID(const QString& vid) { return set(AnimalTableModel::kVIDColumnName, vid); }
    AnimalFactory& withDOB(const QDate& date) { return set(AnimalTableModel::kDOBColumnName, date); }
    AnimalFactory& isBreed(const QString& breed) { return set(AnimalTableModel::kBreedColumnName, breed); }
    AnimalFactory& withDamEID(const QString& eid) { return set(AnimalTableModel::kDamEIDColumnName, eid); }
    AnimalFactory& withDamVID(const QString& vid) { return set(AnimalTableModel::kDamVIDColumnName, vid); }
    AnimalFactory& withEarliestDomesticSlaughterDate(const QDate& date)
    {
        return set(AnimalTableModel::kEarliestDomesticSlaughterDateColumnName, date);
    }
    AnimalFactory& withEarliestExportSlaughterDate(const QDate& date)
    {
        return set(AnimalTableModel::kEarliestExportSlaughterDateColumnName, date);
    }
    // Takes any column name, without a check against the animal table's own columns, and stores
    // through the same path as the named setters.
    AnimalFactory& withCustomData(const QString& column, const QVariant& value) { return set(column, value); }
    // Returns a copy, so later calls on the factory leave a record already built unchanged.
    AVMap build() const { return m_record; }

private:
    AnimalFactory& set(const QString& column, const QVariant& value)
    {
        m_record.insert(column, value);
        return *this;
    }

    AVMap m_record;
};
