#pragma once

#include <QFile>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpServer>

namespace TestPorts {

// A port no program holds now, for a program a test starts (a board's own
// web API port, since another test's program may hold the unit's). It is
// drawn from below the range the kernel hands to connecting sockets: a port
// of that range, free now, could go to another test's client before the
// program listens on it.
inline quint16 freeListenPort()
{
    constexpr int kLowest = 20000;
    constexpr int kAttempts = 100;
    int ephemeralLow = 32768;
    QFile range(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
    if (range.open(QIODevice::ReadOnly)) {
        bool known = false;
        const int low = range.readAll().simplified().split(' ').value(0).toInt(&known);
        if (known)
            ephemeralLow = low;
    }
    for (int attempt = 0; ephemeralLow > kLowest && attempt < kAttempts; ++attempt) {
        const quint16 port = quint16(kLowest + QRandomGenerator::global()->bounded(ephemeralLow - kLowest));
        // As the program listens: on every IPv4 address.
        QTcpServer probe;
        if (probe.listen(QHostAddress::AnyIPv4, port))
            return port;
    }
    QTcpServer probe;
    return probe.listen(QHostAddress::AnyIPv4, 0) ? probe.serverPort() : 0;
}

} // namespace TestPorts
