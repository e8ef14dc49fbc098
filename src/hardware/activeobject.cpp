#include "hardware/activeobject.h"

ActiveObject::ActiveObject(QObject* parent)
    : QObject(parent)
{
}

bool ActiveObject::connectionStatus() const
{
    return false;
}

QString ActiveObject::getDeviceName() const
{
    return QString();
}

void ActiveObject::stop()
{
}
