#pragma once

#include "database/tablemodeldecoratorwithminrows.h"

// The minimum-rows decorator that shows nothing while its source is empty
// and fills up to the minimum once the source has a row.
class TableModelDecoratorWithMinRowsAndFilledRows : public TableModelDecoratorWithMinRows
{
    Q_OBJECT

public:
    using TableModelDecoratorWithMinRows::TableModelDecoratorWithMinRows;
    ~TableModelDecoratorWithMinRowsAndFilledRows() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    void setMinRows(int minimum) override;

protected slots:
    void eh_sourceModel_rowsInserted(const QModelIndex& parent, int first, int last) override;
    void eh_sourceModel_rowsRemoved(const QModelIndex& parent, int first, int last) override;
};
