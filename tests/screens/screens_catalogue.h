#pragma once

// The program's screens, each made as its key makes it, with what it shows
// on an English unit: its page, place and data, its title, its five keys
// (highlighted "*", in the second colour "+", greyed out "~"), whether its
// soft-key column is wide, and the telemetry record it writes.

#include "layoutstrategy/aboutscreenlayoutstrategy.h"
#include "layoutstrategy/advancedsetupscreenlayoutstrategy.h"
#include "layoutstrategy/advancedweighingsetuplayoutstrategy.h"
#include "layoutstrategy/ambientlightscreenlayoutstrategy.h"
#include "layoutstrategy/animaldetailsscreenlayoutstrategy.h"
#include "layoutstrategy/animalfullhistoryscreenlayoutstrategy.h"
#include "layoutstrategy/animallistscreenlayoutstrategy.h"
#include "layoutstrategy/animalsummaryscreenlayoutstrategy.h"
#include "layoutstrategy/bananareportconfigurationlayoutstrategy.h"
#include "layoutstrategy/bluetoothsettingscreenlayoutstrategy.h"
#include "layoutstrategy/changeidtagscreenlayoutstrategy.h"
#include "layoutstrategy/chargingscreenlayoutstrategy.h"
#include "layoutstrategy/createnewfieldscreenlayoutstrategy.h"
#include "layoutstrategy/createnewsessionscreenlayoutstrategy.h"
#include "layoutstrategy/datafieldshowhidesetuplayoutstratagy.h"
#include "layoutstrategy/datatablefullscreenlayoutstrategy.h"
#include "layoutstrategy/draftingsetupsummarylayoutstrategy.h"
#include "layoutstrategy/draftingsetupwizardlayoutstrategy.h"
#include "layoutstrategy/factorycalibrationscreenlayoutstrategy.h"
#include "layoutstrategy/factorydefaultscreenlayoutstrategy.h"
#include "layoutstrategy/favouriteslistscreenlayoutstrategy.h"
#include "layoutstrategy/firsttimesetupwizardlayoutstrategy.h"
#include "layoutstrategy/generalsetuplayoutstrategy.h"
#include "layoutstrategy/helpbrowserscreenlayoutstrategy.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/lcdtestingscreenlayoutstrategy.h"
#include "layoutstrategy/loadcellsetupscreenlayoutstrategy.h"
#include "layoutstrategy/loggingscreenlayoutstrategy.h"
#include "layoutstrategy/modifytreatmentsscreenlayoutstrategy.h"
#include "layoutstrategy/recordingadvancedsetuplayoutstrategy.h"
#include "layoutstrategy/recordingbasicsetuplayoutstrategy.h"
#include "layoutstrategy/renametreatmentlayoutstrategy.h"
#include "layoutstrategy/savefavouritelayoutstrategy.h"
#include "layoutstrategy/savetousbstickscreenlayoutstrategy.h"
#include "layoutstrategy/serialsetupscreenlayoutstrategy.h"
#include "layoutstrategy/serviceloginscreenlayoutstrategy.h"
#include "layoutstrategy/servicescreenlayoutstrategy.h"
#include "layoutstrategy/sessionlistscreenlayoutstrategy.h"
#include "layoutstrategy/sessionstatisticscreenlayoutstrategy.h"
#include "layoutstrategy/sessionsummaryscreenlayoutstrategy.h"
#include "layoutstrategy/smartphonewifilinklayoutstrategy.h"
#include "layoutstrategy/spancalscreenlayoutstrategy.h"
#include "layoutstrategy/terminalscreenlayoutstrategy.h"
#include "layoutstrategy/uploadlayoutstrategy.h"
#include "layoutstrategy/usbconnectedlayoutstrategy.h"
#include "layoutstrategy/usbsetupscreenlayoutstrategy.h"
#include "layoutstrategy/userssettingscreenlayoutstrategy.h"
#include "layoutstrategy/wandmsetuplayoutstrategy.h"
#include "layoutstrategy/weighingsetuplayoutstrategy.h"
#include "layoutstrategy/wifiaccesspointconfigurelayoutstrategy.h"
#include "layoutstrategy/wifilinklayoutstrategy.h"
#include "layoutstrategy/wifisetupscreenlayoutstrategy.h"

#include "screens_keys.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace {

using CatalogueMake = std::function<AbstractLayoutStrategy*(IMainLayoutWindow*)>;

template <class Strategy>
CatalogueMake catalogueMake()
{
    return [](IMainLayoutWindow* window) { return new Strategy(window, nullptr); };
}

const QString kCatalogueNoTitle = QStringLiteral("<none>");
const QString kCatalogueNoKeys = QStringLiteral("<none>");

struct CatalogueRow
{
    const char* name;
    CatalogueMake make;
    int page;
    int location;
    QVariant data;
    QString title;
    QString keys;
    bool wide;
    QString telemetry;
};

const QString kCatalogueAnimalKeys = QStringLiteral("Summary|History|Lifetime|All Animals|Options");
const QString kCatalogueSessionKeys = QStringLiteral("Summary|Statistics|Session Animals|All Sessions|Options");
const QString kCatalogueServiceKeys = QStringLiteral("Status|Logging|Terminal|Load Cell|Options");
// The unit offers uploaders: the WiFi key is there.
const QString kCatalogueConnectionKeys = QStringLiteral("Bluetooth|Serial Cable|USB|WiFi|");

// The family's list with the key at the index marked as the shown screen's.
QString catalogueMarked(const QString& keys, int index)
{
    QStringList list = keys.split(QLatin1Char('|'));
    list[index] += QLatin1Char('*');
    return list.join(QLatin1Char('|'));
}

const QList<CatalogueRow>& catalogueRows()
{
    const QVariant none = QVariant(QString());
    static const QList<CatalogueRow> rows{
        {"animal summary", catalogueMake<AnimalSummaryScreenLayoutStrategy>(), 13, 18, none, "Animal > Summary",
         catalogueMarked(kCatalogueAnimalKeys, 0), false, {}},
        {"animal history", catalogueMake<AnimalFullHistoryScreenLayoutStrategy>(), 15, 18, none, "Animal > History",
         catalogueMarked(kCatalogueAnimalKeys, 1), false, {}},
        {"animal lifetime", catalogueMake<AnimalDetailsScreenLayoutStrategy>(), 14, 18, none, "Animal > Lifetime",
         catalogueMarked(kCatalogueAnimalKeys, 2), false, {}},
        {"all animals", catalogueMake<AnimalListScreenLayoutStrategy>(), 17, 18, none, "Animal > All Animals",
         catalogueMarked(kCatalogueAnimalKeys, 3), false, {}},
        {"change tag", catalogueMake<ChangeIdTagScreenLayoutStrategy>(), 44, 7, none, kCatalogueNoTitle,
         kCatalogueNoKeys, true, {}},
        {"session summary", catalogueMake<SessionSummaryScreenLayoutStrategy>(), 20, 18, none, "Session > Summary",
         catalogueMarked(kCatalogueSessionKeys, 0), false, {}},
        {"session statistics", catalogueMake<SessionStatisticScreenLayoutStrategy>(), 57, 18, none,
         "Session > Statistics", catalogueMarked(kCatalogueSessionKeys, 1), false, {}},
        {"session animals", catalogueMake<DataTableFullScreenLayoutStrategy>(), 16, 18, none,
         "Session > Session Animals", catalogueMarked(kCatalogueSessionKeys, 2), false, {}},
        {"all sessions", catalogueMake<SessionListScreenLayoutStrategy>(), 18, 18, none, "Session > All Sessions",
         catalogueMarked(kCatalogueSessionKeys, 3), false, {}},
        {"new session", catalogueMake<CreateNewSessionScreenLayoutStrategy>(), 31, 19, none, "Create New Session",
         "|Cancel||Use favourite setup|Start Session+", true, {}},
        {"general setup", catalogueMake<GeneralSetupLayoutStrategy>(), 6, 18, none, "Settings > General",
         "About||||", false, {}},
        {"about", catalogueMake<AboutScreenLayoutStrategy>(), 24, 18, none, "Settings > General > About", "", false,
         {}},
        {"recording basic", catalogueMake<RecordingBasicSetupLayoutStrategy>(), 48, 18, none,
         "Settings > Recording > Basic", "Basic*|Advanced|||", false, {}},
        {"recording advanced", catalogueMake<RecordingAdvancedSetupLayoutStrategy>(), 49, 18, none,
         "Settings > Recording > Advanced", "Basic|Advanced*|||", false, {}},
        {"show and hide fields", catalogueMake<DataFieldShowHideSetupLayoutStratagy>(), 7, 18, none,
         "Settings > Information to record and display", kCatalogueNoKeys, false, {}},
        {"new field", catalogueMake<CreateNewFieldScreenLayoutStrategy>(), 42, 18, none, kCatalogueNoTitle,
         kCatalogueNoKeys, false, {}},
        {"favourites", catalogueMake<FavouritesListScreenLayoutStrategy>(), 25, 18, none, "Settings > Favourites",
         kCatalogueNoKeys, false, {}},
        {"favourites for a new session",
         [](IMainLayoutWindow* window) { return new FavouritesListScreenLayoutStrategy(window, nullptr, true); }, 25,
         18, none, "New Session > Favourites", kCatalogueNoKeys, false, {}},
        {"save favourite", catalogueMake<SaveFavouriteLayoutStrategy>(), 26, 21, none, "Save new favourite setup",
         "|||Cancel|Save ~", true, {}},
        {"treatments", catalogueMake<ModifyTreatmentsScreenLayoutStrategy>(), 60, 18, none, "Settings > Treatments",
         kCatalogueNoKeys, false, {}},
        {"rename treatment",
         [](IMainLayoutWindow* window) { return new RenameTreatmentLayoutStrategy(window, nullptr, 7); }, 63, 18,
         QVariant(qint64(7)), "Settings > Rename Treatment", kCatalogueNoKeys, false, {}},
        {"drafting summary", catalogueMake<DraftingSetupSummaryLayoutStrategy>(), 45, 8, none, kCatalogueNoTitle,
         kCatalogueNoKeys, true, {}},
        {"drafting wizard", catalogueMake<DraftingSetupWizardLayoutStrategy>(), 47, 18, none, kCatalogueNoTitle,
         kCatalogueNoKeys, false, {}},
        {"first-time wizard", catalogueMake<FirstTimeSetupWizardLayoutStrategy>(), 58, 18, none, kCatalogueNoTitle,
         kCatalogueNoKeys, false, {}},
        {"weighing setup", catalogueMake<WeighingSetupLayoutStrategy>(), 5, 18, none, "Settings > Weighing",
         "Span Cal||||Options", false, {}},
        {"span calibration", catalogueMake<SpanCalScreenLayoutStrategy>(), 21, 18, none,
         "Settings > Weighing > Span Calibration", "||||Options", false, {}},
        {"factory calibration", catalogueMake<FactoryCalibrationScreenLayoutStrategy>(), 23, 18, none,
         "Settings > Service Info > Factory Calibration", "||||Options", false, {}},
        {"weights and measures", catalogueMake<WandMSetupLayoutStrategy>(), 54, 18, none,
         "Settings > Service Info > Weights and Measures Settings", "", false, {}},
        {"factory reset", catalogueMake<FactoryDefaultScreenLayoutStrategy>(), 27, 18, none,
         "Settings > Service Info > Factory Reset", "||OK||Cancel", false, {}},
        {"service log-in", catalogueMake<ServiceLoginScreenLayoutStrategy>(), 53, 18, none,
         "Settings > Service Log in", "||Cancel||Login+", false, {}},
        {"service status", catalogueMake<ServiceScreenLayoutStrategy>(), 33, 18, none,
         "Settings > Service Info > Status", catalogueMarked(kCatalogueServiceKeys, 0), false,
         "service screen loaded"},
        {"logging", catalogueMake<LoggingScreenLayoutStrategy>(), 41, 18, none, "Settings > Service Info > Logging",
         catalogueMarked(kCatalogueServiceKeys, 1), false, "logging setup page loaded"},
        {"terminal", catalogueMake<TerminalScreenLayoutStrategy>(), 51, 18, none,
         "Settings > Service Info > Terminal", catalogueMarked(kCatalogueServiceKeys, 2), false,
         "terminal screen loaded"},
        {"load cell", catalogueMake<LoadCellSetupScreenLayoutStrategy>(), 22, 18, none,
         "Settings > Service Info > Load Cell", catalogueMarked(kCatalogueServiceKeys, 3), false,
         "load cell setup screen loaded"},
        {"advanced settings", catalogueMake<AdvancedSetupScreenLayoutStrategy>(), 34, 18, none,
         "Settings > Service Info > Advanced Settings", "|LCD Backlight|LCD Test||", false, {}},
        {"backlight", catalogueMake<AmbientLightScreenLayoutStrategy>(), 80, 18, none, "LCD Backlight",
         "||||Options", false, {}},
        {"lcd testing", catalogueMake<LcdTestingScreenLayoutStrategy>(), 79, 18, QVariant(), "LCD Testing", "", false,
         {}},
        {"vuda4 advanced", catalogueMake<AdvancedWeighingSetupLayoutStrategy>(), 65, 18, none,
         "Settings > Service Info > Advanced Settings > Vuda4 Advanced", "||||", false, {}},
        {"users", catalogueMake<UsersSettingScreenLayoutStrategy>(), 66, 18, none, "Settings > User Management",
         kCatalogueNoKeys, false, {}},
        {"bluetooth", catalogueMake<BluetoothSettingScreenLayoutStrategy>(), 35, 18, QVariant(true),
         "Settings > Connections > Bluetooth",
         catalogueMarked(kCatalogueConnectionKeys, 0) + QStringLiteral("Bluetooth Search"), false, {}},
        {"serial cable", catalogueMake<SerialSetupScreenLayoutStrategy>(), 40, 18, none,
         "Settings > Connections > Serial cable", catalogueMarked(kCatalogueConnectionKeys, 1), false, {}},
        {"usb", catalogueMake<USBSetupScreenLayoutStrategy>(), 38, 18, none, "Settings > Connections > USB",
         catalogueMarked(kCatalogueConnectionKeys, 2), false, {}},
        {"wi-fi setup", catalogueMake<WiFiSetupScreenLayoutStrategy>(), 37, 18, none,
         "Settings > Connections > WiFi" + QString(21, QLatin1Char(' ')),
         "Bluetooth|Serial Cable|USB|WiFi*|WiFi Scan", false, {}},
        {"wi-fi network",
         [](IMainLayoutWindow* window) { return new WiFiAccessPointConfigureLayoutStrategy(window, "Farm"); }, 77, 18,
         QVariant(QStringLiteral("Farm")), "Settings > Connections > WiFi > Configure Wi-Fi network", kCatalogueNoKeys,
         false, {}},
        {"wi-fi link", catalogueMake<WiFiLinkLayoutStrategy>(), 56, 17, none, "Wi-Fi Send Data", kCatalogueNoKeys,
         true, {}},
        {"mobile link", catalogueMake<SmartPhoneWifiLinkLayoutStrategy>(), 73, 22, none, "Wi-Fi Send Data",
         "||||Finish", false, {}},
        {"upload",
         [](IMainLayoutWindow* window) { return new UploadLayoutStrategy(window, nullptr, BasePage::LICUploadPage); },
         75, 18, none, kCatalogueNoTitle, kCatalogueNoKeys, false, {}},
        {"save to usb stick", catalogueMake<SaveToUsbStickScreenLayoutStrategy>(), 43, 18, none,
         "Save information to USB stick", "|||Cancel |Save +", false, {}},
        {"usb device", catalogueMake<UsbConnectedLayoutStrategy>(), 59, 23, none, "USB device is connected", "",
         false, {}},
        {"charging", catalogueMake<ChargingScreenLayoutStrategy>(), 52, 23, none, QString(), kCatalogueNoKeys, false,
         {}},
        {"banana report setup",
         [](IMainLayoutWindow* window) { return new BananaReportConfigurationLayoutStrategy(window, nullptr, nullptr); },
         71, 18, none, "Statistics > Configure", "Ribbons~|Rejects~|Lots~||Config*", false, {}},
    };
    return rows;
}

} // namespace
