/*
 * Holds up to ten cell codes with their sensitivities in two parallel arrays and carries them to
 * and from an XML document. Loading passes each cell through the same append that callers use, so
 * one bound check guards the arrays. Entries are added and not removed, so a second load adds the
 * file's cells behind those already held. Saving writes the held rows in order and hands the whole
 * document to SafeFileWriter in one call.
 */
#include "weighscale/weighscaleprivate/wsp_celltablexmlsettings.h"

#include "logging/debuglogger.h"
#include "misc/safefilewriter.h"

#include <QDomDocument>
#include <QFile>

namespace WeighScalePortPrivate {

namespace {
const QString kCellTableRoot = QStringLiteral("celltable");
const QString kCellTableCell = QStringLiteral("cell");
const QString kCellTableId = QStringLiteral("id");
constexpr int kCellTableXmlIndent = 1;
// Six digits bound what survives a save and reload: 2.0000004 is written as 2.
constexpr int kCellTableSignificantDigits = 6;
} // namespace

CellTableXmlSettings::CellTableXmlSettings()
{
    for (int i = 0; i < kMaxRows; ++i) {
        m_codes[i] = 0;
        m_sensitivities[i] = 0.0;
    }
}

bool CellTableXmlSettings::append(int code, double sensitivity)
{
    // A full table is refused before either array is touched, so index 9 is the last one written.
    if (m_nrows >= kMaxRows)
        return false;
    m_codes[m_nrows] = code;
    m_sensitivities[m_nrows] = sensitivity;
    ++m_nrows;
    return true;
}

void CellTableXmlSettings::loadXml()
{
    QFile file(QString::fromLatin1(kFileName));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDomDocument document;
    if (!document.setContent(&file))
        return;
    const QDomElement root = document.documentElement();
    if (root.tagName() != kCellTableRoot)
        return;
    for (QDomElement cell = root.firstChildElement(kCellTableCell); !cell.isNull();
         cell = cell.nextSiblingElement(kCellTableCell)) {
        // The digits are hexadecimal with or without the prefix: "0x99" and "99" both give 153. An
        // id that doesn't parse still takes a row, with code 0, and keeps its sensitivity.
        QString id = cell.attribute(kCellTableId);
        if (id.startsWith(QLatin1String("0x")) || id.startsWith(QLatin1String("0X")))
            id = id.mid(2);
        bool ok = false;
        int code = id.toInt(&ok, 16);
        if (!ok)
            code = 0;
        const double sensitivity = cell.text().toDouble(); // 0 when not a number
        QLOG(Log::Debug) << "Read celltable cell" << cell.attribute(kCellTableId) << "=" << cell.text();
        // The eleventh and later cells are not kept: the table holds ten.
        if (!append(code, sensitivity))
            break;
    }
}

void CellTableXmlSettings::saveXml()
{
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"),
                                                              QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = document.createElement(kCellTableRoot);
    document.appendChild(root);
    for (int i = 0; i < m_nrows; ++i) {
        QDomElement cell = document.createElement(kCellTableCell);
        // Base 16 matches the reader: 153 is written as 0x99 and loads as 153 again.
        cell.setAttribute(kCellTableId, QStringLiteral("0x") + QString::number(m_codes[i], 16));
        cell.appendChild(
            document.createTextNode(QString::number(m_sensitivities[i], 'g', kCellTableSignificantDigits)));
        root.appendChild(cell);
    }
    QString error;
    if (!SafeFileWriter::write(QString::fromLatin1(kFileName), document.toByteArray(kCellTableXmlIndent), &error)) {
        QLOG(Log::Error) << "CellTableXmlSettings::saveXml - file open failed: error=" << error;
        return;
    }
    QLOG(Log::Debug) << "CellTableXmlSettings::saveXml - OK";
}

int CellTableXmlSettings::getCellCode(int index) const
{
    return index >= 0 && index < m_nrows ? m_codes[index] : -1;
}

double CellTableXmlSettings::getSensitivity(int index) const
{
    return index >= 0 && index < m_nrows ? m_sensitivities[index] : -1.0;
}

} // namespace WeighScalePortPrivate
