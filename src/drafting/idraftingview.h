#pragma once

#include <QList>
#include <QString>

// The drafting quadrant as its presenter sees it.
class IDraftingView
{
public:
    virtual ~IDraftingView() = default;
    virtual void setStatItemValue(const QString& name, const QString& value) = 0;
    virtual void populateStatItems(const QList<QString>& names) = 0;
};
