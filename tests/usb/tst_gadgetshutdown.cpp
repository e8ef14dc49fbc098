#include "usbtestboard.h"

#include "mvp/generalsetup/igeneralsetupmodel.h"

#include <QDir>
#include <QtTest>

#include <memory>

namespace {
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// At exit (the gadgets' destruction) only the gadget of the running USB mode
// is taken down; the others never started and run no command.
class TestGadgetShutdown : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheRunningGadgetIsTakenDown_data();
    void onlyTheRunningGadgetIsTakenDown();
};

void TestGadgetShutdown::onlyTheRunningGadgetIsTakenDown_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("module");
    QTest::newRow("serial") << int(IGeneralSetupModel::USB_Serial) << QStringLiteral("g_serial");
    QTest::newRow("ethernet") << int(IGeneralSetupModel::USB_Ethernet) << QStringLiteral("g_ether");
    QTest::newRow("mass storage") << int(IGeneralSetupModel::USB_MassStorage) << QStringLiteral("g_mass_storage");
}

void TestGadgetShutdown::onlyTheRunningGadgetIsTakenDown()
{
    QFETCH(int, mode);
    QFETCH(QString, module);
    UsbTestBoard usb;
    QVERIFY(usb.isReady());
    usb.makeGadgets();
    usb.setUsbMode(IGeneralSetupModel::USBMode(mode));
    // Start-up starts every gadget; only the one of the chosen mode runs.
    usb.massStorage->start();
    usb.ethernet->start();
    usb.serial->start();
    QTRY_VERIFY_WITH_TIMEOUT(usb.loadedModules().contains(module), ActiveObject::kModuleToolBoundMs);
    QCOMPARE(usb.loadedModules().size(), 1);

    // From here every "rmmod" is noted before it does its work.
    const QString tools = usb.board().path(QStringLiteral("/sim/bin"));
    const QString calls = usb.board().path(QStringLiteral("/tmp/rmmod-calls"));
    QVERIFY(QFile::rename(tools + QStringLiteral("/rmmod"), tools + QStringLiteral("/rmmod-board")));
    const QByteArray recorder = "#!/bin/sh\necho \"$1\" >> '" + QFile::encodeName(calls) + "'\nexec '"
        + QFile::encodeName(tools) + "/rmmod-board' \"$@\"\n";
    QVERIFY(SimulatedBoard::installTool("rmmod", recorder.constData()));

    usb.serial.reset();
    usb.ethernet.reset();
    usb.massStorage.reset();
    // The program does not wait for the commands at exit.
    QTRY_COMPARE(QString::fromLatin1(readAll(calls)).split(QLatin1Char('\n'), Qt::SkipEmptyParts), QStringList{module});
    QTRY_VERIFY(!usb.loadedModules().contains(module));
}

QTEST_GUILESS_MAIN(TestGadgetShutdown)
#include "tst_gadgetshutdown.moc"
