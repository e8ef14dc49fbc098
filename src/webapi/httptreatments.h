#pragma once

#include "ads/adsdocument.h"
#include "webapi/adshandler.h"

#include <QByteArray>
#include <QString>

class IDrugManager;
class QDomDocument;
class IRegionalSettingsModel;
class TreatmentModifier;

// "/treatments": GET lists the drug catalogue (deleted drugs included), POST
// creates drugs and answers them, PUT overwrites their definitions and DELETE
// marks them deleted, by the posted document or every drug of the type in the
// path. Every reply is XML with the CORS and content-type lines.
class HttpTreatments : public ADSHandler
{
    Q_OBJECT

public:
    explicit HttpTreatments(QObject* parent);

    QString requestPathStem() const override { return QStringLiteral("/treatments"); }
    bool handleGetRequest(Pillow::HttpConnection* connection) override;
    bool handlePutRequest(Pillow::HttpConnection* connection) override;
    bool handlePostRequest(Pillow::HttpConnection* connection) override;
    bool handleDeleteRequest(Pillow::HttpConnection* connection) override;
    // Creating and changing drugs is setup work; deleting needs DeleteData.
    HttpAccessRule accessRule(const QByteArray& method, const QString& path) const override;

    // Replies of the drug changes, shared with the merge resource.
    static QByteArray treatmentsFailure(TreatmentModifier& modifier, const QString& code, const QString& message);
    // The update's reply by the modifier's result (PUT and merge).
    static int updateReply(TreatmentModifier& modifier, int result, int count, QByteArray& reply);
    // The reply to a write the store refused (create, update or delete):
    // 507 naming the storage when it was for want of room, 500 naming the
    // database's failure (ADSHandler::storeRefusalStatus), else 400.
    static int storeFailure(TreatmentModifier& modifier, const QString& code, const QString& message,
                            QByteArray& reply);

    // A document of more drugs than this is not written while an animal is
    // being weighed: at the unit's speed one drug more holds the loop longer
    // than a key may wait.
    static constexpr int kDrugsWhileWeighing = 0;
    // True (answered 503 with Retry-After) when the request would write more
    // than kDrugsWhileWeighing drugs while an animal is being weighed.
    static bool refusedWhileWeighing(Pillow::HttpConnection* connection, const TreatmentModifier& modifier,
                                     const QDomDocument& document, const char* caller);

    // A document that failed after some of its slices were committed: the
    // reply saying how many drugs were written (never success), the cause
    // by result (a drug the unit changed meanwhile: 409; no room: 507).
    // False (nothing answered) when none was written.
    static bool replyInPart(Pillow::HttpConnection* connection, TreatmentModifier& modifier, int result,
                            const QString& failedMessage, const char* caller);

    // The reply of a creation by the modifier's result: the drugs created
    // (records), by their names. Returns the HTTP status.
    static int postReply(TreatmentModifier& modifier, IDrugManager* drugManager,
                         IRegionalSettingsModel* regionalSettings, int result, const QList<AVMap>& records,
                         QByteArray& reply);
};
