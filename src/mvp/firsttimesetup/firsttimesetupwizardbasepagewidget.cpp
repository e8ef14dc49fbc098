/*
 * Builds the four setup pages in one stacked widget and acts as the view that
 * FirstTimeSetupWizardPresenter drives. A user's change travels from a widget signal through an
 * eh_ slot to the presenter, which writes the settings or the clock and answers through the
 * setters here. Picking a language throws the whole stack away and builds it again, so code here
 * must reach widgets through m_ui and not keep pointers across that slot. The constructor builds
 * the widgets before it creates the presenter, because the presenter's first calls already fill
 * them.
 */
#include "mvp/firsttimesetup/firsttimesetupwizardbasepagewidget.h"

#include "customwidgets/ampmselector.h"
#include "customwidgets/customcheckbox.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customdateedit.h"
#include "customwidgets/customtimeedit.h"
#include "customwidgets/widgethelper.h"
#include "hardware/massstoragegadget.h"
#include "hardware/usbhostportmanager.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "mvp/firsttimesetup/firsttimesetupwizardpresenter.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/systemclock.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/keylistener.h"
#include "windowwidgets/softkeymenumanager.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

// Plain pointers to the widgets of the current build. Nothing here is owned: each widget belongs
// to a page or to the stack through its Qt parent, so replacing the struct forgets the widgets
// without deleting them.
struct FirstTimeSetupWizardUi {
    QList<CustomCheckBox*> languageBoxes;
    QButtonGroup* languageGroup = nullptr;
    CustomComboBox* country = nullptr;
    CustomComboBox* application = nullptr;
    QStackedWidget* stack = nullptr;
    QList<QWidget*> pages;
    CustomTimeEdit* time = nullptr;
    AmPmSelector* ampm = nullptr;
    CustomDateEdit* date = nullptr;
    QLabel* dateFormat = nullptr;
    QLabel* model = nullptr;
};

namespace {
constexpr int kWizardMargin = 5;
constexpr int kWizardComboTextOffset = 5;
constexpr int kWizardComboArrowOffset = 10;
constexpr int kWizardTimeGap = 20;

// Gives null when the naming service is not running. Callers pass the result straight to
// qobject_cast, which also turns null or an object of another type into null, so one if covers
// each case.
QObject* wizardResolve(const char* name)
{
    return INamingService::isActive() ? INamingService::instance()->resolve(QString::fromLatin1(name)) : nullptr;
}

// Takes the text as a variable, which Qt's string extraction cannot follow. Callers therefore wrap
// their literals in QT_TRANSLATE_NOOP to have them collected for translation.
QString wizardText(const char* text, const char* disambiguation = nullptr)
{
    return QCoreApplication::translate("First_Time_Setup_Wizard", text, disambiguation);
}

// Shared by setupUi and setModelNameAndVersion, so that the caption is the same before and after
// the model name is known.
QString wizardModelText()
{
    return QCoreApplication::translate("Settings_About", "Model:", "Label");
}

// The box is made without a parent; the caller must give it one. Its width is fixed to the size of
// its contents, while the vertical policy stays as the class set it.
CustomComboBox* wizardComboBox(QFont font)
{
    auto* box = new CustomComboBox(nullptr, nullptr, kWizardComboTextOffset, false, false, false, true, kWizardComboArrowOffset);
    box->setFont(font);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->setSizePolicy(QSizePolicy::Fixed, box->sizePolicy().verticalPolicy());
    return box;
}

// Stores the font in each entry as item data, so it must run after the box is filled; an entry
// added later would not carry it.
void wizardEntryFonts(CustomComboBox* box)
{
    for (int i = 0; i < box->count(); ++i)
        box->setItemData(i, box->font(), Qt::FontRole);
}
} // namespace

// The position in this list is the link between a code and its check box: box 2 stands for "es".
// language() and setLanguage() both rely on it, and "en" must stay first because setLanguage falls
// back to index 0.
const QStringList& FirstTimeSetupWizardBasePageWidget::languageCodes()
{
    static const QStringList codes{QStringLiteral("en"), QStringLiteral("pt"), QStringLiteral("es"),
                                   QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("cz"),
                                   QStringLiteral("zh"), QStringLiteral("nl"), QStringLiteral("hu")};
    return codes;
}

FirstTimeSetupWizardBasePageWidget::FirstTimeSetupWizardBasePageWidget(QWidget* parent)
    : BasePage(parent)
{
    // The keys and the USB services are stopped before anything is built, and the destructor
    // undoes the same three steps.
    setLockOuts(true);
    if (auto* usb = qobject_cast<UsbHostPortManager*>(wizardResolve("UsbHostPortManager")))
        usb->pause();
    if (auto* gadget = qobject_cast<MassStorageGadget*>(wizardResolve("MassStorageGadget")))
        gadget->pause();
    m_ui = std::make_unique<FirstTimeSetupWizardUi>();
    setupUi();
    // The page is both the view and the Qt parent, so the presenter is deleted with it. Until this
    // assignment m_presenter is null, which is why the slots test it.
    m_presenter = new FirstTimeSetupWizardPresenter(this, this);
    m_presenter->initialiseView();
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("fisrt time setup wizard loaded"));
}

// The services are looked up again instead of being remembered from the constructor, so one that
// cannot be resolved now is simply skipped. The child widgets go later, in the base class
// destructor.
FirstTimeSetupWizardBasePageWidget::~FirstTimeSetupWizardBasePageWidget()
{
    setLockOuts(false);
    if (auto* usb = qobject_cast<UsbHostPortManager*>(wizardResolve("UsbHostPortManager")))
        usb->resume();
    if (auto* gadget = qobject_cast<MassStorageGadget*>(wizardResolve("MassStorageGadget")))
        gadget->resume();
}

// Sets plain flags and keeps no count. Switching off clears them whoever set them, and a listener
// or manager that cannot be resolved is passed over.
void FirstTimeSetupWizardBasePageWidget::setLockOuts(bool on)
{
    if (auto* listener = qobject_cast<KeyListener*>(wizardResolve("KeyListener"))) {
        listener->m_helpKeyDisabled = on;
        listener->m_weighKeyDisabled = on;
    }
    if (auto* manager = qobject_cast<SoftKeyMenuManager*>(wizardResolve("SoftKeyMenuManager")))
        manager->m_homeKeyDisabled = on;
}

// Runs once from the constructor and again after each language change, each time on a fresh, empty
// m_ui. It only builds and connects; the presenter's initialiseView must follow to fill in the
// stored values.
void FirstTimeSetupWizardBasePageWidget::setupUi()
{
    // QWidget refuses a second layout, so the one in place has to go before setLayout below. On a
    // rebuild that is the outer layout of the previous run. Deleting a layout leaves its widgets
    // alone, and deleting null does nothing.
    delete layout();
    const QFont labelFont = FontFactory::current()->defaultSetupScreenLabelFont();
    FirstTimeSetupWizardUi& ui = *m_ui;
    auto* outer = new QVBoxLayout();
    outer->setContentsMargins(kWizardMargin, kWizardMargin, kWizardMargin, kWizardMargin);
    ui.stack = new QStackedWidget(this);
    // The settings pages' grey reaches the widgets the page holds when it is
    // shown, not those built with it: the pages carry it from the start, as
    // the ones a language pick builds anew do.
    ui.stack->setStyleSheet(StyleAttributeLibrary::current()->subWindowGrayBackgroundStyleSheet());
    outer->addWidget(ui.stack);
    // Adds each page to the stack in the order of the calls. switchToPage uses the page value as
    // the stack index, so the blocks below must keep the order of the Page values.
    const auto newPage = [&ui]() {
        auto* page = new QWidget(ui.stack);
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        ui.stack->addWidget(page);
        ui.pages << page;
        return std::make_pair(page, layout);
    };
    const auto label = [&labelFont](const QString& text, QWidget* parent) {
        auto* caption = new QLabel(text, parent);
        caption->setFont(labelFont);
        return caption;
    };

    // Page 0: the languages, Czech kept out of sight.
    {
        auto [page, layout] = newPage();
        layout->addWidget(label(wizardText(QT_TRANSLATE_NOOP("First_Time_Setup_Wizard", "Choose your language:"), "Label"), page));
        auto* form = new QFormLayout();
        layout->addLayout(form);
        ui.languageGroup = new QButtonGroup(page);
        // Exclusive means that checking one box unchecks the previous one, so a single pick
        // toggles two boxes.
        ui.languageGroup->setExclusive(true);
        // Collects the rows by code, because the boxes are created in the order of languageCodes()
        // but laid out in another order further down.
        QMap<QString, QPair<CustomCheckBox*, QLabel*>> rows;
        for (const QString& code : languageCodes()) {
            auto* box = new CustomCheckBox(nullptr, true);
            box->setParent(page);
            box->setObjectName(QStringLiteral("language_") + code);
            ui.languageGroup->addButton(box);
            ui.languageBoxes << box;
            QLabel* name = label(RegionalSettingsModel::nativeSpellingOfLanguageFromLanguageCode(code), page);
            // This name is shown in its own script whatever language is active, so its font is
            // asked for by the language code.
            if (code == QLatin1String("zh"))
                name->setFont(FontFactory::current()->defaultSetupScreenLabelFont(code));
            name->setBuddy(box);
            rows.insert(code, {box, name});
            connect(box, &CustomCheckBox::toggled, this, &FirstTimeSetupWizardBasePageWidget::eh_LanguageChanged);
        }
        // The display order only. "zh" is seventh in languageCodes() but comes last here, which
        // does not disturb the index used by language() and setLanguage().
        for (const char* code : {"en", "pt", "es", "fr", "de", "nl", "hu", "zh"}) {
            const auto row = rows.value(QString::fromLatin1(code));
            form->addRow(row.first, row.second);
        }
        // This row is in no layout, yet both widgets are children of the page and would appear in
        // its corner if they were not hidden. The box itself has to exist: without it the boxes
        // for "zh", "nl" and "hu" would each answer to the code before their own.
        rows.value(QStringLiteral("cz")).first->hide();
        rows.value(QStringLiteral("cz")).second->hide();
        layout->addStretch(1);
        ui.model = label(wizardModelText(), page);
        ui.model->setObjectName(QStringLiteral("wizardModel"));
        layout->addWidget(ui.model);
    }
    // Page 1: the country.
    {
        auto [page, layout] = newPage();
        auto* form = new QFormLayout();
        ui.country = wizardComboBox(labelFont);
        ui.country->setParent(page);
        ui.country->setObjectName(QStringLiteral("wizardCountry"));
        // The translated name is what the user sees and the code travels as item data, so
        // countryCode() and setCountryCode() do not depend on the language or on the sort order.
        for (const QString& code : RegionalSettingsModel::supportedCountryCodes())
            ui.country->addItem(RegionalSettingsModel::localeTranslatedFullNameOfCountryFromCode(code), code);
        wizardEntryFonts(ui.country);
        QLabel* caption = label(wizardText(QT_TRANSLATE_NOOP("First_Time_Setup_Wizard", "Choose your country:")), page);
        caption->setBuddy(ui.country);
        form->addRow(caption, ui.country);
        layout->addLayout(form);
        layout->addStretch(1);
    }
    // Page 2: the application.
    {
        auto [page, layout] = newPage();
        auto* form = new QFormLayout();
        ui.application = wizardComboBox(labelFont);
        ui.application->setParent(page);
        ui.application->setObjectName(QStringLiteral("wizardApplication"));
        // The mode is stored as an int so that findData in setApplication, which also searches for
        // an int, can match it.
        ui.application->addItem(wizardText(QT_TRANSLATE_NOOP("First_Time_Setup_Wizard", "Livestock Weighing")), int(IGeneralSetupModel::APPLICATION_LIVESTOCK));
        ui.application->addItem(wizardText(QT_TRANSLATE_NOOP("First_Time_Setup_Wizard", "Banana Weighing")), int(IGeneralSetupModel::APPLICATION_BANANAS));
        wizardEntryFonts(ui.application);
        QLabel* caption = label(wizardText(QT_TRANSLATE_NOOP("First_Time_Setup_Wizard", "Choose your application:")), page);
        caption->setBuddy(ui.application);
        form->addRow(caption, ui.application);
        layout->addLayout(form);
        layout->addStretch(1);
    }
    // Page 3: the clock.
    {
        auto [page, layout] = newPage();
        layout->addWidget(label(wizardText(QT_TRANSLATE_NOOP("First_Time_Setup_Wizard", "Set time and date:"), "Label"), page));
        auto* form = new QFormLayout();
        ui.time = new CustomTimeEdit(page);
        ui.time->setObjectName(QStringLiteral("wizardTime"));
        ui.time->setFont(FontFactory::current()->defaultFieldFont());
        ui.time->setToolTip(QCoreApplication::translate("Popups", "System Time Edit", "Popups"));
        ui.ampm = new AmPmSelector(page);
        ui.ampm->setObjectName(QStringLiteral("wizardAmPm"));
        ui.ampm->setToolTip(QCoreApplication::translate("Popups", "AM PM Selector", "Popups"));
        auto* hidden = new QLabel(page);
        hidden->setObjectName(QStringLiteral("m_ampm"));
        hidden->setBuddy(ui.ampm);
        hidden->hide();
        auto* timeRow = new QHBoxLayout();
        timeRow->addWidget(ui.time);
        timeRow->addSpacing(kWizardTimeGap);
        timeRow->addWidget(ui.ampm);
        timeRow->addStretch(1);
        QLabel* timeLabel =
            WidgetHelper::createQLabel(QCoreApplication::translate("Settings_Regional", "Time:", "Dropdown"), page);
        timeLabel->setBuddy(ui.time);
        form->addRow(timeLabel, timeRow);
        // Starts without a format. setDateFormat supplies it, together with the width and the text
        // of the hint label below, once the presenter knows the regional settings.
        ui.date = new CustomDateEdit(page, QString());
        ui.date->setObjectName(QStringLiteral("wizardDate"));
        ui.date->setDisplayFormat(QString());
        ui.date->setToolTip(QCoreApplication::translate("Popups", "Date edit", "Popups"));
        WidgetHelper::initCtrlProperties(ui.date, QSizePolicy::Fixed, FontFactory::current()->defaultFieldFont());
        ui.date->setDate(SystemClock::currentDateTime().date());
        QLabel* dateLabel =
            WidgetHelper::createQLabel(QCoreApplication::translate("Settings_Regional", "Date:", "Dropdown"), page);
        dateLabel->setBuddy(ui.date);
        form->addRow(dateLabel, ui.date);
        ui.dateFormat = label(QString(), page);
        ui.dateFormat->setObjectName(QStringLiteral("wizardDateFormat"));
        form->addRow(label(QString(), page), ui.dateFormat);
        layout->addLayout(form);
        layout->addStretch(1);
    }
    setLayout(outer);
    // A rebuilt page's widgets join a page already shown.
    ui.stack->show();

    // The combo boxes are connected only after they are filled. Adding the first entry moves the
    // current index from -1 to 0, and on a rebuild, when the presenter already exists, that would
    // be stored as if the user had chosen the first country.
    bool ok = true;
    const auto indexChanged = QOverload<int>::of(&CustomComboBox::currentIndexChanged);
    ok = ok && connect(ui.country, indexChanged, this, &FirstTimeSetupWizardBasePageWidget::eh_CountryChanged);
    ok = ok && connect(ui.application, indexChanged, this, &FirstTimeSetupWizardBasePageWidget::eh_ApplicationChanged);
    ok = ok && connect(ui.ampm, indexChanged, ui.time, &CustomTimeEdit::eh_apChanged);
    ok = ok && connect(ui.date, &CustomDateEdit::dateEdited, this, &FirstTimeSetupWizardBasePageWidget::eh_dateChanged);
    ok = ok && connect(ui.time, &CustomTimeEdit::timeChanged, this, &FirstTimeSetupWizardBasePageWidget::eh_timeChanged);
    QV_ASSERT(ok);
}

// Focus goes to the checked language, or to the first box while none is checked.
void FirstTimeSetupWizardBasePageWidget::setChildWidgetFocus()
{
    QAbstractButton* checked = m_ui->languageGroup->checkedButton();
    (checked ? static_cast<QWidget*>(checked) : m_ui->languageBoxes.first())->setFocus(Qt::OtherFocusReason);
}

// Leaves the step back to the presenter, which does nothing on the language page. The result is
// true in either case.
bool FirstTimeSetupWizardBasePageWidget::processEscKey()
{
    if (m_presenter)
        m_presenter->switchToPrevPage();
    return true;
}

// Shows the page only; the title and soft keys are refreshed by the presenter's own switchToPage,
// which calls this. m_currentPage is what the presenter reads to decide which page comes next or
// before.
void FirstTimeSetupWizardBasePageWidget::switchToPage(Page page)
{
    m_currentPage = page;
    if (page >= LanguagePage && page <= DateTimePage)
        m_ui->stack->setCurrentIndex(int(page));
}

// Returns the code at the index of the checked box, or "en" when no box is checked.
QString FirstTimeSetupWizardBasePageWidget::language()
{
    for (int i = 0; i < m_ui->languageBoxes.size(); ++i) {
        if (m_ui->languageBoxes.at(i)->isChecked())
            return languageCodes().at(i);
    }
    return QStringLiteral("en");
}

// Checks the box of the given code; a code that is not in the list selects "en".
void FirstTimeSetupWizardBasePageWidget::setLanguage(const QString& code)
{
    int index = languageCodes().indexOf(code);
    if (index < 0)
        index = 0;
    // A toggled signal here would run eh_LanguageChanged, which rebuilds the page and comes back
    // to this method with unchecked boxes, without end. All the boxes are silenced, not just the
    // target, because the box being unchecked would signal as well.
    for (CustomCheckBox* box : qAsConst(m_ui->languageBoxes))
        box->blockSignals(true);
    m_ui->languageBoxes.at(index)->setChecked(true);
    for (CustomCheckBox* box : qAsConst(m_ui->languageBoxes))
        box->blockSignals(false);
}

// Gives an empty string when no entry is selected.
QString FirstTimeSetupWizardBasePageWidget::countryCode()
{
    return m_ui->country->currentData().toString();
}

// An unknown code leaves the selection as it is. Signals are not blocked here: if the index moves,
// eh_CountryChanged runs and the presenter stores the country with its units and date format.
void FirstTimeSetupWizardBasePageWidget::setCountryCode(const QString& code)
{
    const int index = m_ui->country->findData(code);
    if (index >= 0)
        m_ui->country->setCurrentIndex(index);
}

int FirstTimeSetupWizardBasePageWidget::application()
{
    return m_ui->application->currentData().toInt();
}

// A mode that has no entry in the box leaves the selection unchanged.
void FirstTimeSetupWizardBasePageWidget::setApplication(IGeneralSetupModel::ApplicationMode mode)
{
    const int index = m_ui->application->findData(int(mode));
    if (index >= 0)
        m_ui->application->setCurrentIndex(index);
}

void FirstTimeSetupWizardBasePageWidget::setDate(const QDate& date)
{
    // The presenter sends every edited date back to this setter. Stopping on an equal date ends
    // that round trip, and stopping during editing keeps the user's half-made entry.
    if (m_ui->date->date() == date || m_ui->date->editingEnabled())
        return;
    m_ui->date->setDate(date);
}

void FirstTimeSetupWizardBasePageWidget::setDateFormat(const QString& format)
{
    m_ui->dateFormat->setText(format);
    m_ui->date->setDisplayFormat(format);
    // Wide enough for the longest date of the format, in the font the inner
    // editor shows it with (larger than the date editor's own).
    const QString widest = QDate(2000, 12, 28).toString(format);
    const QFontMetrics metrics = m_ui->date->innerLineEdit()->fontMetrics();
    // With the format dd/MM/yyyy the sample reads 28/12/2000 and the measured text 28/12/200000,
    // so two digits' width is left over as slack.
    m_ui->date->setFixedWidth(metrics.horizontalAdvance(widest + QStringLiteral("00")));
}

void FirstTimeSetupWizardBasePageWidget::setTime(const QTime& time)
{
    // The time coming back from the presenter must not overwrite what the user is still typing.
    if (m_ui->time->editingEnabled())
        return;
    m_ui->time->setTime(time);
    // 11:59 selects index 0 and 12:00 index 1. A change of index also reaches the time editor
    // through the connection made in setupUi, so the time is set first and the selector follows
    // it.
    m_ui->ampm->setCurrentIndex(time.hour() > 11 ? 1 : 0);
}

// The selector has no meaning with a 24-hour clock, so it is shown only for the 12-hour one.
void FirstTimeSetupWizardBasePageWidget::setTime24(bool time24)
{
    m_ui->ampm->setVisible(!time24);
    m_ui->time->setTime24(time24);
}

// Composes the whole line again from the caption, so repeated calls replace the name instead of
// adding to it.
void FirstTimeSetupWizardBasePageWidget::setModelNameAndVersion(const QString& text)
{
    m_ui->model->setText(wizardModelText() + QLatin1Char(' ') + text);
}

// Runs for a box switched off as well as for one switched on, and reads the checked box instead of
// relying on the sender.
void FirstTimeSetupWizardBasePageWidget::eh_LanguageChanged()
{
    if (!m_presenter)
        return;
    // The language has to be stored before the rebuild, since the texts are looked up while the
    // widgets are being created.
    m_presenter->languageChangedFromView(language());
    // Every text anew in the chosen language, from the first page.
    m_ui->stack->hide();
    // The signal being handled comes from a box on this very stack, so deleting it at once would
    // destroy the sender in the middle of its call. The deletion waits for the event loop.
    m_ui->stack->deleteLater();
    // Takes the old widgets out of the page immediately, so that the new ones with the same object
    // names are the only ones found there.
    m_ui->stack->setParent(nullptr);
    // setupUi appends to the lists. With the old entries left in, indexes 0 to 8 would still point
    // at the boxes about to be deleted.
    m_ui = std::make_unique<FirstTimeSetupWizardUi>();
    setupUi();
    m_presenter->initialiseView();
    // The focus was on a widget of the old stack, so it is placed again on the box of the chosen
    // language.
    setChildWidgetFocus();
}

// The index is not needed: the presenter asks for the code through countryCode().
void FirstTimeSetupWizardBasePageWidget::eh_CountryChanged(int index)
{
    Q_UNUSED(index)
    if (m_presenter)
        m_presenter->countryChangedFromView();
}

void FirstTimeSetupWizardBasePageWidget::eh_ApplicationChanged(int index)
{
    Q_UNUSED(index)
    if (m_presenter)
        m_presenter->applicationChangedFromView();
}

// Hands the date to the presenter, which sets the clock and then calls setDate on this page.
void FirstTimeSetupWizardBasePageWidget::eh_dateChanged(QDate date)
{
    if (m_presenter)
        m_presenter->systemDateChangedFromView(date);
}

void FirstTimeSetupWizardBasePageWidget::eh_timeChanged(QTime time)
{
    if (m_presenter)
        m_presenter->systemTimeChangedFromView(time);
}

void FirstTimeSetupWizardBasePageWidget::eh_apChanged(int index)
{
    m_ui->time->setAP(index);
    if (m_presenter)
        m_presenter->systemTimeChangedFromView(m_ui->time->time());
}
