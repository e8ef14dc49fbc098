#pragma once

#include <QString>

class QAbstractTableModel;

// A page that owns a record table, as the table's delegates and presenter
// reach it.
class IViewWithTable
{
public:
    virtual ~IViewWithTable() = default;
    virtual void setTableModel(QAbstractTableModel* model) = 0;
    virtual bool tableHasFocus() const = 0;
    // -1 when there is no valid current cell.
    virtual int tableCurrentColumn() const = 0;
    virtual int tableCurrentRow() const = 0;
    // The field name of the current column.
    virtual QString tableCurrentIndexHeading() const = 0;
    virtual void setTableCurrentIndex(int row, int column) = 0;
    virtual void setTableFocus() = 0;
};
