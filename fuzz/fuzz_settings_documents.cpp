// libFuzzer target: a settings document from outside (a memory stick, the web
// API, the disk), stored as a file and read by the settings container, after
// the upload check of the web API, into one settings client of the running
// program (its load).
//
// Input: the first byte chooses the reader, the rest is the document. Bit 0:
// read as a favourite (set) or as the unit's current settings (clear); the
// other bits: the client, by its place among the program's settings clients
// (modulo their number; see QuorvelApp::favouriteClients for their order).
// One client per input instead of all of them: the elements of the other
// clients are offered to none, and a document whose field layouts rewrite
// the field catalogue costs that client's load alone. Every client is still
// reached, one input at a time.

#include "fuzzfixture.h"
#include "startup/quorvelapp.h"
#include "settings/favouriteclient.h"
#include "settings/favouritecontainer.h"
#include "settings/settingscontainer.h"
#include "singleton/singleton.h"

#include <QEvent>
#include <QFile>

#include <cstddef>
#include <cstdint>

namespace {
QString g_fuzzSettingsFile;
QList<FavouriteClient*> g_fuzzSettingsClients;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzFixture::program(argc, argv, "fuzz_settings_documents");
    g_fuzzSettingsFile = QStringLiteral("fuzz-settings") + FavouriteContainer::kFileExtension;
    // Every client exists from the start-up on: the list is the same for
    // every input.
    g_fuzzSettingsClients = Singleton<QuorvelApp>::instance().favouriteClients();
    if (g_fuzzSettingsClients.isEmpty())
        qFatal("fuzz_settings_documents: no settings clients");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const bool asFavourite = (data[0] & 1u) != 0;
    FavouriteClient* client = g_fuzzSettingsClients.at(int((data[0] >> 1) % uint(g_fuzzSettingsClients.size())));
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));
    (void)FavouriteContainer::isSettingsDocument(bytes);
    QFile file(g_fuzzSettingsFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("fuzz_settings_documents: scratch file not written");
    file.close();
    if (asFavourite) {
        FavouriteContainer favourite(g_fuzzSettingsFile);
        (void)favourite.readListingHeader();
        (void)favourite.restore(client, true);
    } else {
        SettingsContainer current(g_fuzzSettingsFile, QStringLiteral("current"), QStringLiteral("fuzz"));
        (void)current.restore({client});
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
