#pragma once

// A private board with the chosen panel, the default connection open on a
// database with the installed schema and its default field catalogue, the
// application object (field manager, regional settings) and the panel's font
// factory and style library; all gone again when the object is destroyed.

#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/ifieldattributetable.h"
#include "hardware/lcddisplay.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include "testboard.h"
#include "testsql.h"

#include <QTemporaryDir>

#include <memory>

class EditorsFixture : public TestSql
{
public:
    explicit EditorsFixture(LcdDisplay::ScreenType panel = LcdDisplay::Screen800by480)
        : m_parent(std::make_unique<QObject>())
    {
        const QByteArray commandLine = panel == LcdDisplay::Screen800by480
            ? QByteArray("console=ttyS0,115200n8 lcdmodel=KYO_TCG070WVLPEANN\n")
            : QByteArray("console=ttyS0,115200n8 lcdmodel=WSVGA_1024X600\n");
        board().writeFile(QString::fromLatin1(LcdDisplay::kCommandLinePath), commandLine);
        m_dir = std::make_unique<QTemporaryDir>(board().workDir() + QStringLiteral("/db-XXXXXX"));
        m_open = openConnection(m_dir->path() + QStringLiteral("/") + Database::kFileName);
        if (m_open)
            Database::Initialise(m_parent.get());
        m_app = Singleton<QuorvelApp>::construct(m_parent.get());
        FontFactory::Initialise(m_parent.get());
        StyleAttributeLibrary::Initialise(m_parent.get());
    }

    ~EditorsFixture()
    {
        delete m_animals;
        IFieldAttributeTable* catalogue = m_app->fieldAttributeTable();
        m_parent.reset();
        delete catalogue;
        closeConnection();
    }

    // One board for the whole run, so that the debug log stays readable; each
    // fixture gets a database of its own on it.
    static TestBoard& board()
    {
        static TestBoard shared;
        return shared;
    }

    bool isOpen() const { return m_open && Database::m_instance; }

    // The animal table, for tests that add custom animal fields.
    AnimalTableModel* animalTable()
    {
        if (!m_animals)
            m_animals = AnimalTableModel::Initialise(m_parent.get(), m_app->fieldManager(),
                                                     m_app->fieldAttributeTable(),
                                                     Database::m_instance->m_animalTablePublisher,
                                                     m_app->featureModel());
        return m_animals;
    }
    QuorvelApp* app() const { return m_app; }

private:
    std::unique_ptr<QObject> m_parent;
    std::unique_ptr<QTemporaryDir> m_dir;
    QuorvelApp* m_app = nullptr;
    AnimalTableModel* m_animals = nullptr;
    bool m_open = false;
};
