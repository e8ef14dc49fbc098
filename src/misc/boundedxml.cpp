/*
 * Checks XML against fixed bounds and turns an accepted document into a QDomDocument.
 * BoundedXmlMarkup scans the raw characters before a reader sees them, BoundedXmlGuard counts
 * depth and nodes on the reader's tokens, and BoundedXmlFeeder joins a device, the markup scan and
 * a stream reader for input that comes in pieces. BoundedXml::parse() runs the scan to its
 * finish(), then the guard, and has the tree built either by setContent() after a checking pass or
 * slice by slice in the guard's own pass. Scan and guard keep their state between calls, so an
 * object serves one document.
 */
#include "misc/boundedxml.h"

#include "logging/debuglogger.h"

#include <QByteArray>
#include <QDomDocument>
#include <QIODevice>
#include <QRegularExpression>
#include <QTextCodec>
#include <QXmlStreamReader>

namespace {
// Takes a uint so that one test serves both UTF-8 bytes and UTF-16 units.
bool boundedXmlIsBlank(uint unit)
{
    return unit == ' ' || unit == '\t' || unit == '\n' || unit == '\r';
}
} // namespace

BoundedXmlMarkup::BoundedXmlMarkup(const char* caller, quint32 logType)
    : m_caller(caller)
    , m_logType(logType)
{
}

// Makes the refusal final: later calls of feed() and finish() return false at once. m_accepted
// becomes the offset of the last '<' that opened markup, but only for UTF-8; another encoding is
// scanned in UTF-16 units, which give no byte position, so it becomes 0.
bool BoundedXmlMarkup::refuse(const char* what)
{
    m_refused = true;
    m_accepted = m_encoding == Encoding::Utf8 ? m_markupStart : 0;
    QLOG(Log::Warning | m_logType) << m_caller << "refused" << what;
    return false;
}

// Scans the bytes at once when the encoding is known to be UTF-8, and otherwise gathers them in
// m_held. True therefore means that nothing is refused yet, not that all is scanned: finish() must
// follow the last piece.
bool BoundedXmlMarkup::feed(const QByteArray& bytes)
{
    if (m_refused)
        return false;
    if (m_encoding == Encoding::Utf8)
        return scan(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
    m_held += bytes;
    // decideEncoding() gives false both for too few bytes and for a refusal; m_refused tells the
    // two apart.
    if (m_encoding == Encoding::Unknown && !decideEncoding(false))
        return !m_refused;
    // Another encoding is decoded whole in finish(), as a piece may end in the middle of a
    // character.
    if (m_encoding != Encoding::Utf8)
        return true;
    // The first scan takes all the held bytes, a byte order mark included, so that m_offset counts
    // from the document's first byte.
    const QByteArray held = m_held;
    m_held.clear();
    return scan(reinterpret_cast<const uchar*>(held.constData()), held.size());
}

// Settles what feed() left open. "<a/>" has four bytes, too few to rule out "<?xml", so feed()
// only holds it, and it is decided and scanned here.
bool BoundedXmlMarkup::finish()
{
    if (m_refused)
        return false;
    if (m_encoding == Encoding::Unknown && !decideEncoding(true))
        return false;
    if (m_encoding == Encoding::Utf8) {
        const QByteArray held = m_held;
        m_held.clear();
        return scan(reinterpret_cast<const uchar*>(held.constData()), held.size());
    }
    // Another encoding: the characters as the reader decodes them.
    QTextCodec* codec = QTextCodec::codecForUtfText(m_held, nullptr);
    // A byte order mark goes before a declared name. Without a mark the declaration is read as
    // Latin-1, which works for encodings that keep the ASCII bytes.
    if (!codec) {
        static const QRegularExpression declared(QStringLiteral("^<\\?xml[^>]*encoding\\s*=\\s*[\"']([A-Za-z0-9._-]+)"));
        const QRegularExpressionMatch match = declared.match(QString::fromLatin1(m_held.left(kMaxDeclarationBytes)));
        codec = match.hasMatch() ? QTextCodec::codecForName(match.captured(1).toLatin1()) : nullptr;
    }
    if (!codec)
        return refuse("an encoding it cannot read");
    const QString text = codec->toUnicode(m_held);
    m_held.clear();
    return scan(text.utf16(), text.size());
}

// Sets m_encoding from the first bytes and returns true, or returns false when more bytes are
// needed or the declaration is refused. With atEnd it always decides or refuses, since nothing
// more can come.
bool BoundedXmlMarkup::decideEncoding(bool atEnd)
{
    const QByteArray& b = m_held;
    // A byte order mark of UTF-16 or UTF-32, or the zero bytes of their
    // "<?" without one.
    if (b.size() >= 2 && ((uchar(b[0]) == 0xFE && uchar(b[1]) == 0xFF) || (uchar(b[0]) == 0xFF && uchar(b[1]) == 0xFE))) {
        m_encoding = Encoding::Other;
        return true;
    }
    if (b.size() >= 4 && (b[0] == 0 || b[1] == 0 || b[2] == 0 || b[3] == 0)) {
        m_encoding = Encoding::Other;
        return true;
    }
    // The UTF-8 mark is skipped only for this look at the head; m_held keeps it.
    const int start = b.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const QByteArray head = b.mid(start, kMaxDeclarationBytes);
    // Five bytes are enough to rule a declaration out. A shorter beginning such as "<?x" may still
    // grow into one and goes on to the tests below.
    if (!head.startsWith("<?xml") && (head.size() >= 5 || atEnd) && !QByteArray("<?xml").startsWith(head)) {
        m_encoding = Encoding::Utf8; // no declaration: UTF-8
        return true;
    }
    const int end = head.indexOf("?>");
    if (end < 0) {
        // head is cut at kMaxDeclarationBytes, so a declaration that does not close within that
        // length is refused instead of being held without limit.
        if (atEnd || head.size() >= kMaxDeclarationBytes) {
            if (head.startsWith("<?xml"))
                return refuse("an XML declaration without its end");
            m_encoding = Encoding::Utf8;
            return true;
        }
        return false; // more bytes are needed
    }
    static const QRegularExpression encodingName(QStringLiteral("encoding\\s*=\\s*[\"']([^\"']*)[\"']"));
    const QRegularExpressionMatch match = encodingName.match(QString::fromLatin1(head.left(end)));
    const QString name = match.hasMatch() ? match.captured(1).trimmed().toLower() : QString();
    // ASCII bytes mean the same in UTF-8, so those names need no decoding. A name such as
    // iso-8859-1 gives Other, and the document is held until finish().
    const bool utf8 = name.isEmpty() || name == QLatin1String("utf-8") || name == QLatin1String("utf8")
                      || name == QLatin1String("us-ascii") || name == QLatin1String("ascii");
    m_encoding = utf8 ? Encoding::Utf8 : Encoding::Other;
    return true;
}

// A state machine that passes once over the units and leaves well-formedness to the reader. Its
// state is in members, so a tag or a "<!--" may be split between two pieces. Bytes can be scanned
// undecoded because those of a multi-byte UTF-8 character are all 0x80 or above and cannot look
// like '<' or a quote.
template <typename Unit>
bool BoundedXmlMarkup::scan(const Unit* units, qint64 count)
{
    static const char kCData[] = "[CDATA[";
    static const char kXmlns[] = "xmlns";
    for (qint64 i = 0; i < count; ++i) {
        const uint c = uint(units[i]);
        switch (m_state) {
        case State::Text:
            if (c == '<') {
                m_state = State::Open;
                // A position in the whole input: after 65536 units of earlier pieces, a '<' at
                // index 10 gives 65546.
                m_markupStart = m_offset + i;
            }
            break;
        case State::Open:
            m_matched = 0;
            if (c == '!') {
                m_state = State::Bang;
            } else if (c == '?') {
                m_state = State::Instruction;
            } else if (c == '/') {
                m_state = State::EndTag;
            } else {
                m_state = State::StartTag;
                // These belong to a single start tag and begin anew; m_depth and m_inScope go on
                // from tag to tag.
                m_quote = 0;
                m_attributes = 0;
                m_declarations = 0;
                m_nameIndex = -1;
                m_lastSlash = false;
            }
            break;
        // The sign of m_matched tells the two openings apart: dashes count up to 2, while
        // "[CDATA[" counts down from -1 to -7, with -m_matched as the index of the character
        // expected next.
        case State::Bang:
            // "<!--" or "<![CDATA["; anything else declares a document type.
            if (m_matched >= 0 && c == '-') {
                if (++m_matched == 2) {
                    m_state = State::Comment;
                    m_matched = 0;
                }
            } else if (m_matched == 0 && c == '[') {
                m_matched = -1; // inside "[CDATA["
            } else if (m_matched < 0 && uint(kCData[-m_matched]) == c) {
                if (--m_matched == -int(sizeof(kCData) - 1)) {
                    m_state = State::CData;
                    m_matched = 0;
                }
            } else {
                return refuse("a document type declaration");
            }
            break;
        case State::Comment:
            // Tests the count from before this character, so it must come ahead of the update.
            // "--->" closes as well, but "<!-->" does not, since the opening's dashes are not
            // counted again.
            if (c == '>' && m_matched >= 2)
                m_state = State::Text;
            m_matched = c == '-' ? m_matched + 1 : 0;
            break;
        case State::CData:
            if (c == '>' && m_matched >= 2)
                m_state = State::Text;
            m_matched = c == ']' ? m_matched + 1 : 0;
            break;
        case State::Instruction:
            // In "<?a b>c?>" only the last '>' ends the instruction, as the first has no '?'
            // directly before it.
            if (c == '>' && m_matched == 1)
                m_state = State::Text;
            m_matched = c == '?' ? 1 : 0;
            break;
        case State::EndTag:
            if (c == '>') {
                m_state = State::Text;
                // Only elements with declarations have an entry, so the depth shows whether the
                // last entry belongs to the element that ends here.
                if (!m_scopes.isEmpty() && m_scopes.constLast().first == m_depth) {
                    m_inScope -= m_scopes.constLast().second;
                    m_scopes.removeLast();
                }
                // A surplus end tag must not take the depth below zero; the reader reports it as
                // an error.
                m_depth = qMax(0, m_depth - 1);
            }
            break;
        case State::StartTag:
            // Within a value only the quote that opened it counts, so a '>' or "xmlns" there is
            // passed over.
            if (m_quote != 0) {
                if (c == m_quote)
                    m_quote = 0;
                break;
            }
            if (c == '"' || c == '\'') {
                // Each attribute has one quoted value.
                m_quote = c;
                m_nameIndex = -1;
                if (++m_attributes > kMaxAttributes)
                    return refuse("a start tag of more attributes than the bound");
                break;
            }
            if (c == '>') {
                m_state = State::Text;
                // An empty element's own declarations count here too, though only a tag that stays
                // open adds them to m_inScope below.
                if (m_inScope + m_declarations > kMaxNamespaceDeclarations)
                    return refuse("more namespace declarations in scope than the bound");
                // For <a xmlns:p="u"><b/></a>, the first tag makes the depth 1 and stores (1, 1),
                // <b/> changes nothing, and </a> takes both back to zero.
                if (!m_lastSlash) {
                    ++m_depth;
                    if (m_declarations > 0) {
                        m_scopes.append(qMakePair(m_depth, m_declarations));
                        m_inScope += m_declarations;
                    }
                }
                break;
            }
            m_lastSlash = c == '/';
            if (boundedXmlIsBlank(c) || c == '=') {
                m_nameIndex = -1;
                break;
            }
            // An attribute name that begins with "xmlns" declares a namespace.
            if (m_nameIndex < 0) {
                m_nameIndex = 0;
                m_xmlnsPrefix = true;
            }
            // "xmlns:p" matches at indexes 0 to 4 and is counted once, at 4; "xml:lang" fails at
            // index 3, where ':' stands for 'n'.
            if (m_nameIndex < 5) {
                m_xmlnsPrefix = m_xmlnsPrefix && c == uint(kXmlns[m_nameIndex]);
                if (m_nameIndex == 4 && m_xmlnsPrefix)
                    ++m_declarations;
            }
            ++m_nameIndex;
            break;
        }
    }
    m_offset += count;
    return true;
}

BoundedXmlGuard::BoundedXmlGuard(const char* caller, quint32 logType, int maxDepth)
    : m_caller(caller)
    , m_logType(logType)
    , m_maxDepth(maxDepth)
{
}

// Must be called once for each token read, since the depth follows start and end tags. A reader's
// error token passes as true, so the caller has to test hasError() itself.
bool BoundedXmlGuard::accept(const QXmlStreamReader& reader)
{
    switch (reader.tokenType()) {
    case QXmlStreamReader::DTD:
        QLOG(Log::Warning | m_logType) << m_caller << "refused a document type declaration";
        return false;
    // The predefined entities, such as &amp;, arrive as characters and do not come here.
    case QXmlStreamReader::EntityReference:
        QLOG(Log::Warning | m_logType) << m_caller << "refused an entity reference";
        return false;
    case QXmlStreamReader::StartElement:
        if (++m_depth > m_maxDepth) {
            QLOG(Log::Warning | m_logType) << m_caller << "refused nesting deeper than" << m_maxDepth;
            return false;
        }
        // Attributes are nodes too: an element with two of them counts as 3.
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

BoundedXmlFeeder::BoundedXmlFeeder(QIODevice* device, BoundedXmlMarkup& markup, qint64 pieceBytes)
    : m_device(device)
    , m_markup(markup)
    , m_pieceBytes(pieceBytes)
{
}

// Hands the reader its next bytes, but only after the markup scan has seen them. It returns true
// even on a refusal, with the input cut short and m_ended set, so that the next call returns
// false.
bool BoundedXmlFeeder::feed(QXmlStreamReader& reader)
{
    if (m_ended)
        return false;
    for (;;) {
        const QByteArray piece = m_device->read(m_pieceBytes);
        // An empty read is taken as the end of the input, so the device must have its data ready
        // when asked.
        if (piece.isEmpty()) {
            m_ended = true;
            m_refused = !m_markup.finish();
        } else {
            m_refused = !m_markup.feed(piece);
            m_ended = m_refused;
        }
        m_waiting += piece;
        // Keeps only what lies before the refused markup: with 8192 bytes given and 8200 accepted,
        // 8 remain. If that markup began in bytes already given, the difference is negative and
        // nothing more is added.
        if (m_refused)
            m_waiting.truncate(int(qMax<qint64>(0, m_markup.acceptedBytes() - m_given)));
        else if (m_markup.holds() && !m_ended)
            continue;
        reader.addData(m_waiting);
        m_given += m_waiting.size();
        m_waiting.clear();
        return true;
    }
}

namespace {
// Builds the tree setContent() would build without namespace processing (a
// whitespace-only text dropped, names as written, namespace declarations as
// attributes, the XML declaration as an instruction), from a stream reader,
// so that a large document's tree grows a slice at a time with steps between
// instead of in one call. The guard looks at each token before it goes into
// the tree, in the same pass: a document it refuses (a document type, an
// entity reference, nesting or nodes past the bounds) is refused before the
// tree holds more than the bounds allow, and the tree is dropped. With
// namespaces checked, an undeclared prefix is an error of the reader.
bool boundedXmlBuildInSteps(const QByteArray& bytes, QDomDocument* document, const std::function<void()>& step,
                            BoundedXmlGuard& guard, BoundedXml::Namespaces namespaces, const char* caller,
                            quint32 logType)
{
    constexpr int kTokensPerStep = 2048;
    QXmlStreamReader reader(bytes);
    const bool checked = namespaces == BoundedXml::Namespaces::Checked;
    reader.setNamespaceProcessing(checked);
    // A document of no type, as the parser makes one (a default-made
    // document is null and takes no children).
    *document = QDomDocument(QString());
    // The node that takes the next children: it moves into each element started and back out at
    // its end.
    QDomNode parent = *document;
    QString text;       // adjacent character tokens, one text node
    bool inText = false;
    const auto flushText = [&]() {
        if (inText && !text.trimmed().isEmpty()) // as the parser: any space, a no-break one too
            parent.appendChild(document->createTextNode(text));
        text.clear();
        inText = false;
    };
    int tokens = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (!guard.accept(reader)) {
            *document = QDomDocument();
            return false;
        }
        // Pending text must go into the tree before the node that follows it, or the order of the
        // children would change.
        if (token != QXmlStreamReader::Characters || reader.isCDATA())
            flushText();
        switch (token) {
        case QXmlStreamReader::StartDocument: {
            // Without an XML declaration the version is empty, and no instruction is made.
            if (reader.documentVersion().isEmpty())
                break;
            QString declaration = QStringLiteral("version='%1'").arg(reader.documentVersion().toString());
            if (!reader.documentEncoding().isEmpty())
                declaration += QStringLiteral(" encoding='%1'").arg(reader.documentEncoding().toString());
            if (reader.isStandaloneDocument())
                declaration += QStringLiteral(" standalone='yes'");
            document->appendChild(document->createProcessingInstruction(QStringLiteral("xml"), declaration));
            break;
        }
        case QXmlStreamReader::StartElement: {
            QDomElement element = document->createElement(reader.qualifiedName().toString());
            // A reader that processes namespaces gives the declarations apart.
            if (checked) {
                const QXmlStreamNamespaceDeclarations declarations = reader.namespaceDeclarations();
                for (const QXmlStreamNamespaceDeclaration& declaration : declarations) {
                    const QString prefix = declaration.prefix().toString();
                    element.setAttribute(prefix.isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + prefix,
                                         declaration.namespaceUri().toString());
                }
            }
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute& attribute : attributes)
                element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            parent = parent.appendChild(element);
            break;
        }
        case QXmlStreamReader::EndElement:
            parent = parent.parentNode();
            break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA()) {
                parent.appendChild(document->createCDATASection(reader.text().toString()));
            } else {
                text += reader.text();
                inText = true;
            }
            break;
        case QXmlStreamReader::Comment:
            parent.appendChild(document->createComment(reader.text().toString()));
            break;
        case QXmlStreamReader::ProcessingInstruction:
            parent.appendChild(document->createProcessingInstruction(reader.processingInstructionTarget().toString(),
                                                                     reader.processingInstructionData().toString()));
            break;
        default:
            break;
        }
        // Runs after tokens 2048, 4096 and so on, when the current token is already in the tree.
        if (++tokens % kTokensPerStep == 0)
            step();
    }
    if (reader.hasError()) {
        QLOG(Log::Warning | logType) << caller << "not well-formed:" << reader.errorString() << "at line"
                                     << reader.lineNumber();
        *document = QDomDocument();
        return false;
    }
    return true;
}
} // namespace

// Returns true with the tree in document, or false with a null document. A given step is called
// between slices of both the scan and the building; without one, each is done in a single go.
bool BoundedXml::parse(const QByteArray& bytes, QDomDocument* document, const char* caller, quint32 logType,
                       int maxDepth, Namespaces namespaces, const std::function<void()>& step)
{
    // Bytes of markup between two steps.
    constexpr int kBytesPerStep = 64 * 1024;
    *document = QDomDocument();
    BoundedXmlMarkup markup(caller, logType);
    if (!step) {
        if (!markup.feed(bytes))
            return false;
    } else {
        // A body of 150000 bytes is fed from 0, 65536 and 131072, with a step after each piece.
        for (int at = 0; at < bytes.size(); at += kBytesPerStep) {
            if (!markup.feed(bytes.mid(at, kBytesPerStep)))
                return false;
            step();
        }
    }
    // Needed even after all bytes are fed: a very short document or one in another encoding is
    // scanned only here.
    if (!markup.finish())
        return false;
    BoundedXmlGuard guard(caller, logType, maxDepth);
    // In steps the tree is built in the guard's own pass: the body is read once.
    if (step)
        return boundedXmlBuildInSteps(bytes, document, step, guard, namespaces, caller, logType);
    // Without steps a first pass applies the guard and checks prefixes if asked, so setContent()
    // builds a tree only from a document already within the bounds.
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
    // Namespace processing stays off here, so names are kept as written whether or not the pass
    // above checked the prefixes.
    if (!document->setContent(bytes, false, &error, &line)) {
        QLOG(Log::Warning | logType) << caller << "not well-formed:" << error << "at line" << line;
        *document = QDomDocument();
        return false;
    }
    return true;
}
