#pragma once

#include "mementos/abstractbasepagememento.h"

#include <QString>

// What the session data table keeps of itself across a screen change: the
// focus and the current cell by record and field.
class DataTableMemento : public AbstractBasePageMemento
{
    Q_OBJECT

public:
    using AbstractBasePageMemento::AbstractBasePageMemento;

    bool tableHadFocus = false;
    QString fieldName;
    qint64 recordKey = -1;
    int row = -1;
    int column = -1;
};
