#pragma once

#include "webapi/adshandler.h"

class IPowerSavings;

// "/restart": POST restarts the program, reboots or suspends the unit
// ("reboot", "suspend") half a second after answering 202. Needs a master
// user while security is on.
class HttpApplicationRestart : public ADSHandler
{
    Q_OBJECT

public:
    static constexpr int kRestartDelayMs = 500;

    HttpApplicationRestart(IPowerSavings* powerSavings, QObject* parent);

    QString requestPathStem() const override { return QStringLiteral("/restart"); }
    bool handlePostRequest(Pillow::HttpConnection* connection) override;
    HttpAccessRule accessRule(const QByteArray& method, const QString& path) const override;

private:
    IPowerSavings* m_powerSavings;
};
