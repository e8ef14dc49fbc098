/*
 * Streams each factory XML document, gathers the label and name of its DataField elements into one
 * table, and answers look-ups from that table. A document that cannot be opened is logged and
 * passed over, so the others still count.
 */
#include "field/factoryfieldlabels.h"

#include "logging/debuglogger.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

namespace factoryfieldlabels {

namespace {

// The ":/" prefix makes this a path in the Qt resources built into the program, not on the disk.
const QString kFactoryFieldLabelsDirectory = QStringLiteral(":/model_favourites");

// Label -> field name over every factory document; a label that names two
// fields maps to an empty name.
QHash<QString, QString> readFactoryFieldLabels()
{
    QHash<QString, QString> labels;
    const QStringList files = QDir(kFactoryFieldLabelsDirectory)
                                  .entryList({QStringLiteral("*.kvfav")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        QFile file(kFactoryFieldLabelsDirectory + QLatin1Char('/') + name);
        if (!file.open(QIODevice::ReadOnly)) {
            QLOG(Log::Warning | Log::Data) << "factoryfieldlabels - cannot read" << name;
            continue;
        }
        QXmlStreamReader reader(&file);
        while (!reader.atEnd()) {
            reader.readNext();
            if (!reader.isStartElement() || reader.name() != QLatin1String("DataField"))
                continue;
            const QXmlStreamAttributes attributes = reader.attributes();
            const QString field = attributes.value(QLatin1String("name")).toString();
            const QString label = attributes.value(QLatin1String("label")).toString();
            if (field.isEmpty() || label.isEmpty())
                continue;
            // A label once found ambiguous stays so: after fields "a" and "b" its entry is empty,
            // and a further "a" differs from the empty text and writes the empty text again.
            const auto known = labels.constFind(label);
            if (known == labels.cend())
                labels.insert(label, field);
            else if (known.value() != field)
                labels.insert(label, QString());
        }
        // What was read before the XML error stays in the table.
        if (reader.hasError())
            QLOG(Log::Warning | Log::Data) << "factoryfieldlabels -" << name << "read in part:" << reader.errorString();
    }
    return labels;
}

} // namespace

QString fieldNameForLabel(const QString& label)
{
    // Filled once, by the first caller; the language makes other threads wait until it is ready.
    static const QHash<QString, QString> labels = readFactoryFieldLabels();
    return labels.value(label);
}

} // namespace factoryfieldlabels
