#pragma once

#include "singleton/singletoncontroller.h"

class QObject;

// The one-instance pattern: construct() once, instance() everywhere after.
// T derives from Singleton<T> and has a constructor taking a QObject parent.
template <typename T>
class Singleton : private SingletonController
{
public:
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

void singletonAssertFail(const char* expression, const char* file, int line);

template <typename T>
T* Singleton<T>::construct(QObject* parent)
{
    if (m_instance)
        singletonAssertFail("!m_instance", __FILE__, __LINE__);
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
        singletonAssertFail("m_instance", __FILE__, __LINE__);
    return *m_instance;
}
