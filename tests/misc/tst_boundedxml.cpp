// The reader of documents from outside: what it refuses before the DOM
// parser could recurse on it, expand it or grow with it, and that documents
// within the bounds come through whole.

#include "misc/boundedxml.h"

#include "logging/logflags.h"

#include "testboard.h"

#include <QDomDocument>
#include <QtTest>

namespace {

QByteArray bxNested(int depth)
{
    return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

// count nodes of the kind under a root element (itself one node).
QByteArray bxNodes(const QByteArray& unit, int count)
{
    return "<r>" + unit.repeated(count) + "</r>";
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
};

void TestBoundedXml::bounds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("namespacesChecked");
    QTest::addColumn<bool>("read");

    const int depth = BoundedXmlGuard::kMaxDepth;
    const int nodes = BoundedXmlGuard::kMaxNodes;
    QTest::newRow("nesting at the bound") << bxNested(depth) << false << true;
    QTest::newRow("nesting past the bound") << bxNested(depth + 1) << false << false;
    QTest::newRow("document type") << QByteArray("<!DOCTYPE r><r/>") << false << false;
    QTest::newRow("external entity")
        << QByteArray("<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/hostname\">]><r>&x;</r>") << false << false;
    QTest::newRow("undeclared entity") << QByteArray("<r>&x;</r>") << false << false;
    QTest::newRow("character references are text") << QByteArray("<r>&amp;&#65;</r>") << false << true;
    // The root is one node of the count.
    QTest::newRow("elements at the bound") << bxNodes("<a/>", nodes - 1) << false << true;
    QTest::newRow("elements past the bound") << bxNodes("<a/>", nodes) << false << false;
    QTest::newRow("attributes count") << "<r>" + QByteArray("<a b='' c=''/>").repeated(nodes / 3) + "</r>" << false
                                      << false;
    QTest::newRow("texts count") << bxNodes("<a>x</a>", nodes / 2) << false << false;
    QTest::newRow("comments count") << bxNodes("<!---->", nodes) << false << false;
    QTest::newRow("blanks between elements do not count") << bxNodes("<a/>\n  ", nodes - 1) << false << true;
    QTest::newRow("undeclared prefix, namespaces ignored") << QByteArray("<ads:body/>") << false << true;
    QTest::newRow("undeclared prefix, namespaces checked") << QByteArray("<ads:body/>") << true << false;
    QTest::newRow("not well-formed") << QByteArray("<r><a></r>") << false << false;
    QTest::newRow("empty") << QByteArray() << false << false;
}

void TestBoundedXml::bounds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, namespacesChecked);
    QFETCH(bool, read);
    QDomDocument document;
    document.setContent(QByteArray("<left-over/>"));
    const bool parsed = BoundedXml::parse(
        bytes, &document, "TestBoundedXml::bounds", Log::Sys, BoundedXmlGuard::kMaxDepth,
        namespacesChecked ? BoundedXml::Namespaces::Checked : BoundedXml::Namespaces::Ignored);
    QCOMPARE(parsed, read);
    // A refused document leaves nothing behind; a read one is all there.
    if (!read) {
        QVERIFY(document.documentElement().isNull());
        return;
    }
    QDomDocument plain;
    QVERIFY(plain.setContent(bytes, false));
    QCOMPARE(document.toByteArray(), plain.toByteArray());
}

// 200000 levels end a process in the DOM parser's recursion; refused here,
// the caller runs on.
void TestBoundedXml::deepNestingEndsNothing()
{
    QDomDocument document;
    QVERIFY(!BoundedXml::parse(bxNested(200000), &document, "TestBoundedXml::deepNestingEndsNothing", Log::Sys));
    QVERIFY(TestSupport::logText().contains(QStringLiteral("TestBoundedXml::deepNestingEndsNothing refused nesting")));
}

QTEST_GUILESS_MAIN(TestBoundedXml)
#include "tst_boundedxml.moc"
