#pragma once

// The presenter behind a record table, as its cell delegates know it: the
// delegates only keep it for the screens' own subclasses.
class IAbstractTablePresenter
{
public:
    virtual ~IAbstractTablePresenter() = default;
};
