/*
 * Makes and checks stored passwords in two forms, told apart by their text alone. hash() lets
 * Botan draw the salt and write the costs into the result; verify() takes the costs from that
 * text, so a later setCost() does not affect it. The older digests go through verifyLegacy(),
 * which needs the salt from its caller. Both checks test the form first and answer false for any
 * other text.
 */
#include "security/passwordhash.h"

#include "logging/debuglogger.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <botan/argon2.h>
#include <botan/mem_ops.h>
#include <botan/system_rng.h>

#include <cstdint>
#include <exception>
#include <string>

namespace {

// Argon2id is family 2 in the hash function's own numbering.
constexpr std::uint8_t kPasswordHashArgon2id = 2;
constexpr int kPasswordHashLegacyDigits = 32;

// Stored hashes come from the database and from settings documents: a hash
// asking for more than this is refused rather than computed.
constexpr std::size_t kPasswordHashMaxMemoryKiB = 65536;
constexpr std::size_t kPasswordHashMaxIterations = 16;
constexpr std::size_t kPasswordHashMaxParallelism = 4;

// Read without a lock by the one-argument hash(), so code on a worker thread passes its cost along
// instead.
PasswordHash::Cost s_passwordHashCost = PasswordHash::kDefaultCost;

} // namespace

void PasswordHash::setCost(const Cost& cost)
{
    s_passwordHashCost = cost;
}

PasswordHash::Cost PasswordHash::cost()
{
    return s_passwordHashCost;
}

QString PasswordHash::hash(const QString& clearText)
{
    return hash(clearText, s_passwordHashCost);
}

QString PasswordHash::hash(const QString& clearText, const Cost& cost)
{
    const QByteArray bytes = clearText.toUtf8();
    // A failure, such as memory running out, ends as an empty text, so callers must test for that
    // before storing the result.
    try {
        const std::string hashed = Botan::argon2_generate_pwhash(
            bytes.constData(), static_cast<std::size_t>(bytes.size()), Botan::system_rng(), cost.parallelism,
            cost.memoryKiB, cost.iterations, kPasswordHashArgon2id);
        return QString::fromStdString(hashed);
    } catch (const std::exception& e) {
        QLOG(Log::Error | Log::Sys) << "PasswordHash::hash - no hash made:" << e.what();
        return QString();
    }
}

void PasswordHash::spendCheck(const QString& clearText, const Cost& cost)
{
    // Making a hash runs the same function with the same cost as checking one;
    // the random salt and the encoding add microseconds.
    static_cast<void>(hash(clearText, cost));
}

bool PasswordHash::verify(const QString& clearText, const QString& argon2Hash)
{
    // The check computes with the memory and passes named in the stored text, so their limits must
    // be tested before it starts.
    if (!isArgon2Hash(argon2Hash))
        return false;
    const QByteArray bytes = clearText.toUtf8();
    try {
        return Botan::argon2_check_pwhash(bytes.constData(), static_cast<std::size_t>(bytes.size()),
                                          argon2Hash.toStdString());
    } catch (const std::exception& e) {
        QLOG(Log::Error | Log::Sys) << "PasswordHash::verify - stored hash not checked:" << e.what();
        return false;
    }
}

bool PasswordHash::isArgon2Hash(const QString& text)
{
    // At most nine digits per number, so the conversions below cannot fail and 8 * parallelism
    // cannot overflow.
    static const QRegularExpression pattern(QStringLiteral(
        "^\\$argon2id\\$v=19\\$m=([0-9]{1,9}),t=([0-9]{1,9}),p=([0-9]{1,9})\\$[A-Za-z0-9+/]{8,}\\$[A-Za-z0-9+/]{16,}$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    const qulonglong memory = match.captured(1).toULongLong();
    const qulonglong iterations = match.captured(2).toULongLong();
    const qulonglong parallelism = match.captured(3).toULongLong();
    // Argon2 needs 8 KiB for each lane: p=4 asks for m=32 or more, so m=16,t=2,p=4 is refused, as
    // is m=65537 with any p.
    return memory >= 8 * parallelism && memory <= kPasswordHashMaxMemoryKiB && iterations >= 1
        && iterations <= kPasswordHashMaxIterations && parallelism >= 1 && parallelism <= kPasswordHashMaxParallelism;
}

bool PasswordHash::isLegacyDigest(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-Fa-f]{%1}$").arg(kPasswordHashLegacyDigits));
    return pattern.match(text).hasMatch();
}

QString PasswordHash::legacyDigest(const QString& clearText, const QString& salt)
{
    // Text first, then salt: "ab" with "cd" digests the bytes of "abcd". Another order or encoding
    // would leave existing digests unmatched.
    const QByteArray bytes = (clearText + salt).toLatin1();
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

bool PasswordHash::verifyLegacy(const QString& clearText, const QString& salt, const QString& digest)
{
    // The comparison below reads 32 bytes of each side, so a shorter text must not get past here.
    if (!isLegacyDigest(digest))
        return false;
    const QByteArray computed = legacyDigest(clearText, salt).toLatin1();
    // toHex() gives lower-case digits, so a digest stored in capitals would otherwise differ.
    const QByteArray stored = digest.toLower().toLatin1();
    return Botan::constant_time_compare(reinterpret_cast<const std::uint8_t*>(computed.constData()),
                                        reinterpret_cast<const std::uint8_t*>(stored.constData()),
                                        static_cast<std::size_t>(kPasswordHashLegacyDigits));
}
