/*
 * Turns resolution codes into numbers and translated texts through one table, and works out how
 * many decimals a division size needs. The code lookups go through entryOf(), which does the range
 * check for them, so an unknown code ends as 0 or an empty text.
 */
#include "weighscale/resolution.h"

#include "logging/debuglogger.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {

struct CodeEntry {
    double number;
    const char* text;
};

// Indexed by code minus kFirstCode, so the rows must keep the order of ResolutionCode without
// gaps: Res1 is 21 and finds row 21 - 6 = 15, the number 1. A code added to the enum needs its row
// at the same place. QT_TRANSLATE_NOOP marks the text for translation and leaves it as it is; its
// context must match the one resolutionEnumToStr() uses.
const CodeEntry kCodes[] = {
    {0.00001, QT_TRANSLATE_NOOP("Numbers", "0.00001")},
    {0.00002, QT_TRANSLATE_NOOP("Numbers", "0.00002")},
    {0.00005, QT_TRANSLATE_NOOP("Numbers", "0.00005")},
    {0.0001, QT_TRANSLATE_NOOP("Numbers", "0.0001")},
    {0.0002, QT_TRANSLATE_NOOP("Numbers", "0.0002")},
    {0.0005, QT_TRANSLATE_NOOP("Numbers", "0.0005")},
    {0.001, QT_TRANSLATE_NOOP("Numbers", "0.001")},
    {0.002, QT_TRANSLATE_NOOP("Numbers", "0.002")},
    {0.005, QT_TRANSLATE_NOOP("Numbers", "0.005")},
    {0.01, QT_TRANSLATE_NOOP("Numbers", "0.01")},
    {0.02, QT_TRANSLATE_NOOP("Numbers", "0.02")},
    {0.05, QT_TRANSLATE_NOOP("Numbers", "0.05")},
    {0.1, QT_TRANSLATE_NOOP("Numbers", "0.1")},
    {0.2, QT_TRANSLATE_NOOP("Numbers", "0.2")},
    {0.5, QT_TRANSLATE_NOOP("Numbers", "0.5")},
    {1, QT_TRANSLATE_NOOP("Numbers", "1")},
    {2, QT_TRANSLATE_NOOP("Numbers", "2")},
    {5, QT_TRANSLATE_NOOP("Numbers", "5")},
    {10, QT_TRANSLATE_NOOP("Numbers", "10")},
    {20, QT_TRANSLATE_NOOP("Numbers", "20")},
    {50, QT_TRANSLATE_NOOP("Numbers", "50")},
    {100, QT_TRANSLATE_NOOP("Numbers", "100")},
    {200, QT_TRANSLATE_NOOP("Numbers", "200")},
    {500, QT_TRANSLATE_NOOP("Numbers", "500")},
    {501, QT_TRANSLATE_NOOP("Numbers", "501")},
};

const CodeEntry* entryOf(int code)
{
    // Both ends belong to the table. The pointer returned refers to static data and needs no
    // release.
    if (code < Resolution::kFirstCode || code > Resolution::kLastCode)
        return nullptr;
    return &kCodes[code - Resolution::kFirstCode];
}

} // namespace

Resolution::Resolution(QObject* parent)
    : QObject(parent)
{
}

double Resolution::resolutionEnumToNumber(ResolutionCode code)
{
    const CodeEntry* entry = entryOf(code);
    return entry ? entry->number : 0.0;
}

QString Resolution::resolutionEnumToStr(ResolutionCode code)
{
    const CodeEntry* entry = entryOf(code);
    return entry ? QCoreApplication::translate("Numbers", entry->text) : QString();
}

QStringList Resolution::createResolutionStrings(ResolutionCode first, ResolutionCode last)
{
    // Codes given the wrong way round give no texts rather than running off the table.
    QStringList texts;
    for (int code = first; code <= last; ++code) {
        const QString text = resolutionEnumToStr(static_cast<ResolutionCode>(code));
        // An empty text points to a code outside the table, such as 31. Should assertFail()
        // return, the text is still appended, so entry i keeps standing for code first + i.
        if (text.isEmpty())
            DebugLogger::assertFail("false", __FILE__, __LINE__);
        texts.append(text);
    }
    return texts;
}

int Resolution::determineDecimalPlaces(double resolution)
{
    // Exact comparison: only the division sizes of the table are valid.
    static const double kPlaces0[] = {1, 2, 5, 10, 20, 50, 100, 200, 500};
    static const double kPlaces1[] = {0.1, 0.2, 0.5};
    static const double kPlaces2[] = {0.01, 0.02, 0.05};
    static const double kPlaces3[] = {0.001, 0.002, 0.005};
    static const double kPlaces4[] = {0.0001, 0.0002, 0.0005};
    const auto contains = [resolution](const double* begin, const double* end) {
        // Equal literals give equal doubles, so 0.2 is found; a computed value such as 0.3 - 0.1
        // differs in its last bits and is not.
        return std::find(begin, end, resolution) != end;
    };
    if (contains(std::begin(kPlaces0), std::end(kPlaces0)))
        return 0;
    if (contains(std::begin(kPlaces1), std::end(kPlaces1)))
        return 1;
    if (contains(std::begin(kPlaces2), std::end(kPlaces2)))
        return 2;
    if (contains(std::begin(kPlaces3), std::end(kPlaces3)))
        return 3;
    if (contains(std::begin(kPlaces4), std::end(kPlaces4)))
        return 4;
    // The 0 returned here is the same as for a whole-number size, so the log entry is what tells
    // the two apart.
    QLOG(Log::Warning | Log::Scale) << "determineDecimalPlaces" << "Invalid resolution=" << resolution;
    return 0;
}
