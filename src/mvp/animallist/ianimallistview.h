#pragma once

#include "contextaction/iviewwithtable.h"
#include "windowwidgets/ishowbubble.h"

// The all-animals list as its presenter drives it: the table and the
// bubbles at its cells.
class IAnimalListView : public IViewWithTable, public IShowBubbleInTable
{
};
