#include "misc/boundedxml.h"

#include "logging/debuglogger.h"

#include <QByteArray>
#include <QDomDocument>
#include <QXmlStreamReader>

BoundedXmlGuard::BoundedXmlGuard(const char* caller, quint32 logType, int maxDepth)
    : m_caller(caller)
    , m_logType(logType)
    , m_maxDepth(maxDepth)
{
}

bool BoundedXmlGuard::accept(const QXmlStreamReader& reader)
{
    switch (reader.tokenType()) {
    case QXmlStreamReader::DTD:
        QLOG(Log::Warning | m_logType) << m_caller << "refused a document type declaration";
        return false;
    case QXmlStreamReader::EntityReference:
        QLOG(Log::Warning | m_logType) << m_caller << "refused an entity reference";
        return false;
    case QXmlStreamReader::StartElement:
        if (++m_depth > m_maxDepth) {
            QLOG(Log::Warning | m_logType) << m_caller << "refused nesting deeper than" << m_maxDepth;
            return false;
        }
        m_nodes += 1 + reader.attributes().size();
        break;
    case QXmlStreamReader::EndElement:
        --m_depth;
        return true;
    case QXmlStreamReader::Characters:
        // The tree keeps no text of blanks alone between elements.
        if (reader.isWhitespace())
            return true;
        ++m_nodes;
        break;
    case QXmlStreamReader::Comment:
    case QXmlStreamReader::ProcessingInstruction:
        ++m_nodes;
        break;
    default:
        return true;
    }
    if (m_nodes > kMaxNodes) {
        QLOG(Log::Warning | m_logType) << m_caller << "refused more than" << kMaxNodes << "nodes";
        return false;
    }
    return true;
}

bool BoundedXml::parse(const QByteArray& bytes, QDomDocument* document, const char* caller, quint32 logType,
                       int maxDepth, Namespaces namespaces)
{
    *document = QDomDocument();
    BoundedXmlGuard guard(caller, logType, maxDepth);
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(namespaces == Namespaces::Checked);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!guard.accept(reader))
            return false;
    }
    if (reader.hasError()) {
        QLOG(Log::Warning | logType) << caller << "not well-formed:" << reader.errorString() << "at line"
                                     << reader.lineNumber();
        return false;
    }
    QString error;
    int line = 0;
    if (!document->setContent(bytes, false, &error, &line)) {
        QLOG(Log::Warning | logType) << caller << "not well-formed:" << error << "at line" << line;
        *document = QDomDocument();
        return false;
    }
    return true;
}
