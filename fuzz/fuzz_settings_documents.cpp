// libFuzzer target: a settings document from outside (a memory stick, the web
// API, the disk), stored as a file and read by the settings container as a
// favourite and as the unit's current settings, each offering its elements to
// every settings client of the running program (their load), after the
// upload check of the web API.

#include "fuzzfixture.h"
#include "quorvelapp.h"
#include "settings/favouritecontainer.h"
#include "settings/settingscontainer.h"
#include "singleton/singleton.h"

#include <QEvent>
#include <QFile>

#include <cstddef>
#include <cstdint>

namespace {
QString g_fuzzSettingsFile;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzFixture::program(argc, argv, "fuzz_settings_documents");
    g_fuzzSettingsFile = QStringLiteral("fuzz-settings") + FavouriteContainer::kFileExtension;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    (void)FavouriteContainer::isSettingsDocument(bytes);
    QFile file(g_fuzzSettingsFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("fuzz_settings_documents: scratch file not written");
    file.close();
    const QList<FavouriteClient*> clients = Singleton<QuorvelApp>::instance().favouriteClients();
    {
        FavouriteContainer favourite(g_fuzzSettingsFile);
        (void)favourite.readListingHeader();
        (void)favourite.restore(clients, true);
    }
    {
        SettingsContainer current(g_fuzzSettingsFile, QStringLiteral("current"), QStringLiteral("fuzz"));
        (void)current.restore(clients);
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
