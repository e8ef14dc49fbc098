#include "webapi/httpmergetreatments.h"

#include "ads/adsdocument.h"
#include "ads/animalmodifier.h"
#include "ads/treatmentmodifier.h"
#include "startup/quorvelapp.h"
#include "security/role.h"
#include "webapi/httptreatments.h"

#include <QDomDocument>
#include <QPointer>

HttpMergeTreatments::HttpMergeTreatments(QObject* parent)
    : ADSHandler(parent)
{
}

HttpAccessRule HttpMergeTreatments::accessRule(const QByteArray& method, const QString& path) const
{
    if (method == "POST")
        return HttpAccessRule::needing(Role::ChangeSetup);
    return ADSHandler::accessRule(method, path);
}

bool HttpMergeTreatments::handlePostRequest(Pillow::HttpConnection* connection)
{
    TreatmentModifier modifier(Singleton<QuorvelApp>::instance().drugManager());
    modifier.m_overwrite = false;
    // A body that is no document becomes an empty one, which the modifier
    // refuses as invalid.
    QDomDocument document;
    if (!ADSDocument::parsePostedBody(connection->requestContent(), &document))
        document = QDomDocument();
    if (HttpTreatments::refusedWhileWeighing(connection, modifier, document, "HttpMergeTreatments::handlePostRequest"))
        return true;
    // No other document is written between the slices of this one.
    const AnimalModifier::SlicedWriteMark mark;
    const QPointer<Pillow::HttpConnection> client(connection);
    QList<AVMap> records;
    const int result = modifier.processUpdateRequest(requestPath(connection), document, records);
    // The loop turns between slices: the client may be gone.
    if (!client
        || HttpTreatments::replyInPart(connection, modifier, result, QStringLiteral("Treatment update error"),
                                       "HttpMergeTreatments::handlePostRequest"))
        return true;
    QByteArray reply;
    const int status = HttpTreatments::updateReply(modifier, result, records.size(), reply);
    connection->writeResponse(status, {kCorsHeader, kXmlContentHeader}, reply);
    return true;
}
