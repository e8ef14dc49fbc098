/*
 * The chained calls share one DataFieldSerializer: each setter writes straight into one field of
 * it and returns the factory, and build() hands out a copy. Nothing is checked or derived, so the
 * setters can be called in any order. Values survive build(), so variants can grow from a common
 * start, while an unrelated definition has to begin with newSerializer().
 */
#pragma once

#include "settings/datafieldserializer.h"

// Builds a data-field definition step by step in one chained expression.
// The ID and repeat flags, once set, stay set until newSerializer().
class DataFieldSerializerFactory
{
public:
    DataFieldSerializerFactory& newSerializer()
    {
        // Assigning a fresh object puts every field back to the default that DataFieldSerializer
        // itself gives, not just those that have a setter here.
        m_field = DataFieldSerializer();
        return *this;
    }
    DataFieldSerializerFactory& withName(const QString& name)
    {
        m_field.m_name = name;
        return *this;
    }
    DataFieldSerializerFactory& withLabel(const QString& label)
    {
        m_field.m_label = label;
        return *this;
    }
    DataFieldSerializerFactory& withDescription(const QString& description)
    {
        m_field.m_description = description;
        return *this;
    }
    DataFieldSerializerFactory& withFieldType(FieldType type)
    {
        m_field.m_fieldType = type;
        return *this;
    }
    DataFieldSerializerFactory& setID()
    {
        m_field.m_isID = true;
        return *this;
    }
    DataFieldSerializerFactory& setRepeat()
    {
        m_field.m_isRepeat = true;
        return *this;
    }
    DataFieldSerializerFactory& setLocation(FieldLocation location)
    {
        m_field.m_location = location;
        return *this;
    }
    DataFieldSerializerFactory& forBaseField(const QString& field)
    {
        m_field.m_baseField = field;
        return *this;
    }
    DataFieldSerializerFactory& baseFieldSource(const QString& source)
    {
        m_field.m_baseFieldSource = source;
        return *this;
    }
    DataFieldSerializerFactory& fromDate(const QDate& date)
    {
        m_field.m_fromDate = date;
        return *this;
    }
    DataFieldSerializerFactory& toDate(const QDate& date)
    {
        m_field.m_toDate = date;
        return *this;
    }
    DataFieldSerializerFactory& withListOfValues(const QStringList& values)
    {
        m_field.m_listOfValues = values;
        return *this;
    }
    DataFieldSerializer build() const { return m_field; }

private:
    DataFieldSerializer m_field;
};
