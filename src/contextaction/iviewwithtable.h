#pragma once

#include <QString>

class QAbstractTableModel;

// A table page as the table, column and field commands see it.
class IViewWithTable
{
public:
    virtual ~IViewWithTable() = default;
    virtual void setTableModel(QAbstractTableModel* model) = 0;
    virtual bool tableHasFocus() const = 0;
    // -1 when the table has no valid current index.
    virtual int tableCurrentColumn() const = 0;
    virtual int tableCurrentRow() const = 0;
    // The data-field name of the current column (the header's user-role
    // data), or of the focused header section; empty when neither exists.
    virtual QString tableCurrentIndexHeading() const = 0;
    virtual void setTableCurrentIndex(int row, int column) = 0;
    virtual void setTableFocus() = 0;
};
