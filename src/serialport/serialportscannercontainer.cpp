/*
 * Keeps the first-stage scanners by port name and passes next-stage requests on to them. Two maps
 * run side by side: one holds the scanner interfaces, the other the same scanners as QObject
 * pointers. The second lets the destroyed signal find and drop the entries of a dying scanner, so
 * changes to one map must be carried over to the other.
 */
#include "serialport/serialportscannercontainer.h"

#include "serialport/inextscannerswitchable.h"
#include "serialport/iserialportscanner.h"

#include <QStringList>

SerialPortScannerContainer::SerialPortScannerContainer(QObject* parent)
    : QObject(parent)
{
}

int SerialPortScannerContainer::serialPortCount() const
{
    return m_firstStageScanners.size();
}

ISerialPortScannerAttribute*
SerialPortScannerContainer::getSerialPortNextStageScannerAttribute(const QString& portName) const
{
    INextScannerSwitchable* first = getFirstStageScanner(portName);
    return first ? first->getNextScannerAttribute() : nullptr;
}

// Deletes next when the port has no first stage, so the caller must not use the pointer afterwards
// without knowing that the port had one.
void SerialPortScannerContainer::setSerialPortNextStageScanner(const QString& portName, ISerialPortScanner* next)
{
    INextScannerSwitchable* first = getFirstStageScanner(portName);
    if (first)
        first->setNextScanner(next);
    else
        delete next;
}

void SerialPortScannerContainer::addFirstStageScanner(const QString& portName, INextScannerSwitchable* scanner)
{
    // Replaces an earlier scanner of the port. When the new one is a QObject too, the old one's
    // later destruction no longer matches an entry and leaves the new one in place.
    m_firstStageScanners.insert(portName, scanner);
    forgetWhenDestroyed(portName, scanner);
}

void SerialPortScannerContainer::removeFirstStageScanner(const QString& portName)
{
    m_firstStageScanners.remove(portName);
    m_scannerObjects.remove(portName);
}

void SerialPortScannerContainer::setFirstStageScanners(const ScannerMap& scanners)
{
    m_firstStageScanners = scanners;
    m_scannerObjects.clear();
    for (auto it = scanners.cbegin(); it != scanners.cend(); ++it)
        forgetWhenDestroyed(it.key(), it.value());
}

INextScannerSwitchable* SerialPortScannerContainer::getFirstStageScanner(const QString& portName) const
{
    return m_firstStageScanners.value(portName, nullptr);
}

// A first stage dies with its port; the map must not keep a dangling entry.
void SerialPortScannerContainer::forgetWhenDestroyed(const QString& portName, INextScannerSwitchable* scanner)
{
    // The interface need not be a QObject. A scanner that is not one cannot report its end and has
    // to be taken out with removeFirstStageScanner.
    auto* object = dynamic_cast<QObject*>(scanner);
    if (!object)
        return;
    m_scannerObjects.insert(portName, object);
    // Unique, so a scanner registered again or under two ports calls the handler once; the handler
    // then clears all of its names.
    connect(object, &QObject::destroyed, this, &SerialPortScannerContainer::eh_scannerDestroyed,
            Qt::UniqueConnection);
}

void SerialPortScannerContainer::eh_scannerDestroyed(QObject* scanner)
{
    // By now only the QObject part is left, so the pointer is merely compared, never cast back to
    // the scanner interface.
    const QStringList names = m_scannerObjects.keys(scanner);
    for (const QString& name : names) {
        m_scannerObjects.remove(name);
        m_firstStageScanners.remove(name);
    }
}
