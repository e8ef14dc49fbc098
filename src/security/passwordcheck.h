#pragma once

#include "security/passwordhash.h"
#include "security/user.h"

#include <QString>

// One check of a typed password against a user's stored one, split so that
// the costly part can run on a worker thread: made from what the database
// gave on the thread that owns it, run on any thread, and finished by the
// users model back on the database's thread (where a matching older digest
// is replaced). Every run costs one Argon2id computation, whether the user
// exists, holds a hash or an older digest, or the text matches: the time
// taken tells nothing about the name.
class PasswordCheck
{
public:
    PasswordCheck() = default;
    // The user is invalid when the name is unknown; the salt is that of older
    // digests; the cost is the one of hashes made now (a replacement, and the
    // stand-in check of a user without a hash).
    PasswordCheck(const QString& clearText, const User& user, const QString& legacySalt,
                  const PasswordHash::Cost& cost);

    // The costly part; touches nothing but this object.
    void run();

    bool isDone() const { return m_done; }
    // True when the text is the user's password (never for an invalid user).
    bool matches() const { return m_matches; }
    const User& user() const { return m_user; }
    // The Argon2id hash that takes the place of a matching older digest;
    // empty when none is due or it could not be made.
    QString replacement() const { return m_replacement; }

private:
    QString m_clearText;
    User m_user {Role(-1, 0)};
    QString m_legacySalt;
    PasswordHash::Cost m_cost = PasswordHash::kDefaultCost;
    bool m_done = false;
    bool m_matches = false;
    QString m_replacement;
};
