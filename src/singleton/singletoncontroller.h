#pragma once

#include <QList>

// Common base of every singleton; keeps them listed in creation order.
class SingletonController
{
public:
    virtual ~SingletonController() = default;

    static QList<SingletonController*> m_instances;
};
