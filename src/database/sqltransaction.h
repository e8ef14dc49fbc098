#pragma once

// Wraps the statements of one scope in one transaction on the default
// connection. An object made while a transaction is already open is nested:
// its commit and rollback do nothing and the outer transaction decides.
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

private:
    bool m_active = false;
    bool m_nested = false;
    bool m_beginFailed = false;
};
