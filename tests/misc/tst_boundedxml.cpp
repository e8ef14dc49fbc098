// The reader of documents from outside: what it refuses before the DOM
// parser could recurse on it, expand it or grow with it, and that documents
// within the bounds come through whole.

#include "misc/boundedxml.h"

#include "logging/logflags.h"

#include "testboard.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QtTest>

namespace {

// A depth of 2 gives <a><a></a></a>.
QByteArray bxNested(int depth)
{
    return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

// count nodes of the kind under a root element (itself one node).
QByteArray bxNodes(const QByteArray& unit, int count)
{
    return "<r>" + unit.repeated(count) + "</r>";
}

// A start tag of count attributes, with names of the prefix.
QByteArray bxAttributes(int count, const QByteArray& prefix = "a")
{
    // The number in each name keeps the names distinct. Repeated names would make the tag
    // malformed, and it would be refused for that instead of for its count. A count of 2 gives <r
    // a0='1' a1='1'/>.
    QByteArray bytes = "<r";
    for (int i = 0; i < count; ++i)
        bytes += ' ' + prefix + QByteArray::number(i) + "='1'";
    return bytes + "/>";
}

// depth elements nested, each declaring count namespaces.
QByteArray bxDeclaring(int depth, int count)
{
    // Every level declares the same prefixes again, so a depth of 2 with a count of 3 puts six
    // declarations in scope but only three different prefixes.
    QByteArray declarations;
    for (int i = 0; i < count; ++i)
        declarations += " xmlns:p" + QByteArray::number(i) + "='urn:" + QByteArray::number(i) + "'";
    return ("<a" + declarations + ">").repeated(depth) + QByteArray("</a>").repeated(depth);
}

QByteArray bxUtf16(const QString& text)
{
    // The two leading bytes are the little-endian byte order mark. The units follow in the
    // machine's own order, so the two agree on a little-endian machine. size() counts 16-bit
    // units, hence the doubling.
    return QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

} // namespace

class TestBoundedXml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::ensureLogger(); }
    void bounds_data();
    void bounds();
    void deepNestingEndsNothing();
    void markupInPiecesAsWhole_data();
    void markupInPiecesAsWhole();
    void manyAttributesCostLittle();
    void treeInStepsAsWhole_data();
    void treeInStepsAsWhole();
};

void TestBoundedXml::bounds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("namespacesChecked");
    QTest::addColumn<bool>("read");

    // The rows are built from the guard's own constants, so they move along when a bound is
    // changed.
    const int depth = BoundedXmlGuard::kMaxDepth;
    const int nodes = BoundedXmlGuard::kMaxNodes;
    QTest::newRow("nesting at the bound") << bxNested(depth) << false << true;
    QTest::newRow("nesting past the bound") << bxNested(depth + 1) << false << false;
    // Refused although it declares nothing: the document type as such is not accepted.
    QTest::newRow("document type") << QByteArray("<!DOCTYPE r><r/>") << false << false;
    QTest::newRow("external entity")
        << QByteArray("<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/hostname\">]><r>&x;</r>") << false << false;
    QTest::newRow("undeclared entity") << QByteArray("<r>&x;</r>") << false << false;
    QTest::newRow("character references are text") << QByteArray("<r>&amp;&#65;</r>") << false << true;
    // The root is one node of the count.
    QTest::newRow("elements at the bound") << bxNodes("<a/>", nodes - 1) << false << true;
    // The units alone fill the bound, and the root makes it one too many.
    QTest::newRow("elements past the bound") << bxNodes("<a/>", nodes) << false << false;
    // The elements alone are about a third of the bound, so this is refused only if the attributes
    // are counted with them.
    QTest::newRow("attributes count") << "<r>" + QByteArray("<a b='' c=''/>").repeated(nodes / 3) + "</r>" << false
                                      << false;
    // Were the bound 1000, there would be 500 elements, 500 texts and the root: 1001 nodes.
    // Without the texts it would be 501 and pass.
    QTest::newRow("texts count") << bxNodes("<a>x</a>", nodes / 2) << false << false;
    QTest::newRow("comments count") << bxNodes("<!---->", nodes) << false << false;
    // Elements and root fill the bound exactly, so a single blank counted as a node would tip the
    // document over it.
    QTest::newRow("blanks between elements do not count") << bxNodes("<a/>\n  ", nodes - 1) << false << true;
    QTest::newRow("undeclared prefix, namespaces ignored") << QByteArray("<ads:body/>") << false << true;
    QTest::newRow("undeclared prefix, namespaces checked") << QByteArray("<ads:body/>") << true << false;
    QTest::newRow("not well-formed") << QByteArray("<r><a></r>") << false << false;
    const int attributes = BoundedXmlMarkup::kMaxAttributes;
    QTest::newRow("attributes at the bound") << bxAttributes(attributes) << false << true;
    QTest::newRow("attributes past the bound") << bxAttributes(attributes + 1) << false << false;
    // A quote of the other kind does not end a value. A look that took it for the end would lose
    // track of where the tag closes.
    QTest::newRow("quotes of the other kind inside values") << QByteArray("<r a='\"\"\"' b=\"'''\"/>") << false
                                                            << true;
    // None of this is a start tag. The "]] >" does not close the CDATA section, and the lone quote
    // in the last instruction must not hide the "?>" that ends it.
    QTest::newRow("markup inside a comment, CDATA and instruction")
        << QByteArray("<?pi a='1' b='2'?><r><!-- <a b='' c=\"\" --><![CDATA[<x y='1'> ]] >]]><?q '?></r>") << false
        << true;
    const int declarations = BoundedXmlMarkup::kMaxNamespaceDeclarations;
    // Declarations add up along the nesting. For an even bound of 64, two levels of 32 make 64 and
    // pass; in the next row two levels of 33 make 66 and are refused.
    QTest::newRow("declarations in scope at the bound") << bxDeclaring(2, declarations / 2) << true << true;
    QTest::newRow("declarations in scope past the bound") << bxDeclaring(2, declarations / 2 + 1) << true << false;
    // Three times the bound in total, but the declarations of an element leave the scope at its
    // end tag, so the sum never passes the bound.
    QTest::newRow("declarations of siblings each in scope alone")
        << "<r>" + bxDeclaring(1, declarations).repeated(3) + "</r>" << true << true;
    // Every character takes two bytes here, so the attributes can be counted correctly only after
    // decoding.
    QTest::newRow("UTF-16 at the bound") << bxUtf16(QString::fromLatin1(bxAttributes(attributes))) << false << true;
    QTest::newRow("UTF-16 past the bound") << bxUtf16(QString::fromLatin1(bxAttributes(attributes + 1))) << false
                                           << false;
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the "a" of "and" would become part of \xD1. These bytes are not valid UTF-8, so the declared
    // encoding has to be honoured.
    QTest::newRow("Latin-1 declared")
        << QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?><r a='\xD1" "and\xFA'/>") << false << true;
    QTest::newRow("Latin-1 past the bound")
        << "<?xml version='1.0' encoding='ISO-8859-1'?>" + bxAttributes(attributes + 1, "\xD1") << false << false;
    QTest::newRow("empty") << QByteArray() << false << false;
}

void TestBoundedXml::bounds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, namespacesChecked);
    QFETCH(bool, read);
    // In one call, and in steps (a large posted body), where the guard
    // looks at each piece as the tree is built.
    for (const bool inSteps : {false, true}) {
        QDomDocument document;
        // Puts a tree into the document first, so that the check after a refusal shows it was
        // cleared and not merely never filled.
        document.setContent(QByteArray("<left-over/>"));
        // Whether the last argument holds a function chooses the way: an empty one parses in one
        // call, and one that does nothing is enough to have the tree built in steps.
        const bool parsed = BoundedXml::parse(
            bytes, &document, "TestBoundedXml::bounds", Log::Sys, BoundedXmlGuard::kMaxDepth,
            namespacesChecked ? BoundedXml::Namespaces::Checked : BoundedXml::Namespaces::Ignored,
            inSteps ? std::function<void()>([] {}) : std::function<void()>());
        QCOMPARE(parsed, read);
        // A refused document leaves nothing behind; a read one is all there.
        if (!read) {
            QVERIFY(document.documentElement().isNull());
            continue;
        }
        QDomDocument plain;
        // The reference is Qt's own parser without namespace processing, and it serves for the
        // checked rows too: checking may refuse a document but must not change its tree.
        QVERIFY(plain.setContent(bytes, false));
        QCOMPARE(document.toByteArray(), plain.toByteArray());
    }
}

// 200000 levels end a process in the DOM parser's recursion; refused here,
// the caller runs on.
void TestBoundedXml::deepNestingEndsNothing()
{
    QDomDocument document;
    QVERIFY(!BoundedXml::parse(bxNested(200000), &document, "TestBoundedXml::deepNestingEndsNothing", Log::Sys));
    // The log line proves the reason. Any other failure would return false as well, and the test
    // would pass without the depth having been looked at.
    QVERIFY(TestSupport::logText().contains(QStringLiteral("TestBoundedXml::deepNestingEndsNothing refused nesting")));
}

void TestBoundedXml::markupInPiecesAsWhole_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
    const int attributes = BoundedXmlMarkup::kMaxAttributes;
    QTest::newRow("attributes at the bound")
        << "<?xml version=\"1.0\" encoding=\"utf-8\"?><r>" + bxAttributes(attributes) + "</r>" << true;
    QTest::newRow("attributes past the bound") << "<r>" + bxAttributes(attributes + 1) + "</r>" << false;
    // The tag inside is over the bound but is only comment text. Fed by the byte, the opening
    // "<!--" arrives in four pieces and still has to be recognised.
    QTest::newRow("comment hides a tag") << "<r><!--" + bxAttributes(attributes + 1) + "--></r>" << true;
    QTest::newRow("document type") << QByteArray("<!DOCTYPE r><r/>") << false;
    // Single bytes split every UTF-16 unit, and the mark at the start, so half a unit has to be
    // kept until the next feed.
    QTest::newRow("UTF-16") << bxUtf16(QStringLiteral("<r a='1'/>")) << true;
    QTest::newRow("UTF-16 past the bound") << bxUtf16(QString::fromLatin1(bxAttributes(attributes + 1))) << false;
    // Refused rather than read under a guessed encoding.
    QTest::newRow("unknown encoding") << QByteArray("<?xml version='1.0' encoding='x-none'?><r/>") << false;
}

// The listing feeds the look a piece at a time: one byte at a time it
// decides as on the whole document.
void TestBoundedXml::markupInPiecesAsWhole()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    BoundedXmlMarkup whole("TestBoundedXml::markupInPiecesAsWhole", Log::Sys);
    // A refusal by feed() settles the answer, and finish() is then not called. An accepted
    // document needs both to return true.
    QCOMPARE(whole.feed(bytes) && whole.finish(), accepted);
    // A second object, because the look carries its state from one feed to the next.
    BoundedXmlMarkup pieces("TestBoundedXml::markupInPiecesAsWhole", Log::Sys);
    bool fed = true;
    // Stops at the first refusal, so nothing is fed after one.
    for (int i = 0; i < bytes.size() && fed; ++i)
        fed = pieces.feed(bytes.mid(i, 1));
    QCOMPARE(fed && pieces.finish(), accepted);
}

// 100,000 attributes in one tag (1.1 MB) held a reader for about a minute:
// refused by the look at the markup in a fraction of a second.
void TestBoundedXml::manyAttributesCostLittle()
{
    const QByteArray bytes = bxAttributes(100000);
    // The numbers take 488,890 digits, the other six characters of each attribute 600,000 and the
    // tag itself 4, which makes 1,088,894 bytes.
    QVERIFY(bytes.size() > 1000000);
    QElapsedTimer clock;
    clock.start();
    QDomDocument document;
    QVERIFY(!BoundedXml::parse(bytes, &document, "TestBoundedXml::manyAttributesCostLittle", Log::Sys));
    QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
    // Shows that the count of attributes was the reason, and not some later failure of the parser.
    QVERIFY(TestSupport::logText().contains(
        QStringLiteral("TestBoundedXml::manyAttributesCostLittle refused a start tag of more attributes")));
}

void TestBoundedXml::treeInStepsAsWhole_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray records;
    // Enough records for the tree to be built over many pieces. The identifiers run from ...1000
    // to ...3999, and the weights repeat every 50 records, from 200.5 to 249.5.
    for (int i = 0; i < 3000; ++i)
        records += "<ads:animal><ads:eid>98200000000" + QByteArray::number(1000 + i) + "</ads:eid><ads:weight>"
            + QByteArray::number(200 + i % 50) + ".5</ads:weight></ads:animal>\n  ";
    QTest::newRow("records, prefixes, indentation")
        << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ads:body xmlns:ads=\"urn:quorvel:ads:1\">\n  " + records
               + "</ads:body>\n";
    // Entities and child elements break the text into runs. Blanks at the edges of a run belong to
    // the text and have to survive the joining.
    QTest::newRow("mixed text, entities, spaces kept around words")
        << QByteArray("<r a=\"x &amp; y\" b='&lt;q&gt;'>  one &amp; two <b>bold</b>  &lt; &gt; \n <c/> tail </r>");
    // The space between the two entities may reach the builder as a run of its own, yet it is part
    // of a longer text, whereas the one in u stands alone.
    QTest::newRow("whitespace between entities") << QByteArray("<r><t>&lt; &gt;</t><u> </u></r>");
    // The bytes C2 A0 are a no-break space in UTF-8. QChar::isSpace() accepts it, though XML does
    // not class it as white space, so the two ways of building could easily disagree on it.
    QTest::newRow("no-break space is space") << QByteArray("<r><t>\xc2\xa0</t><u>\t\r\n</u></r>");
    QTest::newRow("CDATA, comments, instructions")
        << QByteArray("<?xml version='1.0'?><!-- head --><r><![CDATA[ <raw> & ]]><?pi data here?><!-- c --></r>");
    QTest::newRow("standalone declaration, no encoding")
        << QByteArray("<?xml version=\"1.0\" standalone=\"yes\"?><r xmlns=\"urn:x\" xmlns:p=\"urn:p\" p:a=\"1\"/>");
    QTest::newRow("character references") << QByteArray("<r>&#65;&#x263A; caf\xc3\xa9</r>");
}

// A large posted document's tree is built with steps between its pieces:
// it must be the tree the parser builds in one call.
void TestBoundedXml::treeInStepsAsWhole()
{
    QFETCH(QByteArray, bytes);
    QDomDocument whole;
    // The reference is built without a step function, that is, in one call.
    QVERIFY(BoundedXml::parse(bytes, &whole, "TestBoundedXml::treeInStepsAsWhole", Log::Sys));
    // Namespaces checked, as a posted document is read, or not.
    for (const BoundedXml::Namespaces namespaces : {BoundedXml::Namespaces::Ignored, BoundedXml::Namespaces::Checked}) {
        int steps = 0;
        QDomDocument inSteps;
        QVERIFY(BoundedXml::parse(bytes, &inSteps, "TestBoundedXml::treeInStepsAsWhole", Log::Sys,
                                  BoundedXmlGuard::kMaxDepth, namespaces, [&steps]() { ++steps; }));
        // At least one step must have been taken; otherwise both trees might come from the same
        // way of parsing and the comparison would prove nothing.
        QVERIFY(steps > 0);
        // An indent of -1 adds no white space, so texts are compared exactly. The indented form
        // and the joined text below compare the same trees in two further ways.
        QCOMPARE(inSteps.toString(-1), whole.toString(-1));
        QCOMPARE(inSteps.toString(1), whole.toString(1));
        QCOMPARE(inSteps.documentElement().text(), whole.documentElement().text());
    }
}

QTEST_GUILESS_MAIN(TestBoundedXml)
#include "tst_boundedxml.moc"
