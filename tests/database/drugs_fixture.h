/*
 * Builds the animal model and the drug and treatment singletons on top of a TablesFixture and the
 * application object, and takes them down in reverse order.
 */
#pragma once

// The database with the application, the animal table, the drug and
// treatment tables and the drug catalogue, for the drug and treatment tests.

#include "database/animaltablemodel.h"
#include "drugs/drugattributetablemodel.h"
#include "drugs/drugmanager.h"
#include "drugs/treatmenttablemodel.h"
#include "startup/quorvelapp.h"

#include "tables_fixture.h"

#include <memory>

class DrugsFixture
{
public:
    DrugsFixture()
    {
        m_tables = std::make_unique<TablesFixture>();
        m_appParent = std::make_unique<QObject>();
        Singleton<QuorvelApp>::construct(m_appParent.get());
        // Receives the address of the fixture's features, so m_tables has to outlive this model;
        // the destructor resets it last.
        m_animals = AnimalTableModel::Initialise(nullptr, m_tables->fieldManager(), m_tables->fat(),
                                                 m_tables->animalPublisher(), &m_tables->features);
        Singleton<DrugAttributeTableModel>::construct(m_appParent.get());
        Singleton<TreatmentTableModel>::construct(m_appParent.get());
    }

    ~DrugsFixture()
    {
        // A QObject deleted by hand leaves its parent's child list, so resetting m_appParent below
        // cannot delete it a second time.
        delete &Singleton<TreatmentTableModel>::instance();
        delete &Singleton<DrugAttributeTableModel>::instance();
        delete m_animals;
        delete &Singleton<QuorvelApp>::instance();
        m_appParent.reset();
        m_tables.reset();
    }

    bool isOpen() const { return m_tables->isOpen(); }
    DrugManager* drugs() const { return Singleton<QuorvelApp>::instance()._drugManager(); }

private:
    std::unique_ptr<TablesFixture> m_tables;
    std::unique_ptr<QObject> m_appParent;
    AnimalTableModel* m_animals = nullptr;
};
