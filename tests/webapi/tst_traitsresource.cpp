// The traits resources over loopback: GET with its filters and parameters,
// creating, replacing, merging and deleting traits with the reply of every
// result, and who may do which with security off and on.

#include "setupres_fixture.h"

#include "mvp/currentsession/currentsessionmodel.h"
#include "webapi/httpmergetraits.h"
#include "webapi/httptraits.h"

#include <QRegularExpression>

namespace {
// Wraps trait elements in a complete document; several may follow one another in the argument. The
// text is pasted in as it stands, so markup characters in a value have to be escaped by the
// caller.
QByteArray traitsResDocument(const QByteArray& inner)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><ads:body xmlns:ads=\"urn:quorvel:ads:1\"><ads:header/>"
           "<ads:traits>"
        + inner + "</ads:traits></ads:body>";
}

// One line per catalogue row: label, type, location, deleted, name.
QStringList traitsResCatalogue()
{
    // In SQL, joining NULL to a text gives NULL, so without IFNULL one empty column would blank
    // the whole line. The fixed order lets two snapshots be compared as lists to show that nothing
    // changed.
    return TestSql::column(QStringLiteral(
        "SELECT IFNULL(labelname, '') || '|' || IFNULL(fieldtype, '') || '|' || IFNULL(location, '') || '|' || "
        "IFNULL(isDeletedFlag, '') || '|' || fieldname FROM FieldAttributeTable ORDER BY fieldname"));
}

bool traitsResHasLine(const QStringList& lines, const QString& pattern)
{
    // escape() makes every special character literal and turns "*" into "\*", which is then
    // swapped for ".*". So "ads:text|atf*|*" matches "ads:text|atf0012|true", while its bars stay
    // plain bars. The anchors make the pattern cover the whole line.
    const QRegularExpression expression(
        QLatin1Char('^') + QRegularExpression::escape(pattern).replace(QStringLiteral("\\*"), QStringLiteral(".*"))
        + QLatin1Char('$'));
    for (const QString& line : lines) {
        if (expression.match(line).hasMatch())
            return true;
    }
    return false;
}

// The trait elements of a reply: "element name|internal identifier|enabled".
QStringList traitsResTraits(const QByteArray& body, const QString& listTag)
{
    const AdsTest::Node list = AdsTest::parse(QString::fromUtf8(body)).child(listTag);
    QStringList traits;
    for (const AdsTest::Node& trait : list.children)
        traits << trait.name + QLatin1Char('|') + trait.child(QStringLiteral("ads:internalIdentifier")).text
                + QLatin1Char('|') + trait.attributes.value(QStringLiteral("enabled"));
    return traits;
}
} // namespace

// The rows cannot know the internal identifiers of the traits that init() adds, because a data
// function runs before init(). They write $health, $body and $fat instead, and withNames() puts
// the real identifiers in when the row runs.
class TestTraitsResource : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void get_data();
    void get();
    void changes_data();
    void changes();
    void beyondTheCustomFieldLimit();
    void access_data();
    void access();

private:
    QByteArray withNames(QByteArray text) const;
    QStringList withNames(QStringList lines) const;

    std::unique_ptr<SetupResBench> m_bench;
    // The test function that m_bench was built for; init() compares it with the current one to
    // decide whether the unit can be kept.
    QString m_function;
    QMap<QString, QString> m_names;
};

void TestTraitsResource::init()
{
    // Reading rows and access rows change nothing: they share one unit.
    const QString function = QString::fromLatin1(QTest::currentTestFunction());
    // init() runs before every row. For get and access the first row builds the unit and the later
    // ones return here; each row of changes() builds a new one, since it may rename or delete the
    // traits the next row needs.
    if (m_bench && function == m_function
        && (function == QLatin1String("get") || function == QLatin1String("access")))
        return;
    m_function = function;
    // The old unit is destroyed before the new one is built. Assigning over it would construct the
    // second while the first was still alive, and both would share state such as
    // CurrentSessionModel::_instance.
    m_bench.reset();
    m_bench = std::make_unique<SetupResBench>([](QObject* chain) {
        new HttpTraits(chain);
        new HttpMergeTraits(chain);
    });
    QVERIFY(m_bench->isReady());
    AdsTest::Unit* unit = m_bench->unit();
    // The three traits differ on purpose: Health is text, Body Score is numeric with a space in
    // its label for the decoding rows, and Fat is a list kept in WeightTable for the type and
    // location filters.
    const FieldPtr health = unit->addField(FieldLocation::AnimalTable, QStringLiteral("Health"));
    const FieldPtr body = unit->addField(FieldLocation::AnimalTable, QStringLiteral("Body Score"), FieldType::Numeric);
    const FieldPtr fat = unit->addField(FieldLocation::WeightTable, QStringLiteral("Fat"), FieldType::List);
    QVERIFY(health && body && fat);
    m_names = {{QStringLiteral("$health"), health->name()},
               {QStringLiteral("$body"), body->name()},
               {QStringLiteral("$fat"), fat->name()}};
    // The current session shows Health and hides Body Score.
    const qint64 session = unit->addSession(QStringLiteral("Autumn"));
    QVERIFY(session >= 0);
    // The "-" before a name marks the column as hidden. Fat is not named at all and is reported as
    // not enabled too, as the "all traits" row expects.
    unit->showInDataTable(session, {QStringLiteral("weight"), health->name(), QLatin1Char('-') + body->name()});
    CurrentSessionModel::_instance->setCurrentSessionId(session);
}

void TestTraitsResource::cleanupTestCase()
{
    // There is no cleanup() between rows, so the last unit lives until here and is taken down
    // while the application still exists.
    m_bench.reset();
}

QByteArray TestTraitsResource::withNames(QByteArray text) const
{
    // Works on the copy passed by value. No placeholder is the beginning of another, so the order
    // of the replacements does not matter; a new one should keep to that.
    for (auto it = m_names.cbegin(); it != m_names.cend(); ++it)
        text.replace(it.key().toUtf8(), it.value().toUtf8());
    return text;
}

QStringList TestTraitsResource::withNames(QStringList lines) const
{
    for (QString& line : lines)
        line = QString::fromUtf8(withNames(line.toUtf8()));
    return lines;
}

void TestTraitsResource::get_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("status");
    // Success: traits listed ("element|identifier|enabled", "*" any text),
    // identifiers not listed, a pattern every trait matches, and whether
    // the listed traits are exactly the present ones. The count attribute
    // is the number listed (count only: the number of the whole list).
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<QString>("every");
    QTest::addColumn<bool>("exact");
    // Failure: "code|message".
    QTest::addColumn<QString>("error");

    // The current session's layout shows Health and weight, hides Body Score.
    const QStringList all = {"ads:text|$health|true", "ads:numeric|$body|false", "ads:lov|$fat|false",
                             "*|eid|false",           "ads:numeric|weight|true", "*|sessionname|*"};
    const QStringList none;
    const QString any = QStringLiteral("*");
    QTest::newRow("all traits") << QByteArray("/traits") << 200 << all << none << any << false << QString();
    QTest::newRow("trailing slash") << QByteArray("/traits/") << 200 << all << none << any << false << QString();
    // A label counts when it is the one part after /traits. With a further part Health is ignored
    // and the whole list comes back.
    QTest::newRow("three parts: all traits")
        << QByteArray("/traits/Health/more") << 200 << all << none << any << false << QString();
    QTest::newRow("empty count as absent") << QByteArray("/traits?count=") << 200 << all << none << any << false
                                           << QString();
    QTest::newRow("one by its long label, decoded")
        << QByteArray("/traits/Body%20Score") << 200 << QStringList{"ads:numeric|$body|false"} << none << any << true
        << QString();
    // The same trait as in the row above, which is hidden in the current session and so not
    // enabled. With -1 no session's layout applies and it is reported as enabled.
    QTest::newRow("no session: every trait enabled")
        << QByteArray("/traits/Body%20Score?sessionId=-1") << 200 << QStringList{"ads:numeric|$body|true"} << none
        << any << true << QString();
    // The placeholder becomes the real identifier in the path. Traits are looked up by label
    // there, so nothing matches, and that is an empty list with 200 rather than an error.
    QTest::newRow("the internal identifier is no label")
        << QByteArray("/traits/$health") << 200 << none << none << any << true << QString();
    QTest::newRow("a label of no trait") << QByteArray("/traits/Nothing") << 200 << none << none << any << true
                                         << QString();
    QTest::newRow("count only") << QByteArray("/traits?count=true") << 200 << none << none << any << true
                                << QString();
    QTest::newRow("list type") << QByteArray("/traits?type=lov") << 200
                               << QStringList{"ads:lov|$fat|false", "ads:lov|breed|false"}
                               << QStringList{"$health", "weight"} << QStringLiteral("ads:lov|*") << false
                               << QString();
    // "Date" with a capital is not recognised as a type, and an unrecognised type filters nothing,
    // so all traits are listed. Location words are more lenient, as the next row shows.
    QTest::newRow("type words keep their case")
        << QByteArray("/traits?type=Date") << 200 << all << none << any << false << QString();
    QTest::newRow("location words ignore case")
        << QByteArray("/traits?location=weighttable") << 200 << QStringList{"ads:lov|$fat|false", "*|weight|true"}
        << QStringList{"$health", "eid", "sessionname"} << any << false << QString();
    QTest::newRow("type and location") << QByteArray("/traits?type=numeric&location=AnimalTable") << 200
                                       << QStringList{"ads:numeric|$body|false"} << none << any << true << QString();
    QTest::newRow("count not a boolean") << QByteArray("/traits?count=maybe") << 400 << none << none << any << false
                                         << QStringLiteral("1001|count is invalid");
    QTest::newRow("sessionId not a number") << QByteArray("/traits?sessionId=abc") << 400 << none << none << any
                                            << false << QStringLiteral("1001|sessionId is invalid");
    // Both parameters are invalid here. The message names count although sessionId comes first in
    // the query, which fixes the order of the checks.
    QTest::newRow("count is read first") << QByteArray("/traits?sessionId=abc&count=2") << 400 << none << none << any
                                         << false << QStringLiteral("1001|count is invalid");
}

void TestTraitsResource::get()
{
    QFETCH(QByteArray, target);
    QFETCH(int, status);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    QFETCH(QString, every);
    QFETCH(bool, exact);
    QFETCH(QString, error);
    const ResReply reply = m_bench->request("GET", withNames(target));
    QCOMPARE(reply.status, status);
    QCOMPARE(reply.ownHeaders(), setupResXmlHeaders());
    if (!error.isEmpty()) {
        QCOMPARE(setupResError(reply.body), error);
        // Child 0 of the body is the header, so the error's response element is expected at 1. A
        // missing child gives an empty node, whose name fails the comparison.
        QCOMPARE(AdsTest::parse(QString::fromUtf8(reply.body)).children.value(1).name, QStringLiteral("ads:response"));
        return;
    }
    const QStringList listed = traitsResTraits(reply.body, QStringLiteral("ads:traits"));
    const AdsTest::Node list = AdsTest::parse(QString::fromUtf8(reply.body)).child(QStringLiteral("ads:traits"));
    // A missing count attribute becomes -1, which no list size can equal, so the comparison below
    // fails instead of passing for an empty list.
    const int count = list.attributes.value(QStringLiteral("count"), QStringLiteral("-1")).toInt();
    // The reply to count=true has the number without the traits, so it is held against the list of
    // a second, plain request. The check for more than 10 keeps two empty results from agreeing
    // with each other.
    if (target.contains("count=true")) {
        const ResReply whole = m_bench->request("GET", "/traits");
        QVERIFY(listed.isEmpty());
        QCOMPARE(count, traitsResTraits(whole.body, QStringLiteral("ads:traits")).size());
        QVERIFY(count > 10);
        return;
    }
    QCOMPARE(count, listed.size());
    // Here the lines are compared literally and in order, so a row marked exact must not use "*"
    // in its expected traits.
    if (exact)
        QCOMPARE(listed, withNames(present));
    for (const QString& line : withNames(present))
        QVERIFY2(traitsResHasLine(listed, line), qPrintable(line + QLatin1String(" in\n") + listed.join('\n')));
    // Absent entries are bare identifiers and are widened to "*|name|*", so the trait is refused
    // whatever its element name or enabled state.
    for (const QString& name : withNames(absent))
        QVERIFY2(!traitsResHasLine(listed, QStringLiteral("*|") + name + QStringLiteral("|*")), qPrintable(name));
    for (const QString& line : listed)
        QVERIFY2(traitsResHasLine({line}, every), qPrintable(line));
}

void TestTraitsResource::changes_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    // Trait elements of a document; "=" followed by a raw body; empty: none.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    // Success: the traits of the reply ("element|identifier|enabled"), or the
    // number succeeded as "summary N". Failure: "code|message".
    QTest::addColumn<QStringList>("reply");
    // Catalogue lines present afterwards ("*" any text); none: unchanged.
    QTest::addColumn<QStringList>("present");

    const QStringList unchanged;
    // Has no internal identifier, so the unit gives one out. The row that creates it can expect
    // just the beginning, atf, and leaves the rest to "*".
    const QByteArray colour = "<ads:text use=\"lifeData\"><ads:name>Colour</ads:name></ads:text>";
    // Finds the trait by identifier and gives it a new label. The replace and merge rows both use
    // it, so their replies can be set side by side: replacing answers a count, merging answers the
    // trait.
    const QByteArray vigour =
        "<ads:text><ads:internalIdentifier>$health</ads:internalIdentifier><ads:name>Vigour</ads:name></ads:text>";

    QTest::newRow("create: the new trait answered")
        << QByteArray("POST") << QByteArray("/traits") << colour << 200 << QStringList{"ads:text|atf*|*"}
        << QStringList{"Colour|generaltype|AnimalTable|false|atf*"};
    QTest::newRow("create: empty body") << QByteArray("POST") << QByteArray("/traits") << QByteArray() << 400
                                        << QStringList{"4002|Invalid Trait Field"} << unchanged;
    QTest::newRow("create: no XML") << QByteArray("POST") << QByteArray("/traits") << QByteArray("=<ads:body>") << 400
                                    << QStringList{"4002|Invalid Trait Field"} << unchanged;
    // The refusal names the internal identifier and not the label, so the expected message goes
    // through withNames() as well.
    QTest::newRow("create: a stored label")
        << QByteArray("POST") << QByteArray("/traits")
        << QByteArray("<ads:text use=\"lifeData\"><ads:internalIdentifier>$health</ads:internalIdentifier>"
                      "<ads:name>Health</ads:name></ads:text>")
        << 400 << QStringList{"4001|Trait($health) already exists"} << unchanged;
    QTest::newRow("create: invalid value")
        << QByteArray("POST") << QByteArray("/traits")
        << QByteArray("<ads:text use=\"lifeData\"><ads:name>Q</ads:name><ads:maxLength>x</ads:maxLength></ads:text>")
        << 400 << QStringList{"4002|Invalid Trait Field"} << unchanged;
    // Creating needs the use attribute, and its absence has a code of its own, 4003, apart from
    // the 4002 for an unreadable value. The space at the start of the message is part of the text
    // compared.
    QTest::newRow("create: no use") << QByteArray("POST") << QByteArray("/traits")
                                    << QByteArray("<ads:text><ads:name>NoUse</ads:name></ads:text>") << 400
                                    << QStringList{"4003| Trait failed to create"} << unchanged;

    QTest::newRow("replace: counts only") << QByteArray("PUT") << QByteArray("/traits") << vigour << 200
                                          << QStringList{"summary 1"}
                                          << QStringList{"Vigour|generaltype|AnimalTable|false|$health"};
    QTest::newRow("replace: no such trait")
        << QByteArray("PUT") << QByteArray("/traits")
        << QByteArray("<ads:text><ads:internalIdentifier>atf0999</ads:internalIdentifier><ads:name>N</ads:name>"
                      "</ads:text>")
        << 400 << QStringList{"4001|Trait(atf0999) doesn't' exist"} << unchanged;
    // EID is the label of a built-in field, so taking it over for Health is refused as a failed
    // update, not as a missing trait.
    QTest::newRow("replace: another field's label")
        << QByteArray("PUT") << QByteArray("/traits")
        << QByteArray("<ads:text><ads:internalIdentifier>$health</ads:internalIdentifier><ads:name>EID</ads:name>"
                      "</ads:text>")
        << 400 << QStringList{"4004|Trait failed to update"} << unchanged;
    QTest::newRow("replace: no XML") << QByteArray("PUT") << QByteArray("/traits") << QByteArray("=text") << 400
                                     << QStringList{"4002|Invalid Trait Field"} << unchanged;

    QTest::newRow("merge: the changed trait answered")
        << QByteArray("POST") << QByteArray("/merge/traits") << vigour << 200 << QStringList{"ads:text|$health|*"}
        << QStringList{"Vigour|generaltype|AnimalTable|false|$health"};
    // The document has no identifier; the label in the path says which trait is meant, and the
    // name inside is the new label.
    QTest::newRow("merge: through the trait's path")
        << QByteArray("POST") << QByteArray("/merge/traits/Health")
        << QByteArray("<ads:text><ads:name>Vigour</ads:name></ads:text>") << 200 << QStringList{"ads:text|$health|*"}
        << QStringList{"Vigour|generaltype|AnimalTable|false|$health"};
    QTest::newRow("merge: no such trait")
        << QByteArray("POST") << QByteArray("/merge/traits")
        << QByteArray("<ads:text><ads:internalIdentifier>atf0999</ads:internalIdentifier></ads:text>") << 400
        << QStringList{"4001|Trait(atf0999) doesn't' exist"} << unchanged;
    QTest::newRow("merge: empty body") << QByteArray("POST") << QByteArray("/merge/traits") << QByteArray() << 400
                                       << QStringList{"4002|Invalid Trait Field"} << unchanged;

    // Deleting keeps the row in the catalogue and sets its deleted flag to true, so the expected
    // line is still there with the fourth part changed.
    QTest::newRow("delete: by the decoded label")
        << QByteArray("DELETE") << QByteArray("/traits/Body%20Score") << QByteArray() << 200 << QStringList{"summary 1"}
        << QStringList{"Body Score|numerictype|AnimalTable|true|$body"};
    QTest::newRow("delete: a body that is no document falls back to the path")
        << QByteArray("DELETE") << QByteArray("/traits/Health") << QByteArray("=not xml") << 200
        << QStringList{"summary 1"} << QStringList{"Health|generaltype|AnimalTable|true|$health"};
    QTest::newRow("delete: by the document")
        << QByteArray("DELETE") << QByteArray("/traits")
        << QByteArray("<ads:lov><ads:internalIdentifier>$fat</ads:internalIdentifier></ads:lov>") << 200
        << QStringList{"summary 1"} << QStringList{"Fat|listofvaluetype|WeightTable|true|$fat"};
    QTest::newRow("delete: neither body nor label") << QByteArray("DELETE") << QByteArray("/traits") << QByteArray()
                                                    << 400 << QStringList{"4002|Invalid Field."} << unchanged;
    QTest::newRow("delete: a label of no trait") << QByteArray("DELETE") << QByteArray("/traits/Nope") << QByteArray()
                                                 << 400 << QStringList{"4004|Trait doesn't exist."} << unchanged;
    // eid is part of the unit and not a custom trait. It is found but may not be deleted, hence
    // 4005 and not the 4004 of an unknown label.
    QTest::newRow("delete: a built-in trait")
        << QByteArray("DELETE") << QByteArray("/traits")
        << QByteArray("<ads:text><ads:internalIdentifier>eid</ads:internalIdentifier></ads:text>") << 400
        << QStringList{"4005|Delete error."} << unchanged;
}

void TestTraitsResource::changes()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QStringList, reply);
    QFETCH(QStringList, present);
    const QStringList before = traitsResCatalogue();
    // A body starting with "=" is sent raw without that mark, so "=<ads:body>" goes out as an
    // unclosed "<ads:body>". An empty one stays empty and the rest are wrapped into a document.
    // Only the body gets its placeholders replaced, so a target in these rows must not contain
    // any.
    const QByteArray sent = body.startsWith('=') ? body.mid(1) : body.isEmpty() ? body : traitsResDocument(body);
    const ResReply answer = m_bench->request(method, target, withNames(sent));
    QCOMPARE(answer.status, status);
    QCOMPARE(answer.ownHeaders(), setupResXmlHeaders());
    const AdsTest::Node response =
        AdsTest::parse(QString::fromUtf8(answer.body)).child(QStringLiteral("ads:traitsResponse"));
    // Checked before the status is looked at, because error replies to changes carry the
    // ads:traitsResponse element as well.
    QVERIFY2(!response.isNull(), answer.body.constData());
    if (status != 200) {
        QCOMPARE(QStringList{setupResError(answer.body)}, withNames(reply));
    } else if (reply.value(0).startsWith(QLatin1String("summary "))) {
        // "summary " is eight characters long, so mid(8) leaves the number: "summary 1" is
        // compared as "1".
        QCOMPARE(response.at(QStringLiteral("ads:responseSummary/ads:numberSucceeded")).text,
                 reply.at(0).mid(8));
    } else {
        QStringList traits = traitsResTraits(answer.body, QStringLiteral("ads:traitsResponse"));
        // The sizes have to agree before the loop, which takes the expected line at the same
        // position as the answered one.
        QCOMPARE(traits.size(), reply.size());
        for (int i = 0; i < traits.size(); ++i)
            QVERIFY2(traitsResHasLine({traits.at(i)}, withNames(reply).at(i)), qPrintable(traits.at(i)));
        for (const AdsTest::Node& trait : response.children)
            QCOMPARE(trait.at(QStringLiteral("ads:response/ads:success")).text, QStringLiteral("true"));
    }
    const QStringList after = traitsResCatalogue();
    // No expected lines means that the whole catalogue has to be as it was. Otherwise just the
    // named lines are looked for, so other changes in that row would go unnoticed.
    if (present.isEmpty())
        QCOMPARE(after, before);
    for (const QString& line : withNames(present))
        QVERIFY2(traitsResHasLine(after, line), qPrintable(line + QLatin1String(" in\n") + after.join('\n')));
}

// One trait past the limit refuses the whole document.
void TestTraitsResource::beyondTheCustomFieldLimit()
{
    QuorvelApp* app = m_bench->unit()->app();
    // The limit applies to the open fields of both tables together, so the traits from init()
    // already use up part of it.
    const int open = app->fieldAttributeTable()->getAllOpenFields(QStringLiteral("AnimalTable"), true).size()
        + app->fieldAttributeTable()->getAllOpenFields(QStringLiteral("WeightTable"), true).size();
    const int room = app->featureModel()->getMaxCustomFields() - open;
    // With at least one place left, part of the document would fit. That makes the unchanged
    // catalogue at the end proof that the document is refused as a whole.
    QVERIFY(room > 0);
    QByteArray traits;
    // Runs up to and including room, which gives one trait too many: with room for 5 it makes
    // Extra 0 to Extra 5, six in all.
    for (int i = 0; i <= room; ++i)
        traits += "<ads:text use=\"lifeData\"><ads:name>Extra " + QByteArray::number(i) + "</ads:name></ads:text>";
    const QStringList before = traitsResCatalogue();
    const ResReply reply = m_bench->request("POST", "/traits", traitsResDocument(traits));
    QCOMPARE(reply.status, 400);
    QCOMPARE(setupResError(reply.body),
             QStringLiteral("4009|Custom traits' count exceeded the limitation of your device"));
    QCOMPARE(traitsResCatalogue(), before);
}

void TestTraitsResource::access_data()
{
    QTest::addColumn<bool>("security");
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("wrongPassword");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("status");

    // A replace that changes nothing and a delete of no trait (400) pass
    // the check without changing what the next row finds.
    const QByteArray get = "GET";
    const QByteArray put = "PUT";
    // Creating and merging are both POST and differ by path, so the row for a refused create pairs
    // this method with /traits.
    const QByteArray merge = "POST";
    const QByteArray del = "DELETE";
    const QByteArray all = "/traits";
    const QByteArray merged = "/merge/traits";
    const QByteArray nope = "/traits/Nope";
    QTest::newRow("off: read") << false << QString() << false << get << all << 200;
    QTest::newRow("off: change") << false << QString() << false << put << all << 200;
    QTest::newRow("off: merge") << false << QString() << false << merge << merged << 200;
    // 400 is the success of this row: the request got past the access check and failed because
    // there is no trait Nope. A refusal by the check would be 401 or 403.
    QTest::newRow("off: delete") << false << QString() << false << del << nope << 400;
    QTest::newRow("on, none: read") << true << QString() << false << get << all << 401;
    QTest::newRow("on, none: change") << true << QString() << false << put << all << 401;
    QTest::newRow("on, wrong password: read") << true << "Setter" << true << get << all << 401;
    QTest::newRow("on, wrong password: delete") << true << "Deleter" << true << del << nope << 401;
    QTest::newRow("on, any user: read") << true << "Viewer" << false << get << all << 200;
    QTest::newRow("on, without ChangeSetup: change") << true << "Viewer" << false << put << all << 403;
    // Deleter may delete data but not change the setup. The 403 shows that one right does not
    // bring the other; the Setter row for deleting shows the reverse.
    QTest::newRow("on, without ChangeSetup: merge") << true << "Deleter" << false << merge << merged << 403;
    QTest::newRow("on, without ChangeSetup: create") << true << "Viewer" << false << merge << all << 403;
    QTest::newRow("on, ChangeSetup: change") << true << "Setter" << false << put << all << 200;
    QTest::newRow("on, ChangeSetup: merge") << true << "Setter" << false << merge << merged << 200;
    QTest::newRow("on, without DeleteData: delete") << true << "Setter" << false << del << nope << 403;
    QTest::newRow("on, DeleteData: delete") << true << "Deleter" << false << del << nope << 400;
}

void TestTraitsResource::access()
{
    QFETCH(bool, security);
    QFETCH(QString, user);
    QFETCH(bool, wrongPassword);
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(int, status);
    // Set anew for each row, because all rows share one unit and would otherwise inherit the
    // setting of the row before.
    m_bench->setSecurity(security);
    // Gives Health the label it already has, so an accepted replace or merge leaves the catalogue
    // line as it was.
    const QByteArray body =
        method == "GET" || method == "DELETE"
        ? QByteArray()
        : traitsResDocument("<ads:text><ads:internalIdentifier>$health</ads:internalIdentifier>"
                            "<ads:name>Health</ads:name></ads:text>");
    const QStringList before = traitsResCatalogue();
    const ResReply reply = m_bench->request(method, target, withNames(body), user, wrongPassword);
    QCOMPARE(reply.status, status);
    if (status == 401) {
        // A 401 has to name the scheme to sign in with, as HTTP requires; a 403 has no such header
        // because the user is already known.
        QVERIFY(reply.header("WWW-Authenticate").startsWith("Basic"));
        QCOMPARE(setupResError(reply.body), QStringLiteral("1011|Authentication required"));
    } else if (status == 403) {
        QCOMPARE(setupResError(reply.body), QStringLiteral("1012|Permission denied"));
    }
    // Holds for the accepted rows as much as for the refused ones, and it is what allows the rows
    // to share a unit. A new row that really changes a trait would break the ones after it.
    QCOMPARE(traitsResCatalogue(), before);
}

// The resources are reached over loopback without any window, so QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestTraitsResource)
#include "tst_traitsresource.moc"
