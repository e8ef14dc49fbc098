#pragma once

#include "contextaction/iviewwithtable.h"
#include "windowwidgets/ishowbubble.h"

// What the full-history presenter drives: the table of the animal's records
// and bubbles at the heading's ID editors.
class IAnimalFullHistoryView : public IViewWithTable, public IShowBubble
{
};
