#pragma once

#include "weighingscreen/listofanimalstabledelegate.h"

class SlidingTableViewContainer;

// The all-animals list's delegate: its rows are animals, so "Delete record"
// takes an animal with all its weight records and asks first.
class AnimalListTableDelegate : public ListOfAnimalsTableDelegate
{
    Q_OBJECT

public:
    using ListOfAnimalsTableDelegate::ListOfAnimalsTableDelegate;

    // Puts the model into the container's table under a new delegate of the
    // all-animals layout, with ID columns left to the change-tag command and
    // the sort tip on every heading. The previous delegate goes later, as
    // the view may still be painting with it; returns the new one.
    static ListOfAnimalsTableDelegate* install(IViewWithTable* viewInterface, SlidingTableViewContainer* container,
                                               QAbstractTableModel* model, IAbstractTablePresenter* presenter,
                                               ListOfAnimalsTableDelegate* previous);

    QSharedPointer<AbstractContextAction> createDeleteAction() override;
};
