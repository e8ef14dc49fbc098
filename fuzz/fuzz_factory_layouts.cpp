// libFuzzer target: the factory settings document of the unit's model (data
// field definitions, field layouts, drafting configuration of either version
// and the other clients' factory values), stored where the program reads it
// and restored as a factory reset restores it (not as a favourite).
//
// Input: the first byte chooses the reader, the rest is the document. Its
// value modulo 4: 0 the data-field definitions alone, as a reset of the data
// fields reads them; 1 the field layouts; 2 the drafting setup; 3 another
// settings client, by its place among the program's settings clients (the
// first byte divided by 4, modulo their number). One reader per input
// instead of every client: each is reached, and a document costs the load of
// one. The factory file's path is found once: the regional codes a document
// sets would otherwise move it between inputs.

#include "fuzzfixture.h"
#include "startup/quorvelapp.h"
#include "settings/factorysettings.h"
#include "settings/factorysettingsdatafieldloader.h"
#include "settings/favouriteclient.h"
#include "settings/favouritecontainer.h"
#include "singleton/singleton.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>

#include <cstddef>
#include <cstdint>

namespace {
QString g_fuzzFactoryFile;
QList<FavouriteClient*> g_fuzzFactoryClients;
FavouriteClient* g_fuzzFactoryLayouts = nullptr;
FavouriteClient* g_fuzzFactoryDrafting = nullptr;

FavouriteClient* clientNamed(const QString& rootNode)
{
    for (FavouriteClient* client : qAsConst(g_fuzzFactoryClients)) {
        if (client->rootNode() == rootNode)
            return client;
    }
    qFatal("fuzz_factory_layouts: no settings client %s", qPrintable(rootNode));
    return nullptr;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzFixture::program(argc, argv, "fuzz_factory_layouts");
    g_fuzzFactoryFile = factorysettings::preferredSettingsFilePath();
    QDir().mkpath(QFileInfo(g_fuzzFactoryFile).absolutePath());
    g_fuzzFactoryClients = Singleton<QuorvelApp>::instance().favouriteClients();
    g_fuzzFactoryLayouts = clientNamed(QStringLiteral("FieldLayoutSetup"));
    g_fuzzFactoryDrafting = clientNamed(QStringLiteral("DraftingSetupModel"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    QFile file(g_fuzzFactoryFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1)) != qint64(size - 1))
        qFatal("fuzz_factory_layouts: factory file not written");
    file.close();
    FavouriteContainer container(g_fuzzFactoryFile);
    switch (data[0] % 4u) {
    case 0: {
        factorysettings::SpecifiedDataFieldLoader dataFields({});
        (void)container.restore(&dataFields, false);
        break;
    }
    case 1: (void)container.restore(g_fuzzFactoryLayouts, false); break;
    case 2: (void)container.restore(g_fuzzFactoryDrafting, false); break;
    default:
        (void)container.restore(g_fuzzFactoryClients.at(int((data[0] / 4u) % uint(g_fuzzFactoryClients.size()))),
                                false);
        break;
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
