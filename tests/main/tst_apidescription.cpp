// The API description the running program serves ("/swagger.json"), held
// against the program itself over real HTTP, as a PC programmer would read
// it: every POST that takes a document declares an example of it, and its
// resource takes that example; every GET answers with the declared status,
// content type and root element; every declared query parameter is one the
// program reads (a bad value is refused with a declared status, a good one
// answered 200); and what is tagged "Not Supported" answers as declared.
// Path parameters take the example values ("x-example") the description
// gives them, which name what the example documents make.

#include "session_program.h"

#include "../webapi/webapi_client.h"

#include <QDomDocument>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace {

// Compared whole and case-sensitively with an operation's "tags". It decides whether a GET must be
// served with 200 or only answer as declared, and queryParametersAreRead_data() passes over
// operations that carry it.
const QString kApiNotSupportedTag = QStringLiteral("Not Supported");

// One operation of the description.
struct ApiOperation
{
    // Lower case, as the key stands in the path item ("get", "post"); the requests themselves
    // spell the method in upper case.
    QString method;
    QString path;
    QJsonObject operation;
    // Kept beside the operation because Swagger 2.0 also lets parameters be declared once for the
    // whole path; parameters() reads both places.
    QJsonObject pathItem;
};

// The order documents are posted in: what others refer to first (the
// animals a session's records weigh), creations before merges.
int apiPostRank(const QString& path)
{
    // The index in this list is the rank, so moving an entry changes the posting order. Both
    // post() and examplesAreTaken_data() sort by it.
    static const QStringList kFirst{QStringLiteral("animals"), QStringLiteral("traits"), QStringLiteral("treatments"),
                                    QStringLiteral("favourites"), QStringLiteral("sessions")};
    // Skipping empty parts drops the leading slash: "/merge/animals" becomes "merge" and
    // "animals", and with "merge" removed the resource is again the first part.
    QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const bool merge = parts.value(0) == QLatin1String("merge");
    if (merge)
        parts.removeFirst();
    const int resource = kFirst.indexOf(parts.value(0));
    // "/animals" ranks 0, "/sessions" 4 and a resource not in the list 5. "/merge/animals" ranks
    // 100 and an unlisted merge 105, so every merge comes after every creation.
    return (merge ? 100 : 0) + (resource < 0 ? kFirst.size() : resource);
}

// Whether a reply document says its request was refused ("ads:success"
// false in any of its response elements).
QString apiRefusal(const QByteArray& body)
{
    QDomDocument document;
    // A body that is not XML counts as not refused, so this result means something only together
    // with a check of the status.
    if (!document.setContent(body))
        return QString();
    // The document is parsed without namespace processing, so elements are found by their name as
    // written, prefix included.
    const QDomNodeList successes = document.elementsByTagName(QStringLiteral("ads:success"));
    for (int i = 0; i < successes.size(); ++i) {
        if (successes.at(i).toElement().text() == QLatin1String("false")) {
            const QDomNodeList messages = document.elementsByTagName(QStringLiteral("ads:returnMessage"));
            // The caller takes an empty result as "not refused", so a refusal without any message
            // element still needs a text.
            return messages.isEmpty() ? QStringLiteral("refused") : messages.at(0).toElement().text();
        }
    }
    return QString();
}

} // namespace

// All tests share one board, one running program and the list of documents already posted. Qt Test
// runs the slots in the order declared and calls a "_data" slot just before its test, after
// initTestCase(), so the rows can be built from m_description. What one test posts stays on the
// board for those after it.
class TestApiDescription : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyPostedDocumentHasAnExample();
    // Must stay ahead of the two tests below: they post every example still outstanding, after
    // which each row here would fail as "posted before its row".
    void examplesAreTaken_data();
    void examplesAreTaken();
    void getsAnswerAsDeclared_data();
    void getsAnswerAsDeclared();
    void queryParametersAreRead_data();
    void queryParametersAreRead();

private:
    QList<ApiOperation> operations(const QString& method) const;
    ApiOperation findOperation(const QString& method, const QString& path) const;
    // A parameter object, its reference followed.
    QJsonObject parameter(const QJsonValue& value) const;
    QList<QJsonObject> parameters(const ApiOperation& operation) const;
    // A schema's definition: references and the first part of an "allOf"
    // followed.
    QJsonObject schema(const QJsonValue& value) const;
    QJsonObject bodySchema(const ApiOperation& operation) const;
    // The request target with the example value of each path parameter;
    // empty, with the fault, when one has none.
    QByteArray target(const ApiOperation& operation, QString* fault) const;
    // Posts, in order, the example of every POST operation that declares
    // one and has not been posted yet, up to the one asked for (all of them
    // for none); the reply of the one asked for.
    WebApiReply post(const ApiOperation& operation);

    // Declared before m_app, so it is destroyed after it: the program object goes first, then the
    // board it was made from.
    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<SessionProgram> m_app;
    quint16 m_port = 0;
    // Filled once by initTestCase() and only read afterwards; every helper and every data slot
    // works from it.
    QJsonObject m_description;
    // Holds paths as the description declares them, placeholders included, not the request targets
    // built from them. A path listed here is not posted again.
    QStringList m_posted;
};

void TestApiDescription::initTestCase()
{
    m_board = std::make_unique<TestBoard>();
    QVERIFY(m_board->isValid());
    // Zero means the board could not be set up. The port is needed before the start, since the
    // wait below polls it.
    m_port = sessionProgramSetUpBoard(*m_board);
    QVERIFY(m_port != 0);
    m_app = std::make_unique<SessionProgram>(*m_board);
    QVERIFY2(m_app->exists(), qPrintable(m_app->program()));
    QVERIFY(m_app->start());
    // Declared outside the lambda so that the body of the successful attempt is still there to be
    // parsed after the wait.
    WebApiReply reply;
    // The program needs time before it serves, so the request is repeated, with a new client for
    // each attempt, until it is answered with 200 or the start time runs out.
    QVERIFY(QTest::qWaitFor(
        [&] {
            WebApiClient client(m_port);
            reply = client.request("GET", "/swagger.json");
            return reply.status == 200;
        },
        kSessionProgramStartMs));
    QJsonParseError error;
    m_description = QJsonDocument::fromJson(reply.body, &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    // The helpers rely on the layout of version 2.0: shared "parameters" and "definitions" at the
    // top level, and the request document as a parameter "in" the "body".
    QCOMPARE(m_description.value(QStringLiteral("swagger")).toString(), QStringLiteral("2.0"));
}

void TestApiDescription::cleanupTestCase()
{
    // Null when initTestCase() failed before making the program; the cleanup runs in that case
    // too.
    if (m_app)
        m_app->kill();
}

QList<ApiOperation> TestApiDescription::operations(const QString& method) const
{
    QList<ApiOperation> found;
    const QJsonObject paths = m_description.value(QStringLiteral("paths")).toObject();
    // QJsonObject keeps its keys sorted, so the operations come back in order of path. The stable
    // sorts by rank keep that order among equals.
    for (auto it = paths.constBegin(); it != paths.constEnd(); ++it) {
        const QJsonObject item = it.value().toObject();
        if (item.contains(method))
            found.append({method, it.key(), item.value(method).toObject(), item});
    }
    return found;
}

ApiOperation TestApiDescription::findOperation(const QString& method, const QString& path) const
{
    for (const ApiOperation& candidate : operations(method)) {
        if (candidate.path == path)
            return candidate;
    }
    // An operation with an empty path stands for "not found"; the tests look up paths that their
    // data slots took from the same description.
    return ApiOperation();
}

QJsonObject TestApiDescription::parameter(const QJsonValue& value) const
{
    const QString reference = value.toObject().value(QStringLiteral("$ref")).toString();
    // Anything but a reference into the shared parameters is returned as it is. A reference to a
    // name that does not exist gives an empty object, which matches none of the callers' tests on
    // "in".
    if (!reference.startsWith(QLatin1String("#/parameters/")))
        return value.toObject();
    return m_description.value(QStringLiteral("parameters"))
        .toObject()
        .value(reference.mid(int(qstrlen("#/parameters/"))))
        .toObject();
}

QList<QJsonObject> TestApiDescription::parameters(const ApiOperation& operation) const
{
    // The path's shared parameters come first and the operation's own after them. target() depends
    // on this order.
    QList<QJsonObject> found;
    for (const QJsonValue& value : operation.pathItem.value(QStringLiteral("parameters")).toArray())
        found << parameter(value);
    for (const QJsonValue& value : operation.operation.value(QStringLiteral("parameters")).toArray())
        found << parameter(value);
    return found;
}

QJsonObject TestApiDescription::schema(const QJsonValue& value) const
{
    QJsonObject object = value.toObject();
    // The limit ends a chain of references that leads back to itself. A reference to a definition
    // whose "allOf" starts with another reference takes three steps: the definition, its first
    // part, the definition that part names.
    for (int depth = 0; depth < 8; ++depth) {
        const QString reference = object.value(QStringLiteral("$ref")).toString();
        if (reference.startsWith(QLatin1String("#/definitions/"))) {
            object = m_description.value(QStringLiteral("definitions"))
                         .toObject()
                         .value(reference.mid(int(qstrlen("#/definitions/"))))
                         .toObject();
        } else if (object.contains(QStringLiteral("allOf")) && !object.contains(QStringLiteral("xml"))) {
            // Reached only when the object has no "xml" of its own. One that has it already names
            // its root element, and going on to the first part would lose that name.
            object = object.value(QStringLiteral("allOf")).toArray().first().toObject();
        } else {
            break;
        }
    }
    return object;
}

QJsonObject TestApiDescription::bodySchema(const ApiOperation& operation) const
{
    // The schema is returned as declared, its references not followed, so the callers find an
    // "example" only where it stands directly in the body parameter's schema. No body parameter
    // gives an empty object.
    for (const QJsonObject& declared : parameters(operation)) {
        if (declared.value(QStringLiteral("in")).toString() == QLatin1String("body"))
            return declared.value(QStringLiteral("schema")).toObject();
    }
    return QJsonObject();
}

QByteArray TestApiDescription::target(const ApiOperation& operation, QString* fault) const
{
    QString path = operation.path;
    static const QRegularExpression kPlaceholder(QStringLiteral("\\{([^}]+)\\}"));
    // Matches are taken from the declared path, not from the copy that the loop below changes.
    QRegularExpressionMatchIterator it = kPlaceholder.globalMatch(operation.path);
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        QString example;
        // The loop runs to the end, so the last match counts: an operation's own declaration
        // replaces one shared by the path.
        for (const QJsonObject& declared : parameters(operation)) {
            if (declared.value(QStringLiteral("in")).toString() == QLatin1String("path")
                && declared.value(QStringLiteral("name")).toString() == name)
                example = declared.value(QStringLiteral("x-example")).toString();
        }
        if (example.isEmpty()) {
            *fault = QStringLiteral("the path parameter %1 has no example value").arg(name);
            // An empty target is the sign of failure; *fault is written only in this case, so
            // callers need not clear it.
            return QByteArray();
        }
        // Encoding keeps the value within its path segment: "a b/c" becomes "a%20b%2Fc", where a
        // bare slash would address another resource.
        path.replace(QLatin1Char('{') + name + QLatin1Char('}'), QString::fromLatin1(QUrl::toPercentEncoding(example)));
    }
    return path.toUtf8();
}

WebApiReply TestApiDescription::post(const ApiOperation& wanted)
{
    // The rows of examplesAreTaken_data() are sorted in the same way. If the two orders differed,
    // posting for one row would also post the document of a later one.
    QList<ApiOperation> posts = operations(QStringLiteral("post"));
    std::stable_sort(posts.begin(), posts.end(), [](const ApiOperation& a, const ApiOperation& b) {
        return apiPostRank(a.path) < apiPostRank(b.path);
    });
    // Stays as constructed when the wanted path is empty, unknown or skipped below. The loop then
    // runs to its end and posts all that is left.
    WebApiReply reply;
    for (const ApiOperation& operation : qAsConst(posts)) {
        const QString example = bodySchema(operation).value(QStringLiteral("example")).toString();
        QString fault;
        const QByteArray path = target(operation, &fault);
        // This skips the wanted operation as well, which is why examplesAreTaken() checks its
        // target and m_posted before calling.
        if (example.isEmpty() || path.isEmpty() || m_posted.contains(operation.path))
            continue;
        // Noted before the request is sent, so each document gets one attempt, whatever the
        // answer. The replies to documents other than the wanted one are dropped.
        m_posted << operation.path;
        WebApiClient client(m_port);
        const WebApiReply answer = client.request("POST", path, {}, example.toUtf8());
        if (operation.path == wanted.path) {
            reply = answer;
            break;
        }
    }
    return reply;
}

void TestApiDescription::everyPostedDocumentHasAnExample()
{
    QStringList without;
    for (const ApiOperation& operation : operations(QStringLiteral("post"))) {
        const QJsonObject body = bodySchema(operation);
        // A POST without a body schema takes no document and is passed over. The paths are
        // gathered so that one failure names them all.
        if (!body.isEmpty() && body.value(QStringLiteral("example")).toString().isEmpty())
            without << operation.path;
    }
    QVERIFY2(without.isEmpty(), qPrintable(QStringLiteral("no example document: ") + without.join(QStringLiteral(", "))));
}

void TestApiDescription::examplesAreTaken_data()
{
    QTest::addColumn<QString>("path");
    QList<ApiOperation> posts = operations(QStringLiteral("post"));
    // Must match the sort in post(), so that by the time a row runs, exactly the examples before
    // it have been dealt with.
    std::stable_sort(posts.begin(), posts.end(), [](const ApiOperation& a, const ApiOperation& b) {
        return apiPostRank(a.path) < apiPostRank(b.path);
    });
    int rows = 0;
    for (const ApiOperation& operation : qAsConst(posts)) {
        if (!bodySchema(operation).value(QStringLiteral("example")).toString().isEmpty()) {
            QTest::newRow(qPrintable(QStringLiteral("POST ") + operation.path)) << operation.path;
            ++rows;
        }
    }
    // The null path of this row fails the first check of the test, so a description without any
    // example is reported as a failure.
    if (rows == 0)
        QTest::newRow("no example declared") << QString();
}

// Posted in order, each after those it refers to.
void TestApiDescription::examplesAreTaken()
{
    QFETCH(QString, path);
    QVERIFY2(!path.isEmpty(), "the description declares no example document");
    const ApiOperation operation = findOperation(QStringLiteral("post"), path);
    QString fault;
    QVERIFY2(!target(operation, &fault).isEmpty(), qPrintable(fault));
    // post() would skip a path already posted and return an empty reply, which would look like a
    // failed request.
    QVERIFY2(!m_posted.contains(path), "posted before its row");
    const WebApiReply reply = post(operation);
    // Checked after the document is posted: a missing declaration fails this row, while later rows
    // still find what the document made.
    QVERIFY2(operation.operation.value(QStringLiteral("responses")).toObject().contains(QStringLiteral("200")),
             "no 200 declared");
    QVERIFY2(reply.status == 200, qPrintable(QStringLiteral("%1: %2").arg(reply.status).arg(QString::fromUtf8(reply.body.left(600)))));
    // A reply with status 200 can still carry a refusal in its document, so the status alone does
    // not show that the example was taken.
    const QString refusal = apiRefusal(reply.body);
    QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
}

void TestApiDescription::getsAnswerAsDeclared_data()
{
    QTest::addColumn<QString>("path");
    // Operations tagged as not supported get a row too; the test holds them to other rules.
    for (const ApiOperation& operation : operations(QStringLiteral("get")))
        QTest::newRow(qPrintable(QStringLiteral("GET ") + operation.path)) << operation.path;
}

// With what the example documents made.
void TestApiDescription::getsAnswerAsDeclared()
{
    QFETCH(QString, path);
    // An operation with an empty path matches none, so every example not yet posted is posted
    // here. This lets the test run by itself; after examplesAreTaken() there is normally nothing
    // left to send.
    post(ApiOperation());
    const ApiOperation operation = findOperation(QStringLiteral("get"), path);
    QString fault;
    const QByteArray request = target(operation, &fault);
    QVERIFY2(!request.isEmpty(), qPrintable(fault));
    const QJsonObject responses = operation.operation.value(QStringLiteral("responses")).toObject();
    WebApiClient client(m_port);
    const WebApiReply reply = client.request("GET", request);
    // An operation without "tags" yields an empty list and so counts as supported.
    const bool supported
        = !operation.operation.value(QStringLiteral("tags")).toArray().contains(QJsonValue(kApiNotSupportedTag));
    if (!supported) {
        // What is not offered is answered as declared, never as served.
        QVERIFY(!responses.contains(QStringLiteral("200")));
        // The status must be declared by its own number, the key being its decimal text; a
        // "default" response would not be accepted here.
        QVERIFY2(responses.contains(QString::number(reply.status)), qPrintable(QString::number(reply.status)));
        return;
    }
    QVERIFY2(responses.contains(QStringLiteral("200")), "no 200 declared");
    QVERIFY2(reply.status == 200, qPrintable(QStringLiteral("%1: %2").arg(reply.status).arg(QString::fromUtf8(reply.body.left(600)))));

    // The content type: the operation's, or the description's; none when
    // the list is empty.
    const QJsonValue own = operation.operation.value(QStringLiteral("produces"));
    // An empty list on the operation is still a list and overrides the description's; only a
    // missing one falls back to it.
    const QJsonArray produces = own.isArray() ? own.toArray() : m_description.value(QStringLiteral("produces")).toArray();
    // Parameters are cut off before comparing: "application/xml; charset=utf-8" is compared as
    // "application/xml". A reply without the header gives an empty text, which fails when a type
    // is declared.
    const QString sent = QString::fromLatin1(reply.header("Content-Type")).section(QLatin1Char(';'), 0, 0).trimmed();
    if (produces.isEmpty())
        QVERIFY2(sent.isEmpty(), qPrintable(QStringLiteral("sent as %1, declared without a content type").arg(sent)));
    else
        QVERIFY2(produces.contains(QJsonValue(sent)),
                 qPrintable(QStringLiteral("sent as \"%1\", declared as %2")
                                .arg(sent, QString::fromUtf8(QJsonDocument(produces).toJson(QJsonDocument::Compact)))));

    // The root element.
    const QJsonObject document = schema(responses.value(QStringLiteral("200")).toObject().value(QStringLiteral("schema")));
    const QJsonObject xml = document.value(QStringLiteral("xml")).toObject();
    // A reference that leads nowhere ends up here too, as schema() then returns an empty object.
    QVERIFY2(xml.contains(QStringLiteral("name")), "the reply's document is not declared");
    const QString prefix = xml.value(QStringLiteral("prefix")).toString();
    // A prefix "ads" with the name "body" gives "ads:body". The parser below keeps prefixes in tag
    // names, so the prefix itself must agree, not just the namespace it stands for.
    const QString declared = (prefix.isEmpty() ? QString() : prefix + QLatin1Char(':'))
                             + xml.value(QStringLiteral("name")).toString();
    QDomDocument parsed;
    QString error;
    QVERIFY2(parsed.setContent(reply.body, &error), qPrintable(error));
    QCOMPARE(parsed.documentElement().tagName(), declared);
}

void TestApiDescription::queryParametersAreRead_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("good");
    QTest::addColumn<QString>("bad");
    int rows = 0;
    for (const ApiOperation& operation : operations(QStringLiteral("get"))) {
        // These are not served with 200 even for a good value, so the comparison of good and bad
        // would tell nothing.
        if (operation.operation.value(QStringLiteral("tags")).toArray().contains(QJsonValue(kApiNotSupportedTag)))
            continue;
        for (const QJsonObject& declared : parameters(operation)) {
            if (declared.value(QStringLiteral("in")).toString() != QLatin1String("query"))
                continue;
            const QString type = declared.value(QStringLiteral("type")).toString();
            const QJsonArray choices = declared.value(QStringLiteral("enum")).toArray();
            // An example given as a JSON number or boolean reads as empty here, and the default of
            // its type is used instead.
            QString good = declared.value(QStringLiteral("x-example")).toString();
            QString bad;
            // The type is looked at before the list of choices, so a boolean or integer that also
            // has an "enum" gets the values of its type.
            if (type == QLatin1String("boolean")) {
                good = good.isEmpty() ? QStringLiteral("false") : good;
                bad = QStringLiteral("maybe");
            } else if (type == QLatin1String("integer")) {
                good = good.isEmpty() ? QStringLiteral("2") : good;
                bad = QStringLiteral("two");
            } else if (declared.value(QStringLiteral("format")).toString() == QLatin1String("date")) {
                good = good.isEmpty() ? QStringLiteral("2024-03-01") : good;
                // It has the form of a date but names month 13, so a program that checks only the
                // form would let it through.
                bad = QStringLiteral("2024-13-01");
            } else if (!choices.isEmpty()) {
                // The first choice replaces any example value; with "open" as the first choice,
                // the bad value is "not-open".
                good = choices.first().toString();
                bad = QStringLiteral("not-") + good;
            } else {
                // Any text is good: nothing to refuse.
                continue;
            }
            const QString name = declared.value(QStringLiteral("name")).toString();
            QTest::newRow(qPrintable(QStringLiteral("GET %1 %2").arg(operation.path, name)))
                << operation.path << name << good << bad;
            ++rows;
        }
    }
    // As in examplesAreTaken_data(), the null path makes the test fail when there is nothing to
    // try.
    if (rows == 0)
        QTest::newRow("no query parameter declared") << QString() << QString() << QString() << QString();
}

// A parameter the program does not read would answer the bad value as the
// good one.
void TestApiDescription::queryParametersAreRead()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(QString, good);
    QFETCH(QString, bad);
    QVERIFY2(!path.isEmpty(), "the description declares no query parameter");
    // The path parameters' example values name things that the posted documents make, so these
    // must be on the board before the request.
    post(ApiOperation());
    const ApiOperation operation = findOperation(QStringLiteral("get"), path);
    QString fault;
    const QByteArray request = target(operation, &fault);
    QVERIFY2(!request.isEmpty(), qPrintable(fault));
    const QJsonObject responses = operation.operation.value(QStringLiteral("responses")).toObject();
    // One parameter is sent at a time, after a target that has no query of its own, as in
    // "?from=2024-03-01".
    const QByteArray query = '?' + QUrl::toPercentEncoding(name) + '=';
    WebApiClient client(m_port);
    // The good value goes first: once it is answered with 200, a refusal of the same request with
    // the bad value can be put down to that value.
    const WebApiReply taken = client.request("GET", request + query + QUrl::toPercentEncoding(good));
    QVERIFY2(taken.status == 200, qPrintable(QStringLiteral("%1=%2: %3 %4")
                                                 .arg(name, good)
                                                 .arg(taken.status)
                                                 .arg(QString::fromUtf8(taken.body.left(400)))));
    const WebApiReply refused = client.request("GET", request + query + QUrl::toPercentEncoding(bad));
    QVERIFY2(refused.status != 200, qPrintable(QStringLiteral("%1=%2 is answered 200: the parameter is not read")
                                                   .arg(name, bad)));
    // Being refused is not enough: the status has to be among the operation's declared responses,
    // so that a PC programmer can expect it.
    QVERIFY2(responses.contains(QString::number(refused.status)),
             qPrintable(QStringLiteral("%1=%2 is answered %3, which is not declared").arg(name, bad).arg(refused.status)));
}

QTEST_MAIN(TestApiDescription)
#include "tst_apidescription.moc"
