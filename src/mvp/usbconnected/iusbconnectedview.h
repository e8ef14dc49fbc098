#pragma once

#include <QString>

// The USB-connected page as its presenter sees it.
class IUsbConnectedView
{
public:
    virtual void setStatusMessage(const QString& text) = 0;
    virtual ~IUsbConnectedView() = default;
};
