/*
 * Answers a POST that asks for a program restart, a reboot or a suspend, and has IPowerSavings
 * carry it out afterwards. Both flags are read and checked first, then the 202 document is
 * written, and only then is a single-shot timer armed, so a refused request returns with nothing
 * scheduled.
 */
#include "webapi/httpapplicationrestart.h"

#include "logging/debuglogger.h"
#include "powermanagement/ipowersavings.h"

#include <QDomDocument>
#include <QTimer>

namespace {
constexpr int kRestartStatusAccepted = 202;
constexpr int kRestartStatusBadRequest = 400;
constexpr int kRestartIndent = 1;
} // namespace

HttpApplicationRestart::HttpApplicationRestart(IPowerSavings* powerSavings, QObject* parent)
    : ADSHandler(parent)
    , m_powerSavings(powerSavings)
{
}

HttpAccessRule HttpApplicationRestart::accessRule(const QByteArray& method, const QString& path) const
{
    if (method == "POST")
        return HttpAccessRule::master();
    return ADSHandler::accessRule(method, path);
}

bool HttpApplicationRestart::handlePostRequest(Pillow::HttpConnection* connection)
{
    const Pillow::HttpHeaderLines headers{kCorsHeader, kXmlContentHeader};
    bool reboot = false;
    if (!getBoolParam(connection, QStringLiteral("reboot"), reboot, false)) {
        replyError(connection, kRestartStatusBadRequest, kCodeInvalidValue, QStringLiteral("reboot is invalid"));
        return true;
    }
    bool suspend = false;
    if (!getBoolParam(connection, QStringLiteral("suspend"), suspend, false)) {
        replyError(connection, kRestartStatusBadRequest, kCodeInvalidValue, QStringLiteral("suspend is invalid"));
        return true;
    }
    // With both flags set, the timer's if-chain below would pick suspend and silently drop the
    // reboot.
    if (reboot && suspend) {
        replyError(connection, kRestartStatusBadRequest, kCodeInvalidValue,
                   QStringLiteral("Only suspend or reboot can be specified, not both."));
        return true;
    }
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("quorvel"));
    QDomElement delay = document.createElement(QStringLiteral("restart_delay"));
    // The client is told the same constant the timer uses, in milliseconds: restart_delay reads
    // 500.
    delay.appendChild(document.createTextNode(QString::number(kRestartDelayMs)));
    root.appendChild(delay);
    document.appendChild(root);
    connection->writeResponseString(kRestartStatusAccepted, headers,
                                    QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>")
                                        + document.toString(kRestartIndent));
    // The constructor takes a null pointer as it comes; returning here keeps the timer from
    // calling through it.
    if (!m_powerSavings) {
        QLOG(Log::Error | Log::Scp) << "HttpApplicationRestart::handlePostRequest - no power savings: nothing done";
        return true;
    }
    IPowerSavings* powerSavings = m_powerSavings;
    // The lambda copies the pointer and the flags because the handler has returned by the time it
    // runs. With neither flag set it falls through to restart(). As context object, this handler
    // cancels the call if it is destroyed within the delay.
    QTimer::singleShot(kRestartDelayMs, this, [powerSavings, suspend, reboot] {
        if (suspend)
            powerSavings->suspend();
        else if (reboot)
            powerSavings->reboot();
        else
            powerSavings->restart();
    });
    return true;
}
