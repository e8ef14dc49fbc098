#include "windowwidgets/subwindowfactory.h"

#include "animals/animaldetailsbasepagewidget.h"
#include "animals/animalfullhistorybasepagewidget.h"
#include "animals/animalsummarybasepagewidget.h"
#include "animals/damsummarybasepage.h"
#include "contextaction/confirmationwidget.h"
#include "drafting/draftingwidget.h"
#include "logging/debuglogger.h"
#include "mvp/about/aboutwidget.h"
#include "mvp/ambientlight/ambientlightwidget.h"
#include "mvp/animallist/animallistbasepagewidget.h"
#include "mvp/changeidtag/changeidtagwidget.h"
#include "mvp/createnewsession/createnewsessionbasepagewidget.h"
#include "mvp/datafieldshowhidesetup/datafieldshowhidesetupwidget.h"
#include "mvp/factoryreset/factoryresetdialogwidget.h"
#include "mvp/fieldsetup/individualfieldsetupwidget.h"
#include "mvp/lcdtester/lcdtestingwidget.h"
#include "mvp/logging/loggingwidget.h"
#include "mvp/portsetup/serialsetupwidget.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "mvp/savetousbstick/savetousbstickbasepagewidget.h"
#include "mvp/service/advancedsetupwidget.h"
#include "mvp/service/serviceloginwidget.h"
#include "mvp/service/servicewidget.h"
#include "mvp/terminal/terminalwidget.h"
#include "mvp/usbconnected/usbconnectedbasepagewidget.h"
#include "mvp/usbsetup/usbsetupwidget.h"
#include "mvp/users/usereditorbasepage.h"
#include "mvp/users/userloginwidget.h"
#include "mvp/users/usersbasepagewidget.h"
#include "powermanagement/chargingwidget.h"
#include "quorvelapp.h"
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
#include "windowwidgets/subwindow.h"

SubWindow* SubWindowFactory::createInstance(BasePage::PageType type, QWidget* parent, const QVariant& argument)
{
    // Dialog pages always get the custom border.
    const bool useStyleBorder = type != BasePage::ErrorPopupDialogPage
                                && type != BasePage::FindInTableColumnDialogPage
                                && type != BasePage::WAndMDialogPage;
    auto* window = new SubWindow(parent, useStyleBorder);
    insertInstancePageType(window, type, BasePage::WeighingSetupPage, argument);
    return window;
}

void SubWindowFactory::insertInstancePageType(SubWindow* window, BasePage::PageType type,
                                              BasePage::PageType callingType, const QVariant& argument)
{
    Q_UNUSED(callingType)
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    BasePage* page = nullptr;
    QString background;
    switch (type) {
    case BasePage::DataFieldShowHideSetupPage:
        page = new DataFieldShowHideSetupWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::IndividualFieldSetupPage:
        page = new IndividualFieldSetupWidget(type, argument, window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::DummyPage:
        page = new DummyWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::DataEntryFormPage:
    case BasePage::AuxDataEntryFormPage:
        page = new DataEntryFormWidget(type == BasePage::DataEntryFormPage, window);
        background = style->subWindowWhiteBackgroundStyleSheet();
        break;
    case BasePage::HomePage:
        page = new HomeWidget(Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().featureModel()
                                                               : nullptr,
                              window);
        background = style->subWindowWhiteBackgroundStyleSheet();
        break;
    case BasePage::LiveWeightPage:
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
    case BasePage::FindInTableColumnDialogPage:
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
    case BasePage::ChangeIdTagPage:
        page = new ChangeIdTagWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::USBSetupPage:
        page = new USBSetupWidget(window);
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
    case BasePage::UsersPage:
        if (!Singleton<QuorvelApp>::exists())
            return;
        page = new UsersBasePageWidget(Singleton<QuorvelApp>::instance().securityManager(), argument, window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::NewUserPage:
    case BasePage::ModifyUserPage:
        if (!Singleton<QuorvelApp>::exists())
            return;
        page = new UserEditorBasePage(type, Singleton<QuorvelApp>::instance().securityManager(), argument, window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::UserLoginPage:
        if (!Singleton<QuorvelApp>::exists())
            return;
        page = new UserLoginWidget(Singleton<QuorvelApp>::instance().securityManager(), window);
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
    case BasePage::AdvancedSetupPage:
        page = new AdvancedSetupWidget(
            Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().featureModel() : nullptr, window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::LoggingPage:
        page = new LoggingWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::TerminalPage:
        page = new TerminalWidget(window);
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
    case BasePage::LcdTestingPage:
        page = new LcdTestingWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    case BasePage::AmbientLightPage:
        page = new AmbientLightWidget(window);
        background = style->subWindowGrayBackgroundStyleSheet();
        break;
    default:
        QLOG(Log::Warning | Log::Win) << "SubWindowFactory::insertInstancePageType - no page for page type"
                                      << int(type);
        return;
    }
    window->insertClientAreaChildWidget(page);
    window->setStyleSheet(background);
}
