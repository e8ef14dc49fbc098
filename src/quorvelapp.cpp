#include "quorvelapp.h"

#include "favourites/favouritefileslist.h"
#include "favourites/favourites.h"
#include "settings/favouritecontainer.h"
#include "settings/settingscontainer.h"

#include "logging/debuglogger.h"
#include "misc/main.h"

#include <QCoreApplication>

QuorvelApp::QuorvelApp(QObject* parent)
    : QObject(parent)
{
}

QuorvelApp::~QuorvelApp() = default;

void QuorvelApp::initialise()
{
    m_currentSettings = std::make_unique<SettingsContainer>(kCurrentSettingsFile, QString(), QString());
    m_backupSettings = std::make_unique<SettingsContainer>(
        favourites::favouritesDirectory() + QLatin1Char('/') + kBackupSettingsName + FavouriteContainer::kFileExtension,
        kBackupSettingsName,
        QCoreApplication::translate("Settings_Favourites_Save", "Automatic backup of settings", "Note"));
    // The backup can be loaded like any favourite: it keeps no accounts.
    m_backupSettings->container()->setDroppedElements({FavouriteContainer::kAccountManager});
}

Favourites* QuorvelApp::favouritesModel() const
{
    if (!m_favourites)
        m_favourites = new Favourites(parent(), const_cast<QuorvelApp*>(this));
    return m_favourites;
}

QList<FavouriteClient*> QuorvelApp::favouriteClients() const
{
    // Document order: drug manager, field layouts, weighing setup, Vuda4
    // weighing setup, favourites, drafting setup, general setup, session
    // statistics settings, regional settings, Bluetooth manager, session
    // state machine, recording setup, field settings, serial port manager,
    // weigh-scale facade, features, cloud accounts, security manager.
    // A client joins the list, in its place, when its subsystem exists.
    return {
        favouritesModel(),
    };
}

QString QuorvelApp::backupSettingsName() const
{
    return m_backupSettings->name();
}

bool QuorvelApp::saveCurrentSettings()
{
    // Refreshing the pre-packaged favourites leaves the unit's own settings alone.
    if (Main::isFavouriteUpdate())
        return true;
    return m_currentSettings->save(favouriteClients());
}

bool QuorvelApp::restoreCurrentSettings()
{
    return m_currentSettings->restore(favouriteClients());
}

bool QuorvelApp::saveBackupSettings()
{
    return m_backupSettings->save(favouriteClients());
}

bool QuorvelApp::restoreBackupSettings()
{
    return m_backupSettings->restore(favouriteClients());
}
