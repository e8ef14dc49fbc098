/*
 * Rebuilds one face of a font file as a font of its own with a new naming table, and lists the
 * family names a file holds. Both public methods start the same way: the face directories are
 * located, each directory is turned into a table list, and the family name is read through that
 * list. The copy is then written front to back, directory first and table bodies after. The read
 * helpers do not check bounds, so a range check has to come before them.
 */
#include "style/fontfacerenamer.h"

#include "logging/debuglogger.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QtEndian>

namespace {

// Offsets and sizes of the sfnt structures.
constexpr int kSfntHeaderSize = 12;
constexpr int kSfntTableRecordSize = 16;
constexpr int kNameHeaderSize = 6;
constexpr int kNameRecordSize = 12;
constexpr quint32 kCollectionTag = 0x74746366; // "ttcf"
constexpr quint32 kNameTag = 0x6E616D65;       // "name"
// Windows platform, Unicode BMP encoding, US English: the names every font
// system reads.
constexpr quint16 kNamePlatformWindows = 3;
constexpr quint16 kNameEncodingUnicodeBmp = 1;
constexpr quint16 kNameLanguageUsEnglish = 0x0409;
constexpr quint16 kNameIdFamily = 1;
constexpr quint16 kNameIdSubfamily = 2;
constexpr quint16 kNameIdFullName = 4;
constexpr quint16 kNameIdPostScriptName = 6;

// One entry of a face's table directory. The offset counts from the start of the whole data, not
// from the face's directory, so faces of a collection can point to the same table.
struct SfntTable
{
    quint32 tag = 0;
    quint32 checksum = 0;
    quint32 offset = 0;
    quint32 length = 0;
};

// The 64-bit parameters keep the sum from wrapping: offset 0xFFFFFFFF with length 2 gives
// 0x100000001 and is refused, where 32 bits would give 1 and pass.
bool fontRangeValid(const QByteArray& data, quint64 offset, quint64 length)
{
    return offset + length <= quint64(data.size());
}

quint16 fontRead16(const QByteArray& data, quint32 offset)
{
    return qFromBigEndian<quint16>(data.constData() + offset);
}

quint32 fontRead32(const QByteArray& data, quint32 offset)
{
    return qFromBigEndian<quint32>(data.constData() + offset);
}

void fontAppend16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToBigEndian(value, bytes);
    out.append(bytes, 2);
}

void fontAppend32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

// The offsets of the table directories: one per face.
QList<quint32> fontDirectoryOffsets(const QByteArray& data)
{
    if (!fontRangeValid(data, 0, kSfntHeaderSize))
        return {};
    // A plain font file starts with its only directory, so the one face lies at offset 0.
    if (fontRead32(data, 0) != kCollectionTag)
        return {0};
    // A collection's header also takes 12 bytes, with the face count at byte 8 and the directory
    // offsets right behind it: face 2, counted from 0, is read at 12 + 2 * 4 = 20.
    const quint32 count = fontRead32(data, 8);
    if (!fontRangeValid(data, kSfntHeaderSize, quint64(count) * 4))
        return {};
    QList<quint32> offsets;
    for (quint32 i = 0; i < count; ++i)
        offsets.append(fontRead32(data, kSfntHeaderSize + i * 4));
    return offsets;
}

// The face's tables; empty when the directory or a table lies outside the data.
QList<SfntTable> fontTables(const QByteArray& data, quint32 directory)
{
    if (!fontRangeValid(data, directory, kSfntHeaderSize))
        return {};
    const quint16 count = fontRead16(data, directory + 4);
    if (!fontRangeValid(data, quint64(directory) + kSfntHeaderSize, quint64(count) * kSfntTableRecordSize))
        return {};
    QList<SfntTable> tables;
    for (quint16 i = 0; i < count; ++i) {
        const quint32 record = directory + kSfntHeaderSize + i * kSfntTableRecordSize;
        SfntTable table;
        table.tag = fontRead32(data, record);
        table.checksum = fontRead32(data, record + 4);
        table.offset = fontRead32(data, record + 8);
        table.length = fontRead32(data, record + 12);
        // One table out of range rejects the whole face, so later code can read a listed table
        // within its length without checking again.
        if (!fontRangeValid(data, table.offset, table.length))
            return {};
        tables.append(table);
    }
    return tables;
}

// A Windows-platform name of the face (family, subfamily ...); empty when absent.
QString fontName(const QByteArray& data, const QList<SfntTable>& tables, quint16 nameId)
{
    for (const SfntTable& table : tables) {
        if (table.tag != kNameTag || table.length < kNameHeaderSize)
            continue;
        const quint16 count = fontRead16(data, table.offset + 2);
        const quint32 strings = table.offset + fontRead16(data, table.offset + 4);
        // The records have to fit into the table before they are read: four of them need 6 + 4 *
        // 12 = 54 bytes.
        if (quint64(kNameHeaderSize) + quint64(count) * kNameRecordSize > table.length)
            return QString();
        for (quint16 i = 0; i < count; ++i) {
            const quint32 record = table.offset + kNameHeaderSize + i * kNameRecordSize;
            // The encoding is not compared, and the first record that matches decides.
            if (fontRead16(data, record) != kNamePlatformWindows || fontRead16(data, record + 6) != nameId
                || fontRead16(data, record + 4) != kNameLanguageUsEnglish)
                continue;
            const quint16 length = fontRead16(data, record + 8);
            const quint32 offset = strings + fontRead16(data, record + 10);
            if (!fontRangeValid(data, offset, length))
                return QString();
            QString name;
            // The length counts bytes, two per character; a stray odd byte at the end is dropped,
            // so length 5 gives two characters.
            for (quint16 c = 0; c + 1 < length; c += 2)
                name.append(QChar(fontRead16(data, offset + c)));
            return name;
        }
    }
    return QString();
}

// A naming table of the four names font systems read, in UTF-16BE.
QByteArray fontNameTable(const QString& family, const QString& subfamily)
{
    // PostScript names may not hold spaces: "Noto Sans" with "Bold" becomes "NotoSans-Bold".
    QString postScript = family + QLatin1Char('-') + subfamily;
    postScript.remove(QLatin1Char(' '));
    // The format wants records sorted by name ID within one platform, encoding and language, hence
    // the rising IDs 1, 2, 4, 6.
    const QList<QPair<quint16, QString>> names{{kNameIdFamily, family},
                                               {kNameIdSubfamily, subfamily},
                                               {kNameIdFullName, family + QLatin1Char(' ') + subfamily},
                                               {kNameIdPostScriptName, postScript}};
    QByteArray strings;
    QByteArray table;
    fontAppend16(table, 0);
    fontAppend16(table, quint16(names.size()));
    fontAppend16(table, quint16(kNameHeaderSize + names.size() * kNameRecordSize));
    for (const auto& name : names) {
        QByteArray text;
        for (const QChar c : name.second)
            fontAppend16(text, c.unicode());
        fontAppend16(table, kNamePlatformWindows);
        fontAppend16(table, kNameEncodingUnicodeBmp);
        fontAppend16(table, kNameLanguageUsEnglish);
        fontAppend16(table, name.first);
        fontAppend16(table, quint16(text.size()));
        // Taken before the text is appended, so it is this string's own start. For family "Abc"
        // and style "Bold" the offsets begin 0, 6, 14.
        fontAppend16(table, quint16(strings.size()));
        strings.append(text);
    }
    return table + strings;
}

// The sfnt checksum: the table as big-endian 32-bit words, added up modulo 2^32, with zeros
// filling the last word. A table of 70 bytes gets 2 zeros, one of 72 gets none.
quint32 fontTableChecksum(const QByteArray& table)
{
    QByteArray padded = table;
    padded.append(QByteArray((4 - padded.size() % 4) % 4, '\0'));
    quint32 sum = 0;
    for (int i = 0; i < padded.size(); i += 4)
        sum += qFromBigEndian<quint32>(padded.constData() + i);
    return sum;
}

} // namespace

QStringList FontFaceRenamer::faceFamilies(const QByteArray& fontFile)
{
    QStringList families;
    for (const quint32 directory : fontDirectoryOffsets(fontFile)) {
        const QList<SfntTable> tables = fontTables(fontFile, directory);
        if (!tables.isEmpty())
            families.append(fontName(fontFile, tables, kNameIdFamily));
    }
    return families;
}

QByteArray FontFaceRenamer::renamedFace(const QByteArray& fontFile, const QString& faceFamily,
                                        const QString& newFamily)
{
    QList<SfntTable> tables;
    quint32 sfntVersion = 0;
    for (const quint32 directory : fontDirectoryOffsets(fontFile)) {
        const QList<SfntTable> candidate = fontTables(fontFile, directory);
        if (candidate.isEmpty())
            continue;
        // An empty family takes the first readable face, in a collection too.
        if (faceFamily.isEmpty() || fontName(fontFile, candidate, kNameIdFamily) == faceFamily) {
            tables = candidate;
            sfntVersion = fontRead32(fontFile, directory);
            break;
        }
    }
    if (tables.isEmpty()) {
        QLOG(Log::Error | Log::Gui) << "FontFaceRenamer::renamedFace - no face" << faceFamily << "in the font data";
        return QByteArray();
    }
    QString subfamily = fontName(fontFile, tables, kNameIdSubfamily);
    if (subfamily.isEmpty())
        subfamily = QStringLiteral("Regular");
    const QByteArray names = fontNameTable(newFamily, subfamily);

    // The directory first, then each table at a four-byte boundary, in the
    // order of the directory (sorted by tag, as the format wants).
    const quint16 count = quint16(tables.size());
    quint16 searchRange = 1;
    quint16 entrySelector = 0;
    // Binary-search hints of the header: 18 tables give the power 16, so entrySelector is 4,
    // searchRange 16 * 16 = 256 and the last field 18 * 16 - 256 = 32.
    while (searchRange * 2 <= count) {
        searchRange *= 2;
        ++entrySelector;
    }
    searchRange *= kSfntTableRecordSize;
    // One buffer of the final size: the font is as large as the file, and
    // each copy of it is fresh memory while the unit starts.
    const auto padded = [](quint32 length) { return length + (4 - length % 4) % 4; };
    const quint32 bodyStart = kSfntHeaderSize + count * kSfntTableRecordSize;
    quint32 size = bodyStart;
    for (const SfntTable& table : tables)
        size += padded(table.tag == kNameTag ? quint32(names.size()) : table.length);
    QByteArray font;
    font.reserve(int(size));
    fontAppend32(font, sfntVersion);
    fontAppend16(font, count);
    fontAppend16(font, searchRange);
    fontAppend16(font, entrySelector);
    fontAppend16(font, quint16(count * kSfntTableRecordSize - searchRange));
    quint32 offset = bodyStart;
    // These offsets hold only if the body loop below writes the same tables in the same order with
    // the same padding.
    for (const SfntTable& table : tables) {
        const bool isName = table.tag == kNameTag;
        const quint32 length = isName ? quint32(names.size()) : table.length;
        fontAppend32(font, table.tag);
        // Copied tables keep their bytes and so their checksums; just the naming table needs a new
        // one.
        fontAppend32(font, isName ? fontTableChecksum(names) : table.checksum);
        fontAppend32(font, offset);
        fontAppend32(font, length);
        offset += padded(length);
    }
    for (const SfntTable& table : tables) {
        const bool isName = table.tag == kNameTag;
        const quint32 length = isName ? quint32(names.size()) : table.length;
        // append() copies the bytes, so the result does not depend on fontFile, which a caller may
        // have laid over a mapped file.
        font.append(isName ? names.constData() : fontFile.constData() + table.offset, int(length));
        font.append(int(padded(length) - length), '\0');
    }
    return font;
}
