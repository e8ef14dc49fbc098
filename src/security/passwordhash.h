#pragma once

#include <QString>

#include <cstddef>

// The stored forms of user passwords: Argon2id hashes ("$argon2id$..." with a
// random salt per password) made and checked here, and the salted 32-digit
// MD5 digests of older databases and documents, which are only ever checked.
class PasswordHash
{
public:
    // Argon2id costs: memory in KiB, passes and lanes.
    struct Cost
    {
        std::size_t memoryKiB;
        std::size_t iterations;
        std::size_t parallelism;
    };

    // 19 MiB, two passes, one lane: about 50 ms of CPU per check on a
    // development PC (benchmarks/bench_passwordhash measures it).
    static constexpr Cost kDefaultCost {19456, 2, 1};

    PasswordHash() = delete;

    // A new Argon2id hash of the clear text (UTF-8) with a fresh random salt,
    // at the set cost or the given one; an empty text when the hash could not
    // be made. Safe on any thread with the cost given.
    static QString hash(const QString& clearText);
    static QString hash(const QString& clearText, const Cost& cost);
    // Spends what a check against an Argon2id hash of the given cost spends
    // and matches nothing: the answer for a user who does not exist, so that
    // the time taken tells nothing about the name. Safe on any thread.
    static void spendCheck(const QString& clearText, const Cost& cost);
    // True when the clear text matches the Argon2id hash; false for anything
    // that is not such a hash.
    static bool verify(const QString& clearText, const QString& argon2Hash);

    // "$argon2id$v=19$m=..,t=..,p=..$salt$hash" with base64 salt and hash.
    static bool isArgon2Hash(const QString& text);
    // Exactly 32 hexadecimal digits: the digest form of older databases.
    static bool isLegacyDigest(const QString& text);
    // Either form above: what a settings document may carry in place of a
    // clear-text password.
    static bool isStoredForm(const QString& text) { return isArgon2Hash(text) || isLegacyDigest(text); }

    // The older digest: MD5 of the Latin-1 bytes of clear text and salt, as 32
    // lower-case hexadecimal digits.
    static QString legacyDigest(const QString& clearText, const QString& salt);
    // True when the clear text gives the digest (compared without regard to
    // letter case, in constant time).
    static bool verifyLegacy(const QString& clearText, const QString& salt, const QString& digest);

    // Test-only hook: tests lower the cost so that a hash takes microseconds.
    // Hashes already made keep the cost written in them.
    static void setCost(const Cost& cost);
    static Cost cost();
};
