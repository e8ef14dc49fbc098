#pragma once

#include "settings/icurrentsettings.h"

#include <QList>
#include <QString>

class FavouriteClient;

// What the favourites model needs of the application object: the settings
// clients of a full document and the unit's two settings documents.
class IFavouritesHost : public ICurrentSettings
{
public:
    // The clients of a full settings document, in document order.
    virtual QList<FavouriteClient*> favouriteClients() const = 0;
    // The name of the automatic backup, which is also a favourite.
    virtual QString backupSettingsName() const = 0;
};
