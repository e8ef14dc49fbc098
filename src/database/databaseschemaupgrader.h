#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QSqlQuery;

// One step of the schema upgrade: brings the database from the previous
// version to schemaVersion(). Each step runs in its own transaction; a step
// that returns false is rolled back on its own.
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
    // definitions are appended before the kept foreign keys. The table's
    // AUTOINCREMENT high-water mark is kept. False when a statement failed;
    // the step's transaction then undoes the rest.
    bool migrateTable(const QString& table, const Mapper& definitionMapper, const Mapper& selectMapper,
                      const QStringList& extraDefinitions);

    // The column names of the table in table order; empty when it has none.
    static QStringList tableColumns(const QString& table);

protected:
    // A Field Attribute Table row written by a step.
    struct AttributeRow
    {
        const char* fieldName;
        const char* label;
        const char* type;
        const char* location;
        int displayChars;
        int inputLength;
        const char* description; // null: none
    };

    // "DatabaseSchemaVersion_<n>::upgradeSchema", for log lines.
    QString stepName() const;
    // Runs the statement; a failure is logged as an error of the step.
    bool exec(const QString& statement) const;
    bool exec(const QSqlQuery& query) const;
    // Every row of the query; a failure is logged and gives no rows.
    QList<QList<QVariant> > rows(const QSqlQuery& query, bool* ok) const;
    QList<QList<QVariant> > rows(const QString& statement, bool* ok) const;
    // "INSERT [OR REPLACE] INTO FieldAttributeTable" with the row's values bound.
    bool insertAttributeRow(const AttributeRow& row, bool replace) const;
    // "ALTER TABLE <table> ADD <definition>" unless the table already has the
    // column named by the definition's first word.
    bool addColumnIfMissing(const QString& table, const QString& definition) const;
};
