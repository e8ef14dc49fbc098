#pragma once

#include <QObject>
#include <QString>

// The raw traffic of every serial-type port as timestamped lines, received
// data marked "<" and sent data ">", bytes that do not print as their
// hexadecimal codes. Keeps the newest 600 characters for the terminal page
// and copies every line into the debug log. One object, made at start-up
// and bound in the naming service as "TerminalModel".
class TerminalModel : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* kTimeFormat = "hh:mm:ss:zzz";
    static constexpr int kBufferLimit = 600;

    explicit TerminalModel(QObject* parent);
    ~TerminalModel() override;

    void setTerminalActive(bool active) { m_active = active; }
    bool isTerminalActive() const { return m_active; }
    QString terminalText() const { return m_buffer; }

    // Adds one line for a chunk of data; the serial command engine calls it
    // for its own replies whatever the active flag.
    Q_INVOKABLE void processRxData(const QByteArray& bytes, const QString& portName, bool received);
    static QString showNonPrintableCharacter(const QByteArray& bytes);

signals:
    void terminalTextChanged(QString text);

public slots:
    void eh_SerialPortRxString(const QByteArray& bytes, const QString& portName);
    void eh_SerialPortTxString(const QByteArray& bytes, const QString& portName);

private:
    bool m_active = true;
    QString m_buffer;
};
