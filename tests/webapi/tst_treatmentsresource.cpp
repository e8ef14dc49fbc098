// The treatments resources over loopback: the drug catalogue as GET lists
// it, creating, overwriting, merging and deleting drugs with the reply of
// every result, who may do which with security off and on, no change taken
// while an animal is being weighed, and a large document written in slices.

#include "setupres_fixture.h"

#include "ads/animalmodifier.h"
#include "database/sqlslicedwork.h"
#include "startup/quorvelapp.h"
#include "webapi/httpmergetreatments.h"
#include "webapi/httptreatments.h"

#include <QScopeGuard>
#include <QTimer>

namespace {
// Puts the envelope around treatment elements. The text goes in as it is, without escaping, so a
// caller hands over well-formed XML. A single blank gives a document that holds no treatment,
// which differs from sending no body.
QByteArray treatResDocument(const QByteArray& inner)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><ads:body xmlns:ads=\"urn:quorvel:ads:1\"><ads:header/>"
           "<ads:treatments>"
        + inner + "</ads:treatments></ads:body>";
}

// The stored catalogue: "name|type|dosage|units|deleted" in id order.
QStringList treatResRows()
{
    // In SQLite a NULL operand makes a whole || chain NULL, so each nullable column passes through
    // IFNULL first, and NULL and empty text read alike. The %g format drops trailing zeros: 2.0
    // becomes "2" and 2.5 stays "2.5". Drug 1 overwritten with only a dosage of 5 reads
    // "||5||false". The order by id lets rows be compared position by position.
    return TestSql::column(QStringLiteral(
        "SELECT IFNULL(name, '') || '|' || IFNULL(type, '') || '|' || printf('%g', IFNULL(dosage, 0)) || '|' || "
        "IFNULL(units, '') || '|' || IFNULL(isdeleted, '') FROM DrugAttributeTable ORDER BY drugid"));
}

// "product|reference given" of every drug of the "ads:treatments" list.
QStringList treatResListed(const QByteArray& body, int* count)
{
    // A missing count attribute reads as -1, so it can't pass for a list that says it holds 0
    // drugs.
    const AdsTest::Node list = AdsTest::parse(QString::fromUtf8(body)).child(QStringLiteral("ads:treatments"));
    *count = list.attributes.value(QStringLiteral("count"), QStringLiteral("-1")).toInt();
    QStringList drugs;
    for (const AdsTest::Node& drug : list.all(QStringLiteral("ads:treatment")))
        drugs << drug.child(QStringLiteral("ads:product")).text;
    return drugs;
}

// The drugs of a large document, each its own slice while the slice time is
// nought.
constexpr int kTreatResLarge = 8;
// A slice time no document of the tests outlasts, however busy the machine.
constexpr int kTreatResOneSliceMs = 24 * 60 * 60 * 1000;

// Takes the first value of the first column. A query that yields no row gives a null string, which
// converts to 0.
int treatResCount(const QString& query)
{
    return TestSql::column(query).value(0).toInt();
}

// kTreatResLarge treatment elements: new drugs "D1".. or, with ids, the
// stored drugs "S1".. of those ids given the dosage 7.
QByteArray treatResLargeBody(const QList<qint64>& ids = {})
{
    QByteArray body;
    for (int i = 1; i <= kTreatResLarge; ++i) {
        // With ids the list must hold at least kTreatResLarge entries, as at() does not allow an
        // index past the end. For i = 3 the element refers to ids.at(2) and names "S3", the name
        // addLargeStored gave that same drug, so the document renames nothing and only the dosage
        // changes.
        if (ids.isEmpty())
            body += "<ads:treatment><ads:product>D" + QByteArray::number(i) + "</ads:product></ads:treatment>";
        else
            body += "<ads:treatment reference=\"" + QByteArray::number(ids.at(i - 1)) + "\"><ads:product>S"
                + QByteArray::number(i) + "</ads:product><ads:dosage>7</ads:dosage></ads:treatment>";
    }
    return body;
}

// While it lives SQLite refuses the database any page more: a write that
// needs room fails as on a full NAND.
} // namespace

// Each test is data-driven: its _data slot fills the table and the slot of the plain name runs
// once per row. init() runs before each row and provides a bench with three known drugs, so the
// expected catalogues can be written out as constants.
class TestTreatmentsResource : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void get_data();
    void get();
    void changes_data();
    void changes();
    void access_data();
    void access();
    void waitsWhileAnimalIsWeighed_data();
    void waitsWhileAnimalIsWeighed();
    void largeDocumentInSlices_data();
    void largeDocumentInSlices();
    void largeDocumentRefusedWhole_data();
    void largeDocumentRefusedWhole();
    void largeDocumentFailsInPart_data();
    void largeDocumentFailsInPart();
    void storageRefusedIsNamed_data();
    void storageRefusedIsNamed();

private:
    // Swaps the "$ivomec", "$vax" and "$gone" placeholders for the ids of the present bench. The
    // _data slots need them because they run before a row's drugs exist.
    QByteArray withIds(QByteArray text) const;
    // Stores the drugs "S1".. of a large document; their ids.
    QList<qint64> addLargeStored();
    // Sends the document with the slice time nought, calling between once
    // the loop turns with a sliced write running and progress above nought.
    ResReply sendInSlices(const QByteArray& method, const QByteArray& target, const QByteArray& body,
                          const QString& progress, const std::function<void()>& between);

    // Holds the unit and the server under test. init() replaces it, except between rows that may
    // share it.
    std::unique_ptr<SetupResBench> m_bench;
    // The test function m_bench was built for; init() compares it with the current one to decide
    // on sharing.
    QString m_function;
    // Placeholder to drug id, refilled whenever init() builds a bench. No key is the beginning of
    // another, so the order of replacement does not matter.
    QMap<QByteArray, qint64> m_ids;
};

// Builds a fresh bench for a row unless the previous one can serve again. A failed check here
// makes Qt Test skip the test function for that row.
void TestTreatmentsResource::init()
{
    // Reading rows and access rows change nothing: they share one unit.
    const QString function = QString::fromLatin1(QTest::currentTestFunction());
    // Both conditions are needed: the name match makes the first row of "get" or "access" start
    // from a new bench instead of taking over what an earlier test has changed.
    if (m_bench && function == m_function
        && (function == QLatin1String("get") || function == QLatin1String("access")))
        return;
    m_function = function;
    // Dropped before the next one is made. With the assignment alone, the new bench would be
    // constructed while the old one was still alive.
    m_bench.reset();
    // The callback registers the two resources on the bench's chain, so requests to the plain and
    // to the merge path are both answered here.
    m_bench = std::make_unique<SetupResBench>([](QObject* chain) {
        new HttpTreatments(chain);
        new HttpMergeTreatments(chain);
    });
    QVERIFY(m_bench->isReady());
    AdsTest::Unit* unit = m_bench->unit();
    // Ivomec and Gone get neither a type nor a dosage here, yet the rows of changes_data() expect
    // "Drench" and 2.5 for them. Those values come from addDrug, so a change of its defaults shows
    // up in the expected catalogues.
    const Drug ivomec = unit->addDrug(QStringLiteral("Ivomec"), QStringLiteral("ml"), false, 14, 28);
    Drug vax = unit->addDrug(QStringLiteral("Vax"), QStringLiteral("ml"), true, 0, 0, 2);
    Drug gone = unit->addDrug(QStringLiteral("Gone"), QStringLiteral("ml"), false);
    QVERIFY(ivomec != Drug::null() && vax != Drug::null() && gone != Drug::null());
    // The type holds a space on purpose of the DELETE row that asks for "Pour%20On": it finds Vax
    // only if the path is decoded. The setter works on the local Drug, and saveDrug has to follow
    // to store it.
    vax.setDrugType(QStringLiteral("Pour On"));
    QVERIFY(unit->drugs()->saveDrug(vax));
    // Deleting only marks the drug. Its row stays in the table, which is why GET still lists
    // "Gone" and its name still counts as taken.
    unit->drugs()->markDrugAsDeleted(&gone, true);
    m_ids = {{"$ivomec", ivomec.drugId()}, {"$vax", vax.drugId()}, {"$gone", gone.drugId()}};
}

// init() drops a bench only when it builds the next one, so the bench of the last row is still
// there and is released here.
void TestTreatmentsResource::cleanupTestCase()
{
    m_bench.reset();
}

QByteArray TestTreatmentsResource::withIds(QByteArray text) const
{
    // Replaces each occurrence of each placeholder, so reference="$vax" becomes reference="2" when
    // Vax has id 2. Text without placeholders comes back unchanged.
    for (auto it = m_ids.cbegin(); it != m_ids.cend(); ++it)
        text.replace(it.key(), QByteArray::number(it.value()));
    return text;
}

void TestTreatmentsResource::get_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("status");
    // 200: the products listed, in order, and the count attribute.
    QTest::addColumn<QStringList>("products");
    QTest::addColumn<int>("count");
    // Otherwise "code|message" of the error document; empty: not one.
    QTest::addColumn<QString>("error");

    // Id order, which is the order init() adds the drugs in.
    const QStringList all = {"Ivomec", "Vax", "Gone"};
    QTest::newRow("every drug, deleted ones too") << QByteArray("/treatments") << 200 << all << 3 << QString();
    QTest::newRow("trailing slash") << QByteArray("/treatments/") << 200 << all << 3 << QString();
    // The count attribute still says 3 although no treatment element is listed, so the two are
    // expected separately.
    QTest::newRow("count only") << QByteArray("/treatments?count=true") << 200 << QStringList() << 3 << QString();
    // The empty product list and the 0 are fillers in this and the following error rows: get()
    // returns before it compares them.
    QTest::newRow("count not a boolean") << QByteArray("/treatments?count=2") << 400 << QStringList() << 0
                                         << QStringLiteral("1001|count is invalid");
    // GET serves only the bare path. With a type behind it the request falls through to the
    // chain's own plain-text 404, hence no error document is expected.
    QTest::newRow("a type: left to the chain") << QByteArray("/treatments/Vaccine") << 404 << QStringList() << 0
                                               << QString();
    QTest::newRow("merge has no GET") << QByteArray("/merge/treatments") << 501 << QStringList() << 0
                                      << QStringLiteral("1004|GET Request for /merge/treatments not implemented");
}

void TestTreatmentsResource::get()
{
    QFETCH(QByteArray, target);
    QFETCH(int, status);
    QFETCH(QStringList, products);
    QFETCH(int, count);
    QFETCH(QString, error);
    const ResReply reply = m_bench->request("GET", target);
    QCOMPARE(reply.status, status);
    // The expected text spells out the target, as only one row answers 404. A second such row
    // would need its own text here.
    if (status == 404) {
        QCOMPARE(reply.body, QByteArray("The requested resource '/treatments/Vaccine' does not exist on this server"));
        return;
    }
    // The 501 reply carries just the cross-origin header, while the 200 and 400 replies have the
    // full set of the XML documents.
    QCOMPARE(reply.ownHeaders(), status == 501 ? QList<QByteArray>{"Access-Control-Allow-Origin: *"}
                                               : setupResXmlHeaders());
    if (!error.isEmpty()) {
        QCOMPARE(setupResError(reply.body), error);
        return;
    }
    // Overwritten by treatResListed, which hands the attribute back through the pointer beside the
    // product list.
    int listedCount = -1;
    QCOMPARE(treatResListed(reply.body, &listedCount), products);
    QCOMPARE(listedCount, count);
}

void TestTreatmentsResource::changes_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    // Treatment elements of a document; "=" followed by a raw body; empty: none.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    // 200: the products answered ("ads:treatments") or "summary N";
    // otherwise "code|message" of the failure reply.
    QTest::addColumn<QStringList>("reply");
    // The stored catalogue afterwards; empty: unchanged.
    QTest::addColumn<QStringList>("after");

    // The three drugs as init() leaves them, in the format of treatResRows(). The expected
    // catalogues below are put together from these.
    const QString ivomec = QStringLiteral("Ivomec|Drench|2.5|ml|false");
    const QString vax = QStringLiteral("Vax|Pour On|2|ml|false");
    const QString gone = QStringLiteral("Gone|Drench|2.5|ml|true");
    // An empty list stands for "as before" in changes(). This can't be confused with an emptied
    // catalogue, because deleting keeps the rows.
    const QStringList unchanged;

    // Fields a new drug leaves out are stored blank or as 0, not filled from defaults: Zed has
    // only a name and becomes "Zed||0||false". The reply lists the new drugs alone, not the three
    // older ones.
    QTest::newRow("create two: both answered")
        << QByteArray("POST") << QByteArray("/treatments")
        << QByteArray("<ads:treatment><ads:type>Drench</ads:type><ads:product>Flukex</ads:product>"
                      "<ads:dosage>3</ads:dosage></ads:treatment><ads:treatment><ads:product>Zed</ads:product>"
                      "</ads:treatment>")
        << 200 << QStringList{"Flukex", "Zed"}
        << QStringList{ivomec, vax, gone, "Flukex|Drench|3||false", "Zed||0||false"};
    QTest::newRow("create on any path under the stem")
        << QByteArray("POST") << QByteArray("/treatments/any/thing")
        << QByteArray("<ads:treatment><ads:product>Zed</ads:product></ads:treatment>") << 200 << QStringList{"Zed"}
        << QStringList{ivomec, vax, gone, "Zed||0||false"};
    // The blank makes changes() wrap a document without treatments. That is a valid request and
    // answers with the whole catalogue, unlike the empty body of the next row, which is refused.
    QTest::newRow("create nothing: every drug answered")
        << QByteArray("POST") << QByteArray("/treatments") << QByteArray(" ") << 200
        << QStringList{"Ivomec", "Vax", "Gone"} << unchanged;
    QTest::newRow("create: empty body") << QByteArray("POST") << QByteArray("/treatments") << QByteArray() << 400
                                        << QStringList{"5002|Invalid field."} << unchanged;
    // Zed alone would be accepted and comes first. The catalogue must still be unchanged, which
    // shows that one refused drug keeps the whole document from being stored.
    QTest::newRow("create: a stored name")
        << QByteArray("POST") << QByteArray("/treatments")
        << QByteArray("<ads:treatment><ads:product>Zed</ads:product></ads:treatment>"
                      "<ads:treatment><ads:product>Ivomec</ads:product></ads:treatment>")
        << 400 << QStringList{"5001|Treatment already exists."} << unchanged;
    QTest::newRow("create: invalid dosage")
        << QByteArray("POST") << QByteArray("/treatments")
        << QByteArray("<ads:treatment><ads:product>P</ads:product><ads:dosage>x</ads:dosage></ads:treatment>") << 400
        << QStringList{"5002|Invalid field."} << unchanged;

    // Shared by PUT and merge so that the rows show their difference: PUT blanks the name, type
    // and units the element leaves out, merge keeps them.
    const QByteArray dosage = "<ads:treatment reference=\"$ivomec\"><ads:dosage>5</ads:dosage></ads:treatment>";
    QTest::newRow("overwrite: the rest blanked")
        << QByteArray("PUT") << QByteArray("/treatments") << dosage << 200 << QStringList{"summary 1"}
        << QStringList{"||5||false", vax, gone};
    QTest::newRow("merge: only the dosage")
        << QByteArray("POST") << QByteArray("/merge/treatments") << dosage << 200 << QStringList{"summary 1"}
        << QStringList{"Ivomec|Drench|5|ml|false", vax, gone};
    // The type in the path acts as a filter. Ivomec is a "Drench", so it is passed over without an
    // error and the summary counts 0 successes.
    QTest::newRow("overwrite: a drug of another type skipped")
        << QByteArray("PUT") << QByteArray("/treatments/Vaccine") << dosage << 200 << QStringList{"summary 0"}
        << unchanged;
    QTest::newRow("merge: a drug of another type skipped")
        << QByteArray("POST") << QByteArray("/merge/treatments/Vaccine") << dosage << 200 << QStringList{"summary 0"}
        << unchanged;
    // Names stay unique: Ivomec may not take the name that Vax holds.
    QTest::newRow("overwrite: another drug's name")
        << QByteArray("PUT") << QByteArray("/treatments")
        << QByteArray("<ads:treatment reference=\"$ivomec\"><ads:product>Vax</ads:product></ads:treatment>") << 400
        << QStringList{"5001|Drug name already exists."} << unchanged;
    // A reference to a drug marked as deleted is treated like one to a drug that does not exist,
    // although its row is still in the table.
    QTest::newRow("overwrite: a deleted drug")
        << QByteArray("PUT") << QByteArray("/treatments") << QByteArray("<ads:treatment reference=\"$gone\"/>") << 400
        << QStringList{"5006|Treatment doesn't exist."} << unchanged;
    // The "=" keeps changes() from wrapping the text, so the server receives "no xml" itself.
    QTest::newRow("overwrite: no XML") << QByteArray("PUT") << QByteArray("/treatments") << QByteArray("=no xml")
                                       << 400 << QStringList{"5002|Invalid field."} << unchanged;
    QTest::newRow("merge: no XML") << QByteArray("POST") << QByteArray("/merge/treatments") << QByteArray("=no xml")
                                   << 400 << QStringList{"5002|Invalid field."} << unchanged;

    // No body is needed when the path names a type. Vax is the one "Pour On" drug, so 1 is
    // counted, and its row stays with isdeleted set to true.
    QTest::newRow("delete: every drug of the decoded type")
        << QByteArray("DELETE") << QByteArray("/treatments/Pour%20On") << QByteArray() << 200
        << QStringList{"summary 1"} << QStringList{ivomec, "Vax|Pour On|2|ml|true", gone};
    QTest::newRow("delete: by the document")
        << QByteArray("DELETE") << QByteArray("/treatments") << QByteArray("<ads:treatment reference=\"$ivomec\"/>")
        << 200 << QStringList{"summary 1"} << QStringList{"Ivomec|Drench|2.5|ml|true", vax, gone};
    // DELETE wants a document or a type. With neither it is refused and does not fall back to
    // deleting the catalogue.
    QTest::newRow("delete: neither body nor type") << QByteArray("DELETE") << QByteArray("/treatments") << QByteArray()
                                                   << 400 << QStringList{"5002|Invalid field."} << unchanged;
    QTest::newRow("delete: a deleted drug")
        << QByteArray("DELETE") << QByteArray("/treatments") << QByteArray("<ads:treatment reference=\"$gone\"/>")
        << 400 << QStringList{"5006|Treatment doesn't exist."} << unchanged;
}

void TestTreatmentsResource::changes()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QStringList, reply);
    QFETCH(QStringList, after);
    // Taken before the request, since rows that expect no change are compared with it afterwards.
    const QStringList before = treatResRows();
    // Three cases: "=no xml" is sent as "no xml", an empty body stays empty, and anything else is
    // wrapped in the envelope.
    const QByteArray sent = body.startsWith('=') ? body.mid(1) : body.isEmpty() ? body : treatResDocument(body);
    const ResReply answer = m_bench->request(method, target, withIds(sent));
    QCOMPARE(answer.status, status);
    QCOMPARE(answer.ownHeaders(), setupResXmlHeaders());
    const AdsTest::Node root = AdsTest::parse(QString::fromUtf8(answer.body));
    // A refusal arrives as a treatmentsResponse element rather than as a bare error, so the
    // element is checked before its code and message are.
    if (status != 200) {
        QVERIFY2(!root.child(QStringLiteral("ads:treatmentsResponse")).isNull(), answer.body.constData());
        QCOMPARE(QStringList{setupResError(answer.body)}, reply);
    } else if (reply.value(0).startsWith(QLatin1String("summary "))) {
        // "summary " is eight characters long, so mid(8) turns "summary 1" into "1". The number is
        // compared as text with the element.
        const AdsTest::Node response = root.child(QStringLiteral("ads:treatmentsResponse"));
        QCOMPARE(response.child(QStringLiteral("ads:success")).text, QStringLiteral("true"));
        QCOMPARE(response.at(QStringLiteral("ads:responseSummary/ads:numberSucceeded")).text, reply.at(0).mid(8));
    } else {
        // The count attribute has to agree with the number of products expected, and so with those
        // listed.
        int count = -1;
        QCOMPARE(treatResListed(answer.body, &count), reply);
        QCOMPARE(count, reply.size());
        // The new drugs carry their new ids.
        for (const AdsTest::Node& drug : root.child(QStringLiteral("ads:treatments")).children)
            QVERIFY(drug.attributes.value(QStringLiteral("reference")).toLongLong() > 0);
    }
    // Checked for refused requests too: a 400 that had already stored something would fail here.
    QCOMPARE(treatResRows(), after.isEmpty() ? before : after);
}

void TestTreatmentsResource::access_data()
{
    QTest::addColumn<bool>("security");
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("wrongPassword");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("status");

    // Each change, when let through, changes nothing: a create of a stored
    // name (400), an overwrite and a merge restricted to a type no drug has
    // (200), a delete of such a type (200).
    const QByteArray get = "GET";
    // The names keep the table below readable, one case per line. "none" and "merge" end in a type
    // that no drug of the bench has.
    const QByteArray post = "POST";
    const QByteArray put = "PUT";
    const QByteArray del = "DELETE";
    const QByteArray all = "/treatments";
    const QByteArray none = "/treatments/Vaccine";
    const QByteArray merge = "/merge/treatments/Vaccine";
    QTest::newRow("off: read") << false << QString() << false << get << all << 200;
    // The 400 is the sign of being let through: the request got past the access check and was
    // refused for its stored name.
    QTest::newRow("off: create") << false << QString() << false << post << all << 400;
    QTest::newRow("off: delete") << false << QString() << false << del << none << 200;
    QTest::newRow("on, none: read") << true << QString() << false << get << all << 401;
    // Setter holds the right to create, so the 401 comes from the password alone. Qt Test turns
    // the string literal into the QString the column needs.
    QTest::newRow("on, wrong password: create") << true << "Setter" << true << post << all << 401;
    QTest::newRow("on, any user: read") << true << "Viewer" << false << get << all << 200;
    // A known user without the right gets 403, whereas a missing or wrong login gets 401.
    QTest::newRow("on, without ChangeSetup: create") << true << "Viewer" << false << post << all << 403;
    QTest::newRow("on, without ChangeSetup: overwrite") << true << "Viewer" << false << put << none << 403;
    QTest::newRow("on, without ChangeSetup: merge") << true << "Viewer" << false << post << merge << 403;
    QTest::newRow("on, ChangeSetup: create") << true << "Setter" << false << post << all << 400;
    QTest::newRow("on, ChangeSetup: overwrite") << true << "Setter" << false << put << none << 200;
    QTest::newRow("on, ChangeSetup: merge") << true << "Setter" << false << post << merge << 200;
    // Changing and deleting are separate rights: Setter may overwrite and merge but not delete.
    QTest::newRow("on, without DeleteData: delete") << true << "Setter" << false << del << none << 403;
    QTest::newRow("on, DeleteData: delete") << true << "Deleter" << false << del << none << 200;
}

void TestTreatmentsResource::access()
{
    QFETCH(bool, security);
    QFETCH(QString, user);
    QFETCH(bool, wrongPassword);
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(int, status);
    // Set for each row, also when it is false, because the rows share one bench and the previous
    // row may have left security on.
    m_bench->setSecurity(security);
    QByteArray body;
    // The target has to be compared as well, since a merge is a POST too but needs the document
    // with a reference. GET and DELETE keep the empty body; the DELETE rows name a type in the
    // path.
    if (method == "POST" && target == "/treatments")
        body = treatResDocument("<ads:treatment><ads:product>Ivomec</ads:product></ads:treatment>");
    else if (method == "POST" || method == "PUT")
        body = treatResDocument(withIds("<ads:treatment reference=\"$ivomec\"><ads:dosage>9</ads:dosage>"
                                        "</ads:treatment>"));
    const QStringList before = treatResRows();
    const ResReply reply = m_bench->request(method, target, body, user, wrongPassword);
    QCOMPARE(reply.status, status);
    if (status == 401) {
        QVERIFY(reply.header("WWW-Authenticate").startsWith("Basic"));
        QCOMPARE(setupResError(reply.body), QStringLiteral("1011|Authentication required"));
    } else if (status == 403) {
        QCOMPARE(setupResError(reply.body), QStringLiteral("1012|Permission denied"));
    }
    // Also checked for the requests that were let through. This is what allows the rows to share a
    // bench: a change made by one would alter the outcome of the next.
    QCOMPARE(treatResRows(), before);
}

void TestTreatmentsResource::waitsWhileAnimalIsWeighed_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("body"); // treatment elements; empty: no document
    QTest::addColumn<double>("kg");       // on the platform
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message"); // of a 503

    const QByteArray one = "<ads:treatment><ads:product>Zed</ads:product></ads:treatment>";
    // Two drugs, so that the message has to use its plural, "2 drugs waits", where the single-drug
    // rows expect "1 drug waits".
    const QByteArray dosage = "<ads:treatment reference=\"$ivomec\"><ads:dosage>5</ads:dosage></ads:treatment>"
                              "<ads:treatment reference=\"$vax\"><ads:dosage>5</ads:dosage></ads:treatment>";
    QTest::newRow("POST of one drug, animal on the platform")
        << QByteArray("POST") << QByteArray("/treatments") << one << 297.0 << 503
        << "An animal is being weighed: a change of 1 drug waits until its record is finished";
    // The number in the message is that of the drugs the type matches, here only Vax, as the
    // request itself carries no document to count.
    QTest::newRow("DELETE by type, animal on the platform")
        << QByteArray("DELETE") << QByteArray("/treatments/Pour%20On") << QByteArray() << 297.0 << 503
        << "An animal is being weighed: a change of 1 drug waits until its record is finished";
    QTest::newRow("merge of two drugs, animal on the platform")
        << QByteArray("POST") << QByteArray("/merge/treatments") << dosage << 297.0 << 503
        << "An animal is being weighed: a change of 2 drugs waits until its record is finished";
    QTest::newRow("PUT of two drugs, animal on the platform")
        << QByteArray("PUT") << QByteArray("/treatments") << dosage << 297.0 << 503
        << "An animal is being weighed: a change of 2 drugs waits until its record is finished";
    // Nothing matches, so there is nothing to write and no reason to wait: 200 even with the
    // animal on the platform.
    QTest::newRow("DELETE of a type no drug has, animal on the platform")
        << QByteArray("DELETE") << QByteArray("/treatments/Vaccine") << QByteArray() << 297.0 << 200 << QString();
    // The counterpart of the first row: the same request goes through once the platform is empty,
    // so the 503 is due to the weight.
    QTest::newRow("POST of one drug, platform empty")
        << QByteArray("POST") << QByteArray("/treatments") << one << 0.0 << 200 << QString();
}

// A treatment document is not written while an animal stands on the
// platform: it is answered 503 with a time to come back, and writes nothing.
void TestTreatmentsResource::waitsWhileAnimalIsWeighed()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, body);
    QFETCH(double, kg);
    QFETCH(int, status);
    QFETCH(QString, message);
    const QStringList before = treatResRows();
    // Must be a named object made before the request: the weight has to stand while the server
    // decides, and a temporary would be gone at the end of its statement.
    const ResPlatform platform(kg);
    const ResReply reply = m_bench->request(method, target, body.isEmpty() ? body : treatResDocument(withIds(body)));
    QCOMPARE(reply.status, status);
    if (status != 503) {
        // The accepted DELETE matches no drug and rightly changes nothing, so only the accepted
        // POST has to show a changed catalogue.
        QVERIFY(method == "DELETE" || treatResRows() != before);
        return;
    }
    QCOMPARE(reply.header("Retry-After"), QByteArray::number(ADSHandler::kRetryAfterBusySeconds));
    QVERIFY2(!AdsTest::parse(QString::fromUtf8(reply.body)).child(QStringLiteral("ads:treatmentsResponse")).isNull(),
             reply.body.constData());
    QCOMPARE(setupResError(reply.body), QStringLiteral("2014|") + message);
    QCOMPARE(treatResRows(), before);
}

QList<qint64> TestTreatmentsResource::addLargeStored()
{
    // The ids are in the order of the names, ids.at(0) belonging to "S1". treatResLargeBody relies
    // on this when it pairs names with references.
    QList<qint64> ids;
    for (int i = 1; i <= kTreatResLarge; ++i)
        ids << m_bench->unit()->addDrug(QStringLiteral("S%1").arg(i), QStringLiteral("ml"), false).drugId();
    return ids;
}

ResReply TestTreatmentsResource::sendInSlices(const QByteArray& method, const QByteArray& target,
                                              const QByteArray& body, const QString& progress,
                                              const std::function<void()>& between)
{
    // The setting is static, not part of the bench, and outlives this call. The setter returns the
    // former value, which the guard puts back on leaving, so later tests slice as usual.
    const int sliceMs = SqlSlicedWork::setDefaultSliceMs(0);
    const auto restore = qScopeGuard([sliceMs] { SqlSlicedWork::setDefaultSliceMs(sliceMs); });
    bool called = false;
    QTimer timer;
    // An interval of 0 fires whenever the event loop turns, so the first turn after a slice is
    // noticed. It works because request() waits with the loop running.
    timer.setInterval(0);
    connect(&timer, &QTimer::timeout, this, [&] {
        // Both are needed: the write must still be running, and at least one drug must already be
        // stored. The progress query therefore has to count 0 before the request, or the callback
        // would come too early.
        if (called || !AnimalModifier::isSlicedWriteRunning() || treatResCount(progress) == 0)
            return;
        // Set before the call, so that a turn of the loop inside between() can't enter it a second
        // time.
        called = true;
        between();
    });
    timer.start();
    const ResReply reply = m_bench->request(method, target, treatResDocument(body));
    timer.stop();
    // Only a warning, as a QVERIFY would return without the reply this function owes. The callers
    // notice for themselves: a callback that never ran leaves their expected effect missing.
    if (!called)
        qWarning("TestTreatmentsResource::sendInSlices - the loop did not turn between slices");
    return reply;
}

void TestTreatmentsResource::largeDocumentInSlices_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<bool>("stored"); // the document names the stored drugs S1..
    QTest::addColumn<QString>("progress"); // counts the drugs written
    // The settings saved for the whole document: once, whatever the slices.
    QTest::addColumn<int>("settingsSaves");

    // Each progress query counts 0 at the start, since no drug of init() has a name beginning with
    // D, and reaches 8 at the end. The name "OTHER" of the second client does not match it either.
    QTest::newRow("POST of new drugs") << QByteArray("POST") << QByteArray("/treatments") << false
                                       << "SELECT count(*) FROM DrugAttributeTable WHERE name LIKE 'D%'" << 1;
    QTest::newRow("PUT") << QByteArray("PUT") << QByteArray("/treatments") << true
                         << "SELECT count(*) FROM DrugAttributeTable WHERE dosage = 7" << 1;
    QTest::newRow("merge") << QByteArray("POST") << QByteArray("/merge/treatments") << true
                           << "SELECT count(*) FROM DrugAttributeTable WHERE dosage = 7" << 1;
    // Marking drugs as deleted saves no settings, hence 0 where the other writes expect 1.
    QTest::newRow("DELETE by the document")
        << QByteArray("DELETE") << QByteArray("/treatments") << true
        << "SELECT count(*) FROM DrugAttributeTable WHERE name LIKE 'S%' AND isdeleted = 'true'" << 0;
}

// A large treatment document is written in slices: between them the loop
// turns, the drugs of the first slices are already stored, and another
// client's write waits with 503.
void TestTreatmentsResource::largeDocumentInSlices()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(bool, stored);
    QFETCH(QString, progress);
    QFETCH(int, settingsSaves);
    const QByteArray body = treatResLargeBody(stored ? addLargeStored() : QList<qint64>());
    // Read after the stored drugs are added, so that the difference at the end counts only what
    // the request itself saved.
    const quint64 savesBefore = QuorvelApp::currentSettingsSaves();
    // Declared outside the callback because its reply arrives later, while the sliced write goes
    // on or after it.
    QTcpSocket other;
    // Stays at -1 if the callback never runs, which fails the range check below.
    int writtenBetween = -1;
    const ResReply reply = sendInSlices(method, target, body, progress, [&] {
        writtenBetween = treatResCount(progress);
        const QByteArray write = treatResDocument("<ads:treatment><ads:product>OTHER</ads:product></ads:treatment>");
        // Neither call blocks. The socket keeps the written bytes until it is connected, and they
        // go out when the loop turns again, still within the first client's write.
        other.connectToHost(QHostAddress::LocalHost, m_bench->port());
        other.write("POST /treatments HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: "
                    + QByteArray::number(write.size()) + "\r\n\r\n" + write);
    });
    // Between 1 and 7 of the 8 drugs: some were stored already and some were still to come when
    // the loop turned.
    QVERIFY2(writtenBetween > 0 && writtenBetween < kTreatResLarge,
             qPrintable(QStringLiteral("%1 drugs written when the loop turned").arg(writtenBetween)));
    QCOMPARE(reply.status, 200);
    QCOMPARE(treatResCount(progress), kTreatResLarge);
    // The request asked for "Connection: close", so the disconnect marks the reply as complete and
    // readAll() gets the whole of it.
    QVERIFY(QTest::qWaitFor([&] { return other.state() == QAbstractSocket::UnconnectedState; }, 5000));
    const QByteArray otherReply = other.readAll();
    QVERIFY2(otherReply.startsWith("HTTP/1.1 503") && otherReply.contains("Retry-After:"), otherReply.constData());
    QCOMPARE(treatResCount(QStringLiteral("SELECT count(*) FROM DrugAttributeTable WHERE name = 'OTHER'")), 0);
    // Eight drugs in up to eight slices still cost one save; a save per slice would give a larger
    // difference.
    QCOMPARE(QuorvelApp::currentSettingsSaves() - savesBefore, quint64(settingsSaves));
    QVERIFY(!AnimalModifier::isSlicedWriteRunning());
}

void TestTreatmentsResource::largeDocumentRefusedWhole_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    // Appended to the large document (of new drugs, or of the stored ones
    // with "$" ids).
    QTest::addColumn<QByteArray>("last");
    QTest::addColumn<QString>("error");

    // "Gone" is marked as deleted, but its name is still taken. The eight valid drugs stand before
    // it, so a check made slice by slice would have stored them first.
    QTest::newRow("POST: a stored name last")
        << QByteArray("POST") << QByteArray("/treatments")
        << QByteArray("<ads:treatment><ads:product>Gone</ads:product></ads:treatment>")
        << "5001|Treatment already exists.";
    // D2 is not in the catalogue yet. The clash lies within the document, so the names have to be
    // compared with each other as well as with the stored ones.
    QTest::newRow("POST: a name of the document again")
        << QByteArray("POST") << QByteArray("/treatments")
        << QByteArray("<ads:treatment><ads:product>D2</ads:product></ads:treatment>")
        << "5001|Treatment already exists.";
    QTest::newRow("POST: an invalid dosage last")
        << QByteArray("POST") << QByteArray("/treatments")
        << QByteArray("<ads:treatment><ads:product>P</ads:product><ads:dosage>x</ads:dosage></ads:treatment>")
        << "5002|Invalid field.";
    // The "$" at the end of the target is a mark for the test, not part of the path: it asks for
    // stored drugs and is cut off before sending.
    QTest::newRow("PUT: a deleted drug last")
        << QByteArray("PUT") << QByteArray("/treatments$") << QByteArray("<ads:treatment reference=\"$gone\"/>")
        << "5006|Treatment doesn't exist.";
    QTest::newRow("PUT: another drug's name last")
        << QByteArray("PUT") << QByteArray("/treatments$")
        << QByteArray("<ads:treatment reference=\"$ivomec\"><ads:product>Vax</ads:product></ads:treatment>")
        << "5001|Drug name already exists.";
    // The large part names S3 for its own drug and the last element gives the same name to Ivomec,
    // so two drugs would end up sharing it.
    QTest::newRow("merge: a name the document gives twice")
        << QByteArray("POST") << QByteArray("/merge/treatments$")
        << QByteArray("<ads:treatment reference=\"$ivomec\"><ads:product>S3</ads:product></ads:treatment>")
        << "5001|Drug name already exists.";
    QTest::newRow("DELETE: a deleted drug last")
        << QByteArray("DELETE") << QByteArray("/treatments$") << QByteArray("<ads:treatment reference=\"$gone\"/>")
        << "5006|Treatment doesn't exist.";
}

// A large document that a check refuses is refused before its first slice:
// the reply of a small one, and nothing written.
void TestTreatmentsResource::largeDocumentRefusedWhole()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, last);
    QFETCH(QString, error);
    // Read before the mark is chopped off, as the next lines change the target.
    const bool stored = target.endsWith('$');
    if (stored)
        target.chop(1);
    // Only the last element holds placeholders; the large part already has its ids as numbers.
    const QByteArray body = treatResLargeBody(stored ? addLargeStored() : QList<qint64>()) + withIds(last);
    const QStringList before = treatResRows();
    // With a slice time of nought the first drugs would be committed on their own if the checks
    // did not all come first, and the final comparison would show them. The former value is put
    // back before the first check that can leave the function.
    const int sliceMs = SqlSlicedWork::setDefaultSliceMs(0);
    const ResReply reply = m_bench->request(method, target, treatResDocument(body));
    SqlSlicedWork::setDefaultSliceMs(sliceMs);
    QCOMPARE(reply.status, 400);
    QCOMPARE(setupResError(reply.body), error);
    QCOMPARE(treatResRows(), before);
}

void TestTreatmentsResource::largeDocumentFailsInPart_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    // What the unit does once the first slice is written: "fill" its storage,
    // "create NAME" a drug, "delete" the document's last drug.
    QTest::addColumn<QString>("between");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message"); // a piece of it

    // 507 with 2016 stands for lost storage and 409 with 2015 for a clash with the unit. The
    // message pieces begin after the "N of 8", because N depends on when the loop turned.
    QTest::newRow("POST, the storage fills") << QByteArray("POST") << QByteArray("/treatments") << "fill" << 507
                                          << "2016" << " drugs were written before Treatment create error: ";
    // D8 is the last drug of the document, so it is still unwritten when the unit takes its name
    // after the first slice.
    QTest::newRow("POST, the unit makes a drug of a name in it")
        << QByteArray("POST") << QByteArray("/treatments") << QString("create D%1").arg(kTreatResLarge) << 409
        << "2015" << " drugs were written before a drug of that name was made on the unit meanwhile";
    QTest::newRow("merge, the unit deletes a drug of it")
        << QByteArray("POST") << QByteArray("/merge/treatments") << "delete" << 409 << "2015"
        << " drugs were written before a drug of it was deleted on the unit meanwhile";
}

// A failure after the first slice never answers success: the reply says how
// many drugs were written, and those are whole, the rest not begun.
void TestTreatmentsResource::largeDocumentFailsInPart()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(QString, between);
    QFETCH(int, status);
    QFETCH(QString, code);
    QFETCH(QString, message);
    const bool stored = method == "PUT" || target.startsWith("/merge");
    const QList<qint64> ids = stored ? addLargeStored() : QList<qint64>();
    // The drug made on the unit has the units "ml" and the document's drugs have none. Without
    // that condition the unit's own D8 would be counted as written by the document.
    const QString progress = stored ? QStringLiteral("SELECT count(*) FROM DrugAttributeTable WHERE dosage = 7")
                                    : QStringLiteral("SELECT count(*) FROM DrugAttributeTable WHERE name LIKE 'D%' "
                                                     "AND IFNULL(units, '') = ''");
    // Lives outside the callback so that the database stays full for the slices that follow it.
    std::unique_ptr<ResDatabaseFull> full;
    const ResReply reply = sendInSlices(method, target, treatResLargeBody(ids), progress, [&] {
        if (between == QLatin1String("fill")) {
            full = std::make_unique<ResDatabaseFull>();
            QVERIFY(full->isFull());
        } else if (between.startsWith(QLatin1String("create"))) {
            // Inside the lambda a failed check leaves only the lambda. The test is marked as
            // failed, but the request still runs to its end.
            QVERIFY(m_bench->unit()->addDrug(between.section(QLatin1Char(' '), 1), QStringLiteral("ml"), false)
                    != Drug::null());
        } else {
            // The last id is that of S8, which the merge has not reached yet. The marking goes
            // through the unit's own drug store, as a user's deletion on the unit would.
            Drug drug = m_bench->unit()->drugs()->getDrug(ids.last());
            m_bench->unit()->drugs()->markDrugAsDeleted(&drug, true);
        }
    });
    // Gives the room back before the checks read the catalogue.
    full.reset();
    QCOMPARE(reply.status, status);
    QCOMPARE(resElementText(reply.body, QStringLiteral("ads:returnCode")), code);
    const QString said = resElementText(reply.body, QStringLiteral("ads:returnMessage"));
    QVERIFY2(said.startsWith(QLatin1String("The document was written in part: ")) && said.contains(message),
             qPrintable(said));
    // "N of 8": N the drugs stored, each whole.
    const int written = said.section(QLatin1Char(' '), 6, 6).toInt();
    // Split at blanks, "The document was written in part: 3 of 8 drugs" has "The" as field 0 and
    // "part:" as field 5. Field 6 is then "3", and fields 7 to 8 are "of 8".
    QCOMPARE(said.section(QLatin1Char(' '), 7, 8), QStringLiteral("of %1").arg(kTreatResLarge));
    QVERIFY2(written > 0 && written < kTreatResLarge, qPrintable(said));
    // The number in the reply has to match the table, so a client can rely on it to know how far
    // its document got.
    QCOMPARE(treatResCount(progress), written);
    if (!stored) {
        // Each drug written has its name, units and dosage: none is a new
        // row left half-made.
        QCOMPARE(treatResCount(QStringLiteral("SELECT count(*) FROM DrugAttributeTable WHERE name LIKE 'New %' "
                                              "OR name IS NULL")),
                 0);
    }
    // A write that ends in failure must also clear the running state, or later writes would go on
    // being answered with 503.
    QVERIFY(!AnimalModifier::isSlicedWriteRunning());
}

void TestTreatmentsResource::storageRefusedIsNamed_data()
{
    QTest::addColumn<bool>("full"); // else read-only
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    // Both rows expect the code 5003, as nothing was written. The status tells them apart: 507 for
    // want of room, 500 for a database that fails.
    QTest::newRow("full") << true << 507 << "Treatment create error: the storage is full";
    QTest::newRow("read-only") << false << 500 << "Treatment create error: " + ResDatabaseReadOnly::reason();
}

// A document the store refuses whole for want of room, or because the
// database failed, says so, as the other documents' writes do, and leaves
// nothing written.
void TestTreatmentsResource::storageRefusedIsNamed()
{
    QFETCH(bool, full);
    QFETCH(int, status);
    QFETCH(QString, message);
    // The full database still has room for a drug or two: in one slice the
    // document's first failure undoes it whole, while slices of the default
    // time would commit as many drugs as a busy machine's slice held.
    const int sliceMs = SqlSlicedWork::setDefaultSliceMs(kTreatResOneSliceMs);
    // A guard rather than a plain call at the end, because the checks below leave the function at
    // the first failure.
    const auto restore = qScopeGuard([sliceMs] { SqlSlicedWork::setDefaultSliceMs(sliceMs); });
    // Only one of the two is made, depending on the row. Pointers let the condition be ended
    // before the results are checked.
    std::unique_ptr<ResDatabaseFull> noRoom;
    std::unique_ptr<ResDatabaseReadOnly> readOnly;
    if (full) {
        noRoom = std::make_unique<ResDatabaseFull>();
        QVERIFY(noRoom->isFull());
    } else {
        readOnly = std::make_unique<ResDatabaseReadOnly>();
        QVERIFY(readOnly->isSet());
    }
    const ResReply reply = m_bench->request("POST", "/treatments", treatResDocument(treatResLargeBody()));
    // Ended before the checks, so that the database is usable again whichever of them fails.
    // Resetting the one that was never made does nothing.
    noRoom.reset();
    readOnly.reset();
    QCOMPARE(reply.status, status);
    QCOMPARE(resElementText(reply.body, QStringLiteral("ads:returnCode")), QStringLiteral("5003"));
    QCOMPARE(resElementText(reply.body, QStringLiteral("ads:returnMessage")), message);
    // Besides the document's names this looks for rows named "New ..." or without a name, which
    // would be drugs begun but not filled in.
    QCOMPARE(treatResCount(QStringLiteral("SELECT count(*) FROM DrugAttributeTable WHERE name LIKE 'D%' "
                                          "OR name LIKE 'New %' OR name IS NULL")),
             0);
}

// Provides a main() with a QCoreApplication, which gives sockets and timers their event loop
// without needing a display. The moc file is included below because the Q_OBJECT class is declared
// in this source file and not in a header.
QTEST_GUILESS_MAIN(TestTreatmentsResource)
#include "tst_treatmentsresource.moc"
