#pragma once

#include "field/field.h"

class IFieldAttributeTable;

// A copy of a data field that can be changed in memory and exported as a
// trait without touching its catalogue row or telling the field manager:
// label, type and ID flag change only here.
class Field_OnlyForExport : public Field
{
public:
    explicit Field_OnlyForExport(IFieldAttributeTable* fat);
    ~Field_OnlyForExport() override;

    // Takes every in-memory attribute of the source except the
    // duplicates-allowed flag, which stays false.
    void copyFrom(const Field& source);

    void setIDType(bool isID) override;
    void setLabel(const QString& label) override;
    void setType(FieldType type) override;

private:
    void replaceAttribute(const QString& column, const QVariant& value);

    IFieldAttributeTable* m_exportFat;
};
