#pragma once

#include "hardware/ibluetoothmanager.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTabWidget;

// The form of the hardware simulation panel, its widgets by name.
struct Ui_FakeHardware
{
    void setupUi(QWidget* form);

    QTabWidget* tabs = nullptr;
    QCheckBox* connectLoadbar = nullptr;
    QPushButton* LoadBarZeroButton = nullptr;
    QLineEdit* cellCodeInput = nullptr;
    QSlider* loadbar = nullptr;
    QPushButton* PowerButtonShort = nullptr;
    QPushButton* PowerButtonLong = nullptr;
    QPlainTextEdit* serialView = nullptr;
    QLineEdit* serialInput = nullptr;
    QPushButton* tx = nullptr;
    QCheckBox* crlf = nullptr;
    QLineEdit* btName = nullptr;
    QLineEdit* btMac = nullptr;
    QLineEdit* btRSSI = nullptr;
    QCheckBox* btPaired = nullptr;
    QCheckBox* btConnected = nullptr;
    QPushButton* btDiscoverDevice = nullptr;
    QPushButton* btPairDevice = nullptr;
};

// A developer's tool window standing in for the unit's hardware: the load
// bar and a simulated weight, the power button, text arriving on the first
// serial port, the serial terminal, and Bluetooth devices appearing. No code
// of the program makes it; whoever wants it creates and shows it.
class FakeHardware : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kDefaultCellCode = 0x93;

    explicit FakeHardware(QWidget* parent);
    ~FakeHardware() override;

    Ui_FakeHardware* form() const { return m_ui; }
    // The cell code of a typed text: hexadecimal with or without "0x",
    // anything else (or 256 and above) the default code.
    static int cellCodeFromText(const QString& text);

signals:
    void deviceDiscovered(IBluetoothManager::Device device);
    void deviceUpdated(IBluetoothManager::Device device);
    void powerButtonPressedShort();
    void powerButtonPressedLong();

public slots:
    void eh_sliderChanged(int value);
    void eh_buttonStateToggled(bool checked);
    void eh_tx();
    void eh_terminalTextChanged(const QString& text);
    void eh_btDiscoverDevice();
    void eh_btPairDevice();
    void eh_powerButtonPressedShort();
    void eh_powerButtonPressedLong();
    void eh_loadBarZeroButtonPressed();

private:
    IBluetoothManager::Device deviceFromForm() const;

    Ui_FakeHardware* m_ui;
};
