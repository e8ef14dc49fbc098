#pragma once

#include "database/databaseschemaupgrader.h"

#include <QList>

// A new object of every schema upgrade step, in the order they run (versions
// 0 to 11 and 28 to 51; there were no steps 12 to 27); the caller owns them.
QList<DatabaseSchemaUpgrader*> DatabaseSchemaUpgraders();

// The steps, one class per schema version. Each brings a database of the
// version before it to its own.
class DatabaseSchemaVersion_0 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 0; }
    bool upgradeSchema() override;
};

class DatabaseSchemaVersion_1 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 1; }
    bool upgradeSchema() override;
};

class DatabaseSchemaVersion_2 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 2; }
    bool upgradeSchema() override;
};

class DatabaseSchemaVersion_3 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 3; }
    bool upgradeSchema() override;
};

class DatabaseSchemaVersion_4 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 4; }
    bool upgradeSchema() override;
};

class DatabaseSchemaVersion_5 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 5; }
    bool upgradeSchema() override;
};

class DatabaseSchemaVersion_6 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 6; }
    bool upgradeSchema() override;
};

class DatabaseSchemaVersion_7 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 7; }
    bool upgradeSchema() override;
};

class DatabaseSchemaVersion_8 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 8; }
    bool upgradeSchema() override;
};

class DatabaseSchemaVersion_9 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 9; }
    bool upgradeSchema() override;
};

class DatabaseSchemaVersion_10 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 10; }
    bool upgradeSchema() override;
};

class DatabaseSchemaVersion_11 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 11; }
    bool upgradeSchema() override;
};

class DatabaseSchemaVersion_28 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 28; }
    bool upgradeSchema() override;
};

class DatabaseSchemaVersion_29 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 29; }
    bool upgradeSchema() override;
};

class DatabaseSchemaVersion_30 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 30; }
    bool upgradeSchema() override;
};

class DatabaseSchemaVersion_31 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 31; }
    bool upgradeSchema() override;
};

class DatabaseSchemaVersion_32 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 32; }
    bool upgradeSchema() override;
};

class DatabaseSchemaVersion_33 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 33; }
    bool upgradeSchema() override;
};

class DatabaseSchemaVersion_34 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 34; }
    bool upgradeSchema() override;
    QStringList newCreatedFields() const override;
};

class DatabaseSchemaVersion_35 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 35; }
    bool upgradeSchema() override;
};

class DatabaseSchemaVersion_36 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 36; }
    bool upgradeSchema() override;
    QStringList newCreatedFields() const override;
};

class DatabaseSchemaVersion_37 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 37; }
    bool upgradeSchema() override;
    QStringList newCreatedFields() const override;
};

class DatabaseSchemaVersion_38 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 38; }
    bool upgradeSchema() override;
    QStringList newCreatedFields() const override;
};

class DatabaseSchemaVersion_39 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 39; }
    bool upgradeSchema() override;
    QStringList newCreatedFields() const override;
};

class DatabaseSchemaVersion_40 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 40; }
    bool upgradeSchema() override;
    QStringList newCreatedFields() const override;
};

class DatabaseSchemaVersion_41 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 41; }
    bool upgradeSchema() override;
    QStringList newCreatedFields() const override;
};

class DatabaseSchemaVersion_42 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 42; }
    bool upgradeSchema() override;
    QStringList newCreatedFields() const override;
};

class DatabaseSchemaVersion_43 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 43; }
    bool upgradeSchema() override;
};

class DatabaseSchemaVersion_44 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 44; }
    bool upgradeSchema() override;
    QStringList newCreatedFields() const override;
};

class DatabaseSchemaVersion_45 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 45; }
    bool upgradeSchema() override;
    QStringList newCreatedFields() const override;
};

class DatabaseSchemaVersion_46 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 46; }
    bool upgradeSchema() override;
};

class DatabaseSchemaVersion_47 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 47; }
    bool upgradeSchema() override;
};

class DatabaseSchemaVersion_48 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 48; }
    bool upgradeSchema() override;
};

class DatabaseSchemaVersion_49 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 49; }
    bool upgradeSchema() override;
    QStringList newCreatedFields() const override;
};

class DatabaseSchemaVersion_50 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 50; }
    bool upgradeSchema() override;
};

class DatabaseSchemaVersion_51 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 51; }
    bool upgradeSchema() override;
    QStringList newCreatedFields() const override;
};

class DatabaseSchemaVersion_52 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 52; }
    bool upgradeSchema() override;
};

class DatabaseSchemaVersion_53 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 53; }
    bool upgradeSchema() override;
};

class DatabaseSchemaVersion_54 : public DatabaseSchemaUpgrader
{
public:
    int schemaVersion() const override { return 54; }
    bool upgradeSchema() override;
};
