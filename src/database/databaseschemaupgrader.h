#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// One step of the schema upgrade: brings the database from the previous
// version to schemaVersion(). Each step runs in its own transaction.
class DatabaseSchemaUpgrader
{
public:
    using Mapper = std::function<QString(const QString&)>;

    DatabaseSchemaUpgrader() = default;
    virtual ~DatabaseSchemaUpgrader();

    DatabaseSchemaUpgrader(const DatabaseSchemaUpgrader&) = delete;
    DatabaseSchemaUpgrader& operator=(const DatabaseSchemaUpgrader&) = delete;

    // The version the database has after this step.
    virtual int schemaVersion() const = 0;
    // Performs the step; true on success.
    virtual bool upgradeSchema() = 0;
    // Column names of the data fields this step created.
    virtual QStringList newCreatedFields() const;

    // Rebuilds a table: every column definition passes through the definition
    // mapper (an empty result leaves the column and its data out) and is
    // filled from the select mapper's expression over the old table; the extra
    // definitions are appended before the kept foreign keys. False when a
    // statement failed; the step's transaction then undoes the rest.
    bool migrateTable(const QString& table, const Mapper& definitionMapper, const Mapper& selectMapper,
                      const QStringList& extraDefinitions);
};
