#pragma once

#include "customwidgets/customabstractscrollarea.h"

#include <QList>
#include <QSharedPointer>
#include <QStringList>
#include <QVariant>

class AbstractBasePageMemento;
class AbstractContextAction;

// The content of one sub-window: a scroll area that says which page type it
// is, how it takes the focus, whether it wants the Escape, weigh, Home and
// record keys, which actions it offers in the context menu and how its
// widget state goes into and comes back from a memento.
class BasePage : public CustomAbstractScrollArea
{
    Q_OBJECT

public:
    // Every page of every screen. Values are stable: screens and settings
    // name pages by number.
    enum PageType {
        LiveWeightPage = 0,
        DataEntryFormPage = 1,
        AuxDataEntryFormPage = 2,
        DataTablePage = 3,
        DraftingPage = 4,
        WeighingSetupPage = 5,
        GeneralSetupPage = 6,
        DataFieldShowHideSetupPage = 7,
        IndividualFieldSetupPage = 8,
        FieldCarcassSetupPage = 9,
        FieldTargetWeightSetupPage = 10,
        PredictionFieldSetupPage = 11,
        DummyPage = 12,
        AnimalSummaryPage = 13,
        AnimalDetailsPage = 14,
        AnimalFullHistoryPage = 15,
        DataTableFullScreenPage = 16,
        AnimalListPage = 17,
        SessionListPage = 18,
        DeleteSessionOptionsPage = 19,
        SessionSummaryPage = 20,
        SpanCalPage = 21,
        LoadCellSetupPage = 22,
        FactoryCalibrationPage = 23,
        AboutPage = 24,
        FavouritesListPage = 25,
        FavouritesSavePage = 26,
        FactoryResetDialogPage = 27,
        ErrorPopupDialogPage = 28,
        InfoPopupDialogPage = 29,
        HomePage = 30,
        CreateNewSessionPage = 31,
        HelpBrowserPage = 32,
        ServicePage = 33,
        AdvancedSetupPage = 34,
        BluetoothSettingPage = 35,
        BluetoothDiagnosticPage = 36,
        WiFiSetupPage = 37,
        USBSetupPage = 38,
        BluetoothSetupPage = 39,
        SerialSetupPage = 40,
        LoggingPage = 41,
        CreateNewFieldPage = 42,
        SaveToUsbStickPage = 43,
        ChangeIdTagPage = 44,
        DraftingSetupSummaryPage = 45,
        FindInTableColumnDialogPage = 46,
        DraftingSetupWizardPage = 47,
        RecordingSetupBasicPage = 48,
        RecordingSetupAdvancedPage = 49,
        ConfirmationPage = 50,
        TerminalPage = 51,
        ChargingPage = 52,
        ServiceLoginPage = 53,
        WandMSetupPage = 54,
        WAndMDialogPage = 55,
        WiFiLinkPage = 56,
        SessionStatisticsPage = 57,
        FirstTimeSetupWizardPage = 58,
        UsbConnectedPage = 59,
        ModifyTreatmentsSetupPage = 60,
        ModifyTreatmentSetupPage = 61,
        NewTreatmentWizardPage = 62,
        RenameTreatmentPage = 63,
        DamSummaryPage = 64,
        AdvancedWeighingSetupPage = 65,
        UsersPage = 66,
        NewUserPage = 67,
        ModifyUserPage = 68,
        UserLoginPage = 69,
        EditDraftingRulePage = 70,
        BananaReportConfigurationPage = 71,
        BananaReportPage = 72,
        SmartPhoneWifiLinkPage = 73,
        FarloUploadPage = 74,
        LICUploadPage = 75,
        CustomUploadPage = 76,
        WiFiAccessPointConfigurePage = 77,
        MoveAnimalPage = 78,
        LcdTestingPage = 79,
        AmbientLightPage = 80,
        FixTagPage = 81,
    };
    Q_ENUM(PageType)

    BasePage(const QVariant& argument, QWidget* parent);
    explicit BasePage(QWidget* parent);
    ~BasePage() override;

    bool processUpDownArrowKeyForScrolling(bool up) override;
    virtual PageType pageType() const = 0;
    // Gives the focus to the first direct child widget, or the page itself.
    virtual void setChildWidgetFocus();
    // Each returns true when the page used the key itself.
    virtual bool processEscKey();
    virtual bool processWeighKey();
    virtual bool processHomeKey();
    virtual bool processRecordKey();
    // True vetoes the power key while on the charger.
    virtual bool prohibitPowerDownWhenOnCharger() const;
    virtual QList<QSharedPointer<AbstractContextAction>> actionList() const;
    virtual bool showCommonContextMenuItems() const;
    // True for a page whose widgets each show a model's value and hand every
    // change to it at once (a settings page). Such a page is made again from
    // its model when its screen returns, so its memento brings back only
    // where the focus was: a restored value would hide the model's own, and
    // its widget's change signal would write it into the model as a choice.
    virtual bool widgetsShowModel() const;
    // True for a page that its screen may keep, hidden, while another screen shows, instead of building it again
    // on the screen's return: a page whose widgets follow their models while hidden.
    virtual bool keptBetweenVisits() const;
    // A kept page is shown again: it brings back the state a page built now would start in.
    virtual void returnedToScreen();
    // A new memento of the page's widget state (the caller owns it).
    virtual AbstractBasePageMemento* createMemento() const;
    virtual void setStatesFromMemento(const AbstractBasePageMemento* memento);
    virtual QList<QWidget*> findAllObjectsToSave(const QWidget* root) const;
    virtual QList<QWidget*> findAllObjectsToSave() const;
    virtual QList<QWidget*> findAllObjectsToRestore() const;
    virtual QStringList propertiesToSave() const;

    QVariant argument() const { return m_argument; }

    // Shows a widget under the scrolled content across the page's width,
    // always in view: readings the user watches while the form scrolls.
    void setFooter(QWidget* footer);
    // Sizes and places the footer after a change of the page or its content.
    void placeFooter();

signals:
    // A dialog page asks for its sub-window to be closed.
    void closeThisBasePageRequest();

private:
    QVariant m_argument;
};
