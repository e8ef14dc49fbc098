// libFuzzer target: arbitrary bytes as an uploaded or stored settings
// document (a favourite), through the upload check, the listing's header
// reader and the bounded read and restore of a stored favourite, on a
// scratch board.

#include "favourite_fuzzone.h"
#include "fuzzfixture.h"

#include <cstddef>
#include <cstdint>

namespace {
QString g_fuzzFavouritesFile;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzFixture::application(argc, argv);
    g_fuzzFavouritesFile = FuzzFixture::board()->path(QStringLiteral("/mnt/nand/fuzz.kvfav"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FavouriteFuzz::fuzzOneDocument(QByteArray(reinterpret_cast<const char*>(data), int(size)),
                                   g_fuzzFavouritesFile);
    return 0;
}
