#include "favourites/favourites.h"

#include "ads/animalmodifier.h"
#include "database/sqlslicedwork.h"

#include "favourites/favouritefileslist.h"
#include "favourites/ifavouriteshost.h"
#include "hardware/keypadhold.h"
#include "settings/favouritecontainer.h"

#include "logging/debuglogger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {
// One entry of the favourites directory once the extension is added: no
// separator, no NUL. Wider than a valid name: an older program stored
// favourites under names such as ".." that no screen may save, and what the
// listing shows can be deleted.
bool favouritesIsDirectoryEntry(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}
} // namespace

Favourites::Favourites(QObject* parent, IFavouritesHost* host)
    : QObject(parent)
    , m_host(host)
{
    QV_ASSERT(m_host != nullptr);
}

bool Favourites::load(FavouriteContainer*, QDomNode node, bool)
{
    for (QDomElement child = node.firstChildElement(kLastUsed); !child.isNull();
         child = child.nextSiblingElement(kLastUsed))
        restore(child, m_lastUsed);
    return true;
}

bool Favourites::save(QDomNode parent, QDomDocument document, bool)
{
    QDomElement element = document.createElement(kRootNode);
    element.appendChild(store(kLastUsed, m_lastUsed, document));
    parent.appendChild(element);
    return true;
}

void Favourites::pushToLoadStack(const QString& name)
{
    m_loadStack.prepend(name);
}

QString Favourites::peekFromLoadStack() const
{
    return m_loadStack.isEmpty() ? QString() : m_loadStack.first();
}

QString Favourites::popFromLoadStack()
{
    return m_loadStack.isEmpty() ? QString() : m_loadStack.takeFirst();
}

QString Favourites::path()
{
    return QDir::current().absoluteFilePath(QStringLiteral("favourites"));
}

bool Favourites::isValidName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QLatin1String("..")) && !name.contains(QChar(0));
}

bool Favourites::hasRoomFor(const QString& fileName, qint64 bytes)
{
    const QDir directory(path());
    const QFileInfoList entries =
        directory.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    int files = 1;
    qint64 stored = bytes;
    for (const QFileInfo& entry : entries) {
        if (entry.fileName() == fileName)
            continue; // replaced
        ++files;
        if (entry.isFile())
            stored += entry.size();
    }
    return files <= kMaxStoredFiles && stored <= kMaxStoredBytes;
}

QString Favourites::filePathOf(const QString& name, const QString& extension)
{
    return path() + QLatin1Char('/') + name + extension;
}

void Favourites::reportNotRestored(const QString& name)
{
    QLOG(Log::Warning | Log::Favs) << "Favourites::load failed for favourite=" << name;
    emit errorOccurred(QCoreApplication::translate("Settings_Favourites_Save", "Error \"%1\" not restored", "Popup")
                           .arg(name));
}

bool Favourites::loadFile(const QString& name)
{
    if (!isValidName(name)) {
        QLOG(Log::Error | Log::Favs) << "Favourites::loadFile - refused name" << name;
        reportNotRestored(name);
        return false;
    }
    return loadFrom(name, filePathOf(name, FavouriteContainer::kFileExtension));
}

bool Favourites::loadAbsolutePath(const QString& absolutePath)
{
    if (!QDir::isAbsolutePath(absolutePath)) {
        QLOG(Log::Error | Log::Favs) << "Favourites::loadAbsolutePath - not an absolute path" << absolutePath;
        reportNotRestored(absolutePath);
        return false;
    }
    return loadFrom(absolutePath, absolutePath + FavouriteContainer::kFileExtension);
}

bool Favourites::loadFrom(const QString& name, const QString& filePath)
{
    QLOG(Log::System | Log::Favs) << "Favourites::load " << name;

    // The loop turns between the steps of a load (the check, the backup, the
    // restore) and between the slices of the favourite's drugs: a key then
    // would act on settings half restored, and a document from a client
    // would be written into them; both wait for the load to end.
    const KeyPadHold keys;
    const AnimalModifier::SlicedWriteMark documentBeingWritten;
    SqlSlicedWork steps(QStringLiteral("Favourites::loadFrom"));
    {
        // A favourite that cannot be read changes nothing: not even the
        // backup. The restore below reads the file again and records it in
        // the telemetry.
        FavouriteContainer check(filePath);
        if (!check.readAll(FavouriteContainer::TelemetryCopy::OnlyWhenRefused)
            || check.document().documentElement().firstChildElement(FavouriteContainer::kSettings).isNull()) {
            reportNotRestored(name);
            return false;
        }
    }
    steps.turnLoop();
    const bool fromBackup = name == m_host->backupSettingsName();
    if (!fromBackup) {
        if (!m_host->saveBackupSettings()) {
            QLOG(Log::Error | Log::Favs)
                << "Favourites::loadFile - the automatic backup could not be written, not loading" << name;
            reportNotRestored(name);
            return false;
        }
        steps.turnLoop();
    }
    const QString previousLastUsed = m_lastUsed;
    FavouriteContainer container(filePath);
    bool restored = container.restore(m_host->favouriteClients(), true);
    if (restored)
        m_lastUsed = name;
    // A favourite is used once its settings are stored: one the NAND cannot
    // take is put back, so that a restart finds the settings the unit shows.
    if (restored && !m_host->saveCurrentSettings()) {
        QLOG(Log::Error | Log::Favs) << "Favourites::loadFile - the settings could not be stored, not loading" << name;
        restored = false;
    }
    if (restored) {
        emit favouriteLoaded();
    } else {
        reportNotRestored(name);
        m_lastUsed = previousLastUsed;
        // A refused write has already cost its turn a rollback and a reload
        // of the catalogues: the settings put back take the next.
        steps.turnLoop();
        // The backup used as a favourite is the one document not taken
        // before it: what the unit held is its stored settings, which the
        // failed load never wrote over.
        if (!fromBackup)
            undoLoad();
        else if (!m_host->restoreCurrentSettings())
            QLOG(Log::Error | Log::Favs) << "Favourites::loadFile - the current settings could not be read back";
    }
    return restored;
}

void Favourites::undoLoad()
{
    QLOG(Log::System | Log::Favs) << "Favourites::undoLoad";
    if (!m_host->restoreBackupSettings()) {
        QLOG(Log::Error | Log::Favs) << "Favourites::undoLoad - the automatic backup could not be read";
    }
    m_host->saveCurrentSettings();
}

bool Favourites::saveFile(const QString& name, const QString& description)
{
    if (!isValidName(name) || !nameFits(name)) {
        QLOG(Log::Error | Log::Favs) << "Favourites::saveFile - refused name" << name;
        return false;
    }
    QLOG(Log::System | Log::Favs) << "Favourites::saveFile " << name;
    FavouriteContainer container(filePathOf(name, FavouriteContainer::kFileExtension));
    container.setName(name);
    container.setDescription(description);
    return container.save(m_host->favouriteClients(), true);
}

void Favourites::delFile(const QString& name)
{
    if (!favouritesIsDirectoryEntry(name)) {
        QLOG(Log::Error | Log::Favs) << "Favourites::delFile - refused name" << name;
        return;
    }
    QLOG(Log::System | Log::Favs) << "Favourites::del " << name;
    QFile::remove(filePathOf(name, FavouriteContainer::kFileExtension));
    QFile::remove(filePathOf(name, kMetaExtension));
    if (name == m_lastUsed) {
        m_lastUsed.clear();
        m_host->saveCurrentSettings();
    }
}

void Favourites::delAll()
{
    QLOG(Log::System | Log::Favs) << "Favourites::delAll";
    const QList<favourites::FavouriteFile> files =
        favourites::FilesList(m_host->backupSettingsName(), favourites::Listed::Header);
    for (const favourites::FavouriteFile& file : files)
        delFile(file.name);
}
