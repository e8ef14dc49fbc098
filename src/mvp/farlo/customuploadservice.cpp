/*
 * Judges the replies of a user-typed endpoint by their text and percent-encodes the session data
 * for it. The HTTP status is logged or ignored but decides nothing, so the same wording gets the
 * same verdict under any code. A failed upload or account check leaves its reason in m_lastError
 * for lastError() to return. Farm queries yield empty results whatever the reply.
 */
#include "mvp/farlo/customuploadservice.h"

#include "logging/debuglogger.h"
#include "misc/boundedxml.h"
#include "mvp/farlo/cloudlogtext.h"

#include <QDomDocument>
#include <QUrl>

QString CustomUploadService::contentHeader() const
{
    return QStringLiteral("text/csv");
}

QString CustomUploadService::contentHeaderJSON() const
{
    return QStringLiteral("application/json");
}

bool CustomUploadService::testHostReachableFinished(const QString& reply, int httpStatus)
{
    Q_UNUSED(reply)
    Q_UNUSED(httpStatus)
    return true;
}

bool CustomUploadService::uploadFinished(const QString& reply, int httpStatus)
{
    QLOG(Log::System | Log::Data) << "CustomUploadService::uploadFinished()" << QStringLiteral("\"%1\"").arg(CloudLogText::masked(reply))
                                  << "httpStatusCode=" << httpStatus;
    // A success leaves no error behind: the uploader reports a success that
    // carries an error as a partial one.
    m_lastError.clear();
    // The address is the user's own, possibly plain http: the reply is read
    // within the bounds of outside documents.
    QDomDocument document;
    // Once the reply parses as XML, the root's text alone decides: a root holding OK passes in any
    // letter case, while one holding "Disk full" fails with that text as the error.
    if (BoundedXml::parse(reply.toUtf8(), &document, "CustomUploadService::uploadFinished", Log::Data)) {
        const QString text = document.documentElement().text();
        if (text.compare(QLatin1String("Ok"), Qt::CaseInsensitive) == 0)
            return true;
        m_lastError = text;
        return false;
    }
    if (reply.compare(QLatin1String("Ok"), Qt::CaseInsensitive) == 0)
        return true;
    // Markup that could not be read says nothing to the user.
    m_lastError = reply.trimmed().startsWith(QLatin1Char('<')) ? kUnreadableReply : reply;
    return false;
}

bool CustomUploadService::authenticateFinished(const QString& reply, int httpStatus)
{
    QLOG(Log::System | Log::Data) << "CustomUploadService::authenticateFinished():"
                                  << QStringLiteral("\"%1\"").arg(CloudLogText::masked(reply)) << "httpStatusCode=" << httpStatus;
    // Searches the raw text without parsing it, so an element of any name passes if its text is
    // exactly ok in any letter case. A bare ok without tags fails, and the whole reply becomes the
    // error.
    if (reply.contains(QLatin1String(">ok<"), Qt::CaseInsensitive))
        return true;
    m_lastError = reply;
    return false;
}

QList<FarmData> CustomUploadService::getFarmsFinished(const QString& reply)
{
    Q_UNUSED(reply)
    return {};
}

FarmData CustomUploadService::getDefaultFarmFinished(const QString& reply)
{
    Q_UNUSED(reply)
    return FarmData();
}

QByteArray CustomUploadService::percentEncoded(const QByteArray& bytes)
{
    const int zero = bytes.indexOf('\0');
    const QByteArray part = zero < 0 ? bytes : bytes.left(zero);
    // Each byte is taken as one character and then encoded as UTF-8: the byte E9 comes out as
    // %C3%A9, a space as %20.
    return QUrl::toPercentEncoding(QString::fromLatin1(part));
}

QByteArray CustomUploadService::transformHeader(const QByteArray& header)
{
    QLOG(Log::System) << "CustomUploadService::transformHeader" << QStringLiteral("\"%1\"").arg(QString::fromUtf8(header));
    return percentEncoded(header);
}

QByteArray CustomUploadService::transformRecord(const QByteArray& record)
{
    QLOG(Log::System) << "CustomUploadService::transformRecord" << QStringLiteral("\"%1\"").arg(QString::fromUtf8(record));
    return percentEncoded(record);
}
