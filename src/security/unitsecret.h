#pragma once

#include <QString>

// The unit's own secret: random bytes made at the first use and kept in a file
// of the working directory (the NAND, beside the database), readable and
// writable by the owner only. It is the passphrase of the cloud accounts'
// passwords and tokens in the current-settings document, so that a copy of
// that document on a memory stick opens on no other unit. The file belongs to
// no settings document or favourite and nothing copies it to a stick or the
// USB disk; a factory reset keeps it.
class UnitSecret
{
public:
    static constexpr const char* kFileName = "unit_secret.key";
    static constexpr int kSecretBytes = 32;

    UnitSecret() = delete;

    // The secret as 64 lower-case hexadecimal digits, read from the file or
    // made and written there (power-safe, mode 0600) when there is none. A
    // file that cannot be used gives a secret for this run only (logged):
    // what is encrypted under it does not open after a restart.
    static QString passphrase();
    // The file's absolute path.
    static QString fileName();

private:
    static QString readSecret(const QString& path, bool* unusable);
    static bool writeSecret(const QString& path, const QByteArray& text);
};
