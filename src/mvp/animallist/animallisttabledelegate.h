#pragma once

#include "weighingscreen/listofanimalstabledelegate.h"

// The all-animals list's delegate: its rows are animals, so "Delete record"
// takes an animal with all its weight records and asks first.
class AnimalListTableDelegate : public ListOfAnimalsTableDelegate
{
    Q_OBJECT

public:
    using ListOfAnimalsTableDelegate::ListOfAnimalsTableDelegate;

    QSharedPointer<AbstractContextAction> createDeleteAction() override;
};
