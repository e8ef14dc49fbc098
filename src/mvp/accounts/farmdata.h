#pragma once

#include <QString>

// A farm of a cloud account: its name and the service's identifier for it.
struct FarmData
{
    QString name;
    QString id;

    bool operator==(const FarmData& other) const { return name == other.name && id == other.id; }
};
