#pragma once

#include <QtGlobal>

class QByteArray;
class QDomDocument;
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

namespace BoundedXml {
// Whether prefixes must be declared; the tree is built without namespace
// processing either way.
enum class Namespaces { Ignored, Checked };

// Reads the bytes into document after a first pass with the stream reader
// that refuses what the guard refuses and anything not well-formed (false,
// logged, the document left empty).
bool parse(const QByteArray& bytes, QDomDocument* document, const char* caller, quint32 logType,
           int maxDepth = BoundedXmlGuard::kMaxDepth, Namespaces namespaces = Namespaces::Ignored);
} // namespace BoundedXml
