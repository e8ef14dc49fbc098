#pragma once

#include "platform/httpconnection.h"
#include "platform/httphandler.h"
#include "webapi/httpaccessrule.h"

#include <QDate>
#include <QString>

class ADSDocument;
class AnimalModifier;

// The base of every resource of the web API. A resource claims a request
// whose path starts with its stem, has the request's access checked
// (HttpAccessControl) and answers it in the handler of its method; methods
// it does not implement get 501 naming the stem, OPTIONS the CORS pre-flight
// reply. Also the typed readers of query parameters and the error document.
class ADSHandler : public Pillow::HttpHandler
{
    Q_OBJECT

public:
    static inline const QByteArray kCorsHeader = QByteArrayLiteral("Access-Control-Allow-Origin: *");
    static inline const QByteArray kXmlContentHeader = QByteArrayLiteral("Content-Type: application/xml");
    static inline const QByteArray kCorsMethodsHeader
        = QByteArrayLiteral("Access-Control-Allow-Methods: GET,PUT,POST,DELETE,OPTIONS");
    static inline const QByteArray kCorsHeadersHeader
        = QByteArrayLiteral("Access-Control-Allow-Headers: Origin, Content-Type, Accept");
    static inline const QByteArray kAuthenticateHeader = QByteArrayLiteral("WWW-Authenticate: Basic realm=\"Quorvel\"");

    // General error codes.
    static inline const QString kCodeInvalidValue = QStringLiteral("1001");
    static inline const QString kCodeNotImplemented = QStringLiteral("1004");
    static inline const QString kCodeNotAuthenticated = QStringLiteral("1011");
    static inline const QString kCodeNotPermitted = QStringLiteral("1012");
    // A write refused for now (replyBusy), one the unit's own change stood
    // against, and one written in part (replyWrittenInPart).
    static inline const QString kCodeBusy = QStringLiteral("2014");
    static inline const QString kCodeChangedOnUnit = QStringLiteral("2015");
    static inline const QString kCodeWrittenInPart = QStringLiteral("2016");
    static inline const QString kMessageNotAuthenticated = QStringLiteral("Authentication required");
    static inline const QString kMessageNotPermitted = QStringLiteral("Permission denied");
    static inline const QString kMessageNoAccessControl = QStringLiteral("Access control unavailable");

    explicit ADSHandler(QObject* parent);
    ~ADSHandler() override;

    // Claim test, log line, access check, dispatch by method. Methods other
    // than the five are logged and declined.
    bool handleRequest(Pillow::HttpConnection* connection) override;
    // True when the path starts with the stem (letter case counts).
    virtual bool handles(const QString& path);
    virtual QString requestPathStem() const = 0;
    // Whether a write of this resource changes weight records, animals or
    // their treatments: none is taken while a document is written in slices.
    bool writesRecords() const;
    // Whether a write of this resource reaches the database: none is taken
    // while the database is lent (DatabaseLending), answered as replyBusy.
    bool writesDatabase() const;
    virtual bool handleGetRequest(Pillow::HttpConnection* connection);
    virtual bool handlePutRequest(Pillow::HttpConnection* connection);
    virtual bool handlePostRequest(Pillow::HttpConnection* connection);
    virtual bool handleDeleteRequest(Pillow::HttpConnection* connection);
    virtual bool handleOptionsRequest(Pillow::HttpConnection* connection);

    // What the client of a request needs while security is on: reading
    // (GET) any user, creating (POST) AddData, replacing (PUT) EditData,
    // deleting (DELETE) DeleteData; OPTIONS is open. Resources override it
    // where their changes need another permission (merges, sessions, setup
    // documents, restart) or none (the heartbeat, the version, the
    // documentation).
    virtual HttpAccessRule accessRule(const QByteArray& method, const QString& path) const;

    // The error document: "ads:response" with success false and the code and
    // message, each only when not empty.
    static QString createErrorXML(const QString& code, const QString& message);

    // Query parameter readers: an absent or empty value keeps the output
    // and gives !required; a value that cannot be read gives false.
    static bool getIntParam(Pillow::HttpConnection* connection, const QString& name, int& value, bool required);
    static bool getLongLongParam(Pillow::HttpConnection* connection, const QString& name, qint64& value,
                                 bool required);
    static bool getDoubleParam(Pillow::HttpConnection* connection, const QString& name, double& value,
                               bool required);
    static bool getDateParam(Pillow::HttpConnection* connection, const QString& name, QDate& value, bool required);
    static bool getBoolParam(Pillow::HttpConnection* connection, const QString& name, bool& value, bool required);
    static bool getStringParam(Pillow::HttpConnection* connection, const QString& name, QString& value,
                               bool required);

    // The request path as text.
    static QString requestPath(Pillow::HttpConnection* connection);

    // A write the database refused for want of room on the NAND is answered
    // 507, the message naming the storage.
    static constexpr int kStatusInsufficientStorage = 507;
    static constexpr int kStatusUnavailable = 503;
    // A write refused for now (another document being written, an animal
    // being weighed) is tried again after this long.
    static constexpr int kRetryAfterBusySeconds = 5;
    // Answers a write refused for now: 503 with Retry-After, code 2014 and
    // the message, in the error document, or in a resource's own response
    // element (responseTag) where its clients read that.
    static void replyBusy(Pillow::HttpConnection* connection, const QString& message,
                          const QString& responseTag = QString());
    // Whether an animal is being weighed: the session holds an animal or an
    // open record, or a load stands on the platform. A large write is not
    // taken meanwhile (replyBusy), so that the record key and the reader are
    // served for the animal on the platform.
    static bool animalBeingWeighed();
    // The status of a write the database refused: 503 while it is lent
    // (DatabaseLending), 507 for want of room, 500
    // when the database itself failed (an I/O error, a read-only or damaged
    // file: no fault of the document), each with the reason appended to the
    // message; else documentStatus, the message as it is.
    static int storeRefusalStatus(QString* message, int documentStatus);
    // The reply of a large document (AnimalModifier, written in slices) that
    // failed after one of its slices was committed: never success. Its
    // message says how many of the document's units ("animals", "records")
    // were written before the cause. 409 with code 2015 when a change the
    // unit made meanwhile stood against the document (changedOnUnit: the
    // unit's change is kept); else code 2016, with 507 naming the storage
    // when the write was refused for want of room, or 500. In the
    // resource's own response element (responseTag). False (nothing
    // answered) when no slice was committed.
    // True (answered 409, code 2016, with what is stored) when the body is
    // that of a document whose write in slices a power loss cut: it is not
    // written a second time.
    // digest: the body's (DocumentWriteMark::digestOf()), taken here when
    // not given.
    static bool replyCutWrite(Pillow::HttpConnection* connection, ADSDocument& document, const QString& responseTag,
                              const char* caller, const QByteArray& digest = QByteArray());
    static bool replyWrittenInPart(Pillow::HttpConnection* connection, AnimalModifier& modifier,
                                   const QString& responseTag, const QString& units, const QString& cause,
                                   bool changedOnUnit, const char* caller);
    // The same for a document that counts what it wrote itself: written of
    // toWrite units, the reply made by document.
    static bool replyWrittenInPart(Pillow::HttpConnection* connection, ADSDocument& document, int written,
                                   int toWrite, const QString& responseTag, const QString& units,
                                   const QString& cause, bool changedOnUnit, const char* caller);

protected:
    // 501 with code 1004 and "<METHOD> Request for <stem> not implemented".
    bool replyNotImplemented(Pillow::HttpConnection* connection, const QString& method);
    // The error document with the given header lines (by default the CORS
    // and the XML content-type lines).
    static void replyError(Pillow::HttpConnection* connection, int statusCode, const QString& code,
                           const QString& message,
                           const Pillow::HttpHeaderLines& headers = {kCorsHeader, kXmlContentHeader});

private:
    // False when the request was refused (the reply is then written).
    bool admit(Pillow::HttpConnection* connection, const QByteArray& method, const QString& path);
};
