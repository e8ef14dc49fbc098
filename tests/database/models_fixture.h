#pragma once

// The record tables of a private unit with the application's field manager,
// a test security manager, a test state machine with its real signaller and
// the days-on-forage feature wired to it as start-up wires it, for the tests
// of the item models. Session 1 is current; records are written straight into
// the tables so that large sessions are quick to make.

#include "../fieldlayout/layouttestdb.h"

#include "database/animaltablemodel.h"
#include "database/sessiontablemodel.h"
#include "database/weighttablemodel.h"
#include "mvp/features/daysonforagemodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "testsecuritymanager.h"
#include "teststatemachine.h"

#include <QSqlDatabase>

#include <memory>

class ModelsFixture
{
public:
    // Catalogue rows written before the catalogue is read.
    explicit ModelsFixture(const QList<LayoutTestDb::Row>& rows = {})
    {
        m_db = std::make_unique<LayoutTestDb>();
        if (!m_db->isOpen())
            return;
        const QList<LayoutTestDb::Row> own = {
            {"dofstartdate", "AnimalTable", "datetype", false},
            {"daysonforage", "WeightTable", "numerictype", false},
            {"offspringcount", "WeightTable", "numerictype", false},
            {"timestamp", "WeightTable", "generaltype", false},
            {"sessionresolution", "SessionTable", "numerictype", false},
        };
        for (const LayoutTestDb::Row& row : own + rows)
            m_open = LayoutTestDb::insertRow(row.name, row.location, row.type, row.name, row.isId) && m_open;
        // The dam fields copy the dam's IDs, as the schema upgrades set them up.
        Settings settings;
        for (const auto& relational : {qMakePair(QStringLiteral("dameid"), QStringLiteral("eid")),
                                       qMakePair(QStringLiteral("damvid"), QStringLiteral("vid"))}) {
            settings.setSetting(relational.first + QStringLiteral("_baseField"), relational.second);
            settings.setSetting(relational.first + QStringLiteral("_relationship"), QStringLiteral("Dam"));
        }
        QuorvelApp* app = m_db->app();
        animals = AnimalTableModel::Initialise(m_db->parent(), app->fieldManager(), app->fieldAttributeTable(),
                                               Database::m_instance->m_animalTablePublisher, app->featureModel());
        sessions = SessionTableModel::Initialise(app->fieldManager(), app->featureModel(), m_db->parent());
        weights = WeightTableModel::Initialise(m_db->parent(), app->fieldManager(), app->fieldAttributeTable(),
                                               Database::m_instance->m_weightTablePublisher, &security,
                                               app->featureModel());
        daysOnForage = DaysOnForageModel::instance(m_db->parent());
        m_machine = std::make_unique<TestStateMachine>();
        QObject::connect(signaller(), &SM::StateMachineSignaller::dataEnteredForAnimalTable, daysOnForage,
                         &DaysOnForageModel::eh_animalRecordUpdated);
    }

    ~ModelsFixture()
    {
        m_machine.reset();
        delete daysOnForage;
        delete weights;
        delete sessions;
        delete animals;
        m_db.reset();
    }

    bool isOpen() const { return m_open && m_db && m_db->isOpen(); }
    LayoutTestDb& db() { return *m_db; }
    IFieldManager* fieldManager() const { return m_db->app()->fieldManager(); }
    RegionalSettingsModel* regional() const { return m_db->app()->regionalSettingsModel(); }
    SM::StateMachineSignaller* signaller() const { return m_machine->getSignaller(); }

    // Rows written in one transaction; ids come back in order.
    static qint64 addAnimal(const QString& eid, const QVariant& breed = QVariant())
    {
        TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (eid, breed) VALUES (?, ?)"),
                      {eid.isEmpty() ? QVariant(QVariant::String) : QVariant(eid), breed});
        return TestSql::value(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    }
    static qint64 addRecord(qint64 animalId, qint64 sessionId, const QVariant& weight = QVariant())
    {
        TestSql::exec(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, weight) VALUES (?, ?, ?)"),
                      {animalId < 0 ? QVariant(QVariant::LongLong) : QVariant(animalId), sessionId, weight});
        return TestSql::value(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    }
    static void addRecords(int count, qint64 sessionId, qint64 animalId = -1)
    {
        QSqlDatabase::database().transaction();
        for (int i = 0; i < count; ++i)
            addRecord(animalId, sessionId, 100 + i);
        QSqlDatabase::database().commit();
    }

    TestSecurityManager security;
    AnimalTableModel* animals = nullptr;
    SessionTableModel* sessions = nullptr;
    WeightTableModel* weights = nullptr;
    DaysOnForageModel* daysOnForage = nullptr;

private:
    std::unique_ptr<LayoutTestDb> m_db;
    std::unique_ptr<TestStateMachine> m_machine;
    bool m_open = true;
};
