/*
 * Ties one settings document to a FavouriteContainer it owns, which does the actual saving and
 * restoring. The container also supplies the file name, so keepDamagedCopy() asks it for the path,
 * then works on the file directly and leaves the original in place.
 */
#include "settings/settingscontainer.h"

#include "platform/systemclock.h"
#include "settings/favouritecontainer.h"

#include "logging/debuglogger.h"

#include <QDateTime>
#include <QFile>

SettingsContainer::SettingsContainer(const QString& fileName, const QString& name, const QString& description)
    : m_container(std::make_unique<FavouriteContainer>(fileName))
{
    m_container->setName(name);
    m_container->setDescription(description);
}

// Defined here because unique_ptr needs the complete FavouriteContainer to delete it, and the
// header only forward-declares that type.
SettingsContainer::~SettingsContainer() = default;

QString SettingsContainer::name() const
{
    return m_container->name();
}

QString SettingsContainer::fileName() const
{
    return m_container->fileName();
}

bool SettingsContainer::save(const QList<FavouriteClient*>& clients)
{
    return m_container->save(clients, false);
}

bool SettingsContainer::restore(const QList<FavouriteClient*>& clients)
{
    return m_container->restore(clients, false);
}

QString SettingsContainer::keepDamagedCopy() const
{
    const QString original = fileName();
    if (!QFile::exists(original))
        return QString();
    const QString stamp = SystemClock::now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString stem = original + QStringLiteral(".damaged-") + stamp;
    // A second failure within the same second keeps its own copy too.
    QString copy = stem;
    // Copies made within one second end in the bare stamp, then "-1", then "-2"; QFile::copy
    // refuses to overwrite, so a free name is needed.
    for (int n = 1; QFile::exists(copy); ++n)
        copy = stem + QStringLiteral("-%1").arg(n);
    if (!QFile::copy(original, copy)) {
        QLOG(Log::Error | Log::Favs) << "SettingsContainer::keepDamagedCopy - cannot copy" << original << "to" << copy;
        return QString();
    }
    QLOG(Log::System | Log::Favs) << "SettingsContainer::keepDamagedCopy - unreadable settings document" << original
                                  << "kept as" << copy;
    return copy;
}
