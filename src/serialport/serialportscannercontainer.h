#pragma once

#include <QMap>
#include <QObject>
#include <QString>

class INextScannerSwitchable;
class ISerialPortScanner;
class ISerialPortScannerAttribute;

// The first-stage scanner of every port, by port name (not owned: each lives
// with its port, and leaves the map when it is destroyed).
class SerialPortScannerContainer : public QObject
{
    Q_OBJECT
public:
    using ScannerMap = QMap<QString, INextScannerSwitchable*>;

    explicit SerialPortScannerContainer(QObject* parent);

    virtual int serialPortCount() const;
    virtual ISerialPortScannerAttribute* getSerialPortNextStageScannerAttribute(const QString& portName) const;
    virtual void setSerialPortNextStageScanner(const QString& portName, ISerialPortScanner* next);

    void addFirstStageScanner(const QString& portName, INextScannerSwitchable* scanner);
    void removeFirstStageScanner(const QString& portName);
    void setFirstStageScanners(const ScannerMap& scanners);
    INextScannerSwitchable* getFirstStageScanner(const QString& portName) const;

private:
    void forgetWhenDestroyed(const QString& portName, INextScannerSwitchable* scanner);
    void eh_scannerDestroyed(QObject* scanner);

    ScannerMap m_firstStageScanners;
    // The same scanners as Qt objects, taken while they are alive.
    QMap<QString, QObject*> m_scannerObjects;
};
