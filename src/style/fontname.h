#pragma once

#include <QString>

// Family names of the program's fonts and the three faces a role can ask for.
namespace fontname {

inline const QString ROBOTO_LIGHT = QStringLiteral("Roboto-Light");
inline const QString ROBOTO_CONDENSED = QStringLiteral("Roboto-Condensed");
inline const QString ROBOTO_BOLD_CONDENSED = QStringLiteral("Roboto-BoldCondensed");
// The live-weight digits, taken from the platform's fonts.
inline const QString COURIER_10_PITCH = QStringLiteral("Courier 10 Pitch");
// The icon font; registered, though no role of the font factory uses it.
inline const QString ANDROID_ACTION_BAR = QStringLiteral("Android-Action-Bar-Icon-Pack");
inline const QString NOTO_JAPANESE_LIGHT = QStringLiteral("NotoSansJP-Light");
inline const QString NOTO_JAPANESE_CONDENSED = QStringLiteral("NotoSansJP-Regular");
inline const QString NOTO_JAPANESE_BOLD_CONDENSED = QStringLiteral("NotoSansJP-Bold");
inline const QString NOTO_CHINESE_LIGHT = QStringLiteral("NotoSansSC-Light");
inline const QString NOTO_CHINESE_CONDENSED = QStringLiteral("NotoSansSC-Regular");
inline const QString NOTO_CHINESE_BOLD_CONDENSED = QStringLiteral("NotoSansSC-Bold");

enum FontWeight {
    LIGHT = 0,
    CONDENSED = 1,
    BOLD_CONDENSED = 2,
};

} // namespace fontname
