#pragma once

// One byte string through every reader of settings documents from outside,
// as the fuzz target and its seed-corpus test both run it: the upload check
// of the favourites resource, the listing's header reader, and the bounded
// read and restore of a stored favourite into a settings client, with the
// copy that telemetry keeps. Nothing here may crash, whatever the bytes.

#include "settings/favouritecontainer.h"
#include "testfavouriteclient.h"

#include <QBuffer>
#include <QByteArray>
#include <QDomDocument>
#include <QFile>
#include <QString>

namespace FavouriteFuzz {

// filePath: a scratch file the bytes are stored in, as an upload stores them.
inline void fuzzOneDocument(const QByteArray& bytes, const QString& filePath)
{
    (void)FavouriteContainer::isSettingsDocument(bytes);

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    FavouriteContainer::ListingHeader header;
    (void)FavouriteContainer::readListingHeader(&buffer, &header);

    QDomDocument document;
    if (FavouriteContainer::parseDocument(bytes, &document))
        (void)FavouriteContainer::textWithoutAccounts(document, bytes);

    QFile file(filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return;
    file.close();
    FavouriteContainer container(filePath);
    (void)container.readListingHeader();
    TestFavouriteClient client;
    (void)container.restore(&client, true);
}

} // namespace FavouriteFuzz
