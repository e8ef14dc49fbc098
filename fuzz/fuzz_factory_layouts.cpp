// libFuzzer target: the factory settings document of the unit's model (data
// field definitions, field layouts, drafting configuration of either version
// and the other clients' factory values), read from where the program reads
// it: its data-field definitions alone, as a reset of the data fields reads
// them, then the whole document into every settings client, as a factory
// reset does.

#include "fuzzfixture.h"
#include "settings/factorysettings.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>

#include <cstddef>
#include <cstdint>

namespace {
QString g_fuzzFactoryFile;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzFixture::program(argc, argv, "fuzz_factory_layouts");
    g_fuzzFactoryFile = factorysettings::preferredSettingsFilePath();
    QDir().mkpath(QFileInfo(g_fuzzFactoryFile).absolutePath());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QFile file(g_fuzzFactoryFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        qFatal("fuzz_factory_layouts: factory file not written");
    file.close();
    (void)factorysettings::applyFactoryDataFieldSettings();
    (void)factorysettings::applyAllFactorySettings();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
