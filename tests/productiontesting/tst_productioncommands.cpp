// QUORVEL_TEST_TIMEZONES
#include "../bluetooth/bluetoothboard.h"
#include "../serialport/serial_simend.h"

#include "features/ifeaturesmodel.h"
#include "hardware/am335x_mac_id.h"
#include "hardware/beep.h"
#include "hardware/displaybacklight.h"
#include "hardware/gpio.h"
#include "hardware/keypad.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/eeprom.h"
#include "platform/simulatedboard.h"
#include "platform/simulatedflash.h"
#include "platform/simulatediiochannels_sim.h"
#include "platform/simulatedeeprom_sim.h"
#include "platform/simulatedkeypadcontroller_sim.h"
#include "platform/simulatedusb.h"
#include "platform/systemclock.h"
#include "productiontesting/factorytestmodescphandler.h"
#include "productiontesting/productiontestingbacklightscphandler.h"
#include "productiontesting/productiontestingscreenhandler.h"
#include "scp/scpmodel.h"
#include "serialport/bluetoothport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

// Given to the Bluetooth port before it starts, so that initTestCase() soon sees the link as
// connected.
constexpr int kProdTestStatusPollMs = 100;
// Device commands run shell tools; their replies may take a while.
constexpr int kProdTestSlowReplyMs = 20000;
// A free stretch of the board EEPROM (between the battery and uploaders records).
constexpr int kProdTestFreeEepromOffset = 0x2000;
// A register of the keypad controller that drives nothing on the board.
constexpr int kProdTestKeypadRegister = 0x1D;
// Files up to this size are compared by their contents.
constexpr qint64 kProdTestHashedFileBytes = 64 * 1024;

// A missing or unreadable file gives a marker text, so a comparison can tell it from an empty
// file.
QByteArray prodTestReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Makes the folders on the way and replaces older contents. False means that the file could not be
// opened or that not all bytes were accepted.
bool prodTestWriteFile(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size();
}

} // namespace

// The production and factory commands on the simulated board, sent as a
// production jig sends them: through the far ends of the program's own ports
// (the RS-232 port "/dev/ttySP1" and the Bluetooth link "/dev/rfcomm0").
// Each command's refusals; the EEPROM, model and battery records; the
// keypad controller's registers; a GPIO pin; the backlight and the factory
// test mode; the buzzer; the simulated clock (never the PC's); the stick and
// the flash through their stand-in tools; the screen cover; and every
// command from the Bluetooth link answering 20 without touching anything.
class TestProductionCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void refusedParameters_data();
    void refusedParameters();
    void eepromWriteReadsBack();
    void modelAndBatteryRecords();
    void keypadControllerRegisters();
    void gpioPinWriteThenRead();
    void backlightAndTestMode();
    void buzzerSoundsWithSoundOff();
    void clockCommandsSetTheSimulatedClock();
    void stickCheck();
    void stickFirmwareRemoval();
    void flashErase();
    void screenCover();
    void readOnlyDevices();
    void nothingRunsFromBluetooth_data();
    void nothingRunsFromBluetooth();
    void bluetoothSwitchAndAddress();

private:
    // Sends on the RS-232 end. Commands that start shell tools are given kProdTestSlowReplyMs in
    // place of the default.
    QByteArray wired(const QByteArray& request, int timeoutMs = SimEnd::kDefaultReplyTimeoutMs);
    static QByteArray exchangeOn(SimEnd* end, const QByteArray& request, int timeoutMs);
    // The folder that holds the contents of the simulated stick; tests put files here directly and
    // look here for what a command removed.
    QString stick() const { return SimulatedUsb::stateDirectory() + QStringLiteral("/stick"); }
    // Every file of the board with its digest (logs, the database journal,
    // the tools' traces and the backlight's duty cycle left out), and the
    // state the handlers keep in memory.
    QMap<QString, QByteArray> boardSnapshot() const;

    // The order matters for destruction: the far ends go before the line and the board they are
    // opened on. cleanupTestCase() resets them in that same order.
    std::unique_ptr<BluetoothTestBoard> m_board;
    std::unique_ptr<SimulatedSerialPorts> m_rfcommLine;
    std::unique_ptr<SimEnd> m_wired;
    std::unique_ptr<SimEnd> m_bluetooth;
    // Owned by this class although it is a plain pointer: made without a parent and deleted in
    // cleanupTestCase().
    KeyPad* m_keyPad = nullptr;
};

// Builds everything once for all tests, in dependent order: the board, the Bluetooth line, the
// program's ports, the far ends, then the devices. As the board is shared, a test that damages a
// file or a setting has to restore it for those after it.
void TestProductionCommands::initTestCase()
{
    m_board = std::make_unique<BluetoothTestBoard>();
    QVERIFY(m_board->isReady());
    // A bound, connected Bluetooth link.
    m_rfcommLine = std::make_unique<SimulatedSerialPorts>();
    QVERIFY(m_rfcommLine->addDevice(QStringLiteral("rfcomm0")));
    QVERIFY(SimulatedBoard::prepare());
    // Static switches, so they hold for the whole process until cleanupTestCase() clears them. The
    // tests count on a "^" for success and a code in round brackets for a refusal, and
    // exchangeOn() stops reading at these marks.
    ScpModel::exceptionMessagesEnabled = true;
    ScpModel::acknowledgeEnabled = true;

    // The program's own ports.
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    QVERIFY(app.serialPortManager());
    // The binding has to say "connected" before the port is started, since the port's status poll
    // is to find it there.
    QVERIFY(prodTestWriteFile(BluetoothTools::bindingFile(QStringLiteral("rfcomm0")),
                              "00:11:22:33:44:55 channel 1 connected [tty-attached]\n"));
    // The cast gives null for an unbound name as well as for an object of another class, so the
    // next check covers both.
    auto* link = qobject_cast<BluetoothPort*>(INamingService::instance()->resolve(QStringLiteral("/dev/rfcomm0")));
    QVERIFY(link);
    link->setStatusPollIntervalMs(kProdTestStatusPollMs);
    link->start();
    QTRY_VERIFY_WITH_TIMEOUT(link->isConnected(), 20000);
    m_wired = std::make_unique<SimEnd>(PortManagerFixture::farEnd(QStringLiteral("ttySP1")));
    m_bluetooth = std::make_unique<SimEnd>(SimulatedSerialPorts::simPath(QStringLiteral("rfcomm0")));
    QVERIFY(m_wired->isOpen());
    QVERIFY(m_bluetooth->isOpen());

    // The devices the start-up makes.
    SimulatedKeypadController::instance().reset();
    // The buzzer is set up on this keypad object, so the keypad must exist first; the controller
    // was reset before that, to start from known registers.
    m_keyPad = new KeyPad(nullptr);
    QVERIFY(Beep::Initialise(m_keyPad));
    QVERIFY(DisplayBackLight::Initialise(nullptr));
}

// Undoes the static state as well as the objects, and takes the devices and the far ends down
// before the board.
void TestProductionCommands::cleanupTestCase()
{
    // The cover is null until a screen command has made it, for instance when a single other test
    // is run.
    if (ProductionTestingScreenHandler::fullScreenWidget)
        ProductionTestingScreenHandler::fullScreenWidget->hide();
    FactoryTestModeScpHandler::m_testModeEnabled = false;
    ScpModel::exceptionMessagesEnabled = false;
    ScpModel::acknowledgeEnabled = false;
    // Initialise() was given no parent, so nothing else deletes this instance. Deleting a null
    // pointer does nothing, should the set-up have stopped early.
    delete DisplayBackLight::m_instance;
    delete m_keyPad;
    m_wired.reset();
    m_bluetooth.reset();
    m_rfcommLine.reset();
    m_board.reset();
}

// Drains both far ends before each test and data row, so that a late reply to an earlier request
// is not taken for the answer to the next one.
void TestProductionCommands::init()
{
    m_wired->readFor(0);
    m_bluetooth->readFor(0);
}

// Sends a request and gathers the reply in slices of 5 ms until a closing mark is in it: ']' ends
// a value, ')' a refusal, and '^' is a bare success. On a time-out it returns what has come so
// far, perhaps nothing, and the caller's comparison then shows it. Text that held one of these
// marks would end the reading early.
QByteArray TestProductionCommands::exchangeOn(SimEnd* end, const QByteArray& request, int timeoutMs)
{
    if (!end->write(request))
        return QByteArrayLiteral("<write failed>");
    QByteArray got;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs && !got.contains(']') && !got.contains(')') && !got.contains('^'))
        got += end->readFor(5);
    return got;
}

QByteArray TestProductionCommands::wired(const QByteArray& request, int timeoutMs)
{
    return exchangeOn(m_wired.get(), request, timeoutMs);
}

// Maps each file to a digest and adds the handlers' state from memory. Comparing two such maps
// finds files that were added, removed or changed, which is how the tests prove that a command did
// nothing.
QMap<QString, QByteArray> TestProductionCommands::boardSnapshot() const
{
    QMap<QString, QByteArray> snapshot;
    // Hidden and system entries are listed too; the isFile() test below then drops pipes, sockets
    // and devices, where a read could block.
    QDirIterator it(BoardPaths::root(), QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String(".log")) || path.endsWith(QLatin1String("-journal"))
            || path.contains(QLatin1String("/logfiles/")) || !it.fileInfo().isFile())
            continue;
        // The backlight's own timer moves the duty cycle in automatic mode;
        // production control shows in the handler's level and the forced flag.
        if (path.endsWith(QLatin1String("/pwm0/duty_cycle")))
            continue;
        // Large images (the sparse memory image, the disk image, the
        // database): their size and time of change stand for them.
        if (it.fileInfo().size() > kProdTestHashedFileBytes) {
            // A file of 100000 bytes is kept as "100000@" and its time of change in milliseconds,
            // without reading its contents.
            snapshot.insert(path, QByteArray::number(it.fileInfo().size()) + '@'
                                      + QByteArray::number(it.fileInfo().lastModified().toMSecsSinceEpoch()));
            continue;
        }
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            snapshot.insert(path, QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5));
    }
    // State in memory goes in under names in angle brackets, which cannot clash with the file
    // paths used as the other keys.
    const QWidget* cover = ProductionTestingScreenHandler::fullScreenWidget;
    snapshot.insert(QStringLiteral("<test mode>"), QByteArray::number(FactoryTestModeScpHandler::m_testModeEnabled));
    snapshot.insert(QStringLiteral("<backlight level>"),
                    QByteArray::number(ProductionTestingBackLightScpHandler::m_backLightLevel));
    // Relies on the instance made in initTestCase(); there is no null check here.
    snapshot.insert(QStringLiteral("<backlight forced>"), QByteArray::number(DisplayBackLight::m_instance->isForced()));
    // A cover that was never made and one that is merely hidden count as the same state.
    snapshot.insert(QStringLiteral("<cover>"), cover && cover->isVisible() ? cover->styleSheet().toUtf8() : "hidden");
    // The number of tones, not their data: one more tone played is enough to make two snapshots
    // differ.
    snapshot.insert(QStringLiteral("<tones>"), QByteArray::number(SimulatedKeypadController::instance().tones().size()));
    snapshot.insert(QStringLiteral("<keypad register>"),
                    QByteArray::number(SimulatedKeypadController::instance().registerValue(kProdTestKeypadRegister)));
    BluetoothManager* bluetooth = Singleton<QuorvelApp>::instance().existingBluetoothManager();
    // "none" stands for a manager that has not been made. If a command caused one to be made, that
    // would show as a difference.
    snapshot.insert(QStringLiteral("<bluetooth>"), bluetooth ? QByteArray::number(bluetooth->bluetoothEnabled()) : "none");
    return snapshot;
}

void TestProductionCommands::refusedParameters_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");

    // The replies carry the code in hexadecimal. In this table 12 answers a missing parameter, 13
    // a parameter on a command that takes none, 10 a wrong number of fields, and F9 a value that
    // is out of range or cannot be read.
    const QByteArray required("(12)");
    const QByteArray notAllowed("(13)");
    const QByteArray fieldCount("(10)");
    const QByteArray range("(F9)");
    QTest::newRow("SABP missing") << QByteArray("{SABP}") << required;
    QTest::newRow("SABP 5001") << QByteArray("{SABP5001}") << range;
    QTest::newRow("SABP negative") << QByteArray("{SABP-1}") << range;
    QTest::newRow("SABP word") << QByteArray("{SABPlong}") << range;
    QTest::newRow("KVEEPROM missing") << QByteArray("{KVEEPROM}") << required;
    // This command answers a wrong number of fields with F9, whereas KVGPIO, KVIC and KVBAT answer
    // 10.
    QTest::newRow("KVEEPROM three fields") << QByteArray("{KVEEPROM0,80,1024}") << range;
    QTest::newRow("KVEEPROM six fields") << QByteArray("{KVEEPROM0,80,1024,4,a,b}") << range;
    QTest::newRow("KVEEPROM length 0") << QByteArray("{KVEEPROM0,80,1024,0}") << range;
    // Bus and address 256 are the first values that no longer fit in one byte.
    QTest::newRow("KVEEPROM bus 256") << QByteArray("{KVEEPROM256,80,1024,4}") << range;
    QTest::newRow("KVEEPROM address 256") << QByteArray("{KVEEPROM0,256,1024,4}") << range;
    QTest::newRow("KVEEPROM offset negative") << QByteArray("{KVEEPROM0,80,-1,4}") << range;
    QTest::newRow("KVEEPROM address word") << QByteArray("{KVEEPROM0,x,1024,4}") << range;
    // The empty length still counts as a field, so this has the five fields of a write and is
    // refused for the length. KVBAT, by contrast, skips empty fields.
    QTest::newRow("KVEEPROM write length empty") << QByteArray("{KVEEPROM0,80,8192,,text}") << range;
    QTest::newRow("KVMAC parameter") << QByteArray("{KVMAC1}") << notAllowed;
    QTest::newRow("KVBL 101") << QByteArray("{KVBL101}") << range;
    QTest::newRow("KVBL negative") << QByteArray("{KVBL-1}") << range;
    QTest::newRow("KVBL word") << QByteArray("{KVBLhalf}") << range;
    QTest::newRow("KVBTEN missing") << QByteArray("{KVBTEN}") << required;
    QTest::newRow("KVBTEN 2") << QByteArray("{KVBTEN2}") << range;
    QTest::newRow("KVBTMAC parameter") << QByteArray("{KVBTMAC1}") << notAllowed;
    // The first day after 2037 and the last before 2000 are both refused. The next two rows are a
    // day that does not exist and a date without its day.
    QTest::newRow("SEDA 2038") << QByteArray("{SEDA20380101}") << range;
    QTest::newRow("SEDA 1999") << QByteArray("{SEDA19991231}") << range;
    QTest::newRow("SEDA 30 February") << QByteArray("{SEDA20300230}") << range;
    QTest::newRow("SEDA short") << QByteArray("{SEDA203006}") << range;
    QTest::newRow("SETI hour 24") << QByteArray("{SETI2400}") << range;
    QTest::newRow("SETI second 60") << QByteArray("{SETI120060}") << range;
    // Two digits are too few: the accepted forms have four (hours and minutes) or six (with
    // seconds).
    QTest::newRow("SETI hour only") << QByteArray("{SETI12}") << range;
    QTest::newRow("KVGPIO missing") << QByteArray("{KVGPIO}") << required;
    QTest::newRow("KVGPIO three fields") << QByteArray("{KVGPIO45,1,0}") << fieldCount;
    QTest::newRow("KVIC missing") << QByteArray("{KVIC}") << required;
    QTest::newRow("KVIC two fields") << QByteArray("{KVIC1,52}") << fieldCount;
    QTest::newRow("KVIC five fields") << QByteArray("{KVIC1,52,29,1,2}") << fieldCount;
    QTest::newRow("KVCHECKMODEL parameter") << QByteArray("{KVCHECKMODEL1}") << notAllowed;
    QTest::newRow("KVREADADC missing") << QByteArray("{KVREADADC}") << required;
    QTest::newRow("KVREADADC 8") << QByteArray("{KVREADADC8}") << range;
    QTest::newRow("KVREADADC negative") << QByteArray("{KVREADADC-1}") << range;
    QTest::newRow("KVSCR no such colour or file") << QByteArray("{KVSCRnot-a-colour}") << range;
    // The parent folder does exist, so a check for existence alone would let this name through.
    QTest::newRow("KVSCR parent folder") << QByteArray("{KVSCR..}") << range;
    QTest::newRow("KVSCR path") << QByteArray("{KVSCR../mnt/nand/db}") << range;
    QTest::newRow("KVVER parameter") << QByteArray("{KVVER1}") << notAllowed;
    QTest::newRow("VA parameter") << QByteArray("{VA1}") << notAllowed;
    QTest::newRow("KVWIFIEN missing") << QByteArray("{KVWIFIEN}") << required;
    QTest::newRow("KVWIFIEN 2") << QByteArray("{KVWIFIEN2}") << range;
    QTest::newRow("KVWIFIMAC parameter") << QByteArray("{KVWIFIMAC1}") << notAllowed;
    QTest::newRow("KVUSB parameter") << QByteArray("{KVUSB1}") << notAllowed;
    QTest::newRow("KVBAT one field") << QByteArray("{KVBATLiIon}") << fieldCount;
    QTest::newRow("KVBAT three fields") << QByteArray("{KVBATLiIon,13500,2}") << fieldCount;
    QTest::newRow("TESTMODE 2") << QByteArray("{TESTMODE2}") << range;
    QTest::newRow("TESTMODE word") << QByteArray("{TESTMODEon}") << range;
    QTest::newRow("KVCHECKUSB parameter") << QByteArray("{KVCHECKUSB1}") << notAllowed;
    QTest::newRow("KVRMUSB parameter") << QByteArray("{KVRMUSB1}") << notAllowed;
    QTest::newRow("KVERASENAND parameter") << QByteArray("{KVERASENAND1}") << notAllowed;
    QTest::newRow("KVLC missing") << QByteArray("{KVLC}") << required;
    QTest::newRow("KVLC 1") << QByteArray("{KVLC1}") << range;
}

// Compares the whole board before and after, so a command that answers with a refusal but has
// already changed something fails here.
void TestProductionCommands::refusedParameters()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    const QMap<QString, QByteArray> before = boardSnapshot();
    QCOMPARE(wired(request), reply);
    QCOMPARE(boardSnapshot(), before);
}

void TestProductionCommands::eepromWriteReadsBack()
{
    // 0x2000 is sent as 8192: the command takes decimal numbers.
    const QByteArray at = QByteArray::number(kProdTestFreeEepromOffset);
    QCOMPARE(wired("{KVEEPROM0,80," + at + ",64}"), QByteArray("[]"));
    // The fifth field makes this a write. The length of 1 before it does not shorten the text, as
    // all eight characters come back below.
    QCOMPARE(wired("{KVEEPROM0,80," + at + ",1,jig 7 ok}"), QByteArray("^"));
    // The zero byte after the text ends the read.
    QCOMPARE(wired("{KVEEPROM0,80," + at + ",64}"), QByteArray("[jig 7 ok]"));
    // On a read the length does count: three characters of "jig 7 ok".
    QCOMPARE(wired("{KVEEPROM0,80," + at + ",3}"), QByteArray("[jig]"));
    // The model record, as the board's own code reads it.
    QCOMPARE(wired("{KVEEPROM0,80,1024,64}"), QByteArray("[model=") + Eeprom().readModel().toLatin1() + ']');
    // Past the end of the device nothing is written.
    QCOMPARE(wired("{KVEEPROM0,80,32766,8,overflow}"), QByteArray("(14)"));
    QCOMPARE(wired("{KVEEPROM0,80,32766,8}"), QByteArray("[]"));
    // A read with a bad offset reports success with the error text as its value, whereas a failed
    // write is refused with 14.
    QCOMPARE(wired("{KVEEPROM0,80,40000,8}"), QByteArray("[Error: offset parameter incorrect.]"));
    // A chip without a device file: its error text, still success.
    const QByteArray missing = wired("{KVEEPROM1,81,0,8}");
    // Only a part of the message is compared, as the rest of its wording is not what matters here.
    QVERIFY2(missing.startsWith("[") && missing.contains("No such file"), missing.constData());
    QCOMPARE(wired("{KVEEPROM1,81,0,8,x}"), QByteArray("(14)"));
}

// Writes a record by command and checks it by reading it back and through the code that uses it:
// the feature model for the name, Eeprom for the capacity.
void TestProductionCommands::modelAndBatteryRecords()
{
    QCOMPARE(wired("{KVMODELLW7100,200042}"), QByteArray("^"));
    QCOMPARE(wired("{KVMODEL}"), QByteArray("[LW7100,200042]"));
    QCOMPARE(Singleton<QuorvelApp>::instance().featureModel()->modelName(), QStringLiteral("LW7100"));
    // Gives just the recognised model name, while KVMODEL returns the full record with the part
    // after the comma.
    QCOMPARE(wired("{KVCHECKMODEL}"), QByteArray("[LW7100]"));
    // A name that is not recognised is stored all the same; only the check reports it as unknown.
    QCOMPARE(wired("{KVMODELXX9}"), QByteArray("^"));
    QCOMPARE(wired("{KVCHECKMODEL}"), QByteArray("[Unknown]"));
    // Puts the default model back, because later tests use the same board.
    QCOMPARE(wired("{KVMODEL" + SimulatedEeprom::kDefaultModel.toLatin1() + "}"), QByteArray("^"));
    QCOMPARE(wired("{KVCHECKMODEL}"), QByteArray("[LW7300]"));

    // Empty fields do not count; a capacity that is no number is stored as 0.
    QCOMPARE(wired("{KVBATLiFePO4,,13500}"), QByteArray("^"));
    QCOMPARE(wired("{KVBAT}"), QByteArray("[LiFePO4,13500]"));
    QCOMPARE(Eeprom().getCapacityMAh(), 13500);
    QCOMPARE(wired("{KVBATNiMH,lots}"), QByteArray("^"));
    QCOMPARE(wired("{KVBAT}"), QByteArray("[NiMH,0]"));
}

void TestProductionCommands::keypadControllerRegisters()
{
    const SimulatedKeypadController& chip = SimulatedKeypadController::instance();
    // Bus 1 and bus 0 both reach "/dev/i2c-0"; 52 is the controller at 0x34.
    QCOMPARE(wired("{KVIC1,52,0}"), "[" + QByteArray::number(SimulatedKeypadController::kChipId) + "]");
    QCOMPARE(wired("{KVIC0,52,0}"), "[" + QByteArray::number(SimulatedKeypadController::kChipId) + "]");
    // A fourth field turns the read into a write. Register 29 is 0x1D, the same one that
    // kProdTestKeypadRegister names.
    QCOMPARE(wired("{KVIC1,52,29,127}"), QByteArray("^"));
    QCOMPARE(int(chip.registerValue(kProdTestKeypadRegister)), 127);
    QCOMPARE(wired("{KVIC1,52,29}"), QByteArray("[127]"));
    // Register and value keep their low 8 bits.
    QCOMPARE(wired("{KVIC1,52,285,300}"), QByteArray("^"));
    QCOMPARE(wired("{KVIC1,52,29}"), QByteArray("[44]"));
    // Nobody at 0x50 on that bus; no such adapter: negative codes, success.
    QCOMPARE(wired("{KVIC1,80,0}"), QByteArray("[-200]"));
    QCOMPARE(wired("{KVIC-5,52,0}"), QByteArray("[-100]"));
    // A write to the absent chip answers "^" as well, so only a read shows, by its negative value,
    // that nobody is there.
    QCOMPARE(wired("{KVIC1,80,0,1}"), QByteArray("^"));
}

void TestProductionCommands::gpioPinWriteThenRead()
{
    // The folder name must end in a separator, since the file names are appended to it directly.
    const QString folder = BoardPaths::path(Gpio::folderNameForPin(45));
    QCOMPARE(wired("{KVGPIO45,1}"), QByteArray("^"));
    QCOMPARE(prodTestReadFile(folder + QStringLiteral("direction")), QByteArray("out"));
    QCOMPARE(prodTestReadFile(folder + QStringLiteral("value")), QByteArray("1"));
    // Reading turns the pin into an input, as the direction file shows next. The simulated value
    // stays as it was written, so it can be read back.
    QCOMPARE(wired("{KVGPIO45}"), QByteArray("[1]"));
    QCOMPARE(prodTestReadFile(folder + QStringLiteral("direction")), QByteArray("in"));
    QCOMPARE(wired("{KVGPIO45,0}"), QByteArray("^"));
    QCOMPARE(wired("{KVGPIO45}"), QByteArray("[0]"));
}

void TestProductionCommands::backlightAndTestMode()
{
    DisplayBackLight* backLight = DisplayBackLight::m_instance;
    const QString duty = BoardPaths::path(QString::fromLatin1(DisplayBackLight::kDutyCycleFile));
    const int period = prodTestReadFile(BoardPaths::path(QString::fromLatin1(DisplayBackLight::kPeriodFile)))
                           .trimmed()
                           .toInt();
    // A missing file would give 0 here, and the duty cycle check below would then prove nothing.
    QVERIFY(period > 0);
    QCOMPARE(wired("{KVBL40}"), QByteArray("^"));
    QCOMPARE(wired("{KVBL}"), QByteArray("[40]"));
    // The duty cycle is a share of the period in whole numbers: a period of 1000 would give 400
    // for 40 percent.
    QCOMPARE(prodTestReadFile(duty).trimmed().toInt(), period * 40 / 100);
    QVERIFY(backLight->isForced());
    QCOMPARE(backLight->getActualBackLightLevel(), 40);

    QCOMPARE(wired("{TESTMODE}"), QByteArray("[0]"));
    QCOMPARE(wired("{TESTMODE1}"), QByteArray("^"));
    QCOMPARE(wired("{TESTMODE}"), QByteArray("[1]"));
    // Blanking and waking leave the production level alone.
    backLight->setDisplayBackLightOnOrOff(false);
    QCOMPARE(backLight->getActualBackLightLevel(), 40);
    backLight->setDisplayBackLightOnOrOff(true);
    QCOMPARE(backLight->getActualBackLightLevel(), 40);
    QCOMPARE(wired("{TESTMODE0}"), QByteArray("^"));
    QCOMPARE(wired("{TESTMODE}"), QByteArray("[0]"));
    backLight->setDisplayBackLightOnOrOff(false);
    // The same call that had no effect in test mode now changes the level, which shows that
    // TESTMODE0 lifted the protection.
    QVERIFY(backLight->getActualBackLightLevel() != 40);
}

void TestProductionCommands::buzzerSoundsWithSoundOff()
{
    // The production command has to sound the buzzer even when the user's setting has switched
    // sounds off.
    Singleton<QuorvelApp>::instance().generalSetupModel()->setSound(IGeneralSetupModel::SOUND_OFF);
    SimulatedKeypadController& chip = SimulatedKeypadController::instance();
    chip.clearTones();
    QCOMPARE(wired("{SABP300}"), QByteArray("^"));
    // The reply can come before the tone is over. Its duration is complete only when the buzzer is
    // silent again, so both conditions are waited for.
    QTRY_VERIFY(!chip.tones().isEmpty() && !chip.buzzerSounding());
    QCOMPARE(chip.tones().size(), 1);
    // The controller's PWM steps make 2800 Hz a few hertz off.
    QVERIFY2(qAbs(chip.tones().at(0).frequencyHz() - 2800) <= 20, qPrintable(QString::number(chip.tones().at(0).frequencyHz())));
    // The tone is timed as it really runs, so anything from 151 to 449 ms passes.
    QVERIFY2(qAbs(chip.tones().at(0).durationMs() - 300) < 150, qPrintable(QString::number(chip.tones().at(0).durationMs())));
    // 0 ms is allowed.
    QCOMPARE(wired("{SABP0}"), QByteArray("^"));
}

void TestProductionCommands::clockCommandsSetTheSimulatedClock()
{
    // Taken before the command and compared after it, to show that the PC's own date was not
    // moved.
    const QDate pcToday = QDate::currentDate();
    QCOMPARE(wired("{SEDA20300615}"), QByteArray("^"));
    QCOMPARE(wired("{SEDA}"), QByteArray("[20300615]"));
    QCOMPARE(SystemClock::currentDateTime().date(), QDate(2030, 6, 15));
    QCOMPARE(QDate::currentDate(), pcToday);

    QCOMPARE(wired("{SETI123456}"), QByteArray("^"));
    QByteArray now = wired("{SETI}");
    // Set to 12:34:56, the clock may have moved on by the time of the answer: the first prefix
    // covers 12:34:50 to 12:34:59 and the second 12:35:00.
    QVERIFY2(now.startsWith("[12345") || now.startsWith("[123500"), now.constData());
    // The four-digit form; the date stays.
    QCOMPARE(wired("{SETI0807}"), QByteArray("^"));
    now = wired("{SETI}");
    // The short form starts the minute at second 0; the prefix leaves room for seconds 00 to 09.
    QVERIFY2(now.startsWith("[08070"), now.constData());
    QCOMPARE(wired("{SEDA}"), QByteArray("[20300615]"));
    // The hardware clock follows.
    QVERIFY(QFile::exists(BoardPaths::path(QString::fromLatin1(SystemClock::kRtcOffsetFile))));
    // Both clocks are kept as offset files, so equal contents mean that the hardware clock got the
    // same setting.
    QCOMPARE(prodTestReadFile(BoardPaths::path(QString::fromLatin1(SystemClock::kRtcOffsetFile))),
             prodTestReadFile(BoardPaths::path(QString::fromLatin1(SystemClock::kClockOffsetFile))));
    // Takes the offset off the shared board, so that the changed time is not left there for the
    // tests that follow.
    QVERIFY(QFile::remove(BoardPaths::path(QString::fromLatin1(SystemClock::kClockOffsetFile))));
}

void TestProductionCommands::stickCheck()
{
    QVERIFY(SimulatedUsb::control({QStringLiteral("stick-pull")}));
    QCOMPARE(wired("{KVCHECKUSB}", kProdTestSlowReplyMs), QByteArray("(14)"));
    QVERIFY(SimulatedUsb::control({QStringLiteral("stick-plug")}));
    // A stick that can be mounted is not enough: the check fails until the marker file is on it.
    QCOMPARE(wired("{KVCHECKUSB}", kProdTestSlowReplyMs), QByteArray("(14)"));
    QVERIFY(prodTestWriteFile(stick() + QStringLiteral("/START_MENU.exe"), "marker"));
    QCOMPARE(wired("{KVCHECKUSB}", kProdTestSlowReplyMs), QByteArray("^"));
    // Unmounted again afterwards.
    QVERIFY(!QFileInfo(BoardPaths::path(QStringLiteral("/mnt/usb"))).isSymLink());
    // A stick without a partition cannot be mounted.
    QVERIFY(SimulatedUsb::control({QStringLiteral("stick-plug"), QStringLiteral("nopart")}));
    QCOMPARE(wired("{KVCHECKUSB}", kProdTestSlowReplyMs), QByteArray("(14)"));
}

void TestProductionCommands::stickFirmwareRemoval()
{
    // Plugs a usable stick again, since stickCheck() ends with one that has no partition.
    QVERIFY(SimulatedUsb::control({QStringLiteral("stick-plug")}));
    const QStringList files{"arago-base-tisdk-image-am335x-evm.tgz", "nandimage.tgz", "startup.sh", "uImageRD",
                            "arago-tiny-image-am335x-evm.tar.xz", "base-sbin.tar.xz", "uImageRD-no-dtb",
                            "am335x-evm.dtb", "u-boot/MLO", "fbsplash/splash.ppm"};
    for (const QString& file : files)
        QVERIFY(prodTestWriteFile(stick() + QLatin1Char('/') + file, "firmware"));
    QVERIFY(prodTestWriteFile(stick() + QStringLiteral("/START_MENU.exe"), "marker"));
    // A file that is not firmware, to show that the command removes by name and does not empty the
    // stick.
    QVERIFY(prodTestWriteFile(stick() + QStringLiteral("/notes.txt"), "keep"));

    QCOMPARE(wired("{KVRMUSB}", kProdTestSlowReplyMs), QByteArray("^"));
    for (const QString& file : files)
        QVERIFY2(!QFileInfo::exists(stick() + QLatin1Char('/') + file), qPrintable(file));
    // The two folders go as well, not just the files in them.
    QVERIFY(!QFileInfo::exists(stick() + QStringLiteral("/u-boot")));
    QVERIFY(!QFileInfo::exists(stick() + QStringLiteral("/fbsplash")));
    QCOMPARE(prodTestReadFile(stick() + QStringLiteral("/notes.txt")), QByteArray("keep"));
    QVERIFY(QFileInfo::exists(stick() + QStringLiteral("/START_MENU.exe")));
    QVERIFY(!QFileInfo(BoardPaths::path(QStringLiteral("/mnt/usb"))).isSymLink());
    // A stick that never held them.
    QCOMPARE(wired("{KVRMUSB}", kProdTestSlowReplyMs), QByteArray("^"));
    // No stick.
    QVERIFY(SimulatedUsb::control({QStringLiteral("stick-pull")}));
    QCOMPARE(wired("{KVRMUSB}", kProdTestSlowReplyMs), QByteArray("(14)"));
}

void TestProductionCommands::flashErase()
{
    // Erased flash reads as 0xFF in every byte. The partitions are filled with another byte first,
    // so that the erasing shows.
    const QByteArray erased(SimulatedFlash::kImageBytes, '\xFF');
    const QByteArray written(SimulatedFlash::kImageBytes, 'w');
    for (int partition = 0; partition < SimulatedFlash::kPartitions; ++partition)
        QVERIFY(prodTestWriteFile(BoardPaths::path(SimulatedFlash::partitionDevice(partition)), written));
    QCOMPARE(wired("{KVERASENAND}", kProdTestSlowReplyMs), QByteArray("^"));
    for (int partition = 0; partition < SimulatedFlash::kPartitions; ++partition)
        QCOMPARE(prodTestReadFile(BoardPaths::path(SimulatedFlash::partitionDevice(partition))), erased);

    // One partition missing: the others are still erased, the command fails.
    for (int partition = 0; partition < SimulatedFlash::kPartitions; ++partition)
        QVERIFY(prodTestWriteFile(BoardPaths::path(SimulatedFlash::partitionDevice(partition)), written));
    QVERIFY(QFile::remove(BoardPaths::path(SimulatedFlash::partitionDevice(3))));
    QCOMPARE(wired("{KVERASENAND}", kProdTestSlowReplyMs), QByteArray("(14)"));
    // Partition 6 comes after the missing number 3, so finding it erased shows that the command
    // does not stop at the first failure.
    QCOMPARE(prodTestReadFile(BoardPaths::path(SimulatedFlash::partitionDevice(6))), erased);
    // Sets the simulated flash up again after the file of one partition was removed.
    QVERIFY(SimulatedFlash::install());
}

void TestProductionCommands::screenCover()
{
    QCOMPARE(wired("{KVSCRred}"), QByteArray("^"));
    // The same widget serves the later commands too: the checks below follow their effect through
    // this one pointer.
    QWidget* cover = ProductionTestingScreenHandler::fullScreenWidget;
    QVERIFY(cover);
    QVERIFY(cover->isVisible());
    QVERIFY(cover->isFullScreen());
    QCOMPARE(cover->styleSheet(), QStringLiteral("background-color: red"));
    QCOMPARE(wired("{KVSCR#00ff00}"), QByteArray("^"));
    QCOMPARE(cover->styleSheet(), QStringLiteral("background-color: #00ff00"));
    // The name has a space in it, which is why the style sheet must put it in quotes. The bytes
    // are no real picture; only the style sheet is compared.
    QVERIFY(prodTestWriteFile(QDir::currentPath() + QStringLiteral("/test card.png"), "png"));
    QCOMPARE(wired("{KVSCRtest card.png}"), QByteArray("^"));
    QCOMPARE(cover->styleSheet(), QStringLiteral("background-image: url(\"test card.png\")"));
    // A refused name leaves the cover as it was, with the picture from before.
    QCOMPARE(wired("{KVSCRmissing.png}"), QByteArray("(F9)"));
    QCOMPARE(cover->styleSheet(), QStringLiteral("background-image: url(\"test card.png\")"));
    // Without a parameter the command is not refused but takes the cover away.
    QCOMPARE(wired("{KVSCR}"), QByteArray("^"));
    QVERIFY(!cover->isVisible());
}

void TestProductionCommands::readOnlyDevices()
{
    QCOMPARE(wired("{KVVER}"), QByteArray("[4.8.2.12303]"));
    QCOMPARE(wired("{VA}"), QByteArray("[4.8.2.12303]"));

    QVERIFY(SimulatedUsb::control({QStringLiteral("pc-attach")}));
    QCOMPARE(wired("{KVUSB}"), QByteArray("[b_peripheral]"));
    QVERIFY(SimulatedUsb::control({QStringLiteral("pc-detach")}));
    QCOMPARE(wired("{KVUSB}"), QByteArray("[b_idle]"));
    // Without the role file there is nothing to report, and the command fails instead of sending
    // an empty value.
    QVERIFY(QFile::remove(BoardPaths::path(QString::fromLatin1(SimulatedUsb::kRoleFile))));
    QCOMPARE(wired("{KVUSB}"), QByteArray("(14)"));

    // A channel is given a chosen reading, and the command must return it unscaled.
    QVERIFY(SimulatedIioChannels::setReading(2, 1234));
    QCOMPARE(wired("{KVREADADC2}"), QByteArray("[1234]"));
    QCOMPARE(wired("{KVREADADC" + QByteArray::number(SimulatedIioChannels::kRevisionChannel) + "}"),
             "[" + QByteArray::number(SimulatedIioChannels::kRevisionReading) + "]");

    // The simulated board starts with its own plainly fake address; a sparse
    // image of physical memory with other MAC words of the control module
    // replaces it.
    QCOMPARE(wired("{KVMAC}"), QByteArray("[02:00:00:00:00:01]"));
    QFile memory(BoardPaths::path(QString::fromLatin1(AM335X_MAC_ID::kMemoryDevice)));
    QVERIFY(memory.open(QIODevice::ReadWrite));
    // Grows the file to the end of the mapped window. The long stretch before it is never written,
    // so it need not take up disk space.
    QVERIFY(memory.resize(qint64(AM335X_MAC_ID::kControlModuleBase) + AM335X_MAC_ID::kMapSize));
    QVERIFY(memory.seek(AM335X_MAC_ID::kControlModuleBase + AM335X_MAC_ID::kMacIdLowOffset));
    // The length of 8 is given because the data holds zero bytes, at which a plain C string would
    // end. In the expected address the four bytes of the second word come first, followed by the
    // first two of the low word.
    const QByteArray words("\x66\x55\x00\x00\x11\x22\x33\x44", 8);
    QCOMPARE(memory.write(words), qint64(words.size()));
    memory.close();
    QCOMPARE(wired("{KVMAC}"), QByteArray("[11:22:33:44:66:55]"));
}

void TestProductionCommands::nothingRunsFromBluetooth_data()
{
    QTest::addColumn<QByteArray>("request");
    // Holds reads as well as writes, since even a harmless query must be refused on this link.
    // Each request is also the name of its row.
    const char* const requests[] = {
        "{SABP100}", "{KVEEPROM0,80,8192,8,bt}", "{KVEEPROM0,80,1024,8}", "{KVMAC}", "{KVBL25}", "{KVBL}",
        "{KVBTEN0}", "{KVBTMAC}", "{SEDA20310101}", "{SEDA}", "{SETI0101}", "{SETI}", "{KVGPIO46,1}", "{KVGPIO46}",
        "{KVIC1,52,29,99}", "{KVIC1,52,29}", "{KVMODELBT1}", "{KVMODEL}", "{KVCHECKMODEL}", "{KVREADADC0}",
        "{KVSCRblue}", "{KVSCR}", "{KVVER}", "{VA}", "{KVWIFIEN1}", "{KVWIFIMAC}", "{KVUSB}", "{KVBATBT,1}",
        "{KVBAT}", "{TESTMODE1}", "{TESTMODE}", "{KVCHECKUSB}", "{KVRMUSB}", "{KVERASENAND}", "{KVLC0}"};
    for (const char* request : requests)
        QTest::newRow(request) << QByteArray(request);
}

void TestProductionCommands::nothingRunsFromBluetooth()
{
    QFETCH(QByteArray, request);
    // The preparation hangs on the name of the first row: if that request is renamed or moved in
    // the table, this condition has to follow. The comparison is by contents, not by pointer.
    if (QTest::currentDataTag() == QLatin1String("{SABP100}")) {
        // A stick with firmware and a marker, and flash not yet erased, for
        // the media commands to find.
        QVERIFY(SimulatedUsb::control({QStringLiteral("stick-plug")}));
        QVERIFY(prodTestWriteFile(stick() + QStringLiteral("/nandimage.tgz"), "firmware"));
        QVERIFY(prodTestWriteFile(stick() + QStringLiteral("/START_MENU.exe"), "marker"));
    }
    // Taken after the preparation, so the files just written are part of the expected state.
    const QMap<QString, QByteArray> before = boardSnapshot();
    // 14 is hexadecimal for the code 20.
    QCOMPARE(exchangeOn(m_bluetooth.get(), request, SimEnd::kDefaultReplyTimeoutMs), QByteArray("(14)"));
    QCOMPARE(boardSnapshot(), before);
}

void TestProductionCommands::bluetoothSwitchAndAddress()
{
    BluetoothManager* manager = Singleton<QuorvelApp>::instance().bluetoothManager();
    // The radio comes up in the background, so its status is waited for before the address is
    // asked for.
    QTRY_COMPARE_WITH_TIMEOUT(manager->currentStatus(), IBluetoothManager::BT_ON, 10000);
    QCOMPARE(wired("{KVBTMAC}"), "[" + manager->localMACAddress().toLatin1() + "]");
    QVERIFY(!manager->localMACAddress().isEmpty());
    QCOMPARE(wired("{KVBTEN0}"), QByteArray("^"));
    // The setting and its shadow change before the reply is sent, while the status reaches BT_OFF
    // some time later and has to be waited for.
    QVERIFY(!manager->bluetoothEnabled());
    QVERIFY(!manager->bluetoothEnabledShadow());
    QTRY_COMPARE_WITH_TIMEOUT(manager->currentStatus(), IBluetoothManager::BT_OFF, 10000);
    // With Bluetooth off there is no address to give, so the command fails.
    QCOMPARE(wired("{KVBTMAC}"), QByteArray("(14)"));
    // The choice is in the saved settings.
    const QByteArray settings = prodTestReadFile(BoardPaths::path(QStringLiteral("/mnt/nand/settings_current.kvfav")));
    QVERIFY2(settings.contains("<bluetoothOnOffSetting>false</bluetoothOnOffSetting>"), settings.left(400).constData());
    // Switches it on again, which checks the other direction and leaves the shared board as it was
    // found.
    QCOMPARE(wired("{KVBTEN1}"), QByteArray("^"));
    QVERIFY(manager->bluetoothEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(manager->currentStatus(), IBluetoothManager::BT_ON, 10000);
}

// The cover is a widget, so the test needs the main function that makes a full application object,
// not the one without a GUI.
QTEST_MAIN(TestProductionCommands)
#include "tst_productioncommands.moc"
