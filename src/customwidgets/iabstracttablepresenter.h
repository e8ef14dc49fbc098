#pragma once

#include <QSharedPointer>

class AbstractTableModelWithRowSessionId;

// The presenter behind a record table, as its cell delegates know it: the
// model whose rows the table shows (each row can tell its session).
class IAbstractTablePresenter
{
public:
    virtual ~IAbstractTablePresenter() = default;
    // The table's source model; null for a presenter that has none.
    virtual QSharedPointer<AbstractTableModelWithRowSessionId> sourceModel() const { return {}; }
};
