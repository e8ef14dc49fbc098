#pragma once

// A private board with the default connection open on its "db", for the
// database tests. The connection, the database object and the settings cache
// are gone again when the object is destroyed.

#include "database/database.h"
#include "testboard.h"
#include "testsql.h"

class TestDb : public TestSql
{
public:
    TestDb()
    {
        m_open = openConnection(m_board.workDir() + QStringLiteral("/db"));
    }
    ~TestDb()
    {
        delete Database::m_instance;
        closeConnection();
    }

    bool isOpen() const { return m_open; }
    const TestBoard& board() const { return m_board; }

private:
    TestBoard m_board;
    bool m_open = false;
};
