#pragma once

#include <QList>

class DatabaseSchemaUpgrader;

// A new object of every schema upgrade step, in the order they run; the
// caller owns them.
QList<DatabaseSchemaUpgrader*> DatabaseSchemaUpgraders();
