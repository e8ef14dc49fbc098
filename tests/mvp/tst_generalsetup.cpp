// The general settings: their element in the settings document, the signals
// of their setters, and the switching of the USB device gadgets between the
// active and the custom mode.

#include "testboard.h"

#include "hardware/activeobject.h"
#include "mvp/generalsetup/generalsetupenumutils.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "namingservice/inamingservice.h"

#include <QDomDocument>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// Shared by all gadgets, so it records the order of calls across them. init() empties it before
// every row.
QStringList g_gadgetTrail;

// A USB gadget that notes its starts and stops, registered under its name.
class TrailGadget : public ActiveObject
{
public:
    // Being bound is what lets the model find the gadget. Constructing one is therefore enough to
    // make it available, and no parent is given because the tests hold gadgets by value.
    explicit TrailGadget(const QString& name)
        : ActiveObject(nullptr)
        , m_name(name)
    {
        INamingService::instance()->bind(this, name);
    }
    // Frees the name, so the next test starts without gadgets unless it creates its own.
    ~TrailGadget() override { INamingService::instance()->unbind(m_name); }
    void start() override { g_gadgetTrail << m_name + QStringLiteral(".start"); }
    void stop() override { g_gadgetTrail << m_name + QStringLiteral(".stop"); }

private:
    QString m_name;
};

// Binds all three gadgets for as long as the object lives. The model switches modes only when all
// three are there, so a test that expects a switch needs one of these.
struct Gadgets
{
    TrailGadget massStorage {GeneralSetupModel::kMassStorageGadgetName};
    TrailGadget ethernet {GeneralSetupModel::kEthernetGadgetName};
    TrailGadget serial {GeneralSetupModel::kSerialGadgetName};
};

// The document is the caller's, so that it lives on while the returned element is in use.
QDomElement generalSettingsElement(QDomDocument& document, const QString& text)
{
    document.setContent(text);
    return document.documentElement();
}

// The element the model writes, as "name=text" in document order.
QStringList savedChildren(GeneralSetupModel& model, QString* version = nullptr)
{
    // save() appends its element to the root it is given, so a throwaway document is enough to see
    // what would be written.
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("Settings"));
    document.appendChild(root);
    model.save(root, document, false);
    const QDomElement element = root.firstChildElement();
    if (version)
        *version = element.attribute(QStringLiteral("version"));
    // The first entry is the name of the element itself, without "=", so the expected lists start
    // with "GeneralSettings".
    QStringList children {element.tagName()};
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        children << child.tagName() + QLatin1Char('=') + child.text();
    return children;
}
} // namespace

// Each test builds its own model, changes or loads it, and compares what it would save, the
// signals it raised and the gadget trail. Gadgets exist only in the tests that create them, and
// whether they do decides if a USB mode can change at all.
class TestGeneralSetup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void freshModelSavesTheDefaults();
    void savedSettingsReadBack();
    void settersSignalChanges();
    void temporaryUsbSwitchReturnsToTheCustomMode();
    void withoutGadgetsAModeSwitchChangesNothing();
    void propertyWordsAreExact_data();
    void propertyWordsAreExact();
    void loading_data();
    void loading();
    void olderDocumentFollowsTheCustomMode_data();
    void olderDocumentFollowsTheCustomMode();
    void enumerationTexts();
};

void TestGeneralSetup::init()
{
    g_gadgetTrail.clear();
}

void TestGeneralSetup::freshModelSavesTheDefaults()
{
    GeneralSetupModel model(nullptr);
    QString version;
    // Compared as a whole list, so a renamed, missing or reordered child fails as well as a wrong
    // default. The defaults seen here are the starting point for the other tests, for example a
    // time-out of 3 and Ethernet in both USB modes.
    QCOMPARE(savedChildren(model, &version),
             (QStringList {"GeneralSettings", "backLight=auto", "backLightTimeout=3", "autoPowerOff=true",
                           "sound=high", "engineeringMode=false", "usbMode=ethernet", "customUsbMode=ethernet",
                           "wandm_On_English=false", "animalSummaryChartRange=12",
                           "finishedFirstTimeSetupWizard=false", "applicationMode=livestock"}));
    QCOMPARE(version, QStringLiteral("1"));
    QVERIFY(!model.parent());
}

void TestGeneralSetup::savedSettingsReadBack()
{
    GeneralSetupModel model(nullptr);
    // Every value set here differs from its default, so a setting that load() missed would show up
    // in the comparison. The USB modes are left alone, as switching them needs gadgets.
    model.setBackLight(IGeneralSetupModel::BACK_LIGHT_OFF);
    model.setBackLightTimeout(IGeneralSetupModel::BACK_LIGHT_TIMEOUT_30_MIN);
    model.setAutoPowerOff(false);
    model.setSound(IGeneralSetupModel::SOUND_MID);
    model.setEngineeringMode(true);
    model.setWandMEnableOnEnglish(true);
    model.setAnimalSummaryChartRange(36);
    model.setFinishedFirstTimeSetupWizard(true);
    model.setApplicationMode(IGeneralSetupModel::APPLICATION_BANANAS);
    const QStringList saved = savedChildren(model);

    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("Settings"));
    model.save(root, document, false);
    GeneralSetupModel back(nullptr);
    // load() is given the GeneralSettings element itself, not the root above it.
    QVERIFY(back.load(nullptr, root.firstChildElement(), false));
    QCOMPARE(savedChildren(back), saved);
    QCOMPARE(back.sound(), IGeneralSetupModel::SOUND_MID);
    QCOMPARE(back.applicationMode(), IGeneralSetupModel::APPLICATION_BANANAS);
}

void TestGeneralSetup::settersSignalChanges()
{
    GeneralSetupModel model(nullptr);
    QSignalSpy backLight(&model, &GeneralSetupModel::backLightChanged);
    QSignalSpy hardware(&model, &GeneralSetupModel::backLightChangedForHardware);
    QSignalSpy timeout(&model, &GeneralSetupModel::backLightTimeoutChanged);
    QSignalSpy range(&model, &GeneralSetupModel::animalSummaryChartRangeChanged);

    // Automatic is the default, so setting it changes nothing and raises no signal.
    model.setBackLight(IGeneralSetupModel::BACK_LIGHT_AUTO);
    QCOMPARE(backLight.count(), 0);
    model.setBackLight(IGeneralSetupModel::BACK_LIGHT_OFF);
    model.setBackLight(IGeneralSetupModel::BACK_LIGHT_AUTO);
    QCOMPARE(backLight.count(), 2);
    QCOMPARE(hardware.count(), 2);
    // The hardware signal carries a flag instead of the mode: false for off, true for automatic.
    QCOMPARE(hardware.at(0).at(0).toBool(), false);
    QCOMPARE(hardware.at(1).at(0).toBool(), true);

    model.setBackLightTimeout(IGeneralSetupModel::BACK_LIGHT_TIMEOUT_10_MIN);
    model.setBackLightTimeout(IGeneralSetupModel::BACK_LIGHT_TIMEOUT_OFF);
    model.setBackLightTimeout(IGeneralSetupModel::BACK_LIGHT_TIMEOUT_OFF);
    QCOMPARE(timeout.count(), 2);
    // The signal carries minutes and not the enumeration value: 10 for the ten-minute setting and
    // 0 for off. The repeated off raises nothing.
    QCOMPARE(timeout.at(0).at(0).toInt(), 10);
    QCOMPARE(timeout.at(1).at(0).toInt(), 0);

    // The range is not limited; a negative number is stored and announced like any other.
    model.setAnimalSummaryChartRange(-5);
    QCOMPARE(model.animalSummaryChartRange(), -5);
    QCOMPARE(range.count(), 1);

    // These two announce nothing at all.
    QSignalSpy any(&model, &GeneralSetupModel::soundChanged);
    // The sum is taken first because the earlier steps already raised signals; only a difference
    // would count.
    const int before = backLight.count() + hardware.count() + timeout.count() + range.count();
    model.setWandMEnableOnEnglish(true);
    model.setApplicationMode(IGeneralSetupModel::APPLICATION_BANANAS);
    QCOMPARE(backLight.count() + hardware.count() + timeout.count() + range.count() + any.count(), before);
}

void TestGeneralSetup::temporaryUsbSwitchReturnsToTheCustomMode()
{
    // Declared before the model, so the gadgets are still bound for as long as the model lives.
    Gadgets gadgets;
    GeneralSetupModel model(nullptr);
    QSignalSpy changed(&model, &GeneralSetupModel::usbModeChanged);
    const int logBefore = TestSupport::logText().size();
    // Setting the property changes only the active mode. The custom mode stays Ethernet and is
    // what the model returns to.
    QVERIFY(model.setProperty("usb_mode", QStringLiteral("USB_Serial")));
    QCOMPARE(model.usbMode(), IGeneralSetupModel::USB_Serial);
    QCOMPARE(model.customUsbMode(), IGeneralSetupModel::USB_Ethernet);
    QCOMPARE(model.property("usb_mode").toString(), QStringLiteral("USB_Serial"));
    // The two other gadgets are stopped before the chosen one starts, so two are never running
    // together. Mass storage is stopped even though it was never started.
    QCOMPARE(g_gadgetTrail, (QStringList {"EthernetGadget.stop", "MassStorageGadget.stop", "SerialGadget.start"}));
    QCOMPARE(changed.count(), 1);
    QVERIFY(TestSupport::logText().mid(logBefore).contains(QStringLiteral("Changing USB mode[ethernet=>serial]")));

    // A connection report changes nothing; the PC unplugging brings the custom mode back.
    g_gadgetTrail.clear();
    model.eh_usbMassStorageConnectStatusChanged(true);
    QVERIFY(g_gadgetTrail.isEmpty());
    // A disconnect report ends the temporary mode whichever gadget was active; here it was serial.
    model.eh_usbMassStorageConnectStatusChanged(false);
    QCOMPARE(model.usbMode(), IGeneralSetupModel::USB_Ethernet);
    QCOMPARE(g_gadgetTrail, (QStringList {"MassStorageGadget.stop", "SerialGadget.stop", "EthernetGadget.start"}));
    QCOMPARE(changed.count(), 2);

    // The user's choice of the mode already active only stores it.
    g_gadgetTrail.clear();
    model.setCustomUSBMode(IGeneralSetupModel::USB_Ethernet);
    QVERIFY(g_gadgetTrail.isEmpty());
    // Here the custom mode differs from the active one, so the gadgets switch at once, unlike the
    // call before.
    model.setCustomUSBMode(IGeneralSetupModel::USB_MassStorage);
    QCOMPARE(model.customUsbMode(), IGeneralSetupModel::USB_MassStorage);
    QCOMPARE(g_gadgetTrail, (QStringList {"EthernetGadget.stop", "SerialGadget.stop", "MassStorageGadget.start"}));
    model.eh_usbMassStorageConnectStatusChanged(false);
    // The last disconnect found the active mode equal to the custom one, so the count rises only
    // by the switch to mass storage.
    QCOMPARE(changed.count(), 3);
}

void TestGeneralSetup::withoutGadgetsAModeSwitchChangesNothing()
{
    GeneralSetupModel model(nullptr);
    QSignalSpy changed(&model, &GeneralSetupModel::usbModeChanged);
    // Without gadgets the active mode cannot change, so it stays Ethernet and no signal comes. The
    // custom mode in the next call is stored all the same.
    model.setUSBMode(IGeneralSetupModel::USB_Serial);
    model.setCustomUSBMode(IGeneralSetupModel::USB_MassStorage);
    QCOMPARE(model.usbMode(), IGeneralSetupModel::USB_Ethernet);
    QCOMPARE(model.customUsbMode(), IGeneralSetupModel::USB_MassStorage);
    QCOMPARE(changed.count(), 0);
    // Two gadgets are not enough.
    TrailGadget ethernet(GeneralSetupModel::kEthernetGadgetName);
    TrailGadget serial(GeneralSetupModel::kSerialGadgetName);
    // Mass storage is missing. Although serial is the one wanted and is bound, nothing is started
    // or stopped: the switch is made with all three gadgets or not at all.
    model.setUSBMode(IGeneralSetupModel::USB_Serial);
    QCOMPARE(model.usbMode(), IGeneralSetupModel::USB_Ethernet);
    QVERIFY(g_gadgetTrail.isEmpty());
}

void TestGeneralSetup::propertyWordsAreExact_data()
{
    // The properties take the enumerator names exactly as written. Neither another case nor the
    // words of the settings document, such as "on" or "serial", are accepted, and a refused word
    // leaves the value unchanged.
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("taken");
    QTest::newRow("back-light word") << "backLight" << "BACK_LIGHT_ON" << true;
    QTest::newRow("back-light other case") << "backLight" << "back_light_on" << false;
    QTest::newRow("back-light stored word") << "backLight" << "on" << false;
    QTest::newRow("USB word") << "usb_mode" << "USB_MassStorage" << true;
    QTest::newRow("USB other case") << "usb_mode" << "usb_serial" << false;
    QTest::newRow("USB stored word") << "usb_mode" << "serial" << false;
}

void TestGeneralSetup::propertyWordsAreExact()
{
    QFETCH(QString, property);
    QFETCH(QString, word);
    QFETCH(bool, taken);
    // Without the gadgets the accepted USB word would be refused for another reason, and the row
    // could not tell the two apart.
    Gadgets gadgets;
    GeneralSetupModel model(nullptr);
    const QString before = model.property(qPrintable(property)).toString();
    model.setProperty(qPrintable(property), word);
    QCOMPARE(model.property(qPrintable(property)).toString(), taken ? word : before);
}

void TestGeneralSetup::loading_data()
{
    // Each row loads a few children and gives one "name=text" entry expected when the model is
    // saved again, with the minutes announced during loading. A known time-out is announced even
    // if it equals the current 3, an unknown one is ignored.
    QTest::addColumn<QString>("children");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QList<int>>("timeoutSignals");
    QTest::newRow("unchanged time-out still told")
        << "<backLightTimeout>3</backLightTimeout>" << "backLightTimeout=3" << QList<int> {3};
    QTest::newRow("time-out 30") << "<backLightTimeout>30</backLightTimeout>" << "backLightTimeout=30"
                                 << QList<int> {30};
    QTest::newRow("unknown time-out word") << "<backLightTimeout>7</backLightTimeout>" << "backLightTimeout=3"
                                           << QList<int> {};
    QTest::newRow("back-light on") << "<backLight>on</backLight>" << "backLight=on" << QList<int> {};
    QTest::newRow("unknown back-light word") << "<backLight>ON</backLight>" << "backLight=auto" << QList<int> {};
    // Text that is no number gives 0, not the default of 12.
    QTest::newRow("chart range no number") << "<animalSummaryChartRange>abc</animalSummaryChartRange>"
                                           << "animalSummaryChartRange=0" << QList<int> {};
    // Flags ignore case for "false", and "yes" counts as true. Back-light words are stricter: "ON"
    // is not taken and the mode stays automatic.
    QTest::newRow("flag in capitals") << "<autoPowerOff>FALSE</autoPowerOff>" << "autoPowerOff=false"
                                      << QList<int> {};
    QTest::newRow("flag any text") << "<engineeringMode>yes</engineeringMode>" << "engineeringMode=true"
                                   << QList<int> {};
    // The saved active mode is ignored, so a temporary serial mode does not survive a reload.
    QTest::newRow("active mode never read") << "<usbMode>serial</usbMode><customUsbMode>ethernet</customUsbMode>"
                                            << "usbMode=ethernet" << QList<int> {};
    QTest::newRow("last element wins") << "<sound>low</sound><sound>off</sound>" << "sound=off" << QList<int> {};
    QTest::newRow("application mode") << "<applicationMode>bananas</applicationMode>" << "applicationMode=bananas"
                                      << QList<int> {};
}

void TestGeneralSetup::loading()
{
    QFETCH(QString, children);
    QFETCH(QString, saved);
    QFETCH(QList<int>, timeoutSignals);
    Gadgets gadgets;
    GeneralSetupModel model(nullptr);
    QSignalSpy timeout(&model, &GeneralSetupModel::backLightTimeoutChanged);
    QSignalSpy backLight(&model, &GeneralSetupModel::backLightChanged);
    QSignalSpy hardware(&model, &GeneralSetupModel::backLightChangedForHardware);
    QDomDocument document;
    // Version 1 keeps the load on the plain path; olderDocumentFollowsTheCustomMode() covers
    // documents without it.
    QVERIFY(model.load(nullptr,
                       generalSettingsElement(document, QStringLiteral("<GeneralSettings version=\"1\">")
                                                            + children + QStringLiteral("</GeneralSettings>")),
                       false));
    QVERIFY2(savedChildren(model).contains(saved), qPrintable(savedChildren(model).join(QLatin1Char(' '))));
    QList<int> told;
    // qAsConst keeps the loop from detaching the spy's list.
    for (const QList<QVariant>& arguments : qAsConst(timeout))
        told << arguments.at(0).toInt();
    QCOMPARE(told, timeoutSignals);
    // Loading back-light values raises no signal of its own, in contrast to the time-out, and
    // starts or stops no gadget.
    QCOMPARE(backLight.count() + hardware.count(), 0);
    QVERIFY(g_gadgetTrail.isEmpty());
}

void TestGeneralSetup::olderDocumentFollowsTheCustomMode_data()
{
    // A document without a readable version is taken as if mass storage had been active, and the
    // model then switches to the custom mode. So even with Ethernet as the custom and active mode,
    // the gadgets are stopped and started again and the log reads "mass_storage=>ethernet".
    // Version 1 leaves them alone.
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("customSerial");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<QStringList>("trail");
    QTest::newRow("no version, custom serial")
        << "" << true << "Changing USB mode[mass_storage=>serial]"
        << QStringList {"EthernetGadget.stop", "MassStorageGadget.stop", "SerialGadget.start"};
    QTest::newRow("no version, custom Ethernet")
        << "" << false << "Changing USB mode[mass_storage=>ethernet]"
        << QStringList {"MassStorageGadget.stop", "SerialGadget.stop", "EthernetGadget.start"};
    QTest::newRow("version not a number") << " version=\"x\"" << false << "Changing USB mode[mass_storage=>ethernet]"
                                          << QStringList {"MassStorageGadget.stop", "SerialGadget.stop",
                                                          "EthernetGadget.start"};
    QTest::newRow("version 1") << " version=\"1\"" << false << "" << QStringList {};
}

void TestGeneralSetup::olderDocumentFollowsTheCustomMode()
{
    QFETCH(QString, version);
    QFETCH(bool, customSerial);
    QFETCH(QString, logged);
    QFETCH(QStringList, trail);
    GeneralSetupModel model(nullptr);
    if (customSerial) {
        // Custom serial while Ethernet is active: stored without gadgets.
        model.setCustomUSBMode(IGeneralSetupModel::USB_Serial);
    }
    // Created only after the custom mode is set. With gadgets present that call would already have
    // switched to serial and filled the trail before the load.
    Gadgets gadgets;
    const int logBefore = TestSupport::logText().size();
    QDomDocument document;
    QVERIFY(model.load(nullptr,
                       generalSettingsElement(document, QStringLiteral("<GeneralSettings") + version
                                                            + QStringLiteral("/>")),
                       false));
    QCOMPARE(g_gadgetTrail, trail);
    if (!logged.isEmpty())
        QVERIFY(TestSupport::logText().mid(logBefore).contains(logged));
    // Holds for version 1 too, where nothing switched and Ethernet was active from the start.
    QCOMPARE(model.usbMode(), customSerial ? IGeneralSetupModel::USB_Serial : IGeneralSetupModel::USB_Ethernet);
}

void TestGeneralSetup::enumerationTexts()
{
    using M = IGeneralSetupModel;
    GeneralSetupModel model(nullptr);
    // Mass storage is a working mode but is not offered to the user.
    QVERIFY(!model.isUserFacingUsbMode(M::USB_MassStorage));
    QVERIFY(model.isUserFacingUsbMode(M::USB_Ethernet));
    QVERIFY(model.isUserFacingUsbMode(M::USB_Serial));
    QCOMPARE(GeneralSetupEnumUtils::batteryModelEnumToStr(M::BATTERY_BP135), QStringLiteral("BP135(13.5Ah)"));
    // 7 is no known battery model; the text falls back to the BP100 one instead of being empty.
    QCOMPARE(GeneralSetupEnumUtils::batteryModelEnumToStr(static_cast<M::BatteryModel>(7)),
             QStringLiteral("BP100(10.0Ah)"));
    // Indexed by enumeration value. The last entry, value 5, lies past the known time-outs and
    // gives 0, the same as off.
    const QList<int> minutes {0, 3, 5, 10, 30, 0};
    for (int value = 0; value < minutes.size(); ++value)
        QCOMPARE(GeneralSetupEnumUtils::backLightTimeoutEnumToMinutes(static_cast<M::BackLightTimeout>(value)),
                 minutes.at(value));
    // The trailing space is part of the text.
    QCOMPARE(GeneralSetupEnumUtils::soundEnumToStr(M::SOUND_MID), QStringLiteral("Medium "));
    QCOMPARE(GeneralSetupEnumUtils::usbModeEnumToStr(M::USB_Serial), QStringLiteral("Legacy Serial"));
    // Values outside the USB and sound enumerations give an empty text, unlike the battery model
    // above.
    QCOMPARE(GeneralSetupEnumUtils::usbModeEnumToStr(static_cast<M::USBMode>(3)), QString());
    QCOMPARE(GeneralSetupModel::toString(static_cast<M::Sound>(4)), QString());
    QCOMPARE(GeneralSetupModel::shortFormMonthName(1), QStringLiteral("Jan"));
    QCOMPARE(GeneralSetupModel::shortFormMonthName(12), QStringLiteral("Dec"));
    // Months count from 1, so both 0 and 13 fall outside and give an empty name.
    QCOMPARE(GeneralSetupModel::shortFormMonthName(13), QString());
    QCOMPARE(GeneralSetupModel::shortFormMonthName(0), QString());
}

// Written out instead of using a QTest main macro, because the naming service has to exist before
// any gadget binds itself. The application comes first, since the service is created with it, and
// the test object comes last, so it is destroyed before everything it uses.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    TestBoard board;
    TestSupport::ensureLogger();
    createT<INamingService>(&app);
    TestGeneralSetup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_generalsetup.moc"
