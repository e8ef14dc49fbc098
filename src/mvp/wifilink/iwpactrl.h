#pragma once

class QByteArray;
class QString;
struct wpa_ctrl;

// The channel to the Wi-Fi supplicant's control socket: open a connection,
// send a command and wait for its reply, attach for event messages and receive
// them, all turned into decoded text.
class IWPACtrl
{
public:
    // Receives an event message that arrives while a command waits for its
    // reply: the raw bytes (zero-terminated) and their count.
    using MessageCallback = void (*)(char*, unsigned int);

    virtual ~IWPACtrl() = default;

    // Null when the socket cannot be opened or the supplicant does not listen.
    virtual wpa_ctrl* open(const QString& path) = 0;
    virtual void close(wpa_ctrl* ctrl) = 0;
    // 0 done, -1 not sent or no reply received, -2 no reply in time.
    virtual int request(wpa_ctrl* ctrl, const QString& command, QString* reply, MessageCallback callback) = 0;
    // Sends the command without waiting for anything: 0 sent, -1 not (the
    // supplicant is gone or its queue is full).
    virtual int send(wpa_ctrl* ctrl, const QString& command) = 0;
    // One waiting datagram as it came, without waiting: a reply, or an event
    // message when it starts with its priority "<N>"; negative when none was read.
    virtual int readDatagram(wpa_ctrl* ctrl, QByteArray* datagram) = 0;
    virtual int attach(wpa_ctrl* ctrl) = 0;
    virtual int detach(wpa_ctrl* ctrl) = 0;
    // One waiting event message, without waiting; negative when none was read.
    virtual int receive(wpa_ctrl* ctrl, QString* message) = 0;
    // 1 when a message is waiting, 0 when none.
    virtual int pending(wpa_ctrl* ctrl) = 0;
    virtual int getFd(wpa_ctrl* ctrl) = 0;
};
