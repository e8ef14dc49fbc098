/*
 * Defines the one list that all Singleton<T> instantiations share.
 */
#include "singleton/singletoncontroller.h"

QList<SingletonController*> SingletonController::m_instances;
