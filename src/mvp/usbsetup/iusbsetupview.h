#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

// The USB setup page as its presenter sees it.
class IUSBSetupView
{
public:
    virtual ~IUSBSetupView() = default;

    virtual void setBarcodeScannerDeviceName(const QString& name) = 0;
    virtual void populateUsbModeList(const QStringList& texts, const QList<QVariant>& values) = 0;
    virtual void setUsbMode(int mode) = 0;
};
