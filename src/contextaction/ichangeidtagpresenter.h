#pragma once

#include <QString>

// The change-ID-tag screen's presenter, as far as its commands need it.
class IChangeIdTagPresenter
{
public:
    virtual ~IChangeIdTagPresenter() = default;
    // Shows the page where the new ID is entered, pre-filled with newId.
    virtual void switchViewForNewIdEntry(const QString& newId) = 0;
};
