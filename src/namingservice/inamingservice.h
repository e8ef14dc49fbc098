#pragma once

#include <QString>

class QObject;

// Process-wide registry of named objects: objects bind themselves when built
// and unbind when destroyed; everyone else resolves them by name.
class INamingService
{
public:
    virtual ~INamingService() = default;

    virtual void bind(QObject* object, const QString& name) = 0;
    virtual void bind(QObject* object) = 0;
    virtual void unbind(const QString& name) = 0;
    virtual void unbind(QObject* object) = 0;
    virtual QObject* resolve(const QString& name) const = 0;

    static INamingService* instance();
    static bool isActive();
};

template <typename Interface>
Interface* createT(QObject* parent);

template <>
INamingService* createT<INamingService>(QObject* parent);
