#include "style/applicationfonts.h"

#include "logging/debuglogger.h"
#include "style/fontfacerenamer.h"
#include "style/fontname.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QSet>
#include <QStandardPaths>

namespace {

// Installed families that stand in for the program's own names.
const QString kFontRobotoLight = QStringLiteral("Roboto Light");
const QString kFontRobotoCondensed = QStringLiteral("Roboto Condensed");
const QString kFontNotoJapanese = QStringLiteral("Noto Sans CJK JP");
const QString kFontNotoChinese = QStringLiteral("Noto Sans CJK SC");
const QString kFontMonospaced = QStringLiteral("DejaVu Sans Mono");
const QString kFontSymbols = QStringLiteral("DejaVu Sans");

// The packaged files of the bold faces, under the system's data directories.
const QString kFontRobotoCondensedBoldFile = QStringLiteral("fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf");
const QString kFontNotoBoldFile = QStringLiteral("fonts/opentype/noto/NotoSansCJK-Bold.ttc");

QSet<QString>& registeredFontFaces()
{
    static QSet<QString> families;
    return families;
}

// Registers the face of the packaged file under the family name; false (and
// logged) when the file or the face is missing.
bool registerRenamedFace(const QString& file, const QString& faceFamily, const QString& family)
{
    if (registeredFontFaces().contains(family))
        return true;
    const QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation, file);
    QFile fontFile(path);
    if (path.isEmpty() || !fontFile.open(QIODevice::ReadOnly)) {
        QLOG(Log::Error | Log::Gui) << "ApplicationFonts::registerRenamedFace - no font file" << file << "for"
                                    << family;
        return false;
    }
    // The file is read where it lies in the page cache, not copied first.
    const qint64 size = fontFile.size();
    uchar* mapped = size > 0 ? fontFile.map(0, size) : nullptr;
    const QByteArray data = mapped ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), int(size))
                                   : fontFile.readAll();
    const QByteArray face = FontFaceRenamer::renamedFace(data, faceFamily, family);
    if (face.isEmpty() || QFontDatabase::addApplicationFontFromData(face) < 0) {
        QLOG(Log::Error | Log::Gui) << "ApplicationFonts::registerRenamedFace - cannot register" << family << "from"
                                    << path;
        return false;
    }
    registeredFontFaces().insert(family);
    return true;
}

} // namespace

void ApplicationFonts::install()
{
    QFont::insertSubstitution(fontname::ROBOTO_LIGHT, kFontRobotoLight);
    QFont::insertSubstitution(fontname::ROBOTO_CONDENSED, kFontRobotoCondensed);
    QFont::insertSubstitution(fontname::ROBOTO_BOLD_CONDENSED, kFontRobotoCondensed);
    // The platform's own "Courier 10 Pitch" wins where it is installed.
    QFont::insertSubstitution(fontname::COURIER_10_PITCH, kFontMonospaced);
    QFont::insertSubstitution(fontname::ANDROID_ACTION_BAR, kFontSymbols);
    // No light CJK face is packaged: the regular one is the nearest.
    for (const QString& family : {fontname::NOTO_JAPANESE_LIGHT, fontname::NOTO_JAPANESE_CONDENSED,
                                  fontname::NOTO_JAPANESE_BOLD_CONDENSED})
        QFont::insertSubstitution(family, kFontNotoJapanese);
    for (const QString& family : {fontname::NOTO_CHINESE_LIGHT, fontname::NOTO_CHINESE_CONDENSED,
                                  fontname::NOTO_CHINESE_BOLD_CONDENSED})
        QFont::insertSubstitution(family, kFontNotoChinese);
    registerRenamedFace(kFontRobotoCondensedBoldFile, QString(), fontname::ROBOTO_BOLD_CONDENSED);
}

void ApplicationFonts::installFacesForLanguage(const QString& language)
{
    if (language == QLatin1String("ja"))
        registerRenamedFace(kFontNotoBoldFile, kFontNotoJapanese, fontname::NOTO_JAPANESE_BOLD_CONDENSED);
    else if (language == QLatin1String("zh"))
        registerRenamedFace(kFontNotoBoldFile, kFontNotoChinese, fontname::NOTO_CHINESE_BOLD_CONDENSED);
}

bool ApplicationFonts::hasRegisteredFace(const QString& family)
{
    return registeredFontFaces().contains(family);
}
