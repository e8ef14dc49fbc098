/*
 * Checks the title functions of ScreenTitles against a table of the translation context, source
 * text and disambiguation that each should use. Every row is tested twice: without a translator
 * the function must return the source text, and with EchoTranslator installed it must return the
 * three look-up keys joined by bars. The second pass catches a wrong context or disambiguation,
 * which would go unseen in the untranslated text and only show as a missing translation. The
 * translator is installed for a single call and taken out again, so rows don't affect each other.
 */
#include "misc/screentitles.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

namespace {
using TitleFunction = QString (*)();

// Answers every look-up with its context, source text and disambiguation, so
// the test sees exactly what each title asked for.
class EchoTranslator : public QTranslator
{
public:
    // The last parameter, the number for plural forms, is ignored. The result is never empty, as
    // it contains at least the two bars, so a look-up is always answered here.
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int) const override
    {
        // The form of arg() with several strings fills all places in one pass, so a "%1" inside
        // the source text is left alone. Chained calls of arg() would replace it with the next
        // argument. A null disambiguation is turned into empty text before it is converted.
        return QStringLiteral("%1|%2|%3").arg(QLatin1String(context), QLatin1String(sourceText),
                                               QLatin1String(disambiguation ? disambiguation : ""));
    }
    // A QTranslator with no file loaded counts as empty, and installTranslator() returns false for
    // an empty one, which would fail the check in titles().
    bool isEmpty() const override { return false; }
};
} // namespace

// Needed for a function pointer to be a column of test data. It stands at global scope, outside
// the unnamed namespace, and before the first use of the type in addColumn() and QFETCH.
Q_DECLARE_METATYPE(TitleFunction)

class TestScreenTitles : public QObject
{
    Q_OBJECT

private slots:
    void titles_data();
    void titles();
};

// One row for each title, named after its function so that a failure names the culprit. A new
// title needs a row here, and a changed text or context has to be changed here as well.
void TestScreenTitles::titles_data()
{
    // Names and types of the columns must match the QFETCH lines in titles(), and every row must
    // give its values in this order.
    QTest::addColumn<TitleFunction>("function");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("disambiguation");
    // The cast gives the pointer exactly the type of the column, and doesn't compile for a
    // function with other parameters or another result. The plain literals are stored as QString,
    // as their columns require. With the translator this row gives "HomeScreen|Home|Screen Title".
    QTest::newRow("HomeScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::HomeScreenTitle) << "HomeScreen" << "Home" << "Screen Title";
    QTest::newRow("AnimalSummaryScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::AnimalSummaryScreenTitle) << "Animal_Summary" << "Animal > Summary" << "Screen Title";
    // The function's name is no guide to the keys: this one says Details, while its context and
    // text say Lifetime.
    QTest::newRow("AnimalDetailsScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::AnimalDetailsScreenTitle) << "Animal_Lifetime" << "Animal > Lifetime" << "Screen Title";
    QTest::newRow("AnimalFullHistoryScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::AnimalFullHistoryScreenTitle) << "Animal_History" << "Animal > History" << "Screen Title";
    QTest::newRow("AnimalListAllSessionsScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::AnimalListAllSessionsScreenTitle) << "Animal_AllAnimals" << "Animal > All Animals" << "Screen Title";
    // Four titles share the context Session_Statistics and differ only in their source text, so
    // that text alone picks the translation among them.
    QTest::newRow("BananaReportConfigurationScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::BananaReportConfigurationScreenTitle) << "Session_Statistics" << "Statistics > Configure" << "Screen Title";
    QTest::newRow("BananaRibbonReportScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::BananaRibbonReportScreenTitle) << "Session_Statistics" << "Statistics > Ribbons" << "Screen Title";
    QTest::newRow("BananaRejectionsReportScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::BananaRejectionsReportScreenTitle) << "Session_Statistics" << "Statistics > Rejections" << "Screen Title";
    QTest::newRow("BananaLotsReportScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::BananaLotsReportScreenTitle) << "Session_Statistics" << "Statistics > Lots" << "Screen Title";
    QTest::newRow("SessionSummaryScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::SessionSummaryScreenTitle) << "Session_Summary" << "Session > Summary" << "Screen Title";
    QTest::newRow("SessionAnimalsScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::SessionAnimalsScreenTitle) << "Session_Animals" << "Session > Session Animals" << "Screen Title";
    QTest::newRow("SessionListScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::SessionListScreenTitle) << "Session_AllSessions" << "Session > All Sessions" << "Screen Title";
    QTest::newRow("SetupScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::SetupScreenTitle) << "SettingsScreen" << "Settings" << "Screen Title";
    QTest::newRow("FavouritesScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::FavouritesScreenTitle) << "Settings_Favourites" << "Settings > Favourites" << "Screen Title";
    // Same context as the row above, but the path starts at New Session instead of Settings.
    QTest::newRow("SelectFavouritesScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::SelectFavouritesScreenTitle) << "Settings_Favourites" << "New Session > Favourites" << "Screen Title";
    // The title comes back with its "%1" unfilled, and the test expects it so. This row is why the
    // three keys have to be joined in one pass, giving "Settings_Field|Settings > Modify %1|Screen
    // Title".
    QTest::newRow("FieldSetupScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::FieldSetupScreenTitle) << "Settings_Field" << "Settings > Modify %1" << "Screen Title";
    QTest::newRow("DraftingScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::DraftingScreenTitle) << "Settings_Drafting" << "Settings > Drafting" << "Screen Title";
    QTest::newRow("DraftingSetupWizardScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::DraftingSetupWizardScreenTitle) << "Settings_Drafting" << "Drafting setup" << "Screen Title";
    QTest::newRow("EditDraftRuleScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::EditDraftRuleScreenTitle) << "Settings_Drafting" << "Settings > Drafting setup > Edit Rule" << "Screen Title";
    QTest::newRow("WeighingSetupScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::WeighingSetupScreenTitle) << "Settings_Weighing" << "Settings > Weighing" << "Screen Title";
    // The context need not follow the path shown in the text: this path leads through Service
    // Info, yet the look-up is made in Settings_Weighing.
    QTest::newRow("AdvancedWeighingSetupScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::AdvancedWeighingSetupScreenTitle) << "Settings_Weighing" << "Settings > Service Info > Advanced Settings > Vuda4 Advanced" << "Screen Title";
    QTest::newRow("GeneralSetupScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::GeneralSetupScreenTitle) << "Settings_General" << "Settings > General" << "Screen Title";
    QTest::newRow("RecordingBasicSetupScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::RecordingBasicSetupScreenTitle) << "Settings_Recording" << "Settings > Recording > Basic" << "Screen Title";
    QTest::newRow("RecordingAdvancedSetupScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::RecordingAdvancedSetupScreenTitle) << "Settings_Recording" << "Settings > Recording > Advanced" << "Screen Title";
    // The path runs through General, but the context is Settings_About, not Settings_General.
    QTest::newRow("AboutSetupScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::AboutSetupScreenTitle) << "Settings_About" << "Settings > General > About" << "Screen Title";
    QTest::newRow("FactoryCalibrationSetupScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::FactoryCalibrationSetupScreenTitle) << "Settings_FactoryCalibration" << "Settings > Service Info > Factory Calibration" << "Screen Title";
    QTest::newRow("SpanCalibrationSetupScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::SpanCalibrationSetupScreenTitle) << "Settings_SpanCalibration" << "Settings > Weighing > Span Calibration" << "Screen Title";
    QTest::newRow("LoadCellSetupScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::LoadCellSetupScreenTitle) << "Settings_LoadCell" << "Settings > Service Info > Load Cell" << "Screen Title";
    // "Unused" is the literal context of this look-up and is compared like any other.
    QTest::newRow("SettingsSetupScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::SettingsSetupScreenTitle) << "Unused" << "Settings > Settings" << "Screen Title";
    // Settings_Weigh is a different context from Settings_Weighing above; a translation filed
    // under one is not found under the other.
    QTest::newRow("DataFieldShowHideSetupScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::DataFieldShowHideSetupScreenTitle) << "Settings_Weigh" << "Settings > Information to record and display" << "Screen Title";
    QTest::newRow("DataFieldSetupScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::DataFieldSetupScreenTitle) << "Settings_Information" << "Settings > Information to collect" << "Screen Title";
    // Settings_Service is not limited to the Service Info screens: the titles for treatments and
    // for users are looked up there too.
    QTest::newRow("TreatmentsSetupScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::TreatmentsSetupScreenTitle) << "Settings_Service" << "Settings > Treatments" << "Screen Title";
    QTest::newRow("ModifyTreatmentSetupScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::ModifyTreatmentSetupScreenTitle) << "Settings_Service" << "Settings > Modify Treatment" << "Screen Title";
    QTest::newRow("RenameTreatmentScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::RenameTreatmentScreenTitle) << "Settings_Service" << "Settings > Rename Treatment" << "Screen Title";
    QTest::newRow("RegionalSettingsSetupScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::RegionalSettingsSetupScreenTitle) << "Settings_Regional" << "Settings > Regional Settings" << "Screen Title";
    QTest::newRow("ServiceScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::ServiceScreenTitle) << "Settings_Service" << "Settings > Service Info > Status" << "Screen Title";
    QTest::newRow("ServiceLoginScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::ServiceLoginScreenTitle) << "Settings_Service" << "Settings > Service Log in" << "Screen Title";
    QTest::newRow("ConnectionSettingsScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::ConnectionSettingsScreenTitle) << "Settings_Connections" << "Settings > Connections" << "Screen Title";
    QTest::newRow("LoggingSetupScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::LoggingSetupScreenTitle) << "Settings_Service" << "Settings > Service Info > Logging" << "Screen Title";
    // Shares the context SaveToUSB with the title for saving to a USB stick, although its path is
    // under Service Info.
    QTest::newRow("TerminalScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::TerminalScreenTitle) << "SaveToUSB" << "Settings > Service Info > Terminal" << "Screen Title";
    // Easily confused with BluetoothSetupScreenTitle below, whose text goes one step further, to
    // "I/O".
    QTest::newRow("BluetoothSettingScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::BluetoothSettingScreenTitle) << "Settings_Connections" << "Settings > Connections > Bluetooth" << "Screen Title";
    QTest::newRow("WiFiSetupScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::WiFiSetupScreenTitle) << "Settings_Connections" << "Settings > Connections > WiFi" << "Screen Title";
    QTest::newRow("USBSetupScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::USBSetupScreenTitle) << "Settings_Connections" << "Settings > Connections > USB" << "Screen Title";
    QTest::newRow("BluetoothSetupScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::BluetoothSetupScreenTitle) << "Settings_Connections" << "Settings > Connections > Bluetooth > I/O" << "Screen Title";
    QTest::newRow("BluetoothDiagnosticsScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::BluetoothDiagnosticsScreenTitle) << "Settings_Connections" << "Settings > Connections > Bluetooth > Diagnostics" << "Screen Title";
    QTest::newRow("SerialSetupScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::SerialSetupScreenTitle) << "Settings_Connections" << "Settings > Connections > Serial cable" << "Screen Title";
    // A plain sentence without a path, looked up in the same context as DataFieldSetupScreenTitle.
    QTest::newRow("CreateNewFieldTitle") << static_cast<TitleFunction>(&ScreenTitles::CreateNewFieldTitle) << "Settings_Information" << "Choose new information to collect" << "Screen Title";
    QTest::newRow("SaveInformationToUsbStickScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::SaveInformationToUsbStickScreenTitle) << "SaveToUSB" << "Save information to USB stick" << "Screen Title";
    QTest::newRow("WeightsAndMeasuresSettingsScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::WeightsAndMeasuresSettingsScreenTitle) << "Settings_WeightsAndMeasures" << "Settings > Service Info > Weights and Measures Settings" << "Screen Title";
    QTest::newRow("FactoryResetScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::FactoryResetScreenTitle) << "Settings_General_Reset" << "Settings > Service Info > Factory Reset" << "Screen Title";
    QTest::newRow("WiFiLinkScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::WiFiLinkScreenTitle) << "WiFiLink" << "Wi-Fi Send Data" << "Screen Title";
    // The text has both spellings, "WiFi" in the path and "Wi-Fi" at its end. Source texts are
    // look-up keys, so making them alike here alone would fail the test, and doing so in the
    // program would lose existing translations.
    QTest::newRow("WiFiConfigureAccessPointScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::WiFiConfigureAccessPointScreenTitle) << "WiFiLink" << "Settings > Connections > WiFi > Configure Wi-Fi network" << "Screen Title";
    QTest::newRow("AdvancedSetupScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::AdvancedSetupScreenTitle) << "Settings_Service" << "Settings > Service Info > Advanced Settings" << "Screen Title";
    QTest::newRow("UsersSetupScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::UsersSetupScreenTitle) << "Settings_Service" << "Settings > User Management" << "Screen Title";
    QTest::newRow("ModifyUserScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::ModifyUserScreenTitle) << "Settings_Service" << "Settings > Modify User" << "Screen Title";
    QTest::newRow("NewUserScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::NewUserScreenTitle) << "Settings_Service" << "Settings > New User" << "Screen Title";
    QTest::newRow("UserLoginScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::UserLoginScreenTitle) << "SecuritySettings" << "Log in" << "";
    // Shares its context with SessionAnimalsScreenTitle.
    QTest::newRow("MoveAnimalScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::MoveAnimalScreenTitle) << "Session_Animals" << "Move animal to another session" << "Screen Title";
    QTest::newRow("HelpScreenTitle") << static_cast<TitleFunction>(&ScreenTitles::HelpScreenTitle) << "Common" << "Help" << "Screen Title";
}

void TestScreenTitles::titles()
{
    QFETCH(TitleFunction, function);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, disambiguation);

    // Has to come before the translator is installed: with none, Qt returns the source text
    // itself.
    QCOMPARE(function(), source); // no translation loaded

    EchoTranslator translator;
    // installTranslator() needs an application object, which the main function at the end of the
    // file creates. The translator remains owned by this function.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // This is the second call of the same function in this row. A title kept from the first call,
    // for example in a static variable, would come back as plain source text and fail the
    // comparison below.
    const QString translated = function(); // translated at each call
    // Taken out before the comparison, as a failing QCOMPARE returns at once; the next row's first
    // check counts on there being no translator.
    QCoreApplication::removeTranslator(&translator);
    // Built with the same one-pass arg() as in EchoTranslator, so that both sides treat a "%1" in
    // the source text alike.
    QCOMPARE(translated, QStringLiteral("%1|%2|%3").arg(context, source, disambiguation));
}

// Translation needs only a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestScreenTitles)
#include "tst_screentitles.moc"
