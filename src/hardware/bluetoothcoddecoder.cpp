#include "hardware/bluetoothcoddecoder.h"

#include <QList>
#include <QMap>
#include <QPair>

namespace {
using CodMinorTable = QList<QPair<int, QMap<int, QString>>>;
}

BluetoothCODDecoder::BluetoothCODDecoder(int classOfDevice)
    : m_classOfDevice(classOfDevice)
{
}

QStringList BluetoothCODDecoder::majorServiceClass() const
{
    static QMap<int, QString> _majorServiceClass;
    if (_majorServiceClass.isEmpty()) {
        _majorServiceClass = {
            {0x2000, QStringLiteral("Limited Discoverable Mode [Ref #1]")},
            {0x4000, QStringLiteral("(reserved)")},
            {0x8000, QStringLiteral("(reserved)")},
            {0x10000, QStringLiteral("Positioning (Location identification)")},
            {0x20000, QStringLiteral("Networking (LAN, Ad hoc, ...)")},
            {0x40000, QStringLiteral("Rendering (Printing, Speakers, ...)")},
            {0x80000, QStringLiteral("Capturing (Scanner, Microphone, ...)")},
            {0x100000, QStringLiteral("Object Transfer (v-Inbox, v-Folder, ...)")},
            {0x200000, QStringLiteral("Audio (Speaker, Microphone, Headset service, ...)")},
            {0x400000, QStringLiteral("Telephony (Cordless telephony, Modem, Headset service, ...)")},
            {0x800000, QStringLiteral("Information (WEB-server, WAP-server, ...)")},
        };
    }
    QStringList texts;
    for (auto it = _majorServiceClass.cbegin(); it != _majorServiceClass.cend(); ++it) {
        if (m_classOfDevice & it.key())
            texts << it.value();
    }
    return texts;
}

QString BluetoothCODDecoder::majorDeviceClass() const
{
    static QMap<int, QString> _majorDeviceClass;
    if (_majorDeviceClass.isEmpty()) {
        _majorDeviceClass = {
            {0x000, QStringLiteral("Miscellaneous [Ref #2]")},
            {0x100, QStringLiteral("Computer (desktop, notebook, PDA, organizer, ... )")},
            {0x200, QStringLiteral("Phone (cellular, cordless, pay phone, modem, ...)")},
            {0x300, QStringLiteral("LAN /Network Access point")},
            {0x400, QStringLiteral("Audio/Video (headset, speaker, stereo, video display, VCR, ...")},
            {0x500, QStringLiteral("Peripheral (mouse, joystick, keyboard, ... ")},
            {0x600, QStringLiteral("Imaging (printer, scanner, camera, display, ...)")},
            {0x700, QStringLiteral("Wearable")},
            {0x800, QStringLiteral("Toy")},
            {0x900, QStringLiteral("Health")},
            {0x1F00, QStringLiteral("Uncategorized: device code not specified")},
        };
    }
    return _majorDeviceClass.value(m_classOfDevice & kMajorDeviceClassMask);
}

QStringList BluetoothCODDecoder::minorDeviceClass() const
{
    static QMap<int, CodMinorTable> _minorDeviceClass;
    if (_minorDeviceClass.isEmpty()) {
        const QString unassigned = QStringLiteral("Uncategorized, code for device not assigned");
        _minorDeviceClass.insert(0x100, {{0x1C, {{0x00, unassigned},
                                                 {0x04, QStringLiteral("Desktop workstation")},
                                                 {0x08, QStringLiteral("Server-class computer")},
                                                 {0x0C, QStringLiteral("Laptop")},
                                                 {0x10, QStringLiteral("Handheld PC/PDA (clamshell)")},
                                                 {0x14, QStringLiteral("Palm-size PC/PDA")},
                                                 {0x18, QStringLiteral("Wearable computer (watch size)")},
                                                 {0x1C, QStringLiteral("Tablet")}}}});
        _minorDeviceClass.insert(0x200, {{0x1C, {{0x00, unassigned},
                                                 {0x04, QStringLiteral("Cellular")},
                                                 {0x08, QStringLiteral("Cordless")},
                                                 {0x0C, QStringLiteral("Smartphone")},
                                                 {0x10, QStringLiteral("Wired modem or voice gateway")},
                                                 {0x14, QStringLiteral("Common ISDN access")}}}});
        _minorDeviceClass.insert(0x300, {{0xE0, {{0x00, QStringLiteral("Fully available")},
                                                 {0x20, QStringLiteral("1% to 17% utilized")},
                                                 {0x40, QStringLiteral("17% to 33% utilized")},
                                                 {0x60, QStringLiteral("33% to 50% utilized")},
                                                 {0x80, QStringLiteral("50% to 67% utilized")},
                                                 {0xA0, QStringLiteral("67% to 83% utilized")},
                                                 {0xC0, QStringLiteral("83% to 99% utilized")},
                                                 {0xE0, QStringLiteral("No service available")}}}});
        _minorDeviceClass.insert(0x400, {{0x7C, {{0x00, QStringLiteral("Uncategorized, code not assigned")},
                                                 {0x04, QStringLiteral("Wearable Headset Device")},
                                                 {0x08, QStringLiteral("Hands-free Device")},
                                                 {0x0C, QStringLiteral("(Reserved)")},
                                                 {0x10, QStringLiteral("Microphone")},
                                                 {0x14, QStringLiteral("Loudspeaker")},
                                                 {0x18, QStringLiteral("Headphones")},
                                                 {0x1C, QStringLiteral("Portable Audio")},
                                                 {0x20, QStringLiteral("Car audio")},
                                                 {0x24, QStringLiteral("Set-top box")},
                                                 {0x28, QStringLiteral("HiFi Audio Device")},
                                                 {0x2C, QStringLiteral("VCR")},
                                                 {0x30, QStringLiteral("Video Camera")},
                                                 {0x34, QStringLiteral("Camcorder")},
                                                 {0x38, QStringLiteral("Video Monitor")},
                                                 {0x3C, QStringLiteral("Video Display and Loudspeaker")},
                                                 {0x40, QStringLiteral("Video Conferencing")},
                                                 {0x44, QStringLiteral("(Reserved)")},
                                                 {0x48, QStringLiteral("Gaming/Toy")}}}});
        _minorDeviceClass.insert(
            0x500, {{0xC0, {{0x00, QStringLiteral("Not Keyboard / Not Pointing Device")},
                            {0x40, QStringLiteral("Keyboard")},
                            {0x80, QStringLiteral("Pointing device")},
                            {0xC0, QStringLiteral("Combo keyboard/pointing device")}}},
                    {0x3C, {{0x00, QStringLiteral("Uncategorized device")},
                            {0x04, QStringLiteral("Joystick")},
                            {0x08, QStringLiteral("Gamepad")},
                            {0x0C, QStringLiteral("Remote control")},
                            {0x10, QStringLiteral("Sensing device")},
                            {0x14, QStringLiteral("Digitizer tablet")},
                            {0x18, QStringLiteral("Card Reader (e.g. SIM Card Reader)")},
                            {0x1C, QStringLiteral("Digital Pen")},
                            {0x20, QStringLiteral("Handheld scanner for bar-codes, RFID, etc.")},
                            {0x24, QStringLiteral("Handheld gestural input device (e.g., \"wand\" form factor)")}}}});
        _minorDeviceClass.insert(0x600, {{0xF0, {{0x10, QStringLiteral("Display")},
                                                 {0x20, QStringLiteral("Camera")},
                                                 {0x40, QStringLiteral("Scanner")},
                                                 {0x80, QStringLiteral("Printer")}}}});
        _minorDeviceClass.insert(0x700, {{0x1C, {{0x04, QStringLiteral("Wristwatch")},
                                                 {0x08, QStringLiteral("Pager")},
                                                 {0x0C, QStringLiteral("Jacket")},
                                                 {0x10, QStringLiteral("Helmet")},
                                                 {0x14, QStringLiteral("Glasses")}}}});
        _minorDeviceClass.insert(0x800, {{0x1C, {{0x04, QStringLiteral("Robot")},
                                                 {0x08, QStringLiteral("Vehicle")},
                                                 {0x0C, QStringLiteral("Doll / Action figure")},
                                                 {0x10, QStringLiteral("Controller")},
                                                 {0x14, QStringLiteral("Game")}}}});
        _minorDeviceClass.insert(0x900, {{0x3C, {{0x00, QStringLiteral("Undefined")},
                                                 {0x04, QStringLiteral("Blood Pressure Monitor")},
                                                 {0x08, QStringLiteral("Thermometer")},
                                                 {0x0C, QStringLiteral("Weighing Scale")},
                                                 {0x10, QStringLiteral("Glucose Meter")},
                                                 {0x14, QStringLiteral("Pulse Oximeter")},
                                                 {0x18, QStringLiteral("Heart/Pulse Rate Monitor")},
                                                 {0x1C, QStringLiteral("Health Data Display")},
                                                 {0x20, QStringLiteral("Step Counter")},
                                                 {0x24, QStringLiteral("Body Composition Analyzer")},
                                                 {0x28, QStringLiteral("Peak Flow Monitor")},
                                                 {0x2C, QStringLiteral("Medication Monitor")},
                                                 {0x30, QStringLiteral("Knee Prosthesis")},
                                                 {0x34, QStringLiteral("Ankle Prosthesis")},
                                                 {0x38, QStringLiteral("Generic Health Manager")},
                                                 {0x3C, QStringLiteral("Personal Mobility Device")}}}});
    }
    QStringList texts;
    const auto entry = _minorDeviceClass.constFind(m_classOfDevice & kMajorDeviceClassMask);
    if (entry == _minorDeviceClass.cend())
        return texts;
    for (const auto& pair : entry.value())
        texts << pair.second.value(m_classOfDevice & pair.first, QStringLiteral("Unknown"));
    return texts;
}
