// libFuzzer target: dates and numbers from outside. The first byte chooses
// the reader, the second the regional date format; the rest is the text (as
// UTF-8): the date reader of posted documents and serial commands with the
// program's regional settings model, its regional-to-ISO conversion, the
// value check of posted record maps (one column of each kind) and the
// typed-text filters of numbers, names and EIDs.

#include "ads/adsdocument.h"
#include "ads/fieldvalidator.h"
#include "database/eidvalidator.h"
#include "database/namevalidator.h"
#include "database/numbervalidator.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "fuzzfixture.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

namespace {
RegionalSettingsModel* g_fuzzDatesRegional = nullptr;
QStringList g_fuzzDatesFormats;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzFixture::application(argc, argv);
    g_fuzzDatesRegional = new RegionalSettingsModel(QCoreApplication::instance());
    g_fuzzDatesFormats = g_fuzzDatesRegional->supportedDateFormats();
    if (g_fuzzDatesFormats.isEmpty())
        qFatal("fuzz_dates_numbers: no regional date formats");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 2), int(size - 2));
    g_fuzzDatesRegional->setDateFormat(g_fuzzDatesFormats.at(data[1] % g_fuzzDatesFormats.size()));
    switch (data[0] % 4) {
    case 0: {
        const QDateTime read = InterOpUtils::getDateFromAnyFormats(text, (data[0] & 0x80) ? nullptr : g_fuzzDatesRegional);
        if (read.isValid())
            (void)read.toString(Qt::ISODate);
        break;
    }
    case 1:
        (void)g_fuzzDatesRegional->customToISODate(text);
        (void)g_fuzzDatesRegional->isoToCustomDate(text);
        (void)g_fuzzDatesRegional->isoToCustomTime(text);
        break;
    case 2: {
        static const QStringList kColumns {QStringLiteral("weight"), QStringLiteral("sessionid"),
                                           QStringLiteral("dosage"), QStringLiteral("timestamp"),
                                           QStringLiteral("eid")};
        AVMap map;
        map.insert(kColumns.at((data[0] >> 2) % kColumns.size()), text);
        (void)FieldValidator::validate(map);
        break;
    }
    default: {
        const bool typing = data[0] & 0x80;
        NumberValidator number(false);
        NumberValidator positive(true);
        NameValidator name;
        EIDValidator eid;
        (void)number.validate(text, typing);
        (void)positive.validate(text, typing);
        (void)name.validate(text, typing);
        (void)eid.validate(text, typing);
        break;
    }
    }
    return 0;
}
