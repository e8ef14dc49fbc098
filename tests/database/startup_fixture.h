#pragma once

// Starts and stops the program's database on a private board as the program
// does: the application object first, then the database object, whose set-up
// runs the start-up checks. stop() ends both, as a shutdown does, so that the
// next start() sees only what the file holds.

#include "database/database.h"
#include "database/ifieldattributetable.h"
#include "startup/quorvelapp.h"
#include "settings/settings.h"

#include "database_testdb.h"
#include "testsql.h"

#include <QObject>
#include <QVariant>

#include <memory>

class StartupFixture : public TestSql
{
public:
    StartupFixture() = default;
    ~StartupFixture() { stop(); }

    bool isOpen() const { return m_db.isOpen(); }
    const TestBoard& board() const { return m_db.board(); }
    QuorvelApp* app() const { return m_app; }

    // Writes made before start() are the database of an earlier program run.
    void start()
    {
        m_parent = std::make_unique<QObject>();
        m_app = Singleton<QuorvelApp>::construct(m_parent.get());
        Database::Initialise(m_parent.get());
    }

    void stop()
    {
        if (!m_parent)
            return;
        // The catalogue has no parent: it lives as long as the application.
        IFieldAttributeTable* catalogue = m_app->fieldAttributeTable();
        m_parent.reset();
        delete dynamic_cast<QObject*>(catalogue);
        m_app = nullptr;
        Settings::clearCache();
    }

    static QString setting(const char* key)
    {
        return value(QStringLiteral("SELECT value FROM SettingTable WHERE key = ?"), {QString::fromLatin1(key)})
            .toString();
    }

private:
    TestDb m_db;
    std::unique_ptr<QObject> m_parent;
    QuorvelApp* m_app = nullptr;
};
