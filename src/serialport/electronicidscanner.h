#pragma once

#include "serialport/inextscannerswitchable.h"

#include <QByteArray>
#include <QObject>
#include <QRegularExpression>
#include <QString>

#include <functional>

// First stage of a port's input chain: cuts the received text into lines,
// looks for an EID at the right end of each line and hands the raw bytes of
// every other line to the second stage.
class ElectronicIDScanner : public QObject, public INextScannerSwitchable
{
    Q_OBJECT
public:
    static constexpr int kMaxTextLength = 200;
    static constexpr int kTextDropLength = 100;
    static constexpr qint64 kSilenceTimeoutMs = 3000;
    // Buffer allocations above this are released once their contents are cut.
    static constexpr int kReleaseCapacity = 4 * kMaxTextLength;

    explicit ElectronicIDScanner(QObject* parent);
    ~ElectronicIDScanner() override;

    void setNextScanner(ISerialPortScanner* next) override;
    ISerialPortScannerAttribute* getNextScannerAttribute() const override;
    void setBypassScanner(bool bypass) override;
    bool bypassScanner() const { return m_bypassScanner; }

    // Where the current EID pattern comes from (the port manager); the
    // default pattern until one is given.
    void setEidPatternSource(std::function<QString()> source);
    // Silence after which buffered text is given up when new data arrives.
    void setSilenceTimeoutMs(qint64 ms) { m_silenceTimeoutMs = ms; }

    void clearBuffer();
    void appendBuffer(const QString& text);
    void appendRawDataBuffer(const QByteArray& bytes);
    void removeFirstNCharsFromBuffer(int n);
    void passDataToNextScanner();
    void removeAcceptedDataFromRawBuffer();

    QString textBuffer() const { return m_textBuffer; }
    // The raw bytes not yet handed on or dropped.
    QByteArray rawBuffer() const { return m_rawBuffer.mid(m_rawStart); }

signals:
    void eidReceived(QString eid);

public slots:
    void eh_DataAvailable(const QByteArray& bytes);

private:
    static QString cleanText(const QByteArray& bytes);
    void examineLine(QString line);
    void boundBuffers();
    // Removes the bytes before m_rawStart, unless the lines of a read are
    // being taken.
    void compactRawBuffer();
    const QRegularExpression& eidPattern();

    QString m_textBuffer;
    qint64 m_lastDataTimeMs = 0;
    QByteArray m_rawBuffer;
    // The bytes at the front of m_rawBuffer already handed on or dropped:
    // while the lines of one read are taken they are removed together.
    int m_rawStart = 0;
    bool m_takingLines = false;
    int m_consumedCount = 0;
    ISerialPortScanner* m_nextScanner = nullptr;
    bool m_bypassScanner = false;

    qint64 m_silenceTimeoutMs = kSilenceTimeoutMs;
    std::function<QString()> m_eidPatternSource;
    QString m_compiledPatternText;
    QRegularExpression m_compiledPattern;
};
