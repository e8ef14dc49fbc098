/*
 * Provides a tool window that stands in for the scale, serial port, Bluetooth devices and power
 * button. Slider, load bar and serial input call the application's own objects directly, so
 * simulated input takes the path beyond them. Bluetooth devices and power presses leave as
 * signals, and the terminal's text comes back into the serial view. Handlers look up their target
 * at the moment of use and do nothing to it when it does not exist.
 */
#include "fakehardware/fakehardware.h"

#include "hardware/bluetoothdiscoveryagent.h"
#include "hardware/bluetoothmanager.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "mvp/terminal/terminalmodel.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "serialport/serial.h"
#include "serialport/serialportmanager.h"
#include "weighscale/weighscalefacade.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {
// The context must be the one given to QT_TRANSLATE_NOOP in setupUi: the macro only marks a text
// for translation, and the look-up happens here at run time.
QString fakeTr(const char* text)
{
    return QCoreApplication::translate("FakeHardware", text);
}

// Returns the widget with its own type, so that it can be created, named and assigned in one
// expression.
template<typename Widget>
Widget* fakeNamed(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}
} // namespace

// The widgets are created with parents below the form, which therefore owns them. The members are
// plain pointers for the handlers to use.
void Ui_FakeHardware::setupUi(QWidget* form)
{
    form->setObjectName(QStringLiteral("FakeHardware"));
    form->setWindowTitle(fakeTr(QT_TRANSLATE_NOOP("FakeHardware", "Form")));
    auto* layout = new QVBoxLayout(form);
    tabs = new QTabWidget(form);
    layout->addWidget(tabs);

    auto* weigh = new QWidget(tabs);
    auto* weighForm = new QFormLayout(weigh);
    connectLoadbar = fakeNamed(new QCheckBox(fakeTr(QT_TRANSLATE_NOOP("FakeHardware", "Loaddbar Connected")), weigh), "connectLoadbar");
    LoadBarZeroButton = fakeNamed(new QPushButton(fakeTr(QT_TRANSLATE_NOOP("FakeHardware", "Set Loadbar to 0")), weigh), "LoadBarZeroButton");
    cellCodeInput = fakeNamed(new QLineEdit(QStringLiteral("0x93"), weigh), "cellCodeInput");
    loadbar = fakeNamed(new QSlider(Qt::Horizontal, weigh), "loadbar");
    // In tenths of a weight unit: -2000 to 25000 stands for -200.0 to 2500.0, with a tick every
    // 50.0. The range includes 0, which the zero button needs.
    loadbar->setRange(-2000, 25000);
    loadbar->setTickInterval(500);
    loadbar->setTickPosition(QSlider::TicksBothSides);
    PowerButtonShort = fakeNamed(new QPushButton(fakeTr(QT_TRANSLATE_NOOP("FakeHardware", "On/Off (short pressed)")), weigh), "PowerButtonShort");
    PowerButtonLong = fakeNamed(new QPushButton(fakeTr(QT_TRANSLATE_NOOP("FakeHardware", "On/Off (long pressed)")), weigh), "PowerButtonLong");
    weighForm->addRow(connectLoadbar, cellCodeInput);
    weighForm->addRow(LoadBarZeroButton, loadbar);
    weighForm->addRow(PowerButtonShort, PowerButtonLong);
    tabs->addTab(weigh, fakeTr(QT_TRANSLATE_NOOP("FakeHardware", "Weigh Screen")));

    auto* serial = new QWidget(tabs);
    auto* serialLayout = new QVBoxLayout(serial);
    serialView = fakeNamed(new QPlainTextEdit(serial), "serialView");
    serialView->setReadOnly(true);
    serialInput = fakeNamed(new QLineEdit(serial), "serialInput");
    tx = fakeNamed(new QPushButton(fakeTr(QT_TRANSLATE_NOOP("FakeHardware", "Send")), serial), "tx");
    crlf = fakeNamed(new QCheckBox(fakeTr(QT_TRANSLATE_NOOP("FakeHardware", "CRLF")), serial), "crlf");
    serialLayout->addWidget(serialView);
    serialLayout->addWidget(serialInput);
    serialLayout->addWidget(tx);
    serialLayout->addWidget(crlf);
    tabs->addTab(serial, fakeTr(QT_TRANSLATE_NOOP("FakeHardware", "Serial Comms")));

    auto* bluetooth = new QWidget(tabs);
    auto* btForm = new QFormLayout(bluetooth);
    btName = fakeNamed(new QLineEdit(bluetooth), "btName");
    btMac = fakeNamed(new QLineEdit(bluetooth), "btMac");
    btRSSI = fakeNamed(new QLineEdit(bluetooth), "btRSSI");
    btPaired = fakeNamed(new QCheckBox(fakeTr(QT_TRANSLATE_NOOP("FakeHardware", "Paired")), bluetooth), "btPaired");
    btConnected = fakeNamed(new QCheckBox(fakeTr(QT_TRANSLATE_NOOP("FakeHardware", "Connected")), bluetooth), "btConnected");
    btDiscoverDevice = fakeNamed(new QPushButton(fakeTr(QT_TRANSLATE_NOOP("FakeHardware", "Discover Device")), bluetooth), "btDiscoverDevice");
    btPairDevice = fakeNamed(new QPushButton(fakeTr(QT_TRANSLATE_NOOP("FakeHardware", "Pair Device")), bluetooth), "btPairDevice");
    btForm->addRow(fakeTr(QT_TRANSLATE_NOOP("FakeHardware", "Name:")), btName);
    btForm->addRow(fakeTr(QT_TRANSLATE_NOOP("FakeHardware", "MAC:")), btMac);
    btForm->addRow(fakeTr(QT_TRANSLATE_NOOP("FakeHardware", "RSSI:")), btRSSI);
    btForm->addRow(btPaired, btConnected);
    btForm->addRow(btDiscoverDevice, btPairDevice);
    tabs->addTab(bluetooth, fakeTr(QT_TRANSLATE_NOOP("FakeHardware", "Bluetooth")));
    tabs->setCurrentIndex(0);
}

FakeHardware::FakeHardware(QWidget* parent)
    : QWidget(parent, Qt::Tool)
    , m_ui(new Ui_FakeHardware)
{
    // Has to come first, since the connections below use the widgets it creates.
    m_ui->setupUi(this);
    connect(m_ui->connectLoadbar, &QCheckBox::toggled, this, &FakeHardware::eh_buttonStateToggled);
    connect(m_ui->loadbar, &QSlider::valueChanged, this, &FakeHardware::eh_sliderChanged);
    connect(m_ui->tx, &QPushButton::pressed, this, &FakeHardware::eh_tx);
    connect(m_ui->btDiscoverDevice, &QPushButton::clicked, this, &FakeHardware::eh_btDiscoverDevice);
    connect(m_ui->btPairDevice, &QPushButton::clicked, this, &FakeHardware::eh_btPairDevice);
    if (Singleton<QuorvelApp>::exists()) {
        // The discovery agent and the terminal are looked up this one time. If they do not exist
        // when the window is built, it stays unconnected to them.
        if (BluetoothManager* bluetooth = Singleton<QuorvelApp>::instance().existingBluetoothManager()) {
            if (BluetoothDiscoveryAgent* agent = bluetooth->discoveryAgent()) {
                connect(this, &FakeHardware::deviceDiscovered, agent, &BluetoothDiscoveryAgent::eh_injectDevice);
                // Both signals end in the same slot, so a changed device enters the agent the same
                // way as a new one.
                connect(this, &FakeHardware::deviceUpdated, agent, &BluetoothDiscoveryAgent::eh_injectDevice);
            }
        }
    }
    if (INamingService::isActive()) {
        if (auto* terminal =
                qobject_cast<TerminalModel*>(INamingService::instance()->resolve(QStringLiteral("TerminalModel")))) {
            // Connected before the terminal is activated, so a text change caused by the
            // activation already reaches the view.
            connect(terminal, &TerminalModel::terminalTextChanged, this, &FakeHardware::eh_terminalTextChanged);
            terminal->setTerminalActive(true);
        }
    }
    connect(m_ui->PowerButtonShort, &QPushButton::clicked, this, &FakeHardware::eh_powerButtonPressedShort);
    connect(m_ui->PowerButtonLong, &QPushButton::clicked, this, &FakeHardware::eh_powerButtonPressedLong);
    connect(m_ui->LoadBarZeroButton, &QPushButton::clicked, this, &FakeHardware::eh_loadBarZeroButtonPressed);
}

FakeHardware::~FakeHardware()
{
    // Frees the structure that holds the pointers; the widgets themselves go with this window as
    // its children.
    delete m_ui;
}

// Reads a hexadecimal code of one byte, with or without "0x". "0x93" becomes "93" and gives 147;
// "1FF" is 511 and out of range, and "zz" or an empty text is no number, so these give
// kDefaultCellCode.
int FakeHardware::cellCodeFromText(const QString& text)
{
    QString digits = text;
    if (digits.startsWith(QLatin1String("0x")))
        digits.remove(0, 2);
    digits = digits.trimmed();
    bool ok = false;
    const int code = digits.toInt(&ok, 16);
    return ok && code >= 0 && code < 256 ? code : kDefaultCellCode;
}

void FakeHardware::eh_buttonStateToggled(bool checked)
{
    WeighScaleFacade* scale =
        Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().weighScaleFacade() : nullptr;
    // Disconnecting needs no code, so the input is neither read nor rewritten.
    if (!checked) {
        if (scale)
            scale->eh_disconnectLoadbar();
        return;
    }
    const int code = cellCodeFromText(m_ui->cellCodeInput->text());
    // Shows the code really used, which after unusable input is the default: "0x0a" turns into
    // "0xA". Only the digits are put in upper case, because cellCodeFromText looks for a
    // lower-case "0x".
    m_ui->cellCodeInput->setText(QStringLiteral("0x") + QString::number(code, 16).toUpper());
    if (scale)
        scale->setVirtualLoadCell(code, true);
}

// Turns slider steps into a weight: 1234 becomes 123.4.
void FakeHardware::eh_sliderChanged(int value)
{
    if (LiveWeightModel* live = LiveWeightModel::_instance)
        live->eh_simulateWeight(double(value) / 10.0);
}

void FakeHardware::eh_tx()
{
    Serial* port = Singleton<QuorvelApp>::exists() && Singleton<QuorvelApp>::instance().serialPortManager()
        ? Singleton<QuorvelApp>::instance().serialPortManager()->serialPort1()
        : nullptr;
    // Text and line ending arrive as two separate receptions, so the receiver has to join them
    // itself. An empty input with the CRLF box ticked still sends the line ending.
    if (port) {
        port->simulateReceived(m_ui->serialInput->text());
        if (m_ui->crlf->isChecked())
            port->simulateReceived(QStringLiteral("\r\n"));
    }
    // Cleared even when there was no port to take the text.
    m_ui->serialInput->clear();
}

void FakeHardware::eh_terminalTextChanged(const QString& text)
{
    // Replaces the whole text, which puts the cursor back at the start; moving it to the end keeps
    // the newest output in view.
    m_ui->serialView->setPlainText(text);
    m_ui->serialView->moveCursor(QTextCursor::End);
    m_ui->serialView->ensureCursorVisible();
}

// Copies the fields as they are at the time of the click. Nothing is checked: the address and
// signal strength are passed on as typed.
IBluetoothManager::Device FakeHardware::deviceFromForm() const
{
    IBluetoothManager::Device device;
    device.name = m_ui->btName->text();
    device.macAddress = m_ui->btMac->text();
    device.RSSI = m_ui->btRSSI->text();
    device.paired = m_ui->btPaired->isChecked();
    device.connected = m_ui->btConnected->isChecked();
    return device;
}

void FakeHardware::eh_btDiscoverDevice()
{
    emit deviceDiscovered(deviceFromForm());
}

// Does not set the paired state by itself: the device carries whatever the Paired and Connected
// boxes show. Only the signal differs from discovering a device.
void FakeHardware::eh_btPairDevice()
{
    emit deviceUpdated(deviceFromForm());
}

// Passed on as a signal, so what a press does is decided by whoever connects to it; the same holds
// for the long press.
void FakeHardware::eh_powerButtonPressedShort()
{
    emit powerButtonPressedShort();
}

void FakeHardware::eh_powerButtonPressedLong()
{
    emit powerButtonPressedLong();
}

void FakeHardware::eh_loadBarZeroButtonPressed()
{
    // Goes through the slider, whose valueChanged then sends the weight 0.0 by way of
    // eh_sliderChanged. A slider already at 0 emits nothing, so no weight is sent in that case.
    m_ui->loadbar->setValue(0);
}
