/*
 * Checks how FavouriteClient turns values into element text and back, and how ExtendedAttributes
 * saves and loads a value in that same text form. Most tests are data-driven: a slot ending in
 * _data fills the rows, and the slot named without that ending runs once per row. Elements come
 * from one shared QDomDocument, and restore targets often start with stale content, so a pass
 * shows that the old value was replaced. The expected strings fix the stored format: brackets
 * round a list, commas between items, ^ as the escape character and entities without a semicolon.
 */
#include "settings/extendedattributes.h"
#include "testboard.h"
#include "testfavouriteclient.h"

#include <QSize>
#include <QtTest>

using StringVectors = QVector<QVector<QString>>;
// QTest passes column values through the meta-type system, which has to know this nested type
// before nested_data adds a column of it.
Q_DECLARE_METATYPE(StringVectors)

class TestFavouriteClientHelpers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::ensureLogger(); }
    void escapeRoundTrip_data();
    void escapeRoundTrip();
    void stringList_data();
    void stringList();
    void foreignListText_data();
    void foreignListText();
    void nested_data();
    void nested();
    void numbers();
    void map();
    void scalars();
    void unknownConversion();
    void handlesByExactName();
    void extendedAttributes();

private:
    QDomDocument m_doc;
    // The default argument is a null string and gives an element without children, while an empty
    // but non-null text still gets a text node. The element is not attached to m_doc, which only
    // creates the nodes.
    QDomElement element(const QString& text = QString())
    {
        QDomElement e = m_doc.createElement(QStringLiteral("e"));
        if (!text.isNull())
            e.appendChild(m_doc.createTextNode(text));
        return e;
    }
};

void TestFavouriteClientHelpers::escapeRoundTrip_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("separator") << "a,b" << "a^,b";
    QTest::newRow("escape char") << "x^y" << "x^^y";
    QTest::newRow("brackets") << "[1]" << "^[1^]";
    // Entities are stored without a closing semicolon, so & becomes &amp and the b follows
    // directly.
    QTest::newRow("ampersand") << "a&b" << "a&ampb";
    QTest::newRow("tag") << "<tag>" << "&lttag&gt";
    QTest::newRow("quotes") << "'\"" << "&apos&quot";
    // One pass: an entity-like text stays what it was.
    QTest::newRow("entity text") << "&lt" << "&amplt";
    QTest::newRow("trailing escape") << "a^" << "a^^";
    QTest::newRow("empty") << "" << "";
}

void TestFavouriteClientHelpers::escapeRoundTrip()
{
    QFETCH(QString, plain);
    QFETCH(QString, escaped);
    // escape rewrites its argument, and the second check relies on that by passing the same
    // variable to unescape. In the row "entity text" an unchanged &lt would come back as < and
    // fail.
    QString text = plain;
    QCOMPARE(FavouriteClient::escape(text), escaped);
    QCOMPARE(FavouriteClient::unescape(text), plain);
}

void TestFavouriteClientHelpers::stringList_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QStringList{} << "[]";
    QTest::newRow("two") << QStringList{"a", "b"} << "[a,b]";
    // The doubled ^ reads as one literal ^, so the comma after it still separates two items. With
    // a single ^ the text would read as one item, "a,b".
    QTest::newRow("item ending in escape") << QStringList{"a^", "b"} << "[a^^,b]";
    QTest::newRow("trailing empty item") << QStringList{"a", ""} << "[a,]";
    QTest::newRow("leading empty item") << QStringList{"", "x"} << "[,x]";
    QTest::newRow("specials") << QStringList{"[x]", "y,z", "^"} << "[^[x^],y^,z,^^]";
}

void TestFavouriteClientHelpers::stringList()
{
    QFETCH(QStringList, list);
    QFETCH(QString, text);

    QDomElement e = element();
    QVERIFY(FavouriteClient::store(e, list, m_doc));
    QCOMPARE(e.text(), text);
    QStringList back{"stale"};
    QVERIFY(FavouriteClient::restore(e, back));
    QCOMPARE(back, list);

    QDomElement v = element();
    // A vector of strings must give the same text as a QStringList, so either type can read what
    // the other stored.
    QVERIFY(FavouriteClient::store(v, list.toVector(), m_doc));
    QCOMPARE(v.text(), text);
    QVector<QString> vector{"stale"};
    QVERIFY(FavouriteClient::restore(v, vector));
    QCOMPARE(vector, list.toVector());
}

// These texts differ from what store writes. restore still returns true for them: text without
// both brackets gives an empty list instead of an error.
void TestFavouriteClientHelpers::foreignListText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("list");
    QTest::newRow("no brackets") << "a,b" << QStringList{};
    QTest::newRow("open only") << "[a" << QStringList{};
    QTest::newRow("lone bracket") << "]" << QStringList{};
    QTest::newRow("escaped separator") << "[a^,b]" << QStringList{"a,b"};
    // The last ] closes the list even after a ^. That leaves a^ inside, where the escape has
    // nothing to act on and stays as a character.
    QTest::newRow("lone escape at end") << "[a^]" << QStringList{"a^"};
    QTest::newRow("entities") << "[&lt&amp]" << QStringList{"<&"};
}

void TestFavouriteClientHelpers::foreignListText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, list);
    QStringList back{"stale"};
    QVERIFY(FavouriteClient::restore(element(text), back));
    QCOMPARE(back, list);
}

void TestFavouriteClientHelpers::nested_data()
{
    QTest::addColumn<StringVectors>("vectors");
    QTest::addColumn<QString>("text");
    QTest::newRow("two pairs") << StringVectors{{"a", "b"}, {"c", "d"}} << "[[a,b],[c,d]]";
    QTest::newRow("empty") << StringVectors{} << "[]";
    // An outer vector holding one empty vector must stay distinct from an empty outer vector,
    // which is stored as [].
    QTest::newRow("one empty inner") << StringVectors{{}} << "[[]]";
    QTest::newRow("two empty inner") << StringVectors{{}, {}} << "[[],[]]";
    // Items are escaped once, whatever the nesting: "x,y" gives x^,y and "]" gives ^], while the
    // brackets of the inner lists stay bare.
    QTest::newRow("escaped brackets") << StringVectors{{"x,y", "]"}, {"[z"}} << "[[x^,y,^]],[^[z]]";
}

void TestFavouriteClientHelpers::nested()
{
    QFETCH(StringVectors, vectors);
    QFETCH(QString, text);
    QDomElement e = element();
    QVERIFY(FavouriteClient::store(e, vectors, m_doc));
    QCOMPARE(e.text(), text);
    StringVectors back{{"stale"}};
    QVERIFY(FavouriteClient::restore(e, back));
    QCOMPARE(back, vectors);
}

void TestFavouriteClientHelpers::numbers()
{
    QDomElement d = element();
    QVERIFY(FavouriteClient::store(d, QVector<double>{1234.5678, 0.00001, -2}, m_doc));
    // Doubles are stored with six significant digits, so 1234.5678 becomes 1234.57 and the value
    // read back below is the rounded one.
    QCOMPARE(d.text(), QStringLiteral("[1234.57,1e-05,-2]"));
    QVector<double> doubles;
    QVERIFY(FavouriteClient::restore(d, doubles));
    QCOMPARE(doubles, (QVector<double>{1234.57, 0.00001, -2}));

    QVector<int> ints{9};
    // An item that is no number, or is empty, becomes 0 and keeps its place, so later items do not
    // shift.
    QVERIFY(FavouriteClient::restore(element(QStringLiteral("[1,x,,3]")), ints));
    QCOMPARE(ints, (QVector<int>{1, 0, 0, 3}));
    QVERIFY(FavouriteClient::restore(element(QStringLiteral("[]")), ints));
    QVERIFY(ints.isEmpty());
    QDomElement i = element();
    QVERIFY(FavouriteClient::store(i, QVector<int>{}, m_doc));
    QCOMPARE(i.text(), QStringLiteral("[]"));
}

void TestFavouriteClientHelpers::map()
{
    // The list entry has no text form here and is left out without making store fail. Keys come
    // out in QMap order, and the comma in "x,y" stays unescaped because each value has its own
    // element.
    QMap<QString, QVariant> map{{"b", 2}, {"a", QStringLiteral("x,y")}, {"list", QStringList{"one"}}};
    QDomElement e = element();
    QVERIFY(FavouriteClient::store(e, map, m_doc));
    QString xml;
    QTextStream stream(&xml);
    // An indent of -1 adds no whitespace, so the result can be compared as one string.
    e.save(stream, -1);
    QCOMPARE(xml, QStringLiteral("<e><map><value key=\"a\">x,y</value><value key=\"b\">2</value></map></e>"));

    QMap<QString, QVariant> back{{"stale", 1}};
    QVERIFY(FavouriteClient::restore(e, back));
    QCOMPARE(back.keys(), (QStringList{"a", "b"}));
    // The type is not stored, so the number 2 comes back as the string "2".
    QCOMPARE(back.value("b").userType(), int(QMetaType::QString));
    QCOMPARE(back.value("b").toString(), QStringLiteral("2"));
}

void TestFavouriteClientHelpers::scalars()
{
    QDomElement s = FavouriteClient::store(QStringLiteral("s"), QStringLiteral("a,b&c"), m_doc);
    QCOMPARE(s.tagName(), QStringLiteral("s"));
    QCOMPARE(s.text(), QStringLiteral("a^,b&ampc"));
    QString text;
    QVERIFY(FavouriteClient::restore(s, text));
    QCOMPARE(text, QStringLiteral("a,b&c"));

    int number = 5;
    QVERIFY(FavouriteClient::restore(FavouriteClient::store(QStringLiteral("n"), -42, m_doc), number));
    QCOMPARE(number, -42);
    // A true result does not mean the text was a number: "abc" succeeds and overwrites -42 with 0.
    QVERIFY(FavouriteClient::restore(element(QStringLiteral("abc")), number));
    QCOMPARE(number, 0);

    bool flag = false;
    QVERIFY(FavouriteClient::restore(FavouriteClient::store(QStringLiteral("b"), true, m_doc), flag));
    QVERIFY(flag);
    double value = 0;
    QVERIFY(FavouriteClient::fromString(QStringLiteral("2.5"), value));
    QCOMPARE(value, 2.5);
}

void TestFavouriteClientHelpers::unknownConversion()
{
    // QSize has no conversion from text here, so both calls report failure and must leave the
    // target as it was.
    QSize size(3, 4);
    QVERIFY(!FavouriteClient::restore(element(QStringLiteral("1x2")), size));
    QVERIFY(!FavouriteClient::fromString(QStringLiteral("1x2"), size));
    QCOMPARE(size, QSize(3, 4));
}

void TestFavouriteClientHelpers::handlesByExactName()
{
    TestFavouriteClient client(QStringLiteral("Favourites"));
    QVERIFY(client.handles(QStringLiteral("Favourites")));
    QVERIFY(!client.handles(QStringLiteral("favourites")));
    QVERIFY(!client.handles(QStringLiteral("Favourites2")));
}

void TestFavouriteClientHelpers::extendedAttributes()
{
    ExtendedAttributes<int> number(7);
    QDomElement e = element();
    QVERIFY(number.save(e, m_doc, false));
    QCOMPARE(e.text(), QStringLiteral("7"));
    ExtendedAttributes<int> back;
    QVERIFY(back.load(nullptr, e, false));
    QCOMPARE(back.value(), 7);
    // load needs an element; a bare text node is refused even though its text is a valid number.
    QVERIFY(!back.load(nullptr, m_doc.createTextNode(QStringLiteral("1")), false));

    ExtendedAttributes<int> colour(2);
    QDomElement c = element();
    // The converter returns plain text and the escaping comes after it, which is why the comma is
    // stored as ^,.
    QVERIFY(colour.save(c, m_doc, [](int v) { return v == 2 ? QStringLiteral("red,dark") : QString(); }));
    QCOMPARE(c.text(), QStringLiteral("red^,dark"));
    ExtendedAttributes<int> colourBack;
    // The callback gets the text already unescaped, so it compares with "red,dark". Its result
    // tells whether the value was recognised.
    QVERIFY(colourBack.load(
        nullptr, c,
        [](QString text, int& v) {
            v = text == QLatin1String("red,dark") ? 2 : -1;
            return v >= 0;
        },
        false));
    QCOMPARE(colourBack.value(), 2);
}

QTEST_GUILESS_MAIN(TestFavouriteClientHelpers)
#include "tst_favouriteclient.moc"
