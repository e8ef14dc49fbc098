#pragma once

// What the adding-field presenter asks of its view: the table the new field
// goes into.
class IAddingFieldDialogView
{
public:
    enum TableType {
        AnimalTable = 0,
        WeightTable = 1,
    };

    virtual ~IAddingFieldDialogView() = default;

    // AnimalTable, WeightTable, or any other value when the view cannot tell.
    virtual int tableType() const = 0;
};
