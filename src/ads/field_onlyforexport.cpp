/*
 * Keeps an in-memory copy of a field whose ID flag, label and type can be changed for an export. A
 * change turns the current field into an attribute map, alters it and assigns a newly built Field
 * over the base part, so successive changes add up. The table pointer is used in each rebuild and
 * must outlive the object.
 */
#include "ads/field_onlyforexport.h"

#include "database/ifieldattributetable.h"

Field_OnlyForExport::Field_OnlyForExport(IFieldAttributeTable* fat)
    : Field(fat)
    , m_exportFat(fat)
{
}

Field_OnlyForExport::~Field_OnlyForExport() = default;

void Field_OnlyForExport::copyFrom(const Field& source)
{
    AVMap attributes = Field::fieldToAVMap(source);
    attributes.insert(IFieldAttributeTable::kFieldTypeColumnName, Field::fieldTypeToFATString(source.type()));
    // The list goes in as one text: values A and B become "A,B".
    attributes.insert(IFieldAttributeTable::kListOfValuesColumnName, source.listOfValues().join(QLatin1Char(',')));
    attributes.insert(IFieldAttributeTable::kDuplicatesAllowedColumnName, IFieldAttributeTable::kFalseStr);
    Field::operator=(Field(attributes, m_exportFat));
}

void Field_OnlyForExport::replaceAttribute(const QString& column, const QVariant& value)
{
    // The base keeps its attributes private: the copy is rebuilt from its
    // own row with the one value changed, never written anywhere.
    AVMap attributes = Field::fieldToAVMap(*this);
    attributes.insert(IFieldAttributeTable::kListOfValuesColumnName, listOfValues().join(QLatin1Char(',')));
    attributes.insert(IFieldAttributeTable::kDuplicatesAllowedColumnName, IFieldAttributeTable::kFalseStr);
    // Goes in last so that the requested value wins over the two set above.
    attributes.insert(column, value);
    Field::operator=(Field(attributes, m_exportFat));
}

void Field_OnlyForExport::setIDType(bool isID)
{
    replaceAttribute(IFieldAttributeTable::kIsIDColumnName, isID ? IFieldAttributeTable::kTrueStr
                                                                 : IFieldAttributeTable::kFalseStr);
}

void Field_OnlyForExport::setLabel(const QString& label)
{
    replaceAttribute(IFieldAttributeTable::kLabelNameColumnName, label);
}

void Field_OnlyForExport::setType(FieldType type)
{
    replaceAttribute(IFieldAttributeTable::kFieldTypeColumnName, Field::fieldTypeToFATString(type));
}
