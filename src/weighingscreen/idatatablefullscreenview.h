#pragma once

#include "contextaction/iviewwithtable.h"

class DataTableDelegate;

// The full-screen session table as its presenter drives it.
class IDataTableFullScreenView : public IViewWithTable
{
public:
    // The number of sessions offered.
    virtual int populateSessionSelector() = 0;
    virtual void setSessionName(qint64 sessionId, const QString& name) = 0;
    virtual void addSessionNameToList(qint64 sessionId, const QString& name) = 0;
    virtual void setSessionToShow(qint64 sessionId) = 0;
    virtual DataTableDelegate* delegate() const = 0;
};
