#pragma once

#include "serialport/iserialportscanner.h"

#include <QByteArray>
#include <QObject>
#include <QRegularExpression>
#include <QString>

// Second stage that captures one field's value from each record (a line) with
// a regular expression and announces it for that field's column.
class FieldSerialPortScanner : public QObject, public ISerialPortScanner
{
    Q_OBJECT
public:
    // Longest record kept: of a longer one (a reader that sends without line
    // ends) only the last bytes are kept, where the value is looked for.
    static constexpr int kMaxRecordBytes = 1024;

    FieldSerialPortScanner(const QString& dbColumnName, const QString& regularExpression,
                           const QString& terminators, QObject* parent = nullptr);

    QString dbColumnName() const override { return m_dbColumnName; }
    QString regularExpression() const { return m_regularExpression; }
    void eh_dataAvailable(const QByteArray& bytes) override;
    // The bytes of the record not yet ended.
    QByteArray pendingBytes() const { return m_pendingBytes; }

signals:
    void dataScanned(QString column, QString value);

private:
    void emitScannedData(const QByteArray& record);
    QByteArray _captureString(const QByteArray& record) const;

    QString m_dbColumnName;
    QString m_regularExpression;
    // Compiled once: the expression is fixed for the scanner's life.
    QRegularExpression m_pattern;
    QString m_terminators;
    QByteArray m_pendingBytes;
};
