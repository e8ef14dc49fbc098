#pragma once

#include "favourites/ifavouriteshost.h"
#include "singleton/singleton.h"

#include <QList>
#include <QObject>

#include <memory>

class Favourites;
class FavouriteClient;
class SettingsContainer;

// The application object: hands out the shared, long-lived models (each made
// on first request, with the application object's parent as theirs), owns the
// unit's two settings documents and defines the ordered list of settings
// clients that every settings document holds.
class QuorvelApp : public QObject, public Singleton<QuorvelApp>, public IFavouritesHost
{
    Q_OBJECT

public:
    static inline const QString kCurrentSettingsFile = QStringLiteral("settings_current.kvfav");
    static inline const QString kBackupSettingsName = QStringLiteral("Settings Backup");

    explicit QuorvelApp(QObject* parent);
    ~QuorvelApp() override;

    // Makes the two settings containers; called once by construct().
    void initialise() override;

    Favourites* favouritesModel() const;

    SettingsContainer* currentSettings() const { return m_currentSettings.get(); }
    SettingsContainer* backupSettings() const { return m_backupSettings.get(); }

    // A new list, on every call, of the settings clients in document order.
    QList<FavouriteClient*> favouriteClients() const override;
    QString backupSettingsName() const override;

    bool saveCurrentSettings() override;
    bool restoreCurrentSettings() override;
    bool saveBackupSettings() override;
    bool restoreBackupSettings() override;

private:
    std::unique_ptr<SettingsContainer> m_currentSettings;
    std::unique_ptr<SettingsContainer> m_backupSettings;
    // Made on first request, parented to parent(): they outlive this object.
    mutable Favourites* m_favourites = nullptr;
};
