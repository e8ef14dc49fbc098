#include "security/passwordcheck.h"

PasswordCheck::PasswordCheck(const QString& clearText, const User& user, const QString& legacySalt,
                             const PasswordHash::Cost& cost)
    : m_clearText(clearText)
    , m_user(user)
    , m_legacySalt(legacySalt)
    , m_cost(cost)
{
}

void PasswordCheck::run()
{
    const QString stored = m_user.isValid() ? m_user.password() : QString();
    if (PasswordHash::isArgon2Hash(stored)) {
        m_matches = PasswordHash::verify(m_clearText, stored);
    } else if (m_user.isValid() && PasswordHash::verifyLegacy(m_clearText, m_legacySalt, stored)) {
        // The older digest is weak: the hash that replaces it costs what the
        // other paths cost.
        m_matches = true;
        m_replacement = PasswordHash::hash(m_clearText, m_cost);
    } else {
        PasswordHash::spendCheck(m_clearText, m_cost);
    }
    m_done = true;
}
