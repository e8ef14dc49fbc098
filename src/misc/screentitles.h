/*
 * Offers one free function per screen title, each taking nothing and returning the text by value.
 * No title is kept between calls, so a screen that stays open across a language change has to call
 * its function again to show the new language. QString is only forward-declared, which is enough
 * for these declarations; a source file that uses a returned title needs the full <QString>.
 */
#pragma once

class QString;

// Top-bar titles of every screen, translated at each call into the current
// language. " > " separates the menu levels leading to the screen; a title
// with "%1" is completed by the caller with the name of the field modified.
namespace ScreenTitles {
QString HomeScreenTitle();
QString AnimalSummaryScreenTitle();
QString AnimalDetailsScreenTitle();
QString AnimalFullHistoryScreenTitle();
QString AnimalListAllSessionsScreenTitle();
QString BananaReportConfigurationScreenTitle();
QString BananaRibbonReportScreenTitle();
QString BananaRejectionsReportScreenTitle();
QString BananaLotsReportScreenTitle();
QString SessionSummaryScreenTitle();
QString SessionAnimalsScreenTitle();
QString SessionListScreenTitle();
QString SetupScreenTitle();
QString FavouritesScreenTitle();
QString SelectFavouritesScreenTitle();
QString FieldSetupScreenTitle();
QString DraftingScreenTitle();
QString DraftingSetupWizardScreenTitle();
QString EditDraftRuleScreenTitle();
QString WeighingSetupScreenTitle();
// In English this sits under Service Info > Advanced Settings, not under Settings > Weighing like
// its neighbour above.
QString AdvancedWeighingSetupScreenTitle();
QString GeneralSetupScreenTitle();
QString RecordingBasicSetupScreenTitle();
QString RecordingAdvancedSetupScreenTitle();
QString AboutSetupScreenTitle();
QString FactoryCalibrationSetupScreenTitle();
QString SpanCalibrationSetupScreenTitle();
QString LoadCellSetupScreenTitle();
QString SettingsSetupScreenTitle();
QString DataFieldShowHideSetupScreenTitle();
QString DataFieldSetupScreenTitle();
QString TreatmentsSetupScreenTitle();
QString ModifyTreatmentSetupScreenTitle();
QString RenameTreatmentScreenTitle();
QString RegionalSettingsSetupScreenTitle();
QString ServiceScreenTitle();
QString ServiceLoginScreenTitle();
QString ConnectionSettingsScreenTitle();
QString LoggingSetupScreenTitle();
QString TerminalScreenTitle();
// Ends at the Bluetooth level; BluetoothSetupScreenTitle() is the I/O level beneath it, so the two
// are not interchangeable.
QString BluetoothSettingScreenTitle();
QString WiFiSetupScreenTitle();
QString USBSetupScreenTitle();
QString BluetoothSetupScreenTitle();
QString BluetoothDiagnosticsScreenTitle();
QString SerialSetupScreenTitle();
QString CreateNewFieldTitle();
QString SaveInformationToUsbStickScreenTitle();
QString WeightsAndMeasuresSettingsScreenTitle();
QString FactoryResetScreenTitle();
QString WiFiLinkScreenTitle();
QString WiFiConfigureAccessPointScreenTitle();
QString AdvancedSetupScreenTitle();
QString UsersSetupScreenTitle();
QString ModifyUserScreenTitle();
QString NewUserScreenTitle();
// Plain "Log in" in English; ServiceLoginScreenTitle() is a separate title with the Settings path.
QString UserLoginScreenTitle();
QString MoveAnimalScreenTitle();
QString HelpScreenTitle();
} // namespace ScreenTitles
