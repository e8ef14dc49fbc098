/*
 * Runs FavouriteContainer against files on disk: what save writes, what the reading methods accept
 * and what reaches telemetry. On a save the clients add their elements below Settings, and the
 * header carries the length and a key computed over the text. A restore parses the document and
 * hands the elements to the clients with matching names. Every test, and every data row, starts
 * with a new TestBoard, and path() places the documents in its work directory. The last test uses
 * its own client, because it needs the same value as text, attribute and map entry.
 */
#include "hardware/am335x_mac_id.h"
#include "logging/telemetrylogger.h"
#include "settings/favouritecontainer.h"
#include "testboard.h"
#include "testfavouriteclient.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {
// A file that cannot be opened gives the same empty result as an empty file, so a missing document
// shows up as a failed comparison in the caller.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns the digest as lowercase hex text. The key check depends on this form, since its second
// stage hashes the hex text of the first and not the raw bytes.
QString md5(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

// A client that keeps a name three ways: as an element's text, as an
// attribute, and as key and value of a map.
class NameKeepingClient : public FavouriteClient
{
public:
    QString rootNode() const override { return QStringLiteral("Names"); }
    // The node is this client's own element, not its parent. The results of restore are ignored,
    // so a missing child shows up only when the test compares the fields.
    bool load(FavouriteContainer*, QDomNode node, bool) override
    {
        const QDomElement element = node.toElement();
        restore(element.firstChildElement(QStringLiteral("name")), name);
        attribute = element.attribute(QStringLiteral("label"));
        restore(element.firstChildElement(QStringLiteral("names")), names);
        return true;
    }
    // The parent is the element that collects the clients' output, so the client has to create its
    // own root element and append it there.
    bool save(QDomNode parent, QDomDocument document, bool) override
    {
        QDomElement element = document.createElement(rootNode());
        // The attribute is set directly on the DOM element, so the value does not pass through the
        // escaping in store.
        element.setAttribute(QStringLiteral("label"), name);
        element.appendChild(store(QStringLiteral("name"), name, document));
        QDomElement map = document.createElement(QStringLiteral("names"));
        // Using the name as key and as value puts it into both an attribute and a text of the
        // stored map.
        store(map, QMap<QString, QVariant>{{name, name}}, document);
        element.appendChild(map);
        parent.appendChild(element);
        return true;
    }

    QString name;
    // Filled only by load; save takes the label from name.
    QString attribute;
    QMap<QString, QVariant> names;
};
} // namespace

class TestFavouriteContainer : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row too. The "missing" rows count on a board without a doc.kvfav left
    // by an earlier row.
    void init() { m_board = std::make_unique<TestBoard>(); }
    // Drops the board before the next init. Without this, make_unique would build the new board
    // while the old one still existed.
    void cleanup() { m_board.reset(); }

    void writesTheDocumentLayout();
    void readsBackEqual();
    void emptyClientList();
    void restoreHandsElementsToEveryClient();
    void restoreFailures_data();
    void restoreFailures();
    void headerValues_data();
    void headerValues();
    void recognisesDocuments_data();
    void recognisesDocuments();
    void listingHeader_data();
    void listingHeader();
    void failedWriteKeepsPreviousFile();
    void unwritablePath();
    void dropsAccountsFromFileAndTelemetry();
    void readingIsRecordedInTelemetry();
    void authoringIndicator();
    void charactersXmlCannotHoldAreLeftOut_data();
    void charactersXmlCannotHoldAreLeftOut();

private:
    // The work directory is the board's /mnt/nand: tests write a document with writeFile under
    // that path and open it here by its bare name.
    QString path(const QString& name) const { return m_board->workDir() + QLatin1Char('/') + name; }
    std::unique_ptr<TestBoard> m_board;
};

void TestFavouriteContainer::writesTheDocumentLayout()
{
    TestFavouriteClient first(QStringLiteral("First"));
    first.number = 3;
    first.text = QStringLiteral("a<b");
    TestFavouriteClient second(QStringLiteral("Second"));
    FavouriteContainer container(path(QStringLiteral("doc.kvfav")));
    container.setName(QStringLiteral("My setup"));
    // The second argument is passed on to the clients as the favourite flag, which the next check
    // reads back.
    QVERIFY(container.save({&first, &second}, true));
    QVERIFY(first.savedAsFavourite);

    const QString text = QString::fromUtf8(readBytes(container.fileName()));
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The root tag is the very first line, so the file has no XML declaration. The indent grows by
    // one space per level.
    QCOMPARE(lines.first(), QStringLiteral("<Korvath-Quorvel-Settings>"));
    QVERIFY(text.endsWith(QStringLiteral("</Korvath-Quorvel-Settings>\n")));
    QCOMPARE(lines.at(1), QStringLiteral(" <Header>"));
    QCOMPARE(lines.at(2), QStringLiteral("  <Name>My setup</Name>"));
    // An empty description is still written, as a pair of tags and not as a self-closing one.
    QCOMPARE(lines.at(3), QStringLiteral("  <Description></Description>"));

    QDomDocument document;
    QVERIFY(document.setContent(text));
    QStringList headerTags;
    const QDomElement header = document.documentElement().firstChildElement();
    // Collects the tags in document order, so the comparison below fails on a missing, extra or
    // moved header entry.
    for (QDomElement e = header.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        headerTags << e.tagName();
    QCOMPARE(headerTags, (QStringList{"Name", "Description", "LastModifiedDateTime", "Key", "SettingsLength", "Version",
                                      "SVNRevision", "SVNDate", "MACAddress"}));
    QCOMPARE(header.nextSiblingElement().tagName(), QStringLiteral("Settings"));
    QVERIFY(header.nextSiblingElement().nextSiblingElement().isNull());

    const QDomElement settings = header.nextSiblingElement();
    // The elements stand in the order in which the clients were passed to save.
    QCOMPARE(settings.firstChildElement().tagName(), QStringLiteral("First"));
    QCOMPARE(settings.firstChildElement().nextSiblingElement().tagName(), QStringLiteral("Second"));
    // The length counts the characters of the text inside Settings, without tags and not in bytes
    // of the file.
    QCOMPARE(header.firstChildElement(QStringLiteral("SettingsLength")).text().toInt(), settings.text().size());
    QCOMPARE(header.firstChildElement(QStringLiteral("Version")).text(), QStringLiteral("1"));
    // The time is written to the whole second, without milliseconds or a zone.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$"))
                .match(header.firstChildElement(QStringLiteral("LastModifiedDateTime")).text())
                .hasMatch());

    // The key is the two-stage digest of the text with the key left empty.
    const QString key = header.firstChildElement(QStringLiteral("Key")).text();
    // Starts from the text exactly as read from the file, because indentation and line breaks are
    // part of what the key covers.
    QString unsigned_ = text;
    // The tags are part of the search text, so only the key element is emptied and the rest stays
    // as it was signed.
    unsigned_.replace(QStringLiteral("<Key>") + key + QStringLiteral("</Key>"), QStringLiteral("<Key></Key>"));
    // First the MD5 of the text as hex, then kSigner appended to that hex, then MD5 again.
    QCOMPARE(key, md5(md5(unsigned_) + FavouriteContainer::kSigner));
}

void TestFavouriteContainer::readsBackEqual()
{
    TestFavouriteClient client;
    client.number = -17;
    // Holds a separator, the escape character and markup at once, so the client's escaping and the
    // XML escaping both have to be undone, in the right order.
    client.text = QStringLiteral("x,y^z & <q>");
    client.list = QStringList{"a^", "b", ""};
    FavouriteContainer writer(path(QStringLiteral("doc.kvfav")));
    writer.setName(QStringLiteral("N"));
    writer.setDescription(QStringLiteral("D & more"));
    QVERIFY(writer.save(&client, false));

    TestFavouriteClient back;
    // A second container reads the file, so values still held by the writer cannot make the checks
    // pass.
    FavouriteContainer reader(writer.fileName());
    QVERIFY(reader.restore(&back, false));
    QCOMPARE(back.loads, 1);
    // The container passes itself to load, which lets a client ask it about the document being
    // restored.
    QCOMPARE(back.lastContainer, &reader);
    QCOMPARE(back.number, client.number);
    QCOMPARE(back.text, client.text);
    QCOMPARE(back.list, client.list);
    QCOMPARE(reader.name(), QStringLiteral("N"));
    QCOMPARE(reader.description(), QStringLiteral("D & more"));
    QCOMPARE(reader.version(), 1);
    // The file holds whole seconds only, so the two are equal only if the writer's own value has
    // no milliseconds either.
    QCOMPARE(reader.lastModifiedDateTime(), writer.lastModifiedDateTime());
    QVERIFY(reader.length() > 0);
    QVERIFY(!reader.isRestoring());
}

void TestFavouriteContainer::emptyClientList()
{
    FavouriteContainer container(path(QStringLiteral("empty.kvfav")));
    // The list type is spelled out because save also takes a single client, and a bare {} could
    // then mean a null pointer.
    QVERIFY(container.save(QList<FavouriteClient*>{}, false));
    const QString text = QString::fromUtf8(readBytes(container.fileName()));
    QVERIFY2(text.contains(QStringLiteral("<SettingsLength>0</SettingsLength>")), qPrintable(text));
    // Reads the length back from the file, so the 0 checked next is the stored one.
    QVERIFY(container.readAll());
    QCOMPARE(container.length(), 0);
    QVERIFY(container.restore(QList<FavouriteClient*>{}, false));
}

void TestFavouriteContainer::restoreHandsElementsToEveryClient()
{
    TestFavouriteClient known(QStringLiteral("Known"));
    known.number = 4;
    // Has an element in the file but no client in the restore below; such an element is passed
    // over without an error.
    TestFavouriteClient unknown(QStringLiteral("Unknown"));
    FavouriteContainer container(path(QStringLiteral("doc.kvfav")));
    QVERIFY(container.save({&unknown, &known}, false));

    TestFavouriteClient loaderA(QStringLiteral("Known"));
    TestFavouriteClient loaderB(QStringLiteral("Known"));
    // A client that reports failure does not make the whole restore fail: the call below still
    // returns true.
    loaderB.loadResult = false;
    TestFavouriteClient absent(QStringLiteral("Absent"));
    absent.number = 99;
    // Two clients with the same name both get the element. The absent one between them is not
    // called, keeps its 99 and does not stop the one after it.
    QVERIFY(container.restore({&loaderA, &absent, &loaderB}, true));
    QCOMPARE(loaderA.loads, 1);
    QCOMPARE(loaderB.loads, 1);
    QCOMPARE(loaderA.number, 4);
    QVERIFY(loaderA.loadedAsFavourite);
    QCOMPARE(absent.loads, 0);
    QCOMPARE(absent.number, 99);
}

void TestFavouriteContainer::restoreFailures_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("restored");
    // Empty contents mean that the test writes no file at all.
    QTest::newRow("missing file") << QByteArray() << false;
    QTest::newRow("not xml") << QByteArray("<Korvath-Quorvel-Settings><Settings>") << false;
    QTest::newRow("no Settings") << QByteArray("<Korvath-Quorvel-Settings><Header/></Korvath-Quorvel-Settings>") << false;
    // restore does not look at the root's name, unlike isValidXmlDoc, which refuses a document
    // with this root.
    QTest::newRow("other root") << QByteArray("<Other><Header/><Settings><TestClient><number>5</number></TestClient>"
                                              "</Settings></Other>")
                                << true;
    // The key does not decide whether a document loads: one that does not match the text still
    // restores.
    QTest::newRow("edited key") << QByteArray("<?xml version=\"1.0\"?><Korvath-Quorvel-Settings><Header><Key>bad</Key>"
                                              "</Header><Settings><TestClient><number>5</number></TestClient>"
                                              "</Settings></Korvath-Quorvel-Settings>")
                                << true;
    // Documents from outside (an upload, a stick) are read within bounds.
    const QByteArray client = "<TestClient><number>5</number></TestClient>";
    // The client's element comes before the deep part and is valid by itself, so this row also
    // shows that the refusal covers the whole document.
    QTest::newRow("nested past the bound")
        << "<Korvath-Quorvel-Settings><Settings>" + client + QByteArray("<a>").repeated(40)
               + QByteArray("</a>").repeated(40) + "</Settings></Korvath-Quorvel-Settings>"
        << false;
    // With this many levels, a reader that calls itself once per level could run out of stack, so
    // the refusal has to come before any such walk.
    QTest::newRow("nested far past the bound, as an attack")
        << "<Korvath-Quorvel-Settings><Settings>" + client + QByteArray("<a>").repeated(200000)
               + QByteArray("</a>").repeated(200000) + "</Settings></Korvath-Quorvel-Settings>"
        << false;
    // The root, Settings and 29 nested elements make 31 levels, which pass, while the row with 40
    // makes 42 and fails. The limit lies between these two.
    QTest::newRow("nested within the bound")
        << "<Korvath-Quorvel-Settings><Settings>" + client + QByteArray("<a>").repeated(29)
               + QByteArray("</a>").repeated(29) + "</Settings></Korvath-Quorvel-Settings>"
        << true;
    QTest::newRow("external entity")
        << "<!DOCTYPE Korvath-Quorvel-Settings [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>"
           "<Korvath-Quorvel-Settings><Header><Name>&x;</Name></Header><Settings>"
               + client + "</Settings></Korvath-Quorvel-Settings>"
        << false;
    // The entity would expand to the same 5 that the accepted rows restore. The document is
    // refused all the same, so number stays at 1.
    QTest::newRow("internal entity")
        << QByteArray("<!DOCTYPE Korvath-Quorvel-Settings [<!ENTITY x \"5\">]><Korvath-Quorvel-Settings><Settings>"
                      "<TestClient><number>&x;</number></TestClient></Settings></Korvath-Quorvel-Settings>")
        << false;
}

void TestFavouriteContainer::restoreFailures()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, restored);
    const QString file = path(QStringLiteral("doc.kvfav"));
    if (!contents.isEmpty())
        QVERIFY(m_board->writeFile(QStringLiteral("/mnt/nand/doc.kvfav"), contents));
    TestFavouriteClient client;
    // Differs from the 5 in the documents, so an untouched client can be told from a loaded one.
    client.number = 1;
    FavouriteContainer container(file);
    QCOMPARE(container.restore(&client, false), restored);
    QCOMPARE(client.number, restored ? 5 : 1);
    // After a failure load was not called even once: the document is accepted or refused before
    // the first client sees it.
    QCOMPARE(client.loads, restored ? 1 : 0);
}

void TestFavouriteContainer::headerValues_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("expected");
    QTest::newRow("two") << "2" << 2;
    // A version that is no number reads as 0 and does not make the restore fail.
    QTest::newRow("not a number") << "abc" << 0;
}

void TestFavouriteContainer::headerValues()
{
    QFETCH(QString, version);
    QFETCH(int, expected);
    const QByteArray doc = "<Korvath-Quorvel-Settings><Header><Name>n</Name><Version>" + version.toUtf8()
        + "</Version><MACAddress>01:02:03:04:05:06</MACAddress></Header><Settings/></Korvath-Quorvel-Settings>";
    QVERIFY(m_board->writeFile(QStringLiteral("/mnt/nand/doc.kvfav"), doc));
    FavouriteContainer container(path(QStringLiteral("doc.kvfav")));
    // The document has no Description, and a header entry that is missing must leave the value set
    // here in place.
    container.setDescription(QStringLiteral("kept"));
    // An empty Settings element is enough for success, while a document without one fails in
    // restoreFailures.
    QVERIFY(container.restore(QList<FavouriteClient*>{}, false));
    QCOMPARE(container.version(), expected);
    QCOMPARE(container.name(), QStringLiteral("n"));
    QCOMPARE(container.description(), QStringLiteral("kept"));
    QCOMPARE(container.macAddress(), QStringLiteral("01:02:03:04:05:06"));
}

void TestFavouriteContainer::recognisesDocuments_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("valid");
    QTest::newRow("document") << QByteArray("<Korvath-Quorvel-Settings><Settings/></Korvath-Quorvel-Settings>") << true;
    // The root tag is found at any depth here, whereas readListingHeader wants it outermost.
    QTest::newRow("nested root") << QByteArray("<a><b><Korvath-Quorvel-Settings/></b></a>") << true;
    // The answer is settled once the tag is seen, so unclosed elements after it do not matter. A
    // true result therefore does not promise that restore will work.
    QTest::newRow("broken after root") << QByteArray("<Korvath-Quorvel-Settings><x>") << true;
    QTest::newRow("other root") << QByteArray("<Other><Header/><Settings/></Other>") << false;
    QTest::newRow("not xml") << QByteArray("settings") << false;
    QTest::newRow("missing") << QByteArray() << false;
}

void TestFavouriteContainer::recognisesDocuments()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, valid);
    if (!contents.isEmpty())
        QVERIFY(m_board->writeFile(QStringLiteral("/mnt/nand/doc.kvfav"), contents));
    QCOMPARE(FavouriteContainer(path(QStringLiteral("doc.kvfav"))).isValidXmlDoc(), valid);
}

void TestFavouriteContainer::listingHeader_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("header"); // name|description|last modified; empty: not listed
    // The description is escaped in the file, and the expected text below has it unescaped.
    const QByteArray header = "<Header><Name>Ewes</Name><Description>For &lt;ewes&gt;</Description>"
                              "<LastModifiedDateTime>2026-01-02T03:04:05</LastModifiedDateTime></Header>";
    const QString read = QStringLiteral("Ewes|For <ewes>|2026-01-02T03:04:05");
    QTest::newRow("document") << "<?xml version=\"1.0\"?><Korvath-Quorvel-Settings>" + header
                                     + "<Settings/></Korvath-Quorvel-Settings>"
                              << read;
    // Text, CDATA and the text of child elements are joined: E, w, e and s give Ewes. The missing
    // description and date stay empty.
    QTest::newRow("values in parts") << QByteArray("<Korvath-Quorvel-Settings><Header><Name>E<![CDATA[w]]>e<b>s</b>"
                                                   "</Name></Header></Korvath-Quorvel-Settings>")
                                     << QStringLiteral("Ewes||");
    // A document without a header is still listed, with three empty values. That differs from an
    // empty expectation, which means it is not listed.
    QTest::newRow("no header") << QByteArray("<Korvath-Quorvel-Settings><Settings/></Korvath-Quorvel-Settings>")
                               << QStringLiteral("||");
    // Settings has to be skipped to reach the header, and the Name inside it must not be taken for
    // the header's.
    QTest::newRow("header after the settings")
        << "<Korvath-Quorvel-Settings><Settings><x><Name>no</Name></x></Settings>" + header
               + "</Korvath-Quorvel-Settings>"
        << read;
    // Nothing after the header is read.
    QTest::newRow("deep after the header")
        << "<Korvath-Quorvel-Settings>" + header + "<Settings>" + QByteArray("<a>").repeated(200000)
               + QByteArray("</a>").repeated(200000) + "</Settings></Korvath-Quorvel-Settings>"
        << read;
    QTest::newRow("broken after the header") << "<Korvath-Quorvel-Settings>" + header + "<Settings><x>" << read;
    // The depth limit also holds for what is skipped on the way to the header, so these 40 levels
    // refuse the document although its header is fine.
    QTest::newRow("deep before the header")
        << "<Korvath-Quorvel-Settings><Settings>" + QByteArray("<a>").repeated(40) + QByteArray("</a>").repeated(40)
               + "</Settings>" + header + "</Korvath-Quorvel-Settings>"
        << QString();
    // An error inside the header refuses the document, while the same kind of error after it goes
    // unnoticed.
    QTest::newRow("broken in the header") << QByteArray("<Korvath-Quorvel-Settings><Header><Name>x</Header>")
                                          << QString();
    QTest::newRow("external entity")
        << QByteArray("<!DOCTYPE Korvath-Quorvel-Settings [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>"
                      "<Korvath-Quorvel-Settings><Header><Name>&x;</Name></Header><Settings/>"
                      "</Korvath-Quorvel-Settings>")
        << QString();
    QTest::newRow("other root") << "<Other>" + header + "</Other>" << QString();
    QTest::newRow("nested root") << "<a><Korvath-Quorvel-Settings>" + header + "</Korvath-Quorvel-Settings></a>"
                                 << QString();
    QTest::newRow("not xml") << QByteArray("settings") << QString();
}

// What a list of favourites shows: the header's values, read without the
// rest of the document and within the bounds of documents from outside.
void TestFavouriteContainer::listingHeader()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, header);
    QVERIFY(m_board->writeFile(QStringLiteral("/mnt/nand/doc.kvfav"), contents));
    FavouriteContainer container(path(QStringLiteral("doc.kvfav")));
    // The expectation "||" is not empty, so a document without header values still has to return
    // true here.
    QCOMPARE(container.readListingHeader(), !header.isEmpty());
    if (header.isEmpty())
        return;
    // An unset date turns into an empty string, which gives the empty last part in rows without a
    // time.
    QCOMPARE(container.name() + QLatin1Char('|') + container.description() + QLatin1Char('|')
                 + container.lastModifiedDateTime().toString(Qt::ISODate),
             header);
}

void TestFavouriteContainer::failedWriteKeepsPreviousFile()
{
    TestFavouriteClient client;
    FavouriteContainer container(path(QStringLiteral("doc.kvfav")));
    // This save must succeed first: its file is the one that has to survive, and its size sets the
    // limit.
    QVERIFY(container.save(&client, false));
    const QByteArray before = readBytes(container.fileName());

    // A file-size limit below the new document makes the write itself fail.
    client.text = QString(4 * before.size(), QLatin1Char('x'));
    rlimit previous{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &previous) == 0);
    // By default this signal ends the process when a write passes the limit. Ignored, the write
    // returns an error that save can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    // Twice the old size leaves room for the old document but not for the new text, which alone is
    // four times that size. With 500 bytes the limit is 1000 and the text 2000. Only the soft
    // limit is lowered, so it can be raised again.
    limited.rlim_cur = static_cast<rlim_t>(2 * before.size());
    QVERIFY(setrlimit(RLIMIT_FSIZE, &limited) == 0);
    // The result is kept and checked later: a failing QVERIFY leaves the function at once, and the
    // limit would then stay in force for the following tests.
    const bool saved = container.save(&client, false);
    // The limit goes back before the signal handler, so no write in between can meet the limit
    // with the default handler active.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!saved);
    QCOMPARE(readBytes(container.fileName()), before);
    // Any temporary file used for the write must be gone as well, so the directory holds just the
    // old document.
    QCOMPARE(QDir(m_board->workDir()).entryList(QDir::Files), QStringList{"doc.kvfav"});
    QVERIFY(!container.isSaving());
}

void TestFavouriteContainer::unwritablePath()
{
    // A plain file stands where the path needs a directory, so opening fails even for a user whom
    // permissions would not stop.
    QVERIFY(m_board->writeFile(QStringLiteral("/mnt/nand/plainfile"), "x"));
    TestFavouriteClient client;
    FavouriteContainer container(path(QStringLiteral("plainfile/doc.kvfav")));
    QVERIFY(!container.save(&client, false));
}

void TestFavouriteContainer::dropsAccountsFromFileAndTelemetry()
{
    TestFavouriteClient accounts(FavouriteContainer::kAccountManager);
    accounts.text = QStringLiteral("secret");
    // A document from elsewhere may carry users with their passwords.
    TestFavouriteClient users(FavouriteContainer::kSecurityManager);
    users.text = QStringLiteral("userpassword");
    TestFavouriteClient other;
    FavouriteContainer container(path(QStringLiteral("doc.kvfav")));
    // Without setDroppedElements, save writes the accounts and users as well, which the two checks
    // on the file confirm.
    QVERIFY(container.save({&other, &accounts, &users}, false));
    // Parses the saved file, so that document() and the bytes passed below describe the same
    // content.
    QVERIFY(container.readAll());
    const QString withAccounts = QString::fromUtf8(readBytes(container.fileName()));
    QVERIFY(withAccounts.contains(QStringLiteral("secret")));
    QVERIFY(withAccounts.contains(QStringLiteral("userpassword")));
    const QString telemetry = FavouriteContainer::textWithoutAccounts(container.document(), withAccounts.toUtf8());
    QVERIFY(!telemetry.contains(QStringLiteral("AccountManager")));
    QVERIFY(!telemetry.contains(QStringLiteral("SecurityManager")));
    QVERIFY(!telemetry.contains(QStringLiteral("userpassword")));
    // The other clients' elements have to remain, so an empty result would not pass.
    QVERIFY(telemetry.contains(QStringLiteral("<TestClient")));
    {
        // Only the users are present here, without the account element, so their removal must not
        // depend on finding the other one.
        TestFavouriteClient onlyUsers(FavouriteContainer::kSecurityManager);
        onlyUsers.text = QStringLiteral("userpassword");
        FavouriteContainer usersOnly(path(QStringLiteral("users.kvfav")));
        QVERIFY(usersOnly.save({&other, &onlyUsers}, false));
        QVERIFY(usersOnly.readAll());
        const QByteArray content = readBytes(usersOnly.fileName());
        QVERIFY(!FavouriteContainer::textWithoutAccounts(usersOnly.document(), content).contains("userpassword"));
    }

    // From here on save itself leaves the element out, although its client is still passed in.
    container.setDroppedElements({FavouriteContainer::kAccountManager});
    QVERIFY(container.save({&other, &accounts}, false));
    const QString without = QString::fromUtf8(readBytes(container.fileName()));
    QVERIFY(!without.contains(QStringLiteral("AccountManager")));
    QVERIFY(container.readAll());
    // A document without accounts goes to telemetry as it is.
    QCOMPARE(FavouriteContainer::textWithoutAccounts(container.document(), without.toUtf8()), without);
}

void TestFavouriteContainer::readingIsRecordedInTelemetry()
{
    TestFavouriteClient accounts(FavouriteContainer::kAccountManager);
    accounts.text = QStringLiteral("secret");
    TestFavouriteClient other;
    FavouriteContainer container(path(QStringLiteral("doc.kvfav")));
    // Saved before the logger exists, so the records checked below come from the restore and not
    // from this write.
    QVERIFY(container.save({&other, &accounts}, false));

    TelemetryLogger* telemetry = Singleton<TelemetryLogger>::construct(nullptr);
    telemetry->setEnabled(true);
    // The account client is not passed to the restore, but its element is in the file, so it has
    // to be removed from the recorded text.
    QVERIFY(container.restore(&other, false));
    // The path has to be taken while the logger still exists; it is deleted before the file is
    // read.
    const QString file = telemetry->currentFilePath();
    delete telemetry;

    const QByteArray records = readBytes(file);
    QVERIFY2(records.contains("config file load"), records.constData());
    QVERIFY(records.contains("<TestClient"));
    QVERIFY(records.contains("doc.kvfav"));
    QVERIFY(!records.contains("secret"));
    QVERIFY(!records.contains("AccountManager"));
}

void TestFavouriteContainer::authoringIndicator()
{
    FavouriteContainer container(path(QStringLiteral("doc.kvfav")));
    // Before a document is read, the answer depends on the machine the test runs on: true exactly
    // when no MAC address can be read.
    QCOMPARE(container.isOnAuthoringIndicator(), AM335X_MAC_ID::readMac().isEmpty());
    QVERIFY(container.save(QList<FavouriteClient*>{}, false));
    QVERIFY(container.readAll());
    // After reading a document saved on the same machine the answer is true, with or without a MAC
    // address.
    QVERIFY(container.isOnAuthoringIndicator());
}

// A value a user or a device chose (a reader's name read over the air, a
// typed text) may hold characters an XML document cannot: they are left out
// of every text, attribute and map the document holds, the rest is written
// as it is and reads back. A strict reader takes the whole document.
void TestFavouriteContainer::charactersXmlCannotHoldAreLeftOut_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("written");
    // Only the escape character goes. The [1m behind it is ordinary text and stays, so whole
    // terminal sequences are not removed.
    QTest::newRow("start of heading, escape, bell")
        << QStringLiteral("Tag\u0001Reader\u001b[1m\u0007") << QStringLiteral("TagReader[1m");
    // Covers 0x01 to 0x1f except tab, line feed and return, which the next row shows are kept.
    // Zero is absent because it would end the literal.
    QTest::newRow("every control character")
        << QString::fromLatin1("a\x01\x02\x03\x04\x05\x06\x07\x08\x0b\x0c\x0e\x0f\x10\x11\x12\x13\x14\x15\x16\x17\x18"
                               "\x19\x1a\x1b\x1c\x1d\x1e\x1fz")
        << QStringLiteral("az");
    // An XML reader takes a bare return as a line feed, and bare whitespace in an attribute as
    // spaces, so these must be written in a form that survives reading.
    QTest::newRow("tab, line feed and return stay") << QStringLiteral("a\tb\nc\rd") << QStringLiteral("a\tb\nc\rd");
    QTest::newRow("markup characters") << QStringLiteral("<b>&amp;\"'</b> ]]>") << QStringLiteral("<b>&amp;\"'</b> ]]>");
    // The b between the two halves keeps them from forming a pair, so each one is invalid by
    // itself and is dropped.
    QTest::newRow("lone surrogates") << QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b") + QChar(0xDC00)
                                     << QStringLiteral("ab");
    // This character takes two UTF-16 units, both surrogates, so the filter has to look at pairs
    // and not at single units.
    QTest::newRow("surrogate pair stays") << QString::fromUcs4(U"pig \U0001F416") << QString::fromUcs4(U"pig \U0001F416");
    QTest::newRow("not characters") << QStringLiteral("x\uFFFEy\uFFFF") << QStringLiteral("xy");
    QTest::newRow("letters beyond ASCII") << QStringLiteral("B\u00e9la \u725b") << QStringLiteral("B\u00e9la \u725b");
}

void TestFavouriteContainer::charactersXmlCannotHoldAreLeftOut()
{
    QFETCH(QString, value);
    QFETCH(QString, written);
    NameKeepingClient client;
    client.name = value;
    FavouriteContainer writer(path(QStringLiteral("names.kvfav")));
    // The same value also goes into the header's Name, which the container writes without any
    // client.
    writer.setName(value);
    QVERIFY(writer.save(&client, false));

    const QByteArray bytes = readBytes(writer.fileName());
    // Parses the raw bytes apart from the container, so a tolerant restore cannot hide a character
    // that XML forbids.
    QXmlStreamReader strict(bytes);
    while (!strict.atEnd())
        strict.readNext();
    // An error may come anywhere in the file, so this is checked after the loop has read all of
    // it. The message gives the line.
    QVERIFY2(!strict.hasError(), qPrintable(QStringLiteral("line %1: %2").arg(strict.lineNumber()).arg(strict.errorString())));

    NameKeepingClient back;
    FavouriteContainer reader(writer.fileName());
    QVERIFY(reader.restore(&back, false));
    QCOMPARE(back.name, written);
    QCOMPARE(back.attribute, written);
    // The key is filtered just like the value; otherwise the entry would come back under another
    // name.
    QCOMPARE(back.names, (QMap<QString, QVariant>{{written, written}}));
    QCOMPARE(reader.name(), written);
}

QTEST_GUILESS_MAIN(TestFavouriteContainer)
#include "tst_favouritecontainer.moc"
