// The favourites resource over loopback: the listing without the settings
// backup, downloads with their digest, uploads of settings documents written
// power-safe, and paths that leave the directory or name the backup, which
// touch no file.

#include "resources_fixture.h"

#include "favourites/favourites.h"
#include "webapi/httpfavouriteslisting.h"
#include "testboard.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QXmlStreamReader>

namespace {

// Builds the smallest document the tests use as a valid favourite. The modification time is fixed,
// so equal arguments give equal bytes. Both texts go in unescaped: an ampersand or an angle
// bracket in them would make the document malformed.
QByteArray favResSettingsDocument(const QString& name, const QString& description)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Korvath-Quorvel-Settings>\n"
                          " <Header>\n  <Name>%1</Name>\n  <Description>%2</Description>\n"
                          "  <LastModifiedDateTime>2026-01-02T03:04:05</LastModifiedDateTime>\n </Header>\n"
                          " <Settings/>\n</Korvath-Quorvel-Settings>\n")
        .arg(name, description)
        .toUtf8();
}

// Every file under the root with a digest of its content.
QMap<QString, QByteArray> favResSnapshot(const QString& root)
{
    // Two equal maps mean that no file was added, removed or changed between two snapshots. Hidden
    // files are included, so a temporary file left behind shows up. Directories are not recorded
    // by themselves.
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains(QLatin1String("/tmp/logfiles/")))
            continue; // the debug log grows with every request
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        files.insert(path, QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5));
    }
    return files;
}

// A settings document whose settings nest depth elements deep.
QByteArray favResDeepDocument(int depth)
{
    // The root and the Settings element lie above the nested ones, so a depth of 28 makes 30
    // levels in all and a depth of 40 makes 42.
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Korvath-Quorvel-Settings><Header><Name>Deep</Name>"
                       "<Description>deep</Description></Header><Settings>";
    // Each level takes 7 bytes, 3 to open and 4 to close; the 64 cover the closing tags at the
    // end. Reserving them at once avoids repeated copying at depths of up to 200000.
    bytes.reserve(bytes.size() + depth * 7 + 64);
    for (int i = 0; i < depth; ++i)
        bytes += "<a>";
    for (int i = 0; i < depth; ++i)
        bytes += "</a>";
    return bytes + "</Settings></Korvath-Quorvel-Settings>\n";
}

// A settings document that declares an external entity and uses it.
QByteArray favResExternalEntityDocument()
{
    // A reader that resolved the entity would put the content of a system file into the
    // description, and so into the listing. The test of the listing looks for "root:" in the reply
    // for this reason.
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE Korvath-Quorvel-Settings [<!ENTITY secret SYSTEM "
           "\"file:///etc/passwd\">]>\n<Korvath-Quorvel-Settings><Header><Name>Evil</Name>"
           "<Description>&secret;</Description></Header><Settings/></Korvath-Quorvel-Settings>\n";
}

// Returns a text that is no valid document when the file cannot be opened, so a missing file is
// not mistaken for an empty one.
QByteArray favResRead(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class TestFavouritesResource : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listing_data();
    void listing();
    void download_data();
    void download();
    void upload_data();
    void upload();
    void deepUploadIsRefusedAndTheServerRunsOn();
    void listingReadsOnlyTheHeaders_data();
    void listingReadsOnlyTheHeaders();
    void controlCharactersStayOutOfTheListing_data();
    void controlCharactersStayOutOfTheListing();
    void nulInPathIsRefused_data();
    void nulInPathIsRefused();
    void failedWriteKeepsWhatWasThere();
    void pathsOutsideTouchNoFile_data();
    void pathsOutsideTouchNoFile();
    void hiddenAndDottedNamesAreRefused_data();
    void hiddenAndDottedNamesAreRefused();
    void storeIsBounded_data();
    void storeIsBounded();
    void blankOrNotUtf8NamesAreRefused_data();
    void blankOrNotUtf8NamesAreRefused();
    void namesAreBoundedInBytes_data();
    void namesAreBoundedInBytes();
    void manyAttributesHoldNoListing();
    void downloadIsReadAsItIsSent();

private:
    // Writes straight to the board's storage, past the upload checks. Tests use it for names and
    // contents that an upload refuses. The name may contain a slash, which puts the file into a
    // directory of that name.
    bool writeFavourite(const QString& fileName, const QByteArray& bytes) const
    {
        return m_board->writeFile(QStringLiteral("/mnt/nand/favourites/") + fileName, bytes);
    }
    // The path as the program itself works it out. Tests that write through writeFavourite() and
    // read here thus also notice if the two places differ.
    QString favouritePath(const QString& fileName) const { return QDir(Favourites::path()).filePath(fileName); }

    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<ResServer> m_server;
};

// The board comes first, since the handler works on the directories it provides, and the handler
// joins the chain before close() is called. The backup is present in every test, so it also counts
// as one of the stored files.
void TestFavouritesResource::init()
{
    m_board = std::make_unique<TestBoard>();
    m_server = std::make_unique<ResServer>();
    new HttpFavouritesListing(m_server->chain());
    m_server->close();
    QVERIFY(m_server->isListening());
    QVERIFY(writeFavourite(QStringLiteral("Settings Backup.kvfav"), favResSettingsDocument("Settings Backup", "auto")));
}

void TestFavouritesResource::cleanup()
{
    // The server goes before the board, so no handler is left once the directories are taken away.
    m_server.reset();
    m_board.reset();
}

// files are written in the given order, while listed is the order the reply must have: Lambs is
// written before Ewes and listed after it.
void TestFavouritesResource::listing_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("listed");
    // The backup written by init() is in the directory here, so the empty list shows that it is
    // left out.
    QTest::newRow("only the backup: empty") << QByteArray("/favourites") << QStringList() << QStringList();
    QTest::newRow("two, with a slash") << QByteArray("/favourites/") << QStringList{"Lambs.kvfav", "Ewes.kvfav"}
                                       << QStringList{"Ewes|Ewes.kvfav", "Lambs|Lambs.kvfav"};
    QTest::newRow("other extensions left out")
        << QByteArray("/favourites") << QStringList{"Lambs.kvfav", "Lambs.meta", "notes.txt"}
        << QStringList{"Lambs|Lambs.kvfav"};
}

// The backup is never listed; each entry names its file for a download.
void TestFavouritesResource::listing()
{
    QFETCH(QByteArray, target);
    QFETCH(QStringList, files);
    QFETCH(QStringList, listed);
    // The name in the document is the file name without its extension, so an entry such as
    // "Lambs|Lambs.kvfav" ties the two together.
    for (const QString& file : files)
        QVERIFY(writeFavourite(file, favResSettingsDocument(QFileInfo(file).completeBaseName(), "desc")));
    const ResReply reply = resRequest(m_server->port(), "GET", target);
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.ownHeaders(), (QList<QByteArray>{"Access-Control-Allow-Origin: *", "Content-Type: application/xml"}));
    QVERIFY(reply.body.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?><quorvel>"));
    QDomDocument document;
    QVERIFY(document.setContent(reply.body));
    const QDomElement favourites = document.documentElement().firstChildElement(QStringLiteral("favourites"));
    QVERIFY(!favourites.isNull());
    QStringList entries;
    for (QDomElement entry = favourites.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement()) {
        QStringList children;
        for (QDomElement child = entry.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            children << child.tagName();
        // Fixes both the set and the order of the children; a client may read them by position.
        QCOMPARE(children, (QStringList{"name", "description", "modifiedDate", "filename"}));
        QCOMPARE(entry.firstChildElement(QStringLiteral("description")).text(), QStringLiteral("desc"));
        entries << entry.firstChildElement(QStringLiteral("name")).text() + QLatin1Char('|')
                       + entry.firstChildElement(QStringLiteral("filename")).text();
    }
    QCOMPARE(entries, listed);
}

// Downloads are passed on as bytes and not parsed, so the rows include content that is no settings
// document at all.
void TestFavouritesResource::download_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("plain") << QStringLiteral("Lambs.kvfav") << QByteArray("/favourites/Lambs.kvfav")
                           << favResSettingsDocument("Lambs", "spring");
    QTest::newRow("encoded blank") << QStringLiteral("Two words.kvfav") << QByteArray("/favourites/Two%20words.kvfav")
                                   << favResSettingsDocument("Two words", "x");
    // The length is given because the content starts with a NUL, at which a plain conversion from
    // the literal would stop. The 9 covers eight characters and the literal's own terminating NUL.
    QTest::newRow("meta companion, any bytes") << QStringLiteral("Lambs.meta") << QByteArray("/favourites/Lambs.meta")
                                               << QByteArray("\x00\x01\xff meta", 9);
    QTest::newRow("empty file") << QStringLiteral("Empty.kvfav") << QByteArray("/favourites/Empty.kvfav")
                                << QByteArray();
}

void TestFavouritesResource::download()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, bytes);
    QVERIFY(writeFavourite(fileName, bytes));
    const ResReply reply = resRequest(m_server->port(), "GET", target);
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.body, bytes);
    // Checked for the empty file as well, which must announce a length of 0 and not leave the
    // header out.
    QCOMPARE(reply.header("Content-Length"), QByteArray::number(bytes.size()));
    // The content type is the same for a favourite and for its .meta companion. The digest is
    // written as hexadecimal digits, not as Base64, and is taken over the bytes sent.
    QCOMPARE(reply.ownHeaders(),
             (QList<QByteArray>{"Access-Control-Allow-Origin: *",
                                "Content-Type: application/vnd.korvath-quorvel.kvfav+xml",
                                "Content-MD5: " + QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()}));
    // A name that is not there is left to the end of the chain.
    QCOMPARE(resRequest(m_server->port(), "GET", target + "x").status, 404);
}

// An empty storedAs marks a row that must be refused. Status 403 stands for a target that may not
// be written and 400 for a body that is not accepted.
void TestFavouritesResource::upload_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("storedAs");
    const QByteArray document = favResSettingsDocument("Weaners", "new");
    QTest::newRow("new favourite") << QByteArray("/favourites/Weaners.kvfav") << document << 200
                                   << QStringLiteral("Weaners.kvfav");
    QTest::newRow("replaces one") << QByteArray("/favourites/Lambs.kvfav") << document << 200
                                  << QStringLiteral("Lambs.kvfav");
    QTest::newRow("encoded blank") << QByteArray("/favourites/Two%20words.kvfav") << document << 200
                                   << QStringLiteral("Two words.kvfav");
    QTest::newRow("no name") << QByteArray("/favourites") << document << 403 << QString();
    QTest::newRow("slash only") << QByteArray("/favourites/") << document << 403 << QString();
    // A .meta file can be downloaded but not uploaded.
    QTest::newRow("not .kvfav") << QByteArray("/favourites/Lambs.meta") << document << 403 << QString();
    QTest::newRow("extension only") << QByteArray("/favourites/.kvfav") << document << 403 << QString();
    QTest::newRow("not a settings document") << QByteArray("/favourites/Lambs.kvfav")
                                             << QByteArray("<other><Settings/></other>") << 400 << QString();
    QTest::newRow("not XML") << QByteArray("/favourites/Lambs.kvfav") << QByteArray("garbage") << 400 << QString();
    QTest::newRow("empty body") << QByteArray("/favourites/Lambs.kvfav") << QByteArray() << 400 << QString();
    // 40 levels are refused and the 28 of the next row are accepted, so the bound lies between the
    // two. The exact value is not fixed by this test.
    QTest::newRow("nested past the bound") << QByteArray("/favourites/Lambs.kvfav") << favResDeepDocument(40) << 400
                                           << QString();
    QTest::newRow("nested within the bound") << QByteArray("/favourites/Lambs.kvfav") << favResDeepDocument(28)
                                             << 200 << QStringLiteral("Lambs.kvfav");
    QTest::newRow("external entity") << QByteArray("/favourites/Lambs.kvfav") << favResExternalEntityDocument() << 400
                                     << QString();
    // A document type is refused even when it declares no entity, so there is no need to judge
    // what a declaration contains.
    QTest::newRow("document type only")
        << QByteArray("/favourites/Lambs.kvfav")
        << QByteArray("<!DOCTYPE Korvath-Quorvel-Settings><Korvath-Quorvel-Settings><Settings/>"
                      "</Korvath-Quorvel-Settings>")
        << 400 << QString();
}

// A stored upload is answered back as its download; a refused one changes no file.
void TestFavouritesResource::upload()
{
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, storedAs);
    const QByteArray old = favResSettingsDocument("Lambs", "old");
    // Most of the refused rows aim at this file, so a refused upload that wrote anyway would
    // change the snapshot.
    QVERIFY(writeFavourite(QStringLiteral("Lambs.kvfav"), old));
    const QMap<QString, QByteArray> before = favResSnapshot(m_board->root());
    const ResReply reply = resRequest(m_server->port(), "POST", target, body);
    QCOMPARE(reply.status, status);
    // Errors carry the CORS line too; without it a script in a browser could not read why its
    // upload was refused.
    QCOMPARE(reply.header("Access-Control-Allow-Origin"), QByteArray("*"));
    if (storedAs.isEmpty()) {
        QCOMPARE(favResSnapshot(m_board->root()), before);
        // The error is plain text without a declared type, which also tells it from the answer to
        // a stored upload.
        QVERIFY(reply.header("Content-Type").isEmpty());
        return;
    }
    // The file holds the bytes as they were sent, not a document written out again, so the digest
    // the client gets back matches its own.
    QCOMPARE(favResRead(favouritePath(storedAs)), body);
    QCOMPARE(reply.body, body);
    QCOMPARE(reply.header("Content-MD5"), QCryptographicHash::hash(body, QCryptographicHash::Md5).toHex());
    // No temporary file is left behind.
    QCOMPARE(QDir(Favourites::path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("tmp")),
             QStringList());
}

// 50000 nested elements (350 KB) once ended the program in the DOM
// parser's recursion; with security off nobody needs credentials for it.
void TestFavouritesResource::deepUploadIsRefusedAndTheServerRunsOn()
{
    const QByteArray deep = favResDeepDocument(50000);
    // Guards the helper: 50000 levels at 7 bytes make 350000 bytes, and a document that came out
    // small would prove nothing.
    QVERIFY(deep.size() > 300000);
    const QMap<QString, QByteArray> before = favResSnapshot(m_board->root());
    const ResReply reply = resRequest(m_server->port(), "POST", "/favourites/deep.kvfav", deep);
    QCOMPARE(reply.status, 400);
    QCOMPARE(reply.body, QByteArray("The uploaded file 'deep.kvfav' is not a settings document"));
    QCOMPARE(favResSnapshot(m_board->root()), before);
    // A second request shows that the program is still running and serving, which the 400 alone
    // would not.
    QCOMPARE(resRequest(m_server->port(), "GET", "/favourites").status, 200);
}

void TestFavouritesResource::listingReadsOnlyTheHeaders_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("listed");
    // Past the header nothing is read: a deep document stored earlier costs
    // the listing nothing (its load is refused).
    QTest::newRow("deep settings after the header") << favResDeepDocument(200000) << true;
    // Unlike the deep settings, the entity is declared before the header, so the reader meets it
    // and the file is left out.
    QTest::newRow("external entity") << favResExternalEntityDocument() << false;
    // The same kind of nesting inside the header lies in the part that is read, so here the depth
    // does count.
    QTest::newRow("header nested past the bound")
        << "<Korvath-Quorvel-Settings><Header><Name>n</Name><Description>" + QByteArray("<a>").repeated(40)
               + QByteArray("</a>").repeated(40) + "</Description></Header><Settings/></Korvath-Quorvel-Settings>"
        << false;
    // The header alone is not enough; the root element decides whether the file is a settings
    // document.
    QTest::newRow("other root") << QByteArray("<Other><Header><Name>o</Name></Header><Settings/></Other>") << false;
}

// Every stored favourite is listed by its header alone, next to the others.
void TestFavouritesResource::listingReadsOnlyTheHeaders()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, listed);
    // A good favourite next to the odd one shows that a file which cannot be listed does not take
    // the others with it.
    QVERIFY(writeFavourite(QStringLiteral("Ewes.kvfav"), favResSettingsDocument("Ewes", "desc")));
    QVERIFY(writeFavourite(QStringLiteral("Odd.kvfav"), bytes));
    const ResReply reply = resRequest(m_server->port(), "GET", "/favourites");
    QCOMPARE(reply.status, 200);
    QDomDocument document;
    QVERIFY(document.setContent(reply.body));
    QStringList names;
    const QDomNodeList entries = document.elementsByTagName(QStringLiteral("filename"));
    for (int i = 0; i < entries.size(); ++i)
        names << entries.at(i).toElement().text();
    QCOMPARE(names, (listed ? QStringList{"Ewes.kvfav", "Odd.kvfav"} : QStringList{"Ewes.kvfav"}));
    // The first line of the password file usually starts with "root:", so its absence shows that
    // the entity was not resolved into the reply.
    QVERIFY(!reply.body.contains("root:"));
}

void TestFavouritesResource::controlCharactersStayOutOfTheListing_data()
{
    // A row sets either posted or onDisk. The one sends an upload that must be refused, the other
    // puts a file into the directory past the upload checks.
    QTest::addColumn<QByteArray>("posted");
    // The literal for this column is split after each control character: a hexadecimal escape
    // takes in all the hexadecimal digits that follow, so "\x01b" would be a single character.
    QTest::addColumn<QString>("onDisk");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("posted, C0 controls") << QByteArray("/favourites/a%01b%1bc.kvfav") << QString()
                                         << QStringList{"Ewes.kvfav"};
    // %C2%85 is U+0085 in UTF-8, a control character above the ASCII range. XML 1.0 permits it and
    // DEL, so they are refused as control characters and not for breaking the listing.
    QTest::newRow("posted, DEL and C1") << QByteArray("/favourites/a%7Fb%C2%85c.kvfav") << QString()
                                        << QStringList{"Ewes.kvfav"};
    // Copied there from elsewhere: listed, without what XML cannot carry.
    QTest::newRow("file on disk") << QByteArray() << QStringLiteral("a\x01" "b\x1b" "c.kvfav")
                                  << QStringList{"Ewes.kvfav", "abc.kvfav"};
}

// One POST left the listing malformed for every client until the file was
// removed: a name with control characters is refused, and every text of
// the listing is one a strict XML reader takes.
void TestFavouritesResource::controlCharactersStayOutOfTheListing()
{
    QFETCH(QByteArray, posted);
    QFETCH(QString, onDisk);
    QFETCH(QStringList, listed);
    QVERIFY(writeFavourite(QStringLiteral("Ewes.kvfav"), favResSettingsDocument("Ewes", "desc")));
    if (!onDisk.isEmpty())
        QVERIFY(writeFavourite(onDisk, favResSettingsDocument("Odd", "desc")));
    if (!posted.isEmpty()) {
        const QMap<QString, QByteArray> before = favResSnapshot(m_board->root());
        QCOMPARE(resRequest(m_server->port(), "POST", posted, favResSettingsDocument("Odd", "new")).status, 400);
        QCOMPARE(favResSnapshot(m_board->root()), before);
    }
    const ResReply reply = resRequest(m_server->port(), "GET", "/favourites");
    QCOMPARE(reply.status, 200);
    // The stream reader is used for its strictness: a character that XML does not allow is an
    // error here. On an error atEnd() becomes true and the loop ends, so hasError() has to be
    // checked afterwards.
    QXmlStreamReader reader(reply.body);
    QStringList names;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("filename"))
            names << reader.readElementText();
    }
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    // Sorted by character code, with capitals first, to match the order of the rows: "Ewes.kvfav"
    // comes before "abc.kvfav".
    names.sort();
    QCOMPARE(names, listed);
}

void TestFavouritesResource::nulInPathIsRefused_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    QTest::newRow("GET, NUL before an extension") << QByteArray("GET") << QByteArray("/favourites/Mine.kvfav%00.txt");
    QTest::newRow("GET, NUL at the end") << QByteArray("GET") << QByteArray("/favourites/Mine.kvfav%00");
    // Here the NUL is in the part that selects the resource and not in the file name, and it must
    // be refused all the same.
    QTest::newRow("GET, NUL in the stem") << QByteArray("GET") << QByteArray("/favourites%00/Mine.kvfav");
    QTest::newRow("POST, NUL before an extension")
        << QByteArray("POST") << QByteArray("/favourites/Mine.kvfav%00.txt");
}

// A name cut at a NUL would name another file than the path shows.
void TestFavouritesResource::nulInPathIsRefused()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    // The file that a cut name would reach really exists, so "Mine.kvfav%00.txt" would find
    // something if the part after the NUL were dropped.
    QVERIFY(writeFavourite(QStringLiteral("Mine.kvfav"), favResSettingsDocument("Mine", "private")));
    const QMap<QString, QByteArray> before = favResSnapshot(m_board->root());
    const ResReply reply = resRequest(m_server->port(), method, target, favResSettingsDocument("Mine", "new"));
    QCOMPARE(reply.status, 400);
    // The word is the description in the stored file, so it would appear if that file were served.
    QVERIFY(!reply.body.contains("private"));
    QCOMPARE(favResSnapshot(m_board->root()), before);
}

// The file cannot be replaced (a directory holds its name): 500, and what
// was there stays.
void TestFavouritesResource::failedWriteKeepsWhatWasThere()
{
    // Putting a file inside makes "Locked.kvfav" a directory. The final step of the write, which
    // gives the new file its name, cannot replace it.
    QVERIFY(writeFavourite(QStringLiteral("Locked.kvfav/inside"), "kept"));
    const QMap<QString, QByteArray> before = favResSnapshot(m_board->root());
    const ResReply reply =
        resRequest(m_server->port(), "POST", "/favourites/Locked.kvfav", favResSettingsDocument("Locked", "x"));
    QCOMPARE(reply.status, 500);
    // Covers the file inside the directory and also a temporary file that the failed write might
    // have left.
    QCOMPARE(favResSnapshot(m_board->root()), before);
    QVERIFY(QFileInfo(favouritePath(QStringLiteral("Locked.kvfav"))).isDir());
}

void TestFavouritesResource::pathsOutsideTouchNoFile_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("status");
    // Declined paths end in the documentation root (501 for POST) or the
    // not-found handler (404 for GET).
    const QList<QPair<const char*, QByteArray>> targets = {
        {"dot dot", "/favourites/.."},
        {"dot dot to the database", "/favourites/../db"},
        {"encoded dot dot", "/favourites/%2e%2e"},
        {"encoded dot dot to the database", "/favourites/%2e%2e/db"},
        {"encoded slash and dot dot", "/favourites/..%2fdb"},
        {"double slash", "/favourites//db"},
        {"absolute name", "/favourites//etc/passwd"},
        {"encoded absolute name", "/favourites/%2Fetc%2Fpasswd"},
        {"dot", "/favourites/."},
        {"sub-directory", "/favourites/sub/Lambs.kvfav"},
        {"stem as prefix only", "/favouritesX.kvfav"},
    };
    // Each target is tried with both methods, so the 11 targets give 22 rows, and the two for the
    // backup follow. The status differs only because different handlers end the chain for GET and
    // for POST.
    for (const auto& target : targets) {
        QTest::addRow("GET %s", target.first) << QByteArray("GET") << target.second << 404;
        QTest::addRow("POST %s", target.first) << QByteArray("POST") << target.second << 501;
    }
    QTest::newRow("GET the backup") << QByteArray("GET") << QByteArray("/favourites/Settings%20Backup.kvfav") << 404;
    // The path has a valid form, so the upload is refused by the resource itself with 403 and not
    // passed on to end in 501.
    QTest::newRow("POST over the backup") << QByteArray("POST") << QByteArray("/favourites/Settings%20Backup.kvfav")
                                          << 403;
}

void TestFavouritesResource::pathsOutsideTouchNoFile()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(int, status);
    // These two files are what the targets aim at: "/favourites/../db" would resolve to the
    // database beside the favourites directory, and the other lies in a sub-directory. Without
    // them a 404 might just mean that nothing was there.
    QVERIFY(m_board->writeFile(QStringLiteral("/mnt/nand/db"), "database"));
    QVERIFY(m_board->writeFile(QStringLiteral("/mnt/nand/favourites/sub/Lambs.kvfav"), "nested"));
    const QMap<QString, QByteArray> before = favResSnapshot(m_board->root());
    const ResReply reply = resRequest(m_server->port(), method, target, favResSettingsDocument("Evil", "x"));
    QCOMPARE(reply.status, status);
    QCOMPARE(favResSnapshot(m_board->root()), before);
    // Compares with the content of the two files, which appears in no error message.
    QVERIFY(!reply.body.contains("database"));
    QVERIFY(!reply.body.contains("nested"));
}

void TestFavouritesResource::hiddenAndDottedNamesAreRefused_data()
{
    QTest::addColumn<QByteArray>("target");
    // The dotted names get 400 where ".kvfav" alone gets 403 in the upload rows: here there is a
    // name before the extension, and the name is what is refused.
    QTest::newRow("hidden") << QByteArray("/favourites/.h01.kvfav");
    QTest::newRow("dot and the extension") << QByteArray("/favourites/..kvfav");
    QTest::newRow("dot dot and the extension") << QByteArray("/favourites/...kvfav");
    // The target is decoded once, so %252f becomes the three characters "%2f" and not a slash. The
    // name stays within the directory but starts with two dots.
    QTest::newRow("dot dot and an encoded slash") << QByteArray("/favourites/..%252fdb.kvfav");
    QTest::newRow("dot dot inside") << QByteArray("/favourites/a..b.kvfav");
    QTest::newRow("name ending in a dot") << QByteArray("/favourites/a..kvfav");
}

// Hidden names were stored and never listed, so nothing could delete them;
// a name that the favourites screens refuse is refused here too.
void TestFavouritesResource::hiddenAndDottedNamesAreRefused()
{
    QFETCH(QByteArray, target);
    const QMap<QString, QByteArray> before = favResSnapshot(m_board->root());
    const ResReply reply = resRequest(m_server->port(), "POST", target, favResSettingsDocument("Hidden", "x"));
    QCOMPARE(reply.status, 400);
    QCOMPARE(favResSnapshot(m_board->root()), before);
}

// Each row fills one of the two limits and leaves the other with room, so the 507 can only come
// from the limit under test.
void TestFavouritesResource::storeIsBounded_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<bool>("fillBytes");
    // Small companions up to the bound of files, beside the backup.
    QTest::newRow("files") << Favourites::kMaxStoredFiles - 1 << false;
    // One file that leaves less room than the new document.
    QTest::newRow("bytes") << 0 << true;
}

// Uploads filled the NAND that the database lives on: beyond the bound of
// files or bytes an upload is answered 507 and nothing is written, a
// favourite already there can still be replaced, and the database still
// takes a write.
void TestFavouritesResource::storeIsBounded()
{
    QFETCH(int, files);
    QFETCH(bool, fillBytes);
    QVERIFY(writeFavourite(QStringLiteral("Lambs.kvfav"), favResSettingsDocument("Lambs", "old")));
    // The loop starts at 1 because Lambs.kvfav is already one of the files. With a bound of 100,
    // files is 99 and 98 companions are written; with Lambs and the backup that makes exactly 100.
    for (int i = 1; i < files; ++i)
        QVERIFY(writeFavourite(QStringLiteral("Fill%1.meta").arg(i), "m"));
    const QByteArray document = favResSettingsDocument("Weaners", "new");
    if (fillBytes) {
        qint64 stored = 0;
        // Hidden files are added up as well, and so is the backup, since they take up the same
        // store.
        for (const QFileInfo& info : QDir(Favourites::path()).entryInfoList(QDir::Files | QDir::Hidden))
            stored += info.size();
        // Leaves the new document one byte short. With a bound of 1000, 300 stored and a document
        // of 200, the filler takes 501, and the upload would bring the total to 1001.
        const qint64 large = Favourites::kMaxStoredBytes - stored - document.size() + 1;
        QVERIFY(writeFavourite(QStringLiteral("Large.meta"), QByteArray(int(large), 'x')));
    }
    const QMap<QString, QByteArray> before = favResSnapshot(m_board->root());
    const ResReply refused = resRequest(m_server->port(), "POST", "/favourites/Weaners.kvfav", document);
    QCOMPARE(refused.status, 507);
    QCOMPARE(refused.body, QByteArray("The favourites store is full: delete favourites to make room"));
    QCOMPARE(favResSnapshot(m_board->root()), before);
    // Replacing adds no file, and the bytes of the old file are set against those of the new one,
    // so this passes although the store is full.
    QCOMPARE(resRequest(m_server->port(), "POST", "/favourites/Lambs.kvfav", document).status, 200);
    QCOMPARE(favResRead(favouritePath(QStringLiteral("Lambs.kvfav"))), document);

    {
        // The connection and its query live in a block of their own: removeDatabase() must be
        // called when no object uses the connection any more, or Qt warns and the query is left
        // without a working connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("favResDb"));
        db.setDatabaseName(m_board->path(QStringLiteral("/mnt/nand/db")));
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS Probe (Value TEXT)")));
        QVERIFY(query.prepare(QStringLiteral("INSERT INTO Probe (Value) VALUES (?)")));
        query.addBindValue(QString(1000, QLatin1Char('r')));
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("favResDb"));

    // Deleting makes room again.
    QVERIFY(QFile::remove(favouritePath(fillBytes ? QStringLiteral("Large.meta") : QStringLiteral("Fill1.meta"))));
    // The same upload that was refused above now fits, so the store is measured anew for each
    // request.
    QCOMPARE(resRequest(m_server->port(), "POST", "/favourites/Weaners.kvfav", document).status, 200);
}

// The first six names are valid UTF-8 but show nothing on a screen; the last three are not valid
// UTF-8.
void TestFavouritesResource::blankOrNotUtf8NamesAreRefused_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::newRow("a blank") << QByteArray("/favourites/%20.kvfav");
    QTest::newRow("blanks of other widths") << QByteArray("/favourites/%E3%80%80%C2%A0%E2%80%83.kvfav");
    QTest::newRow("zero-width space") << QByteArray("/favourites/%E2%80%8B.kvfav");
    QTest::newRow("joiners and a byte order mark") << QByteArray("/favourites/%E2%80%8D%E2%81%A0%EF%BB%BF.kvfav");
    // U+0301, a combining accent that needs a letter before it to be seen.
    QTest::newRow("a mark without a base") << QByteArray("/favourites/%CC%81.kvfav");
    QTest::newRow("Braille blank") << QByteArray("/favourites/%E2%A0%80.kvfav");
    QTest::newRow("not UTF-8") << QByteArray("/favourites/Ewes%FF.kvfav");
    // The three-byte sequence ends after two bytes, and the dot of the extension follows where the
    // third should be.
    QTest::newRow("a cut sequence") << QByteArray("/favourites/Ewes%E2%80.kvfav");
    // The two bytes spell the letter A, which UTF-8 allows only as a single byte. A lenient
    // decoder would accept the name.
    QTest::newRow("overlong encoding") << QByteArray("/favourites/%C1%81.kvfav");
}

// Such names were stored and listed as blank rows, or as whatever each
// client made of the bytes.
void TestFavouritesResource::blankOrNotUtf8NamesAreRefused()
{
    QFETCH(QByteArray, target);
    const QMap<QString, QByteArray> before = favResSnapshot(m_board->root());
    const ResReply reply = resRequest(m_server->port(), "POST", target, favResSettingsDocument("Blank", "x"));
    QCOMPARE(reply.status, 400);
    // One message serves both kinds, so a client cannot tell from it whether the bytes or the
    // visible characters were at fault.
    QCOMPARE(reply.body, QByteArray("A favourite's name must be UTF-8 text that shows a character"));
    QCOMPARE(favResSnapshot(m_board->root()), before);
    // A name with such characters among others is a name.
    QCOMPARE(resRequest(m_server->port(), "POST", "/favourites/Ewes%E2%80%8B%CC%81%202.kvfav",
                        favResSettingsDocument("Ewes", "x"))
                 .status,
             200);
}

void TestFavouritesResource::namesAreBoundedInBytes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("status");
    // The bound applies to the name without its extension: the row at the bound is accepted
    // although ".kvfav" adds six more bytes.
    const int bound = Favourites::kMaxNameBytes;
    QTest::newRow("at the bound") << QString(bound, QLatin1Char('a')) << 200;
    QTest::newRow("a byte over") << QString(bound + 1, QLatin1Char('a')) << 400;
    QTest::newRow("300 characters") << QString(300, QLatin1Char('a')) << 400;
    // Each of three bytes in UTF-8.
    QTest::newRow("three-byte letters at the bound") << QString(bound / 3, QChar(0x7F8A)) << 200;
    // With the 242 bytes that the answer names, 242 / 3 gives 80 letters or 240 bytes, which is
    // accepted, and 81 letters make 243. Counted in characters, both would be far below the bound.
    QTest::newRow("three-byte letters, one over") << QString(bound / 3 + 1, QChar(0x7F8A)) << 400;
}

// A name longer than a file name can hold was answered 500 once its write
// failed: past the bound, which leaves room for the power-safe write's
// temporary name on any file system, a name is refused 400, the answer names
// the bound, and nothing is written.
void TestFavouritesResource::namesAreBoundedInBytes()
{
    QFETCH(QString, name);
    QFETCH(int, status);
    const QMap<QString, QByteArray> before = favResSnapshot(m_board->root());
    // Percent-encoding keeps the request line in ASCII; each of the three-byte letters is sent as
    // nine characters.
    const QByteArray target = "/favourites/" + QUrl::toPercentEncoding(name + QStringLiteral(".kvfav"));
    const ResReply reply = resRequest(m_server->port(), "POST", target, favResSettingsDocument("Long", "x"));
    QCOMPARE(reply.status, status);
    if (status == 200) {
        // A status of 200 alone would not show that the file system took the full name.
        QVERIFY(QFile::exists(favouritePath(name + QStringLiteral(".kvfav"))));
        return;
    }
    // The number is written out here, so a change of Favourites::kMaxNameBytes needs this text
    // changed as well.
    QCOMPARE(reply.body, QByteArray("A favourite's name may take at most 242 bytes in UTF-8"));
    QCOMPARE(favResSnapshot(m_board->root()), before);
}

// A favourite of 30,000 attributes (stored from elsewhere, or by an older
// program) held every listing for seconds: the listing reads headers only,
// and a tag of too many attributes before its header's end is refused
// before a reader reads it. An upload of one is refused at once.
void TestFavouritesResource::manyAttributesHoldNoListing()
{
    QByteArray attributes;
    // The number makes each attribute name unique; a repeated name in one tag would be malformed,
    // and the file would be refused for that instead.
    for (int i = 0; i < 30000; ++i)
        attributes += " a" + QByteArray::number(i) + "='1'";
    const QByteArray header = "<Korvath-Quorvel-Settings><Header><Name>Many</Name><Description>many</Description>"
                              "</Header>";
    // The attributes come after the end of the header, where the listing has stopped reading, so
    // this file must be listed.
    const QByteArray inSettings = header + "<Settings><GeneralSettings" + attributes
        + "/></Settings></Korvath-Quorvel-Settings>";
    // Here they are in the Header tag itself, which the listing would have to read, so this file
    // must be left out.
    const QByteArray inHeader = "<Korvath-Quorvel-Settings><Header" + attributes
        + "><Name>Many</Name></Header><Settings/></Korvath-Quorvel-Settings>";
    QVERIFY(writeFavourite(QStringLiteral("Many.kvfav"), inSettings));
    QVERIFY(writeFavourite(QStringLiteral("Header.kvfav"), inHeader));
    QElapsedTimer clock;
    // Started after the files are written, so the time covers only the requests.
    clock.start();
    // Both files are in the store during all ten listings, so a cost that returns with each
    // listing adds up and exceeds the limit below.
    for (int i = 0; i < 10; ++i) {
        const ResReply reply = resRequest(m_server->port(), "GET", "/favourites");
        QCOMPARE(reply.status, 200);
        QVERIFY(reply.body.contains("<filename>Many.kvfav</filename>"));
        QVERIFY(!reply.body.contains("Header.kvfav"));
    }
    const QByteArray posted = "<?xml version=\"1.0\"?>" + inSettings;
    const ResReply refused = resRequest(m_server->port(), "POST", "/favourites/Posted.kvfav", posted);
    QCOMPARE(refused.status, 400);
    QCOMPARE(refused.body, QByteArray("The uploaded file 'Posted.kvfav' is not a settings document"));
    // One limit for the ten listings and the refused upload together.
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!QFile::exists(favouritePath(QStringLiteral("Posted.kvfav"))));
}

// A download was read whole into memory for its digest and reply, once for
// each client: it is sent from the file as the client takes it. The part
// of the file not yet sent is read only when it is sent: a change to it
// made while the client waits reaches the client.
void TestFavouritesResource::downloadIsReadAsItIsSent()
{
    // 32 MiB is far more than the buffers between the two ends hold, so most of the file is still
    // unsent while the client pauses.
    const int size = 32 * 1024 * 1024;
    QByteArray bytes(size, 'x');
    QVERIFY(writeFavourite(QStringLiteral("Large.kvfav"), bytes));
    QTcpSocket socket;
    // Limits what Qt takes from the system ahead of the reads. Without a limit the socket would
    // collect the whole reply during the pause, and the end of the file would be sent before it is
    // changed.
    socket.setReadBufferSize(64 * 1024);
    socket.connectToHost(QHostAddress::LocalHost, m_server->port());
    QVERIFY(QTest::qWaitFor([&socket] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000));
    // With "Connection: close" the server ends the connection after the reply, which is how the
    // loop below knows that it has everything.
    socket.write("GET /favourites/Large.kvfav HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    QByteArray received;
    // Reads in small steps and stops once the headers are complete. Some bytes of the body may
    // come along, so they are kept in received.
    QVERIFY(QTest::qWaitFor([&] { received += socket.read(1024); return received.contains("\r\n\r\n"); }, 10000));
    // The digest stands in the headers, so it was worked out before the change below and is that
    // of the original content.
    QVERIFY(received.contains("Content-MD5: " + QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()));
    // The end of the file changes in place while the client takes nothing.
    QTest::qWait(200);
    {
        QFile file(favouritePath(QStringLiteral("Large.kvfav")));
        // ReadWrite changes the file in place. WriteOnly would truncate it first, and a
        // replacement under the same name would leave an open handle on the old content.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(size - 4));
        QCOMPARE(file.write("tail"), qint64(4));
    }
    // Taking the data lets the server send on; the wait ends when the server closes the
    // connection.
    QVERIFY(QTest::qWaitFor(
        [&] {
            received += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        },
        30000));
    // A closed socket may still hold bytes that were received but not read, and the last four are
    // the ones that matter.
    received += socket.readAll();
    const int body = received.indexOf("\r\n\r\n") + 4;
    // The length is unchanged, so the overwritten bytes were sent in place of the old ones and
    // nothing was lost or sent twice.
    QCOMPARE(received.size() - body, size);
    QCOMPARE(received.right(4), QByteArray("tail"));
}

// No window is needed for these requests, so a core application is enough.
QTEST_GUILESS_MAIN(TestFavouritesResource)
#include "tst_favouritesresource.moc"
