#pragma once

#include <QByteArray>
#include <QPair>
#include <QVector>
#include <QtGlobal>

#include <functional>

class QDomDocument;
class QIODevice;
class QXmlStreamReader;

// The bounds of every document that comes from outside the program (posted
// animal data documents, uploaded or stored settings documents): no document
// type declaration (so no entity is ever declared, expanded or read from
// elsewhere), no entity reference, no element nesting deeper than a limit
// (the DOM parser recurses once per level, so a deep document would exhaust
// the stack) and no more nodes than a limit (elements, attributes, texts,
// comments: each costs the DOM some 200 bytes, so a body of nothing but
// "<a/>" would grow some fifty times in memory).
class BoundedXmlGuard
{
public:
    static constexpr int kMaxDepth = 32;
    // A 4 MiB animal data document of weight records has some 230,000
    // nodes; at this bound a tree takes about 64 MB, whatever the text.
    static constexpr int kMaxNodes = 300000;

    // caller ("Class::method") and logType go into the log line of a refusal.
    BoundedXmlGuard(const char* caller, quint32 logType, int maxDepth = kMaxDepth);

    // Checks the token the reader has just read: false (logged) when it is
    // refused. Tracks the element depth and counts the nodes.
    bool accept(const QXmlStreamReader& reader);
    int depth() const { return m_depth; }

private:
    const char* m_caller;
    quint32 m_logType;
    int m_maxDepth;
    int m_depth = 0;
    int m_nodes = 0;
};

// A first look at a document's markup, before any XML reader runs: the
// readers check each attribute of a start tag against every earlier one
// (and each prefix against every declaration in scope) and read a start tag
// whole before a guard sees it, so a tag of many attributes costs with the
// square of its size: a megabyte of "a0='1' a1='1' ..." held the program for
// a minute. Refuses (logged) a start tag of more attributes than a bound,
// more namespace declarations in scope than a bound, and a document type
// declaration; costs one pass over the bytes. Takes the document in pieces
// from its start on. A document in an encoding other than UTF-8 (declared,
// or marked by a byte order mark) is kept until finish() and looked at as
// its characters.
class BoundedXmlMarkup
{
public:
    // Far more than any document of the program's own has: a settings
    // element carries at most some ten attributes.
    static constexpr int kMaxAttributes = 256;
    static constexpr int kMaxNamespaceDeclarations = 64;
    // The XML declaration that names the encoding lies in the first bytes.
    static constexpr int kMaxDeclarationBytes = 1024;

    BoundedXmlMarkup(const char* caller, quint32 logType);

    // The next bytes of the document; false once it is refused.
    bool feed(const QByteArray& bytes);
    // The document has ended; false when it is refused.
    bool finish();
    // True while bytes fed are held back, not yet looked at: until the
    // encoding is known, and in an encoding other than UTF-8 until finish().
    bool holds() const { return m_encoding != Encoding::Utf8; }
    // After a refusal, the bytes before the markup refused (0 in another
    // encoding than UTF-8): a reader may still read those, up to the start
    // of the tag it must never see.
    qint64 acceptedBytes() const { return m_accepted; }

private:
    enum class State { Text, Open, Bang, Comment, CData, Instruction, EndTag, StartTag };
    bool decideEncoding(bool atEnd);
    template <typename Unit>
    bool scan(const Unit* units, qint64 count);
    bool refuse(const char* what);

    const char* m_caller;
    quint32 m_logType;
    bool m_refused = false;
    // Until the encoding is known the bytes wait here; in another encoding
    // than UTF-8 they stay until finish().
    enum class Encoding { Unknown, Utf8, Other };
    Encoding m_encoding = Encoding::Unknown;
    QByteArray m_held;
    State m_state = State::Text;
    int m_matched = 0;      // of "--" or "[CDATA[" after "<!", of "-->", "]]>", "?>"
    uint m_quote = 0;       // the quote that opened the value being read, 0 outside one
    int m_attributes = 0;
    int m_declarations = 0;
    int m_nameIndex = -1;   // index in the current attribute name, -1 between names
    bool m_xmlnsPrefix = false;
    bool m_lastSlash = false;
    int m_depth = 0;
    int m_inScope = 0;
    qint64 m_offset = 0;      // units looked at so far
    qint64 m_markupStart = 0; // where the markup being looked at starts
    qint64 m_accepted = 0;
    // The depth and the count of each element that declared namespaces.
    QVector<QPair<int, int>> m_scopes;
};

// Hands a stream reader a device's bytes a piece at a time, each after the
// markup check has looked at it: a start tag of many attributes is refused
// before the reader would read it whole, and after a refusal the reader
// still gets the bytes before the refused tag.
class BoundedXmlFeeder
{
public:
    BoundedXmlFeeder(QIODevice* device, BoundedXmlMarkup& markup, qint64 pieceBytes);

    // Gives the reader the next bytes it may read; false once the document
    // has ended or been refused and every byte it may read was given.
    bool feed(QXmlStreamReader& reader);
    bool refused() const { return m_refused; }

private:
    QIODevice* m_device;
    BoundedXmlMarkup& m_markup;
    qint64 m_pieceBytes;
    QByteArray m_waiting;
    qint64 m_given = 0;
    bool m_ended = false;
    bool m_refused = false;
};

namespace BoundedXml {
// Whether prefixes must be declared; the tree is built without namespace
// processing either way.
enum class Namespaces { Ignored, Checked };

// Reads the bytes into document after a look at their markup
// (BoundedXmlMarkup) and a first pass with the stream reader that refuses
// what the guard refuses and anything not well-formed (false, logged, the
// document left empty).
// step, when given, is called now and then during the two checking passes
// and while the tree is built (a caller on the event loop's thread lets the
// loop turn in it); the tree is the one built without steps.
bool parse(const QByteArray& bytes, QDomDocument* document, const char* caller, quint32 logType,
           int maxDepth = BoundedXmlGuard::kMaxDepth, Namespaces namespaces = Namespaces::Ignored,
           const std::function<void()>& step = {});
} // namespace BoundedXml
