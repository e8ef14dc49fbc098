#pragma once

// A private board with the default connection open on a "db" that carries the
// installed schema, the database object and the application object, for the
// field tests. Everything is gone again when the object is destroyed.

#include "database/database.h"
#include "database/ifieldattributetable.h"
#include "features/featuresmodel.h"
#include "platform/ieeprom.h"
#include "startup/quorvelapp.h"
#include "testboard.h"
#include "testsql.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

class FieldTestDb : public TestSql
{
public:
    FieldTestDb()
        : m_dir(board().workDir() + QStringLiteral("/test-XXXXXX"))
        , m_parent(std::make_unique<QObject>())
    {
        m_open = openConnection(m_dir.path() + QStringLiteral("/") + Database::kFileName);
        if (m_open) {
            Database::Initialise(m_parent.get());
            // Start-up fills the catalogue with its default rows; these tests
            // build the catalogue they need row by row.
            m_open = exec(QStringLiteral("DELETE FROM FieldAttributeTable"));
        }
        m_app = Singleton<QuorvelApp>::construct(m_parent.get());
    }
    ~FieldTestDb()
    {
        // The catalogue has no parent: it is the application's for the whole run.
        IFieldAttributeTable* catalogue = m_catalogueMade ? m_app->fieldAttributeTable() : nullptr;
        m_parent.reset();
        delete catalogue;
        closeConnection();
    }

    // One board for the whole run, so that the debug logger's file stays
    // readable; each test gets a database of its own on it.
    static TestBoard& board()
    {
        static TestBoard shared;
        return shared;
    }

    bool isOpen() const { return m_dir.isValid() && m_open && Database::m_instance; }
    QObject* parent() const { return m_parent.get(); }
    QuorvelApp* app()
    {
        m_catalogueMade = true;
        return m_app;
    }

    // A catalogue row written behind the catalogue's back, as a schema upgrade does.
    static bool insertRow(const QString& name, const QString& location, const QString& type = QString(),
                          const QString& label = QString(), const QString& isId = QStringLiteral("false"),
                          const QString& deleted = QStringLiteral("false"))
    {
        QSqlQuery query;
        query.prepare(QStringLiteral("INSERT OR REPLACE INTO FieldAttributeTable (fieldname, location, fieldtype, labelname, "
                                     "isID, isDeletedFlag) VALUES (?, ?, ?, ?, ?, ?)"));
        for (const QString& value : {name, location, type, label, isId, deleted})
            query.addBindValue(value.isEmpty() ? QVariant(QVariant::String) : QVariant(value));
        return query.exec();
    }
    static QString logText() { return TestSupport::logText(); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QObject> m_parent;
    QuorvelApp* m_app = nullptr;
    bool m_open = false;
    bool m_catalogueMade = false;
};

// A board EEPROM whose security flag a test sets.
class TestEeprom : public IEEPROM
{
public:
    QString readModel() override { return QStringLiteral("LW7300,A0001"); }
    bool securityFeatureEnabled() const override { return true; }
    bool securityEnabled() const override { return m_security; }
    QFlags<IEEPROM::Uploader> uploadedsEnabled() const override { return {}; }
    // Records the tests do not use.
    bool saveFactoryCalibration(quint32, quint32) override { return false; }
    QList<int> readFactoryCalibration() override { return {}; }
    void writeModel(const QString&) override {}
    bool readSerialTerminalEnabled() override { return false; }
    bool setSerialTerminalEnabled(bool) override { return false; }
    bool saveWandMSettings(int, int, int, bool, int, bool) override { return false; }
    QList<int> readWandMSettings() override { return {}; }
    void setSecurityFeatureEnabled(bool) override {}
    void setSecurityEnabled(bool on) override { m_security = on; }
    void setUploadersEnabled(QFlags<IEEPROM::Uploader>) override {}

    bool m_security = false;
};

struct TestEepromHolder
{
    TestEeprom m_testEeprom;
};

// The real capability model on a test EEPROM; the treatments option, which
// every model offers, can be taken away.
class TestFeatures : private TestEepromHolder, public FeaturesModel
{
public:
    TestFeatures()
        : FeaturesModel(&m_testEeprom, nullptr)
    {
    }
    bool canCreateTreatments() const override { return m_treatments; }
    void setSecurity(bool on) { m_testEeprom.m_security = on; }

    bool m_treatments = true;
};
