#pragma once

// What the tests of the resources of favourites, settings, telemetry,
// demonstration mode, events and users share: a server of the program's
// kit on a free loopback port, whose chain holds the resources under test
// followed by the documentation root and the not-found handler as in the
// program, and a raw HTTP/1.1 client that sees the exact status line, header
// lines and body; and a NAND or a database that reads as full while a test
// wants it.
// Everything is in an anonymous namespace: the component's
// other test files have helpers of their own.

#include "database/storagespace.h"
#include "mvp/liveweight/iliveweightmodel.h"
#include "platform/boardpaths.h"
#include "platform/flashspace.h"
#include "platform/httphandlerstack.h"
#include "platform/httpserver.h"
#include "webapi/fakewebroot.h"
#include "webapi/httpaccesscontrol.h"
#include "webapi/httphandler404.h"
#include "security/isecuritymanager.h"
#include "testsql.h"

#include <QDomDocument>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QSqlError>
#include <QList>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

namespace {

struct ResReply
{
    int status = 0;
    // Raw header lines, "Name: value", in the order sent.
    QList<QByteArray> headers;
    QByteArray body;

    QByteArray header(const QByteArray& name) const
    {
        for (const QByteArray& line : headers) {
            const int colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
                return line.mid(colon + 1).trimmed();
        }
        return QByteArray();
    }
    // The header lines without those that every reply of the kit carries.
    QList<QByteArray> ownHeaders() const
    {
        QList<QByteArray> own;
        for (const QByteArray& line : headers) {
            const QByteArray name = line.left(line.indexOf(':')).toLower();
            if (name != "content-length" && name != "connection")
                own << line;
        }
        return own;
    }
};

class ResServer
{
public:
    // Security as the manager says; null: security off.
    explicit ResServer(ISecurityManager* security = nullptr)
        : m_server(QHostAddress::LocalHost, 0, nullptr)
        , m_access(security, nullptr)
    {
        m_chain = new Pillow::HttpHandlerStack(&m_server);
        QObject::connect(&m_server, &Pillow::HttpServer::requestReady, m_chain,
                         [this](Pillow::HttpConnection* connection) { m_chain->handleRequest(connection); });
    }

    // The chain's parent for the resources under test, made in chain order.
    QObject* chain() const { return m_chain; }
    // Ends the chain as the program's does; call after the resources.
    void close()
    {
        new FakeWebRoot(m_chain);
        new HttpHandler404(m_chain);
    }
    bool isListening() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }
    HttpAccessControl& access() { return m_access; }

private:
    Pillow::HttpServer m_server;
    HttpAccessControl m_access;
    Pillow::HttpHandlerStack* m_chain = nullptr;
};

// One request on a fresh connection ("Connection: close"); the target is
// sent exactly as given, so that "..", "%2e%2e" and "//" reach the server.
inline ResReply resRequest(quint16 port, const QByteArray& method, const QByteArray& target,
                           const QByteArray& body = QByteArray(), const QList<QByteArray>& extraHeaders = {})
{
    ResReply reply;
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!QTest::qWaitFor([&socket] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000))
        return reply;
    QByteArray request = method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    for (const QByteArray& line : extraHeaders)
        request += line + "\r\n";
    if (!body.isEmpty() || method == "POST" || method == "PUT")
        request += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    request += "\r\n" + body;
    socket.write(request);
    QByteArray received;
    (void)QTest::qWaitFor(
        [&socket, &received] {
            received += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        },
        10000);
    received += socket.readAll();
    const int end = received.indexOf("\r\n\r\n");
    if (end < 0)
        return reply;
    QList<QByteArray> lines = received.left(end).split('\n');
    for (QByteArray& line : lines)
        line = line.trimmed();
    const QList<QByteArray> statusLine = lines.takeFirst().split(' ');
    reply.status = statusLine.value(1).toInt();
    reply.headers = lines;
    reply.body = received.mid(end + 4);
    return reply;
}

inline QByteArray resBasic(const QString& user, const QString& password)
{
    return "Authorization: Basic " + (user + QLatin1Char(':') + password).toUtf8().toBase64();
}

// The text of the first element of that tag in the document, or a null text.
inline QString resElementText(const QByteArray& xml, const QString& tag)
{
    QDomDocument document;
    if (!document.setContent(xml))
        return QString();
    const QDomNodeList nodes = document.elementsByTagName(tag);
    return nodes.isEmpty() ? QString() : nodes.at(0).toElement().text();
}

// While it lives the database cannot grow beyond the pages it has: SQLite
// itself refuses a write that needs another page ("database or disk is
// full"), whatever room the NAND reports.
class ResDatabaseFull : public TestSqlPageLimit
{
public:
    ResDatabaseFull()
        : TestSqlPageLimit(0)
    {
    }
    bool isFull() const { return isSet(); }
};

// While it lives the database refuses every write as a file that cannot be
// written (a NAND remounted read-only after its errors would): a failure of
// the unit, not of the document.
class ResDatabaseReadOnly
{
public:
    ResDatabaseReadOnly()
        : m_set(TestSql::exec(QStringLiteral("PRAGMA query_only = ON")))
    {
    }
    ~ResDatabaseReadOnly() { (void)TestSql::exec(QStringLiteral("PRAGMA query_only = OFF")); }
    ResDatabaseReadOnly(const ResDatabaseReadOnly&) = delete;
    ResDatabaseReadOnly& operator=(const ResDatabaseReadOnly&) = delete;
    bool isSet() const { return m_set; }

    // What the reply adds to its message.
    static QString reason()
    {
        return QStringLiteral("the database refused the change (attempt to write a readonly database)");
    }

private:
    bool m_set;
};

// While it lives the simulated board's NAND reads as full, and the program
// tells a write refused for want of room as on the unit (StorageSpace, made
// here when the test's program has none).
class ResFullNand
{
public:
    ResFullNand()
        : m_file(BoardPaths::path(QString::fromLatin1(FlashSpace::kFreeBytesFile)))
    {
        QDir().mkpath(QFileInfo(m_file).absolutePath());
        QFile free(m_file);
        m_full = free.open(QIODevice::WriteOnly) && free.write("0") == 1;
        free.close();
        if (!StorageSpace::instance()) {
            StorageSpace::Initialise(nullptr);
            m_made = StorageSpace::instance();
        }
    }
    ~ResFullNand()
    {
        QFile::remove(m_file);
        delete m_made;
    }
    ResFullNand(const ResFullNand&) = delete;
    ResFullNand& operator=(const ResFullNand&) = delete;
    bool isFull() const { return m_full && StorageSpace::instance() && StorageSpace::isStorageFull(QSqlError()); }

private:
    QString m_file;
    bool m_full = false;
    StorageSpace* m_made = nullptr;
};

// While it lives the platform's live weight is a stable load the test puts
// on it: an animal stands on the scale.
class ResPlatform : public ILiveWeightModel
{
public:
    explicit ResPlatform(double kg)
        : m_kg(kg)
        , m_previous(ILiveWeightModel::instance())
    {
        ILiveWeightModel::setInstance(this);
    }
    ~ResPlatform() { ILiveWeightModel::setInstance(m_previous); }
    ResPlatform(const ResPlatform&) = delete;
    ResPlatform& operator=(const ResPlatform&) = delete;

    void resetDamping() override {}
    QString weight() override { return QString::number(m_kg); }
    double weightAsDouble() const override { return m_kg; }
    bool isStable() override { return true; }
    bool isValidWeight() override { return true; }
    qint32 grossAtoDCounts() const override { return 0; }
    qint32 refGrossAtoDCounts() const override { return 0; }
    quint64 weighingTime() const override { return 0; }

private:
    double m_kg;
    ILiveWeightModel* m_previous;
};

} // namespace
