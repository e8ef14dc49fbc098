/*
 * Builds a QFont from a weight and a nominal point size, picking the family by language code.
 * getFont() finds the current language and passes it to getFontForLanguage(), which holds the
 * whole family table, so both entry points agree for the same code.
 */
#include "style/abstractfontfactory.h"

#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "startup/quorvelapp.h"

namespace {
// The CJK faces look larger than Roboto at the same size.
constexpr int kFontFactoryCjkPointSizeReduction = 3;
} // namespace

AbstractFontFactory::~AbstractFontFactory() = default;

QFont AbstractFontFactory::getFont(fontname::FontWeight weight, int pointSize)
{
    // instance() is reached only when exists() is true, so asking for a font never depends on the
    // application object being there.
    const QString language = Singleton<QuorvelApp>::exists()
        ? Singleton<QuorvelApp>::instance().regionalSettingsModel()->language()
        : RegionalSettingsModel::kDefaultLanguage;
    return getFontForLanguage(language, weight, pointSize);
}

QFont AbstractFontFactory::getFontForLanguage(const QString& language, fontname::FontWeight weight, int pointSize)
{
    QString family;
    // The match is exact and case-sensitive: "ja_JP" or "JA" would end in the Roboto branch at the
    // unreduced size.
    if (language == QLatin1String("ja")) {
        // Any weight other than LIGHT and CONDENSED gets the bold condensed face, here and in the
        // other branches.
        family = weight == fontname::LIGHT   ? fontname::NOTO_JAPANESE_LIGHT
            : weight == fontname::CONDENSED ? fontname::NOTO_JAPANESE_CONDENSED
                                            : fontname::NOTO_JAPANESE_BOLD_CONDENSED;
        // A nominal 20 becomes 17; sizes passed in must exceed 3 to stay positive here.
        pointSize -= kFontFactoryCjkPointSizeReduction;
    } else if (language == QLatin1String("zh")) {
        family = weight == fontname::LIGHT   ? fontname::NOTO_CHINESE_LIGHT
            : weight == fontname::CONDENSED ? fontname::NOTO_CHINESE_CONDENSED
                                            : fontname::NOTO_CHINESE_BOLD_CONDENSED;
        pointSize -= kFontFactoryCjkPointSizeReduction;
    } else {
        family = weight == fontname::LIGHT   ? fontname::ROBOTO_LIGHT
            : weight == fontname::CONDENSED ? fontname::ROBOTO_CONDENSED
                                            : fontname::ROBOTO_BOLD_CONDENSED;
    }
    return QFont(family, pointSize);
}
