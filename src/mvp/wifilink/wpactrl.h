#pragma once

#include "mvp/wifilink/iwpactrl.h"

#include <QByteArray>
#include <QString>

// Our own client of the supplicant's control protocol: one Unix datagram
// socket per connection, bound under the board's "/tmp" and connected to the
// supplicant's socket. Replies and messages are decoded from the supplicant's
// byte escapes; a message's priority prefix ("<2>") is removed.
class WPACtrl : public IWPACtrl
{
public:
    // Longest wait for a datagram while a command waits for its reply.
    static constexpr int kReplyTimeoutMs = 10000;

    explicit WPACtrl(int replyTimeoutMs = kReplyTimeoutMs);

    wpa_ctrl* open(const QString& path) override;
    void close(wpa_ctrl* ctrl) override;
    int request(wpa_ctrl* ctrl, const QString& command, QString* reply, MessageCallback callback) override;
    int send(wpa_ctrl* ctrl, const QString& command) override;
    int readDatagram(wpa_ctrl* ctrl, QByteArray* datagram) override;
    int attach(wpa_ctrl* ctrl) override;
    int detach(wpa_ctrl* ctrl) override;
    int receive(wpa_ctrl* ctrl, QString* message) override;
    int pending(wpa_ctrl* ctrl) override;
    int getFd(wpa_ctrl* ctrl) override;

    // The text of a reply or message as the supplicant sent it: UTF-8, its
    // "\xNN" escapes turned back into characters, the priority prefix removed.
    // The other escapes ("\\", "\"" ...) stay, so that a field's own
    // escapes cannot be mistaken for the reply's tabs and line feeds.
    static QString decode(const char* data, int length);
    // A text field of a decoded reply (a network name) as the supplicant
    // escaped it, made plain: "\\", "\"", "\e", "\n", "\r", "\t" and "\xNN".
    static QString unescape(const QString& field);
    // The command as the log shows it: the value of a key setting is hidden.
    static QString loggedCommand(const QString& command);

private:
    QString _processResponse(char* data, int length);

    int m_replyTimeoutMs;
};
