#pragma once

#include "contextaction/iviewwithtable.h"

class SlidingTableView;

// The all-sessions list as its presenter and row menu drive it.
class ISessionListView : public IViewWithTable
{
public:
    virtual SlidingTableView* tableView() const = 0;
};
