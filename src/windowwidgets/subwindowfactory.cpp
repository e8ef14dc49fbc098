/*
 * Turns a page type into a window holding that page. createInstance() makes the frame and hands it
 * to insertInstancePageType(), where one switch builds the page as a child of the window, gives it
 * the models and the argument it takes, and picks a background. The page is inserted and the
 * window styled only after the switch, so a case that returns early leaves the window without a
 * new page. Some pages are refused when the application object does not exist, while others are
 * made with a null model instead.
 */
#include "windowwidgets/subwindowfactory.h"

#include "animals/animaldetailsbasepagewidget.h"
#include "animals/animalfullhistorybasepagewidget.h"
#include "animals/animalsummarybasepagewidget.h"
#include "animals/damsummarybasepage.h"
#include "contextaction/confirmationwidget.h"
#include "contextaction/deletesessionoptionsscreen.h"
#include "drafting/draftingwidget.h"
#include "favourites/favouritesscreens.h"
#include "logging/debuglogger.h"
#include "mvp/about/aboutwidget.h"
#include "mvp/ambientlight/ambientlightwidget.h"
#include "mvp/animallist/animallistbasepagewidget.h"
#include "mvp/bananareports/bananareportbasepage.h"
#include "mvp/bananareports/bananareportconfigurationbasepage.h"
#include "mvp/bluetoothsetting/bluetoothdiagnosticwidget.h"
#include "mvp/bluetoothsetting/bluetoothsettingwidget.h"
#include "mvp/bluetoothsetting/bluetoothsetupwidget.h"
#include "mvp/changeidtag/changeidtagwidget.h"
#include "mvp/createnewfield/createnewfieldwidget.h"
#include "mvp/createnewsession/createnewsessionbasepagewidget.h"
#include "mvp/datafieldshowhidesetup/datafieldshowhidesetupwidget.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/draftingsetupsummary/draftingsetupsummarywidget.h"
#include "mvp/draftingsetupsummary/editdraftingrulewidget.h"
#include "mvp/draftingsetupwizard/draftingsetupwizardwidget.h"
#include "mvp/factoryreset/factoryresetdialogwidget.h"
#include "mvp/farlo/uploaderpagefactory.h"
#include "mvp/featuresetup/fieldcarcasssetupwidget.h"
#include "mvp/featuresetup/fieldtargetweightsetupwidget.h"
#include "mvp/featuresetup/predictionfieldsetupwidget.h"
#include "mvp/fieldsetup/individualfieldsetupwidget.h"
#include "mvp/firsttimesetup/firsttimesetupwizardbasepagewidget.h"
#include "mvp/fixtag/fixtagwidget.h"
#include "mvp/generalsetup/generalsetupwidget.h"
#include "mvp/lcdtester/lcdtestingwidget.h"
#include "mvp/logging/loggingwidget.h"
#include "mvp/moveanimal/moveanimalwidget.h"
#include "mvp/portsetup/serialsetupwidget.h"
#include "mvp/recordingsetup/recordingsetupadvancedwidget.h"
#include "mvp/recordingsetup/recordingsetupbasicwidget.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "mvp/savetousbstick/savetousbstickbasepagewidget.h"
#include "mvp/service/advancedsetupwidget.h"
#include "mvp/service/serviceloginwidget.h"
#include "mvp/service/servicewidget.h"
#include "mvp/sessionlist/sessionlistbasepagewidget.h"
#include "mvp/sessionstatistics/sessionstatisticswidget.h"
#include "mvp/sessionsummary/sessionsummarybasepagewidget.h"
#include "mvp/spancal/spancalwidget.h"
#include "mvp/loadcellsetup/loadcellsetupwidget.h"
#include "mvp/factorycalibration/factorycalibrationwidget.h"
#include "mvp/weighingsetup/advancedweighingsetupwdiget.h"
#include "mvp/terminal/terminalwidget.h"
#include "mvp/usbconnected/usbconnectedbasepagewidget.h"
#include "mvp/treatments/modifytreatmentssetupwidget.h"
#include "mvp/treatments/modifytreatmentsetupwidget.h"
#include "mvp/treatments/newtreatmentwizardbasepage.h"
#include "mvp/treatments/renametreatmentwidget.h"
#include "mvp/usbsetup/usbsetupwidget.h"
#include "mvp/users/usereditorbasepage.h"
#include "mvp/users/userloginwidget.h"
#include "mvp/users/usersbasepagewidget.h"
#include "mvp/wandmsetup/wandmdialogwidget.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "mvp/wandmsetup/wandmsetupwidget.h"
#include "mvp/weighingsetup/weighingsetupwidget.h"
#include "mvp/wifilink/smartphonewifilinkwidget.h"
#include "mvp/wifilink/wifilinkwidget.h"
#include "mvp/wifisetup/wifiaccesspointconfigurewidget.h"
#include "mvp/wifisetup/wifisetupwidget.h"
#include "namingservice/inamingservice.h"
#include "powermanagement/chargingwidget.h"
#include "startup/quorvelapp.h"
#include "serialport/serialportmanager.h"
#include "style/styleattributelibrary.h"
#include "weighingscreen/dataentryformwidget.h"
#include "weighingscreen/datatablefullscreenbasepagewidget.h"
#include "weighingscreen/datatablewidget.h"
#include "weighingscreen/findintablecolumndialogwidget.h"
#include "weighingscreen/liveweightwidget.h"
#include "windowwidgets/dummywidget.h"
#include "windowwidgets/helpbrowserwidget.h"
#include "windowwidgets/homewidget.h"
#include "windowwidgets/mainwindow.h"
#include "windowwidgets/subwindow.h"

namespace {
// The main window, for pages that set their own soft keys.
IMainLayoutWindow* subWindowFactoryMainWindow()
{
    // The result is null when no naming service is active, or when the name resolves to nothing or
    // to an object that is not a MainWindow. It is passed on as it is, so a page that takes it has
    // to allow for null.
    if (!INamingService::isActive())
        return nullptr;
    return qobject_cast<MainWindow*>(INamingService::instance()->resolve(QStringLiteral("MainWindow")));
}
} // namespace

// Returns a window in every case, even when no page could be made for the type; page() on the
// result tells the two apart. The window is not turned into a dialog here, not even for the dialog
// pages: that takes a call to setSubWindowToDialogLike().
SubWindow* SubWindowFactory::createInstance(BasePage::PageType type, QWidget* parent, const QVariant& argument)
{
    // Dialog pages always get the custom border.
    const bool useStyleBorder = type != BasePage::ErrorPopupDialogPage
                                && type != BasePage::FindInTableColumnDialogPage
                                && type != BasePage::WAndMDialogPage;
    // The border has to be settled before the window is made, because SubWindow creates its border
    // strips only in its constructor. False means a custom border whatever the style says.
    // FactoryResetDialogPage is not among the exceptions above, so its border follows the style.
    auto* window = new SubWindow(parent, useStyleBorder);
    // The calling type is only a filler here, since insertInstancePageType() does not use it.
    insertInstancePageType(window, type, BasePage::WeighingSetupPage, argument);
    return window;
}

// Can also be called for a window that exists already. A page already in it is not taken away, so
// the caller removes that first. When this returns early, the window keeps the page and the style
// sheet it had, because both are touched only after the switch.
void SubWindowFactory::insertInstancePageType(SubWindow* window, BasePage::PageType type,
                                              BasePage::PageType callingType, const QVariant& argument)
{
    Q_UNUSED(callingType)
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    // Stays null until a case makes a page. Each case that reaches its break has set both this and
    // the background, which the two calls after the switch rely on; a new case must do the same or
    // return.
    BasePage* page = nullptr;
    QString background;
    switch (type) {
    case BasePage::WeighingSetupPage:
        // The page works on a model that belongs to the application object, so without that object
        // no page is made. The same test guards the other cases that cannot do without the
        // application, and it must come before the first use of instance().
        if (!Singleton<QuorvelApp>::exists())
            return;
        page = new WeighingSetupWidget(Singleton<QuorvelApp>::instance().weighingSetupModel(), window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::GeneralSetupPage:
        page = new GeneralSetupWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::DataFieldShowHideSetupPage:
        page = new DataFieldShowHideSetupWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::IndividualFieldSetupPage:
        // The argument goes on as a QVariant, unconverted, so what it must hold is a matter
        // between the caller and the page. The page is also told its own type.
        page = new IndividualFieldSetupWidget(type, argument, window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::FieldCarcassSetupPage:
        // Nothing of the application is handed to this page, yet it is made only when the
        // application exists. The target weight page below follows the same rule, so the test must
        // not be dropped just because the constructor call does not need it.
        if (!Singleton<QuorvelApp>::exists())
            return;
        page = new FieldCarcassSetupWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::FieldTargetWeightSetupPage:
        if (!Singleton<QuorvelApp>::exists())
            return;
        page = new FieldTargetWeightSetupWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::PredictionFieldSetupPage:
        if (!Singleton<QuorvelApp>::exists())
            return;
        // Needs both the caller's argument, passed on unconverted, and the regional settings
        // model, which is why the application has to exist.
        page = new PredictionFieldSetupWidget(argument, Singleton<QuorvelApp>::instance().regionalSettingsModel(),
                                              window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::DummyPage:
        page = new DummyWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::DataEntryFormPage:
    case BasePage::AuxDataEntryFormPage:
        // Two page types share one widget, and the flag tells them apart: true for
        // DataEntryFormPage, false for AuxDataEntryFormPage. A change to the widget therefore
        // reaches both screens.
        page = new DataEntryFormWidget(type == BasePage::DataEntryFormPage, window);
        background = style->subWindowWhiteBackgroundStyleSheet();
        break;
    case BasePage::HomePage:
        // Unlike the setup pages that return without the application, the home page is made all
        // the same and gets a null feature model. HomeWidget must therefore keep accepting null.
        page = new HomeWidget(Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().featureModel()
                                                               : nullptr,
                              window);
        background = style->subWindowWhiteBackgroundStyleSheet();
        break;
    case BasePage::LiveWeightPage:
        // Made without the application too, then with a null recording setup model. The data table
        // page below treats the same model in the same way.
        page = new LiveWeightWidget(Singleton<QuorvelApp>::exists()
                                        ? Singleton<QuorvelApp>::instance().recordingSetupModel()
                                        : nullptr,
                                    window);
        background = style->subWindowWhiteBackgroundStyleSheet();
        break;
    case BasePage::DraftingPage:
        page = new DraftingWidget(window);
        background = style->subWindowWhiteBackgroundStyleSheet();
        break;
    case BasePage::DataTablePage:
        page = new DataTableWidget(Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().recordingSetupModel()
                                                                    : nullptr,
                                   window);
        background = style->subWindowWhiteBackgroundStyleSheet();
        break;
    case BasePage::AnimalSummaryPage:
        page = new AnimalSummaryBasePageWidget(window);
        background = style->subWindowWhiteBackgroundStyleSheet();
        break;
    case BasePage::AnimalDetailsPage:
        page = new AnimalDetailsBasePageWidget(window);
        background = style->subWindowWhiteBackgroundStyleSheet();
        break;
    case BasePage::AnimalFullHistoryPage:
        page = new AnimalFullHistoryBasePageWidget(window);
        background = style->subWindowWhiteBackgroundStyleSheet();
        break;
    case BasePage::DataTableFullScreenPage:
        page = new DataTableFullScreenBasePageWidget(window);
        background = style->subWindowWhiteBackgroundStyleSheet();
        break;
    case BasePage::AnimalListPage:
        page = new AnimalListBasePageWidget(window);
        background = style->subWindowWhiteBackgroundStyleSheet();
        break;
    case BasePage::SessionListPage:
        page = new SessionListBasePageWidget(window);
        background = style->subWindowWhiteBackgroundStyleSheet();
        break;
    case BasePage::DeleteSessionOptionsPage:
        page = new DeleteSessionOptionsWidget(window);
        background = style->subWindowWhiteBackgroundStyleSheet();
        break;
    case BasePage::SessionSummaryPage:
        page = new SessionSummaryBasePageWidget(window);
        background = style->subWindowWhiteBackgroundStyleSheet();
        break;
    case BasePage::FindInTableColumnDialogPage:
        // The custom border that this page is meant to have comes from createInstance(). Put into
        // an existing window through insertInstancePageType(), the page gets whatever border that
        // window was built with.
        page = new FindInTableColumnDialogWidget(window);
        background = style->subWindowWhiteBackgroundStyleSheet();
        break;
    case BasePage::ConfirmationPage:
        page = new ConfirmationWidget(window);
        background = style->subWindowWhiteBackgroundStyleSheet();
        break;
    case BasePage::CreateNewSessionPage:
        page = new CreateNewSessionBasePageWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::SpanCalPage:
        page = new SpanCalWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::LoadCellSetupPage:
        page = new LoadCellSetupWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::FactoryCalibrationPage:
        page = new FactoryCalibrationWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::FactoryResetDialogPage:
        page = new FactoryResetDialogWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::HelpBrowserPage:
        page = new HelpBrowserWidget(window);
        background = style->subWindowWhiteBackgroundStyleSheet();
        break;
    case BasePage::DamSummaryPage:
        page = new DamSummaryBasePage(window);
        background = style->subWindowWhiteBackgroundStyleSheet();
        break;
    case BasePage::AdvancedWeighingSetupPage:
        page = new AdvancedWeighingSetupWdiget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::BluetoothSettingPage:
        if (!Singleton<QuorvelApp>::exists())
            return;
        // The argument is read as a flag. A QVariant that holds nothing converts to false, so a
        // caller that passes no argument gets the same page as one that passes false.
        page = new BluetoothSettingWidget(Singleton<QuorvelApp>::instance().bluetoothForScreens(),
                                          argument.toBool(), window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::BluetoothDiagnosticPage:
        if (!Singleton<QuorvelApp>::exists())
            return;
        // Takes the same Bluetooth object as the settings page above, but here the argument is
        // passed on whole, for the page to read itself.
        page = new BluetoothDiagnosticWidget(Singleton<QuorvelApp>::instance().bluetoothForScreens(), argument,
                                             window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::BluetoothSetupPage:
        // Only the argument is passed to the page, but the application must exist all the same
        // before it is made.
        if (!Singleton<QuorvelApp>::exists())
            return;
        page = new BluetoothSetupWidget(argument, window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::ChangeIdTagPage:
        page = new ChangeIdTagWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::DraftingSetupSummaryPage:
        page = new DraftingSetupSummaryWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::DraftingSetupWizardPage:
        if (!Singleton<QuorvelApp>::exists())
            return;
        // The wizard needs the regional settings model and so the application. The summary page
        // above takes no model and is made without that test, so one can be available while the
        // other is not.
        page = new DraftingSetupWizardWidget(Singleton<QuorvelApp>::instance().regionalSettingsModel(), window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::RecordingSetupBasicPage:
        if (!Singleton<QuorvelApp>::exists())
            return;
        // The basic page is given the feature and recording setup models and depends on the
        // application for both. The advanced page below is handed neither, and so has no such
        // test.
        page = new RecordingSetupBasicWidget(Singleton<QuorvelApp>::instance().featureModel(),
                                             Singleton<QuorvelApp>::instance().recordingSetupModel(), window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::RecordingSetupAdvancedPage:
        page = new RecordingSetupAdvancedWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::USBSetupPage:
        page = new USBSetupWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::WiFiSetupPage:
        if (!Singleton<QuorvelApp>::exists())
            return;
        // The page is handed the application's WiFi manager, the same one the access point page
        // further down receives, so both screens act on one manager.
        page = new WiFiSetupWidget(Singleton<QuorvelApp>::instance().wifiManager(), window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::SerialSetupPage:
        if (!Singleton<QuorvelApp>::exists())
            return;
        page = new SerialSetupWidget(Singleton<QuorvelApp>::instance().serialPortManager(), window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::ServiceLoginPage:
        page = new ServiceLoginWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::WandMSetupPage:
        page = new WandMSetupWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    // The braces give this case its own scope. Without them the later case labels would jump past
    // the initialisation of `dialog`, which C++ does not allow.
    case BasePage::WAndMDialogPage: {
        // The model hears the answer before the dialog closes.
        QObject::disconnect(window, &SubWindow::okButtonClicked, nullptr, nullptr);
        // With no receiver named, disconnect drops every connection of the signal, whoever made
        // it. This keeps an answer from being delivered twice when the window already had such
        // connections, but it also means that other listeners to these two signals must connect
        // after this method has run.
        QObject::disconnect(window, &SubWindow::exitSetupButtonClicked, nullptr, nullptr);
        // Without a model there is nobody to tell the answer to, but the buttons still close the
        // dialog through the connections below.
        if (WandMSetupModel* wandm = WandMSetupModel::instance()) {
            QObject::connect(window, &SubWindow::okButtonClicked, wandm, &WandMSetupModel::eh_dialogFeedbackAccept);
            QObject::connect(window, &SubWindow::exitSetupButtonClicked, wandm,
                             &WandMSetupModel::eh_dialogFeedbackReject);
        }
        // Qt calls the receivers of a signal in the order they were connected, so these two lines
        // must stay below the model's connections. Both buttons lead to the same close request;
        // the difference between them is heard by the model alone.
        QObject::connect(window, &SubWindow::okButtonClicked, window, &SubWindow::closeThisSubWindowRequest);
        QObject::connect(window, &SubWindow::exitSetupButtonClicked, window, &SubWindow::closeThisSubWindowRequest);
        auto* dialog = new WAndMDialogWidget(window);
        // Lets the page itself ask for the dialog to be closed, by the same signal that the
        // buttons use. This is the only case that connects a page's close request in this method.
        QObject::connect(dialog, &BasePage::closeThisBasePageRequest, window, &SubWindow::closeThisSubWindowRequest);
        page = dialog;
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    }
    case BasePage::FirstTimeSetupWizardPage:
        page = new FirstTimeSetupWizardBasePageWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::WiFiLinkPage:
        // A null feature model is passed when the application does not exist, so the page is made
        // either way. The WiFi setup page, by contrast, is refused without the application.
        page = new WiFiLinkWidget(
            Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().featureModel() : nullptr, window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::SessionStatisticsPage:
        page = new SessionStatisticsWidget(window);
        background = style->subWindowWhiteBackgroundStyleSheet();
        break;
    case BasePage::UsersPage:
        if (!Singleton<QuorvelApp>::exists())
            return;
        // The users page, the user editor and the login page all get the application's security
        // manager, so none of the three is made without it. The first two are given the argument
        // as well; the login page is not.
        page = new UsersBasePageWidget(Singleton<QuorvelApp>::instance().securityManager(), argument, window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::NewUserPage:
    case BasePage::ModifyUserPage:
        if (!Singleton<QuorvelApp>::exists())
            return;
        // Creating and modifying a user share one page, which learns from `type` which of the two
        // it is to do. The type passed on must therefore be the one asked for, not a fixed value.
        page = new UserEditorBasePage(type, Singleton<QuorvelApp>::instance().securityManager(), argument, window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::UserLoginPage:
        if (!Singleton<QuorvelApp>::exists())
            return;
        page = new UserLoginWidget(Singleton<QuorvelApp>::instance().securityManager(), window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::EditDraftingRulePage:
        if (!Singleton<QuorvelApp>::exists())
            return;
        // This page depends on three objects of the application besides the argument. One test at
        // the top of the case covers all three.
        page = new EditDraftingRuleWidget(Singleton<QuorvelApp>::instance().fieldManager(),
                                          Singleton<QuorvelApp>::instance().regionalSettingsModel(),
                                          Singleton<QuorvelApp>::instance().draftingSetupModel(), argument, window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::BananaReportConfigurationPage: {
        if (!Singleton<QuorvelApp>::exists())
            return;
        // A reference, so the application is not copied. It needs the braces of this case, since
        // the next report page declares an `app` of its own. This page is given the application
        // itself as well as the parts taken from it, and it does not receive the argument.
        QuorvelApp& app = Singleton<QuorvelApp>::instance();
        page = new BananaReportConfigurationBasePage(app.fieldManager(), app.fieldAttributeTable(), app.featureModel(),
                                                     app.sessionStatisticsSettingsModel(), &app, window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    }
    case BasePage::BananaReportPage: {
        if (!Singleton<QuorvelApp>::exists())
            return;
        QuorvelApp& app = Singleton<QuorvelApp>::instance();
        // Takes the same four parts of the application as the configuration page, but the caller's
        // argument in place of the application itself.
        page = new BananaReportBasePage(app.fieldManager(), app.fieldAttributeTable(), app.featureModel(),
                                        app.sessionStatisticsSettingsModel(), argument, window);
        background = style->subWindowWhiteBackgroundStyleSheet();
        break;
    }
    case BasePage::SmartPhoneWifiLinkPage:
        page = new SmartPhoneWifiLinkWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::FarloUploadPage:
    case BasePage::LICUploadPage:
    case BasePage::CustomUploadPage:
        // The choice among the three upload pages is left to createUploaderPage(), which gets the
        // type. It is also given the main window, which can be null.
        page = createUploaderPage(type, subWindowFactoryMainWindow(), window);
        // The helper may answer with no page. Returning here keeps the window's old background,
        // and insertClientAreaChildWidget() is never called with null.
        if (!page)
            return;
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::WiFiAccessPointConfigurePage:
        if (!Singleton<QuorvelApp>::exists())
            return;
        // The argument is read as text, and a QVariant that holds nothing gives an empty string.
        // The main window passed along can be null, even though the application was found to exist
        // just above.
        page = new WiFiAccessPointConfigureWidget(Singleton<QuorvelApp>::instance().wifiManager(), argument.toString(),
                                                  subWindowFactoryMainWindow(), window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::AboutPage:
        page = new AboutWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::ServicePage:
        page = new ServiceWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::FavouritesListPage:
        page = new favourites::ListBasePageWidget(window);
        background = style->subWindowWhiteBackgroundStyleSheet();
        break;
    case BasePage::FavouritesSavePage:
        page = new favourites::SaveWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::AdvancedSetupPage:
        // Made with or without the application: when it is missing, the page gets a null feature
        // model and has to cope with that.
        page = new AdvancedSetupWidget(
            Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().featureModel() : nullptr, window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::LoggingPage:
        page = new LoggingWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::CreateNewFieldPage:
        page = new CreateNewFieldWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::TerminalPage:
        page = new TerminalWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::MoveAnimalPage:
        page = new MoveAnimalWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::SaveToUsbStickPage:
        page = new SaveToUsbStickBasePageWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::ChargingPage:
        page = new ChargingWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::UsbConnectedPage:
        page = new UsbConnectedBasePageWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::ModifyTreatmentsSetupPage:
        page = new ModifyTreatmentsSetupWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::ModifyTreatmentSetupPage:
        // Works on what the argument names, so it is handed on unconverted, as it is for the
        // rename page below. The list page above and the wizard for a new treatment take no
        // argument, and one passed for them is ignored.
        page = new ModifyTreatmentSetupWidget(argument, window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::NewTreatmentWizardPage:
        page = new NewTreatmentWizardBasePage(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::RenameTreatmentPage:
        page = new RenameTreatmentWidget(argument, window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::LcdTestingPage:
        page = new LcdTestingWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::AmbientLightPage:
        page = new AmbientLightWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::FixTagPage:
        page = new FixTagWidget(window);
        background = style->subWindowWhiteBackgroundStyleSheet();
        break;
    // A page type with no case of its own ends here: the window stays as it was and the log gives
    // the number of the type. Adding a page type therefore means adding a case above, with its own
    // background.
    default:
        QLOG(Log::Warning | Log::Win) << "SubWindowFactory::insertInstancePageType - no page for page type"
                                      << int(type);
        return;
    }
    // Places the page inside the borders and shows it. The page was already built as a child of
    // this window, so it would be deleted with the window even before this call.
    window->insertClientAreaChildWidget(page);
    // Set on the window rather than on the page, because Qt applies a widget's style sheet to its
    // children too: one call colours the frame and the page together. It replaces any sheet the
    // window had from an earlier page.
    window->setStyleSheet(background);
}
