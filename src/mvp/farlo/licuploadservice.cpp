/*
 * Judges an upload by the text of its reply alone and passes records on unchanged. The other steps
 * need no answer from the host: the reachability and account checks succeed whatever comes back,
 * and the farm queries give empty results. The only state that changes is m_lastError, which
 * uploadFinished sets and lastError returns.
 */
#include "mvp/farlo/licuploadservice.h"

#include "logging/debuglogger.h"
#include "mvp/farlo/cloudlogtext.h"

LICUploadService::LICUploadService()
    : LICUploadService(CloudServiceSettings::load())
{
}

LICUploadService::LICUploadService(const CloudServiceSettings& settings)
    : m_settings(settings)
{
}

QString LICUploadService::contentHeader() const
{
    return QStringLiteral("text/csv");
}

QString LICUploadService::contentHeaderJSON() const
{
    return QStringLiteral("application/json");
}

bool LICUploadService::testHostReachableFinished(const QString& reply, int httpStatus)
{
    Q_UNUSED(reply)
    Q_UNUSED(httpStatus)
    return true;
}

bool LICUploadService::uploadFinished(const QString& reply, int httpStatus)
{
    // The HTTP status has no say: a reply of "ok", or "Ok" with a line break after it, counts as a
    // failure even with status 200.
    Q_UNUSED(httpStatus)
    QLOG(Log::Warning | Log::Data) << "LICUploadService::uploadFinished -" << QStringLiteral("\"%1\"").arg(CloudLogText::masked(reply));
    if (reply == QLatin1String("Ok")) {
        m_lastError.clear();
        return true;
    }
    // The whole reply becomes the error text, so an empty reply fails with an empty message.
    m_lastError = reply;
    return false;
}

bool LICUploadService::authenticateFinished(const QString& reply, int httpStatus)
{
    Q_UNUSED(reply)
    Q_UNUSED(httpStatus)
    return true;
}

QList<FarmData> LICUploadService::getFarmsFinished(const QString& reply)
{
    Q_UNUSED(reply)
    return {};
}

FarmData LICUploadService::getDefaultFarmFinished(const QString& reply)
{
    Q_UNUSED(reply)
    return FarmData();
}

QByteArray LICUploadService::transformHeader(const QByteArray& header)
{
    // No header line reaches the LIC endpoint.
    Q_UNUSED(header)
    return QByteArray();
}

QByteArray LICUploadService::transformRecord(const QByteArray& record)
{
    return record;
}
