#pragma once

#include "serialport/iserialportscanner.h"

#include <QObject>
#include <QString>

// Second stage for a UHF tag reader: reads its inventory replies and
// announces the last tag number of each reply for its column.
class TslUhfSerialPortScanner : public QObject, public ISerialPortScanner
{
    Q_OBJECT
public:
    static const QString kTslUhfCommandRegularExpression;
    static const QString kTslUhfIDRegularExpression;
    static constexpr qint64 kSilenceTimeoutMs = 3000;
    // Longest text kept while no reply is complete (a reply of some thousand
    // tags): of more, only the last characters are kept, so that a reader
    // that never ends its reply neither fills the memory nor makes each
    // read search an ever longer text.
    static constexpr int kMaxTextLength = 32 * 1024;

    explicit TslUhfSerialPortScanner(const QString& dbColumnName, QObject* parent = nullptr);

    QString dbColumnName() const override { return m_dbColumnName; }
    void eh_dataAvailable(const QByteArray& bytes) override;
    // Silence after which a partial reply is given up when new data arrives.
    void setSilenceTimeoutMs(qint64 ms) { m_silenceTimeoutMs = ms; }
    // The text of the reply not yet complete.
    QString textBuffer() const { return m_textBuffer; }

signals:
    void dataScanned(QString column, QString value);

private:
    QString m_dbColumnName;
    QString m_textBuffer;
    qint64 m_lastDataTimeMs = 0;
    qint64 m_silenceTimeoutMs = kSilenceTimeoutMs;
};
