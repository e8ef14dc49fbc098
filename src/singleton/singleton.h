#pragma once

#include "singleton/singletoncontroller.h"

#include <QtGlobal>

class QObject;

// The one-instance pattern: construct() once, instance() everywhere after.
// T derives from Singleton<T> and has a constructor taking a QObject parent.
template <typename T>
class Singleton : private SingletonController
{
public:
    // Also drops the instance from the controller's list, which so never
    // holds a destroyed singleton.
    ~Singleton() override
    {
        if (m_instance == static_cast<T*>(this))
            m_instance = nullptr;
        SingletonController::m_instances.removeAll(this);
    }

    virtual void initialise() {}

    static T* construct(QObject* parent);
    static T& instance();
    static bool exists() { return m_instance != nullptr; }

protected:
    Singleton() = default;

private:
    static T* m_instance;
};

template <typename T>
T* Singleton<T>::m_instance = nullptr;

template <typename T>
T* Singleton<T>::construct(QObject* parent)
{
    // Qt assertions that stay in release builds: they end the program through
    // the debug logger's handling of fatal messages.
    if (m_instance)
        qt_assert("!m_instance", __FILE__, __LINE__);
    T* created = new T(parent);
    m_instance = created;
    SingletonController::m_instances.append(created);
    created->initialise();
    return created;
}

template <typename T>
T& Singleton<T>::instance()
{
    if (!m_instance)
        qt_assert("m_instance", __FILE__, __LINE__);
    return *m_instance;
}
