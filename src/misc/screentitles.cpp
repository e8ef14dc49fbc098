/*
 * Builds each screen title by asking Qt's translation system for an English source text. The
 * functions share no state and do not call each other: the context, the text and a note, "Screen
 * Title" in all but one, form the lookup key, and the English text itself comes back when no
 * translation is found. The arguments are string literals so that lupdate can collect them from
 * the source. Editing a context or a text therefore loses the existing translation of that title
 * until the translation files follow.
 */
#include "misc/screentitles.h"

#include <QCoreApplication>

namespace ScreenTitles {

QString HomeScreenTitle()
{
    return QCoreApplication::translate("HomeScreen", "Home", "Screen Title");
}

QString AnimalSummaryScreenTitle()
{
    return QCoreApplication::translate("Animal_Summary", "Animal > Summary", "Screen Title");
}

// The text and its context say Lifetime, whatever the function is called; search for that wording
// when tracing the title from the screen.
QString AnimalDetailsScreenTitle()
{
    return QCoreApplication::translate("Animal_Lifetime", "Animal > Lifetime", "Screen Title");
}

QString AnimalFullHistoryScreenTitle()
{
    return QCoreApplication::translate("Animal_History", "Animal > History", "Screen Title");
}

QString AnimalListAllSessionsScreenTitle()
{
    return QCoreApplication::translate("Animal_AllAnimals", "Animal > All Animals", "Screen Title");
}

// The Statistics titles here share one context, so only the text tells their translation entries
// apart.
QString BananaReportConfigurationScreenTitle()
{
    return QCoreApplication::translate("Session_Statistics", "Statistics > Configure", "Screen Title");
}

QString BananaRibbonReportScreenTitle()
{
    return QCoreApplication::translate("Session_Statistics", "Statistics > Ribbons", "Screen Title");
}

QString BananaRejectionsReportScreenTitle()
{
    return QCoreApplication::translate("Session_Statistics", "Statistics > Rejections", "Screen Title");
}

QString BananaLotsReportScreenTitle()
{
    return QCoreApplication::translate("Session_Statistics", "Statistics > Lots", "Screen Title");
}

QString SessionSummaryScreenTitle()
{
    return QCoreApplication::translate("Session_Summary", "Session > Summary", "Screen Title");
}

QString SessionAnimalsScreenTitle()
{
    return QCoreApplication::translate("Session_Animals", "Session > Session Animals", "Screen Title");
}

QString SessionListScreenTitle()
{
    return QCoreApplication::translate("Session_AllSessions", "Session > All Sessions", "Screen Title");
}

QString SetupScreenTitle()
{
    return QCoreApplication::translate("SettingsScreen", "Settings", "Screen Title");
}

QString FavouritesScreenTitle()
{
    return QCoreApplication::translate("Settings_Favourites", "Settings > Favourites", "Screen Title");
}

// Same context as the Settings title above, but the path starts at New Session; the differing text
// gives it an entry of its own.
QString SelectFavouritesScreenTitle()
{
    return QCoreApplication::translate("Settings_Favourites", "New Session > Favourites", "Screen Title");
}

QString FieldSetupScreenTitle()
{
    // %1 passes through translate() untouched, since that fills in only %n. With arg("Breed") the
    // English text becomes "Settings > Modify Breed"; a translation has to keep its own %1, or
    // arg() finds no place for the name.
    return QCoreApplication::translate("Settings_Field", "Settings > Modify %1", "Screen Title");
}

QString DraftingScreenTitle()
{
    return QCoreApplication::translate("Settings_Drafting", "Settings > Drafting", "Screen Title");
}

// The text carries no Settings level, whereas EditDraftRuleScreenTitle() puts "Drafting setup"
// beneath Settings: split at " > ", this title gives one part and that one three.
QString DraftingSetupWizardScreenTitle()
{
    return QCoreApplication::translate("Settings_Drafting", "Drafting setup", "Screen Title");
}

QString EditDraftRuleScreenTitle()
{
    return QCoreApplication::translate("Settings_Drafting", "Settings > Drafting setup > Edit Rule", "Screen Title");
}

QString WeighingSetupScreenTitle()
{
    return QCoreApplication::translate("Settings_Weighing", "Settings > Weighing", "Screen Title");
}

QString AdvancedWeighingSetupScreenTitle()
{
    // The path repeats the wording of AdvancedSetupScreenTitle() as a separate literal, so
    // renaming a menu level means editing each title that contains it.
    return QCoreApplication::translate("Settings_Weighing", "Settings > Service Info > Advanced Settings > Vuda4 Advanced", "Screen Title");
}

QString GeneralSetupScreenTitle()
{
    return QCoreApplication::translate("Settings_General", "Settings > General", "Screen Title");
}

QString RecordingBasicSetupScreenTitle()
{
    return QCoreApplication::translate("Settings_Recording", "Settings > Recording > Basic", "Screen Title");
}

QString RecordingAdvancedSetupScreenTitle()
{
    return QCoreApplication::translate("Settings_Recording", "Settings > Recording > Advanced", "Screen Title");
}

QString AboutSetupScreenTitle()
{
    return QCoreApplication::translate("Settings_About", "Settings > General > About", "Screen Title");
}

QString FactoryCalibrationSetupScreenTitle()
{
    return QCoreApplication::translate("Settings_FactoryCalibration", "Settings > Service Info > Factory Calibration", "Screen Title");
}

QString SpanCalibrationSetupScreenTitle()
{
    return QCoreApplication::translate("Settings_SpanCalibration", "Settings > Weighing > Span Calibration", "Screen Title");
}

QString LoadCellSetupScreenTitle()
{
    return QCoreApplication::translate("Settings_LoadCell", "Settings > Service Info > Load Cell", "Screen Title");
}

QString SettingsSetupScreenTitle()
{
    // The context is literally "Unused", and translations of this title are looked up under that
    // name.
    return QCoreApplication::translate("Unused", "Settings > Settings", "Screen Title");
}

QString DataFieldShowHideSetupScreenTitle()
{
    // Looked up under Settings_Weigh, while the similar title below uses Settings_Information: a
    // translation filed for one is not found for the other.
    return QCoreApplication::translate("Settings_Weigh", "Settings > Information to record and display", "Screen Title");
}

QString DataFieldSetupScreenTitle()
{
    return QCoreApplication::translate("Settings_Information", "Settings > Information to collect", "Screen Title");
}

// The treatment titles use the Settings_Service context, which they share with the service,
// logging and user management titles below.
QString TreatmentsSetupScreenTitle()
{
    return QCoreApplication::translate("Settings_Service", "Settings > Treatments", "Screen Title");
}

QString ModifyTreatmentSetupScreenTitle()
{
    return QCoreApplication::translate("Settings_Service", "Settings > Modify Treatment", "Screen Title");
}

QString RenameTreatmentScreenTitle()
{
    return QCoreApplication::translate("Settings_Service", "Settings > Rename Treatment", "Screen Title");
}

QString RegionalSettingsSetupScreenTitle()
{
    return QCoreApplication::translate("Settings_Regional", "Settings > Regional Settings", "Screen Title");
}

QString ServiceScreenTitle()
{
    return QCoreApplication::translate("Settings_Service", "Settings > Service Info > Status", "Screen Title");
}

QString ServiceLoginScreenTitle()
{
    return QCoreApplication::translate("Settings_Service", "Settings > Service Log in", "Screen Title");
}

QString ConnectionSettingsScreenTitle()
{
    return QCoreApplication::translate("Settings_Connections", "Settings > Connections", "Screen Title");
}

QString LoggingSetupScreenTitle()
{
    return QCoreApplication::translate("Settings_Service", "Settings > Service Info > Logging", "Screen Title");
}

QString TerminalScreenTitle()
{
    // Shares the SaveToUSB context with the USB stick title; under a context chosen to match the
    // path, the lookup would miss entries filed under the present one.
    return QCoreApplication::translate("SaveToUSB", "Settings > Service Info > Terminal", "Screen Title");
}

QString BluetoothSettingScreenTitle()
{
    return QCoreApplication::translate("Settings_Connections", "Settings > Connections > Bluetooth", "Screen Title");
}

QString WiFiSetupScreenTitle()
{
    return QCoreApplication::translate("Settings_Connections", "Settings > Connections > WiFi", "Screen Title");
}

QString USBSetupScreenTitle()
{
    return QCoreApplication::translate("Settings_Connections", "Settings > Connections > USB", "Screen Title");
}

// One level below BluetoothSettingScreenTitle(), as the trailing I/O shows; the Diagnostics title
// is its sibling.
QString BluetoothSetupScreenTitle()
{
    return QCoreApplication::translate("Settings_Connections", "Settings > Connections > Bluetooth > I/O", "Screen Title");
}

QString BluetoothDiagnosticsScreenTitle()
{
    return QCoreApplication::translate("Settings_Connections", "Settings > Connections > Bluetooth > Diagnostics", "Screen Title");
}

QString SerialSetupScreenTitle()
{
    return QCoreApplication::translate("Settings_Connections", "Settings > Connections > Serial cable", "Screen Title");
}

QString CreateNewFieldTitle()
{
    return QCoreApplication::translate("Settings_Information", "Choose new information to collect", "Screen Title");
}

QString SaveInformationToUsbStickScreenTitle()
{
    return QCoreApplication::translate("SaveToUSB", "Save information to USB stick", "Screen Title");
}

QString WeightsAndMeasuresSettingsScreenTitle()
{
    return QCoreApplication::translate("Settings_WeightsAndMeasures", "Settings > Service Info > Weights and Measures Settings", "Screen Title");
}

// Filed under Settings_General_Reset although the path runs through Service Info: a context is not
// derived from the path.
QString FactoryResetScreenTitle()
{
    return QCoreApplication::translate("Settings_General_Reset", "Settings > Service Info > Factory Reset", "Screen Title");
}

QString WiFiLinkScreenTitle()
{
    return QCoreApplication::translate("WiFiLink", "Wi-Fi Send Data", "Screen Title");
}

QString WiFiConfigureAccessPointScreenTitle()
{
    // "WiFi" and "Wi-Fi" both occur in this text. The spelling is part of the key, so changing
    // even one hyphen needs the translations updated with it.
    return QCoreApplication::translate("WiFiLink", "Settings > Connections > WiFi > Configure Wi-Fi network", "Screen Title");
}

QString AdvancedSetupScreenTitle()
{
    return QCoreApplication::translate("Settings_Service", "Settings > Service Info > Advanced Settings", "Screen Title");
}

QString UsersSetupScreenTitle()
{
    return QCoreApplication::translate("Settings_Service", "Settings > User Management", "Screen Title");
}

QString ModifyUserScreenTitle()
{
    return QCoreApplication::translate("Settings_Service", "Settings > Modify User", "Screen Title");
}

QString NewUserScreenTitle()
{
    return QCoreApplication::translate("Settings_Service", "Settings > New User", "Screen Title");
}

QString UserLoginScreenTitle()
{
    // Passes no disambiguation, unlike the other titles, so an entry for "Log in" stored with the
    // "Screen Title" note does not match this lookup.
    return QCoreApplication::translate("SecuritySettings", "Log in", nullptr);
}

QString MoveAnimalScreenTitle()
{
    return QCoreApplication::translate("Session_Animals", "Move animal to another session", "Screen Title");
}

QString HelpScreenTitle()
{
    return QCoreApplication::translate("Common", "Help", "Screen Title");
}

} // namespace ScreenTitles
