// The hardware simulation panel: the cell code it reads and shows, the
// Bluetooth device it makes from its fields, the power buttons, the zero
// button and the serial terminal it follows.

#include "fakehardware/fakehardware.h"
#include "mvp/terminal/terminalmodel.h"
#include "namingservice/inamingservice.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

// Each test makes a panel of its own, works it through the widgets that form() hands out, and
// reads the result from those widgets or from the panel's signals. What the tests share is the
// naming service, made once before the first of them.
class TestFakeHardware : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The check keeps a second naming service from being made when one is already active.
        if (!INamingService::isActive())
            createT<INamingService>(&m_root);
        // QSignalSpy keeps signal arguments as QVariants, so the device type has to be registered
        // before a spy can record it.
        qRegisterMetaType<IBluetoothManager::Device>("IBluetoothManager::Device");
    }
    void cellCode_data();
    void cellCode();
    void bluetoothDevice();
    void buttons();
    void followsTheTerminal();

private:
    QObject m_root;
};

void TestFakeHardware::cellCode_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("lower case") << QStringLiteral("0x1f") << QStringLiteral("0x1F");
    QTest::newRow("no prefix") << QStringLiteral("1f") << QStringLiteral("0x1F");
    // The blank inside the text goes as well as the one at its end: "0x 2a " is read as 2a and
    // shown as 0x2A.
    QTest::newRow("blanks") << QStringLiteral("0x 2a ") << QStringLiteral("0x2A");
    // From here on the rows hold no usable code, and the field is expected to show 0x93 instead.
    // 0x100 is 256, one more than two hexadecimal digits can hold.
    QTest::newRow("not hexadecimal") << QStringLiteral("0xzz") << QStringLiteral("0x93");
    QTest::newRow("too large") << QStringLiteral("0x100") << QStringLiteral("0x93");
    QTest::newRow("empty") << QString() << QStringLiteral("0x93");
}

void TestFakeHardware::cellCode()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    FakeHardware panel(nullptr);
    // Qt::Tool is made of several bits and testFlag wants all of them, so a plain dialog or popup
    // window would not pass.
    QVERIFY(panel.windowFlags().testFlag(Qt::Tool));
    panel.form()->cellCodeInput->setText(typed);
    // The field is read back after this box is ticked: "0x1f" goes in and the same field must then
    // show "0x1F".
    panel.form()->connectLoadbar->setChecked(true);
    QCOMPARE(panel.form()->cellCodeInput->text(), shown);
}

void TestFakeHardware::bluetoothDevice()
{
    FakeHardware panel(nullptr);
    // A spy records only what is emitted after it is made, so both come before the first click.
    QSignalSpy discovered(&panel, &FakeHardware::deviceDiscovered);
    QSignalSpy updated(&panel, &FakeHardware::deviceUpdated);
    panel.form()->btName->setText(QStringLiteral("Reader"));
    panel.form()->btMac->setText(QStringLiteral("00:11:22:33:44:55"));
    panel.form()->btRSSI->setText(QStringLiteral("-60"));
    panel.form()->btPaired->setChecked(true);
    panel.form()->btDiscoverDevice->click();
    QCOMPARE(discovered.size(), 1);
    const auto device = discovered.at(0).at(0).value<IBluetoothManager::Device>();
    QCOMPARE(device.name, QStringLiteral("Reader"));
    QCOMPARE(device.macAddress, QStringLiteral("00:11:22:33:44:55"));
    QCOMPARE(device.RSSI, QStringLiteral("-60"));
    // Only the paired box was ticked, so the other flags must still be false.
    QVERIFY(device.paired && !device.connected && !device.inRange && !device.autoConnect);
    QCOMPARE(device.classOfDevice, 0u);
    panel.form()->btConnected->setChecked(true);
    panel.form()->btPairDevice->click();
    QCOMPARE(updated.size(), 1);
    QVERIFY(updated.at(0).at(0).value<IBluetoothManager::Device>().connected);
}

void TestFakeHardware::buttons()
{
    FakeHardware panel(nullptr);
    QSignalSpy shortPress(&panel, &FakeHardware::powerButtonPressedShort);
    QSignalSpy longPress(&panel, &FakeHardware::powerButtonPressedLong);
    panel.form()->PowerButtonShort->click();
    panel.form()->PowerButtonLong->click();
    QCOMPARE(shortPress.size(), 1);
    QCOMPARE(longPress.size(), 1);
    // Any value but 0 inside the slider's range will do here; a slider clamps what lies outside
    // it. The zero button must then go to 0, which is not the slider's minimum.
    panel.form()->loadbar->setValue(4125);
    QCOMPARE(panel.form()->loadbar->value(), 4125);
    panel.form()->LoadBarZeroButton->click();
    QCOMPARE(panel.form()->loadbar->value(), 0);
    QCOMPARE(panel.form()->loadbar->minimum(), -2000);
    QCOMPARE(panel.form()->loadbar->maximum(), 25000);
    // Sending empties the input.
    panel.form()->serialInput->setText(QStringLiteral("{VW}"));
    panel.form()->tx->click();
    QVERIFY(panel.form()->serialInput->text().isEmpty());
}

void TestFakeHardware::followsTheTerminal()
{
    TerminalModel terminal(nullptr);
    // Switched off first, so that finding it active later can only be the new panel's doing. The
    // panel is not handed the terminal, which exists before it and outlives it.
    terminal.setTerminalActive(false);
    FakeHardware panel(nullptr);
    // The panel switches the terminal on.
    QVERIFY(terminal.isTerminalActive());
    // The handler is called directly, so no serial port is needed.
    terminal.eh_SerialPortRxString(QByteArrayLiteral("AB\r\n"), QStringLiteral("/dev/ttySP1"));
    QCOMPARE(panel.form()->serialView->toPlainText().trimmed(), terminal.terminalText().trimmed());
}

// Widgets need a QApplication, which this main makes.
QTEST_MAIN(TestFakeHardware)
#include "tst_fakehardware.moc"
