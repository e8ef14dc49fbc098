#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TestBoard;

// What every test that ran the real program on a board checks when the board
// goes: the board's database, settings, EEPROM image and logs as the program
// left them. The checks run from TestBoard's destructor on every board the
// program ran on (the program leaves its loop-turn log there, see
// misc/loopturnrecorder.h), so that a route no test names is checked as well
// as the ones the tests were written for. A fault fails the test function
// that is running, or, when the board outlives every test function, the test
// executable.
//
// A test that sets up on purpose a state a check refuses (a damaged database
// it hands the program, a fixture older than a rule) waives that check on its
// board with TestBoard::waiveCheck(), saying why.
namespace ProgramChecks {
// One check over a board the program ran on: the faults it found, each a line
// that says what is wrong and where; empty when the board holds.
using Check = QStringList (*)(const TestBoard& board);

struct Entry
{
    const char* name;
    Check check;
};

// The board's database as the program's next start would find it: a copy of
// the file and of the rollback journal a killed program leaves beside it, in
// a directory of its own. Opening the copy rolls back a transaction the kill
// cut short, on the copy and never on the board (a read-only connection to
// the board's own file cannot, and refuses to read it).
class DatabaseAsLeft
{
public:
    explicit DatabaseAsLeft(const TestBoard& board);

    // Whether the board holds a database at all.
    bool exists() const { return m_exists; }
    // The copy's path; empty when there is no database or it cannot be copied.
    QString path() const { return m_path; }
    // Why there is no copy of a database that exists.
    QString error() const { return m_error; }

private:
    QTemporaryDir m_dir;
    bool m_exists = false;
    QString m_path;
    QString m_error;
};

// The checks, in the order they run.
const QList<Entry>& all();

// Whether the program ran on the board with its loop-turn log switched on.
bool programRanOn(const TestBoard& board);

// Runs every check not waived on the board and reports each fault.
void runOn(const TestBoard& board);

// Whether a fault was reported when no test function was running (the test
// executable then fails).
bool faultedOutsideTests();

// The loop's turns: no turn of the GUI thread took more CPU time than the
// bound (QUORVEL_TEST_LOOP_BOUND_MS, 1000 unless set), but those the test
// expects (TestBoard::expectLongTurn).
QStringList loopTurnsCheck(const TestBoard& board);
// That bound, in milliseconds.
int loopBoundMs();

// The trade inspector's (common/tradecheck.cpp): on a board protected as a
// trade scale at any point, the weights-and-measures counters never went
// lower than at the start and moved only with a count, every weighed record
// is one the own load cell weighed, and the settings document's metrological
// elements changed only in a run that counted, as the program's audit in
// its debug log says.
QStringList tradeCheck(const TestBoard& board);

// The records (recordscheck.cpp): every weighed record's previous weight,
// gains, daily gains and day counts are what its animal's records give, its
// daily gain is its gain over its gain days, no weighed record lacks its
// animal (but one a deletion of its animal left behind) or its session's
// start date, and no session names two units.
QStringList recordsCheck(const TestBoard& board);
} // namespace ProgramChecks
