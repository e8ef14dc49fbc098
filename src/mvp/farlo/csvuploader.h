#pragma once

#include "mvp/farlo/icsvuploader.h"
#include "mvp/farlo/iuploadservice.h"

#include <QElapsedTimer>
#include <QIODevice>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSharedPointer>
#include <QSslConfiguration>
#include <QSslError>

class IAccountSettingsManager;
class QTimer;

// Carries out the reachability test, account validation, farm list, default
// farm and session upload of one account through one service, over TLS with
// peer verification; a request of any step that goes a minute without
// sending anything is aborted as a time-out (the server's reply has that
// minute from the last byte sent: a server that trickles its reply does not
// keep the step alive). The session upload's progress restarts that minute,
// but the whole upload, body and reply, has kUploadTimeLimitMs: a server
// that reads the body a byte now and then does not keep it alive either.
// A reply larger than kMaxReplyBytes ends its step with kReplyTooLarge. A
// session's body is read from its payload a slice per event-loop turn before
// it is posted, so that keys and the weighing go on while a large one is
// built.
class CSVUploader : public ICSVUploader
{
    Q_OBJECT

public:
    static constexpr int kUploadWatchdogMs = 60000;
    // Ten minutes carry a session of tens of megabytes over the weakest
    // link worth uploading on.
    static constexpr int kUploadTimeLimitMs = 600000;
    static constexpr int kStatusTemporaryRedirect = 307;
    static inline const QString kPlainBasicRefused =
        QStringLiteral("Basic authorisation needs an HTTPS address");
    // Every service answers in a few hundred bytes; the longest farm list
    // takes some kilobytes.
    static constexpr int kMaxReplyBytes = 64 * 1024;
    static inline const QString kReplyTooLarge = QStringLiteral("The server's reply is larger than 64 KB");
    // The part of a reply that goes into the log.
    static constexpr int kLoggedReplyChars = 2048;
    // The time one turn of reading the payload may take before the event
    // loop gets its turn, and the piece read at a time within it.
    static constexpr int kPayloadSliceMs = 20;
    static constexpr qint64 kPayloadPieceBytes = 16 * 1024;

    CSVUploader(IAccountSettingsManager* store, const QString& accountName,
                QSharedPointer<IUploadService> service, QObject* parent = nullptr);
    ~CSVUploader() override;

    bool testReachable() override;
    bool validateAccount() override;
    bool getFarms() override;
    bool getDefaultFarm() override;
    bool upload(const QString& farmName, const QString& session, QIODevice* payload) override;
    void abort() override;

    // TLS settings of every request (a private certificate authority, say);
    // peer verification stays on.
    void setSslConfiguration(const QSslConfiguration& configuration);
    // How long a request may go without progress (kUploadWatchdogMs unless a
    // positive value is given).
    void setUploadWatchdogMs(int ms)
    {
        if (ms > 0)
            m_watchdogMs = ms;
    }
    // How long a session upload may take in all (kUploadTimeLimitMs unless
    // a positive value is given).
    void setUploadTimeLimitMs(int ms)
    {
        if (ms > 0)
            m_uploadTimeLimitMs = ms;
    }
    // The text a network error code stands for.
    static QString errorText(QNetworkReply::NetworkError code);
    // Whether a session upload is being read or is in flight.
    bool isUploading() const;

private slots:
    void eh_error(QNetworkReply::NetworkError code);
    void eh_uploadFinished();
    void eh_authenticateFinished();
    void eh_testWebsiteReachableFinished();
    void eh_getFarmsFinished();
    void eh_getDefaultFarmFinished();
    void eh_uploadProgress(qint64 bytesSent, qint64 bytesTotal);
    void eh_readyRead();
    void eh_sslErrors(QList<QSslError> errors);
    void eh_timeoutError();
    void eh_readPayloadSlice();

private:
    QNetworkRequest baseRequest(const QString& url) const;
    // A request of the signed-in user's account (farms, the user's farm):
    // the access token and the service's common headers.
    QNetworkRequest accountReadRequest(const QString& url) const;
    QByteArray basicAuthorisation() const;
    bool basicOverPlainHttp(const QString& url) const;
    void connectReply(QNetworkReply* reply, void (CSVUploader::*finished)(), bool isUpload);
    int finishReply(QNetworkReply*& member);
    void startRequest();
    // Posts the body read so far as the session upload.
    void postUpload();
    // Ends the session upload with the service's reading of the response.
    void finishUpload(int status);
    // (Re)starts the time-out of the requests outstanding.
    void startWatchdog();
    // (Re)starts the time-out of the session upload: the watchdog's interval,
    // but never past the upload's time limit.
    void restartUploadWatchdog();
    void stopWatchdogWhenIdle();

    QString m_accountName;
    QNetworkAccessManager m_networkAccessManager;
    QSharedPointer<IUploadService> m_uploadService;
    IAccountSettingsManager* m_accountSettingsManager = nullptr;
    QNetworkReply* m_uploadReply = nullptr;
    QNetworkReply* m_authenticateReply = nullptr;
    QNetworkReply* m_getFarmsReply = nullptr;
    QNetworkReply* m_getDefaultFarmReply = nullptr;
    QNetworkReply* m_testWebsiteReachableReply = nullptr;
    QString m_response;
    qint64 m_responseBytes = 0;
    // Why the reply was cut off (too large); empty otherwise.
    QString m_replyRefusal;
    QTimer* m_networkTimer = nullptr;
    bool m_timedOut = false;
    int m_watchdogMs = kUploadWatchdogMs;
    int m_uploadTimeLimitMs = kUploadTimeLimitMs;
    // Since the session upload was posted.
    QElapsedTimer m_uploadClock;
    // The watchdog was last set to end where the upload's time limit ends. A
    // coarse timer may fire a little before that moment by the clock.
    bool m_watchdogEndsAtLimit = false;
    QSslConfiguration m_sslConfiguration;
    // The session upload being read (not owned), its request and its body.
    QPointer<QIODevice> m_payload;
    QNetworkRequest m_uploadRequest;
    QByteArray m_uploadBody;
    QTimer* m_payloadTimer = nullptr;
};
