// libFuzzer target: arbitrary bytes as a posted animal data document, through
// the document reader, every processor (animals, sessions, traits and
// treatments) and the animal and session imports, on a scratch board's
// database.

#include "ads_fixture.h"
#include "ads_fuzzone.h"
#include "fuzzfixture.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

namespace {
QCoreApplication* g_fuzzAdsApp = nullptr;
AdsTest::Unit* g_fuzzAdsUnit = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_fuzzAdsApp = new QCoreApplication(*argc, *argv);
    {
        const FuzzFixture::KeepSegvHandler keep;
        g_fuzzAdsUnit = new AdsTest::Unit();
    }
    if (!g_fuzzAdsUnit->isOpen())
        qFatal("fuzz_ads_import: the scratch database did not open");
    g_fuzzAdsUnit->addAnimal({{"eid", "E1"}, {"vid", "T1"}});
    g_fuzzAdsUnit->addSession(QStringLiteral("Fuzz"), QDate(2024, 3, 1));
    // Something for the trait and treatment processors to find.
    g_fuzzAdsUnit->addField(FieldLocation::AnimalTable, QStringLiteral("Health"));
    g_fuzzAdsUnit->addDrug(QStringLiteral("Fuzz"), QStringLiteral("ml"), false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    AdsTest::fuzzOneBody(QByteArray(reinterpret_cast<const char*>(data), int(size)), g_fuzzAdsUnit->fields());
    return 0;
}
