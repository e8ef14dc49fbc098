#pragma once

#include "serialport/iserialportbase.h"

#include <QByteArray>
#include <QByteArrayList>

// Test double of a byte port: remembers each write separately.
class MemoryPort : public ISerialPortBase
{
    Q_OBJECT
public:
    explicit MemoryPort(const QString& name, QObject* parent = nullptr)
        : ISerialPortBase(parent)
        , m_name(name)
    {
        open(QIODevice::ReadWrite);
    }

    void setPortName(const QString& name) override { m_name = name; }
    QString portName() const override { return m_name; }
    bool isSequential() const override { return true; }

    QByteArray written() const { return m_writes.join(); }
    QList<QByteArray> writes() const { return m_writes; }
    QByteArray takeWritten()
    {
        const QByteArray all = written();
        m_writes.clear();
        return all;
    }

protected:
    qint64 readData(char*, qint64) override { return 0; }
    qint64 writeData(const char* data, qint64 size) override
    {
        m_writes.append(QByteArray(data, static_cast<int>(size)));
        return size;
    }

private:
    QString m_name;
    QList<QByteArray> m_writes;
};
