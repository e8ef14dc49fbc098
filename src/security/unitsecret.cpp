#include "security/unitsecret.h"

#include "logging/debuglogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <botan/system_rng.h>

#include <cerrno>
#include <cstdint>
#include <exception>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr mode_t kUnitSecretMode = 0600;
// The hexadecimal text and a line end; anything longer is not ours.
constexpr qint64 kUnitSecretMaxFileBytes = 2 * UnitSecret::kSecretBytes + 2;
} // namespace

QString UnitSecret::fileName()
{
    return QDir::current().absoluteFilePath(QString::fromLatin1(kFileName));
}

QString UnitSecret::passphrase()
{
    const QString path = fileName();
    bool unusable = false;
    const QString stored = readSecret(path, &unusable);
    if (!stored.isEmpty())
        return stored;

    QByteArray bytes(kSecretBytes, '\0');
    try {
        Botan::system_rng().randomize(reinterpret_cast<std::uint8_t*>(bytes.data()), std::size_t(bytes.size()));
    } catch (const std::exception& e) {
        QLOG(Log::Error | Log::Sys) << "UnitSecret::passphrase - no random bytes:" << e.what();
        return QString();
    }
    const QByteArray text = bytes.toHex();
    // A file that is there but cannot be read is not replaced: it may still
    // open the secrets once it can be read again.
    if (unusable || !writeSecret(path, text + '\n')) {
        QLOG(Log::Error | Log::Sys) << "UnitSecret::passphrase - no usable" << kFileName
                                    << ": secrets stored now open only until the restart";
        return QString::fromLatin1(text);
    }
    QLOG(Log::Info | Log::Sys) << "UnitSecret::passphrase - made the unit's secret";
    return QString::fromLatin1(text);
}

QString UnitSecret::readSecret(const QString& path, bool* unusable)
{
    *unusable = false;
    QFile file(path);
    if (!file.exists())
        return QString();
    if (!file.open(QIODevice::ReadOnly)) {
        QLOG(Log::Error | Log::Sys) << "UnitSecret::readSecret - cannot read" << path << file.errorString();
        *unusable = true;
        return QString();
    }
    const QString text = QString::fromLatin1(file.read(kUnitSecretMaxFileBytes + 1)).trimmed();
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-f]{%1}$").arg(2 * kSecretBytes));
    if (!pattern.match(text).hasMatch()) {
        // Written power-safe, so never half a secret: this is no secret of ours.
        QLOG(Log::Error | Log::Sys) << "UnitSecret::readSecret -" << path << "holds no secret; a new one is made";
        return QString();
    }
    // A copy or an editor may have widened it.
    struct stat info {};
    if (::fstat(file.handle(), &info) == 0 && (info.st_mode & 0777) != kUnitSecretMode
        && ::fchmod(file.handle(), kUnitSecretMode) != 0) {
        QLOG(Log::Warning | Log::Sys) << "UnitSecret::readSecret - mode of" << path << "not set to 0600";
    }
    return text;
}

bool UnitSecret::writeSecret(const QString& path, const QByteArray& text)
{
    // Owner-only from its creation on, then synced and renamed over the old
    // file, so that a power cut leaves no half secret.
    const QByteArray temporary = QFile::encodeName(path + QStringLiteral(".new"));
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kUnitSecretMode);
    if (fd < 0) {
        QLOG(Log::Error | Log::Sys) << "UnitSecret::writeSecret - cannot create" << temporary << qt_error_string(errno);
        return false;
    }
    const bool written = ::fchmod(fd, kUnitSecretMode) == 0
        && ::write(fd, text.constData(), std::size_t(text.size())) == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        QLOG(Log::Error | Log::Sys) << "UnitSecret::writeSecret - cannot write" << path << qt_error_string(errno);
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}
