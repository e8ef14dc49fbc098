// libFuzzer target: arbitrary bytes as an uploaded or stored settings
// document (a favourite), through the upload check, the listing's header
// reader and the bounded read and restore of a stored favourite, on a
// scratch board.

#include "favourite_fuzzone.h"
#include "testboard.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

namespace {
QCoreApplication* g_fuzzFavouritesApp = nullptr;
TestBoard* g_fuzzFavouritesBoard = nullptr;
QString g_fuzzFavouritesFile;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_fuzzFavouritesApp = new QCoreApplication(*argc, *argv);
    g_fuzzFavouritesBoard = new TestBoard();
    if (!g_fuzzFavouritesBoard->isValid())
        qFatal("fuzz_favourites: no scratch board");
    g_fuzzFavouritesFile = g_fuzzFavouritesBoard->path(QStringLiteral("/mnt/nand/fuzz.kvfav"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FavouriteFuzz::fuzzOneDocument(QByteArray(reinterpret_cast<const char*>(data), int(size)),
                                   g_fuzzFavouritesFile);
    return 0;
}
