// libFuzzer target: what a cloud server answers, in the pieces the network
// hands over (see fuzzchunks.h), through the uploader's reading of a reply
// and each service's reading of it at the end of a step: the custom
// endpoint's (plain text or XML), the LIC endpoint's and the cloud service's
// JSON. The first byte chooses the service (by its value modulo 3), the step
// (reachability, account check, farm list, default farm, session upload)
// and the HTTP status; with its top bit set the step also ends in a network
// error, whose code is the second byte.

#include "fuzzchunks.h"
#include "fuzzfixture.h"
#include "mvp/accounts/accountsettingsmanager.h"
#include "mvp/farlo/csvuploader.h"
#include "mvp/farlo/customuploadservice.h"
#include "mvp/farlo/farloservice.h"
#include "mvp/farlo/licuploadservice.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QSharedPointer>
#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {
const QString kFuzzCloudAccount = QStringLiteral("fuzz");
AccountSettingsManager* g_fuzzCloudStore = nullptr;

// A reply whose bytes come from the fuzz input.
class FuzzCloudReply : public QNetworkReply
{
public:
    FuzzCloudReply()
    {
        setUrl(QUrl(QStringLiteral("https://cloud.invalid/")));
        setOpenMode(QIODevice::ReadOnly);
    }
    void arrive(const QByteArray& bytes)
    {
        m_incoming.append(bytes);
        emit readyRead();
    }
    void abort() override { m_incoming.clear(); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_incoming.size() + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const int n = int(qMin<qint64>(maxSize, m_incoming.size()));
        std::memcpy(data, m_incoming.constData(), size_t(n));
        m_incoming.remove(0, n);
        return n;
    }

private:
    QByteArray m_incoming;
};

IUploadService* fuzzCloudService(int choice)
{
    switch (choice) {
    case 0: return new CustomUploadService;
    case 1: return new LICUploadService;
    default: return new FarloService(QStringLiteral("LW71"));
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzFixture::application(argc, argv);
    g_fuzzCloudStore = new AccountSettingsManager;
    g_fuzzCloudStore->createNewAccount(kFuzzCloudAccount);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    static const char* const kSteps[] = {"eh_testWebsiteReachableFinished", "eh_authenticateFinished",
                                         "eh_getFarmsFinished", "eh_getDefaultFarmFinished", "eh_uploadFinished"};
    static const int kStatuses[] = {200, 201, 204, 307, 401, 500};
    const int choice = data[0] & 0x7f;
    IUploadService* service = fuzzCloudService(choice % 3);
    const char* step = kSteps[(choice / 3) % 5];
    const int status = kStatuses[(choice / 15) % 6];
    {
        CSVUploader uploader(g_fuzzCloudStore, kFuzzCloudAccount, QSharedPointer<IUploadService>(service));
        FuzzCloudReply reply;
        QObject::connect(&reply, SIGNAL(readyRead()), &uploader, SLOT(eh_readyRead()));
        for (const QByteArray& chunk : FuzzChunks::split(data + 1, size - 1))
            reply.arrive(chunk);
        if (data[0] & 0x80) {
            QMetaObject::invokeMethod(&uploader, "eh_error", Qt::DirectConnection,
                                      Q_ARG(QNetworkReply::NetworkError, QNetworkReply::NetworkError(data[1])));
        }
        QMetaObject::invokeMethod(&uploader, step, Qt::DirectConnection);
        // The services read a whole reply with each status too.
        const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data + 2), int(size - 2));
        (void)service->testHostReachableFinished(text, status);
        (void)service->authenticateFinished(text, status);
        (void)service->getFarmsFinished(text);
        (void)service->getDefaultFarmFinished(text);
        (void)service->uploadFinished(text, status);
        (void)service->lastError();
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
