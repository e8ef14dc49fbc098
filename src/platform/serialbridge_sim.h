#pragma once

#include <QByteArray>
#include <QString>

struct pollfd;

// One simulated serial line: two pseudo-terminals whose masters are joined,
// the slave of one linked at "<root>/dev/<name>" (the program's device file)
// and the slave of the other at "<root>/sim/<name>" (the far end, where a
// reader, a PC program or a test plugs in). Bytes written at either slave can
// be read at the other, as over a null-modem cable.
class SerialBridge
{
public:
    // Bytes held for a far end that does not read; beyond this they are lost,
    // as on a line with nobody listening.
    static constexpr int kMaxPendingBytes = 65536;

    explicit SerialBridge(const QString& deviceName);
    ~SerialBridge();
    SerialBridge(const SerialBridge&) = delete;
    SerialBridge& operator=(const SerialBridge&) = delete;

    // Opens both pseudo-terminals, makes both slaves raw and creates the links.
    bool open();

    QString deviceName() const { return m_deviceName; }
    QString devicePath() const;
    QString simPath() const;
    QString deviceTtyName() const { return m_device.slaveName; }
    QString simTtyName() const { return m_sim.slaveName; }
    bool isBroken() const { return m_broken; }

    // For the pump: the two masters to poll, then the result handed back.
    void fillPollFds(pollfd* deviceFd, pollfd* simFd) const;
    void handlePollResult(const pollfd& deviceFd, const pollfd& simFd);

private:
    struct Pty {
        int master = -1;
        int slave = -1;
        QString slaveName;
    };
    // Bytes read from one master waiting to be written to the other.
    struct Direction {
        QByteArray pending;
        quint64 dropped = 0;
    };

    static bool openPty(Pty* pty);
    static void closePty(Pty* pty);
    static bool makeLink(const QString& target, const QString& linkPath);
    static void removeLink(const QString& linkPath, const QString& target);
    bool carry(int fromMaster, int toMaster, Direction* direction);
    static void flushPending(int toMaster, Direction* direction);

    QString m_deviceName;
    Pty m_device;
    Pty m_sim;
    Direction m_toSim;
    Direction m_toDevice;
    bool m_linked = false;
    bool m_broken = false;
};
