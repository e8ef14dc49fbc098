#pragma once

#include <QObject>
#include <QString>

// Finds a page's presenter by the name it is bound under in the naming
// service; null when that page is not on screen.
QObject* contextActionNamedObject(const QString& name);
