#pragma once

#include <functional>

// Wraps the statements of one scope in one transaction on the default
// connection. An object made while a transaction is already open is nested:
// its commit and rollback do nothing and the outer transaction decides.
// SQLite ends a transaction itself on some refusals (a full database, an I/O
// error): until the object that began it is finished, every statement after
// that is refused rather than committed on its own, so that a scope never
// leaves its later changes without its earlier ones.
class SqlTransaction
{
public:
    SqlTransaction();
    virtual ~SqlTransaction();

    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    // True when the transaction of this object was committed, or when the
    // object is nested or already finished. False when the commit failed or
    // when the transaction could not begin: then the statements of the scope
    // ran without a transaction of their own.
    bool commit();
    // Same outcomes as commit(), with a rollback.
    bool rollback();

    // True while this object has begun a transaction it has not finished.
    bool isActive() const { return m_active; }
    // True when another transaction was open at construction.
    bool isNested() const { return m_nested; }
    // True when beginning failed although no transaction was open.
    bool beginFailed() const { return m_beginFailed; }

    // True once SQLite has ended the open owner's transaction: what fails
    // after that is refused for that end, not for a cause of its own.
    static bool endedByTheDatabase() { return s_owner && s_ownerEnded; }
    // For the tests: called for every commit of the default connection from
    // now on (the hook that refuses the others is SQLite's only one); an
    // empty function stops it.
    static void observeCommits(std::function<void()> observer);

private:
    // The object whose transaction is open on the connection, if any.
    static SqlTransaction* s_owner;
    // While the owner's own COMMIT runs.
    static bool s_ownerCommits;
    // Once the owner's transaction was rolled back behind its back.
    static bool s_ownerEnded;
    static std::function<void()> s_commitObserver;
    static int refuseCommitsOfOthers(void*);
    static void noteRollback(void*);
    static void hook();
    static void release();

    bool m_active = false;
    bool m_nested = false;
    bool m_beginFailed = false;
};
