/*
 * Builds the general setup page from two gray panels, one regional and one for the device, and
 * acts as the view of its presenter. A control's signal runs an eh_ slot, which calls the
 * presenter and then records the edit in telemetry; the presenter answers through the set methods.
 * The controls must exist before the presenter fills them, and nearly all signals are connected
 * only after that, so that filling is not taken for editing. A timer keeps date and time current
 * while neither is being edited.
 */
#include "mvp/generalsetup/generalsetupwidget.h"

#include "customwidgets/abstractcomboboxheadingfinder.h"
#include "customwidgets/ampmselector.h"
#include "customwidgets/customcheckbox.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customdateedit.h"
#include "customwidgets/customtimeedit.h"
#include "hardware/beep.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "misc/weightunits.h"
#include "mvp/generalsetup/generalsetupenumutils.h"
#include "mvp/generalsetup/generalsetuppresenter.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "platform/systemclock.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimerEvent>
#include <QVBoxLayout>

namespace {
// Layout distances in pixels; the two combo values are handed to each CustomComboBox when it is
// built.
constexpr int kGeneralPanelSpacing = 5;
constexpr int kGeneralFormSpacing = 5;
constexpr int kGeneralRowGap = 20;
constexpr int kGeneralComboTextOffset = 5;
constexpr int kGeneralComboArrowOffset = 10;

// Does nothing when no telemetry logger exists, so slots can call it without a test.
void generalTelemetry(const QString& key, const QVariant& value, const QString& action)
{
    if (!Singleton<TelemetryLogger>::exists())
        return;
    TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
    telemetry.addData(key, value);
    telemetry.record(QStringLiteral("general setup"), action);
}

// The text arrives as a variable, which Qt's translation tools cannot extract, so callers mark
// their literals with QT_TRANSLATE_NOOP in the same "Popups" context.
QString generalPopupText(const char* text)
{
    return QCoreApplication::translate("Popups", text, "Popups");
}

// The parent given here owns the panel, and the panel in turn owns the controls made on it.
QFrame* generalGrayPanel(QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setStyleSheet(StyleAttributeLibrary::current()->subWindowGrayBackgroundStyleSheet());
    return panel;
}

// Constructing the form with the panel also installs it as the panel's layout, so no setLayout
// call follows.
QFormLayout* generalPanelForm(QFrame* panel)
{
    auto* form = new QFormLayout(panel);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setVerticalSpacing(kGeneralFormSpacing);
    return form;
}

// The finder may be null, as it is for the regional boxes; the general panel passes one tied to
// the caption. The box starts empty and its size follows its contents as entries are added.
CustomComboBox* generalComboBox(AbstractComboBoxHeadingFinder* finder, QWidget* parent, const QFont& font,
                         QSizePolicy::Policy horizontal)
{
    auto* box = new CustomComboBox(finder, parent, kGeneralComboTextOffset, false, false, false, true, kGeneralComboArrowOffset);
    box->setFont(font);
    box->setSizePolicy(horizontal, QSizePolicy::Fixed);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

// Sets the font on the entries present now, so it has to run after the box is filled; entries
// added later need another call.
void generalEntryFonts(CustomComboBox* box)
{
    for (int i = 0; i < box->count(); ++i)
        box->setItemData(i, box->font(), Qt::FontRole);
}

// Selects the entry whose stored data equals the value. When none does, findData gives -1, the
// selection stays as it was and the caller gets false.
bool generalSelectData(CustomComboBox* box, const QVariant& value)
{
    const int index = box->findData(value);
    if (index < 0)
        return false;
    box->setCurrentIndex(index);
    return true;
}
} // namespace

// The order matters: presenter, controls, fill, connections, then layout and timer.
GeneralSetupWidget::GeneralSetupWidget(QWidget* parent)
    : BasePage(parent)
{
    // Created first because the slots use it, although its view has no controls yet. Its
    // constructor only stores the view pointer and connects to the model.
    m_presenter = new GeneralSetupPresenter(this, this);
    QWidget* regional = _createRegionalPanel();
    QWidget* general = _createGeneralPanel();
    connect(m_autoPowerOff, &CustomCheckBox::stateChanged, this, &GeneralSetupWidget::eh_autoPowerOffChanged);

    // Runs before the connections below. Were the language box connected already, adding its first
    // entry would make that entry current and send it to updateLanguage as if the user had picked
    // it.
    m_presenter->initialiseView();

    // Names the overload that carries the index, as the signal may exist in more than one form.
    const auto indexChanged = QOverload<int>::of(&CustomComboBox::currentIndexChanged);
    connect(m_language, indexChanged, this, &GeneralSetupWidget::eh_languageChanged);
    connect(m_country, indexChanged, this, &GeneralSetupWidget::eh_countryCodeChanged);
    connect(m_backLight, indexChanged, this, &GeneralSetupWidget::eh_backLightChanged);
    connect(m_backLightTimeout, indexChanged, this, &GeneralSetupWidget::eh_backLightTimeoutChanged);
    connect(m_sound, indexChanged, this, &GeneralSetupWidget::eh_soundChanged);
    connect(m_date, &CustomDateEdit::dateEdited, this, &GeneralSetupWidget::eh_dateChanged);
    connect(m_dateFormat, indexChanged, this, &GeneralSetupWidget::eh_dateFormatChanged);
    connect(m_time, &CustomTimeEdit::timeChanged, this, &GeneralSetupWidget::eh_timeChanged);
    // Without a beeper, invalid times simply make no sound.
    if (Beep::m_instance)
        connect(m_time, &CustomTimeEdit::invalidData, Beep::m_instance, &Beep::eh_invalidData);
    // The AM/PM choice goes straight to the time editor; the presenter hears of a new time only
    // through the editor's timeChanged.
    connect(m_ampm, indexChanged, m_time, &CustomTimeEdit::eh_apChanged);
    connect(m_time24, &CustomCheckBox::stateChanged, this, &GeneralSetupWidget::eh_time24Changed);
    connect(m_metric, &CustomCheckBox::stateChanged, this, &GeneralSetupWidget::eh_unitsMetricChanged);
    // The pounds box is not created under trade use.
    if (m_imperial)
        connect(m_imperial, &CustomCheckBox::stateChanged, this, &GeneralSetupWidget::eh_unitsLbsChanged);

    auto* layout = new QVBoxLayout();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kGeneralPanelSpacing);
    layout->addWidget(regional);
    layout->addWidget(general);
    layout->addStretch(1);
    setLayout(layout);

    m_focusWidget = m_date;
    m_date->setFocus(Qt::OtherFocusReason);
    // Each tick arrives in timerEvent; the id is kept so the destructor can stop the timer.
    m_timerId = startTimer(kRefreshPeriodMs);
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("general setup screen loaded"));
}

// The presenter is a child object and is deleted after this body, which is when the settings are
// saved.
GeneralSetupWidget::~GeneralSetupWidget()
{
    if (m_timerId >= 0)
        killTimer(m_timerId);
}

// Creates the regional controls and stores them in members, so it has to run before
// initialiseView. Date format and language boxes stay empty until the presenter supplies their
// lists; the countries are filled in here.
QWidget* GeneralSetupWidget::_createRegionalPanel()
{
    const QFont labelFont = FontFactory::current()->defaultLabelFont();
    const QFont fieldFont = FontFactory::current()->defaultFieldFont();
    QFrame* panel = generalGrayPanel(this);
    QFormLayout* form = generalPanelForm(panel);
    form->setFormAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Translates when called, so a caption keeps the language that was active when the page was
    // built. The lambda holds the font and panel by reference and must not outlive this method.
    const auto label = [&](const char* text) {
        auto* caption = new QLabel(QCoreApplication::translate("Settings_Regional", text, "Dropdown"), panel);
        caption->setFont(labelFont);
        return caption;
    };

    // Row 1: the date.
    m_date = new CustomDateEdit(panel, QString());
    m_date->setObjectName(QStringLiteral("generalSetupDate"));
    m_date->setFont(fieldFont);
    m_date->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_date->setToolTip(generalPopupText(QT_TRANSLATE_NOOP("Popups", "Date edit")));
    QLabel* dateLabel = label(QT_TRANSLATE_NOOP("Settings_Regional", "Date:"));
    // The buddy ties the caption to its control, so that a shortcut in the caption would move the
    // focus there.
    dateLabel->setBuddy(m_date);
    form->addRow(dateLabel, m_date);

    // Row 2: the date format.
    m_dateFormat = generalComboBox(nullptr, panel, fieldFont, QSizePolicy::Fixed);
    m_dateFormat->setObjectName(QStringLiteral("generalSetupDateFormat"));
    m_dateFormat->setToolTip(generalPopupText(QT_TRANSLATE_NOOP("Popups", "Date Format")));
    QLabel* formatLabel = label(QT_TRANSLATE_NOOP("Settings_Regional", "Date format:"));
    formatLabel->setBuddy(m_dateFormat);
    form->addRow(formatLabel, m_dateFormat);

    // Row 3: the time with its AM/PM choice.
    m_time = new CustomTimeEdit(panel);
    m_time->setObjectName(QStringLiteral("generalSetupTime"));
    m_time->setFont(fieldFont);
    m_time->setToolTip(generalPopupText(QT_TRANSLATE_NOOP("Popups", "System Time Edit")));
    m_ampm = new AmPmSelector(panel);
    m_ampm->setObjectName(QStringLiteral("generalSetupAmPm"));
    m_ampm->setFont(fieldFont);
    m_ampm->setToolTip(generalPopupText(QT_TRANSLATE_NOOP("Popups", "AM PM Selector")));
    // The selector shares the row with the time and has no visible caption, so a hidden label is
    // made its buddy instead. The label has its own object name, apart from the selector's.
    auto* hiddenAmPmLabel = new QLabel(panel);
    hiddenAmPmLabel->setObjectName(QStringLiteral("m_ampm"));
    hiddenAmPmLabel->setBuddy(m_ampm);
    hiddenAmPmLabel->hide();
    auto* timeRow = new QHBoxLayout();
    timeRow->addWidget(m_time);
    timeRow->addSpacing(kGeneralRowGap);
    timeRow->addWidget(m_ampm);
    // The stretch takes the spare width, keeping time and selector together at the left.
    timeRow->addStretch(1);
    QLabel* timeLabel = label(QT_TRANSLATE_NOOP("Settings_Regional", "Time:"));
    timeLabel->setBuddy(m_time);
    form->addRow(timeLabel, timeRow);

    // Row 4: the 24-hour clock.
    m_time24 = new CustomCheckBox(panel, false);
    m_time24->setObjectName(QStringLiteral("generalSetupTime24"));
    m_time24->setFont(fieldFont);
    m_time24->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_time24->setToolTip(generalPopupText(QT_TRANSLATE_NOOP("Popups", "Clock is 24 hour")));
    QLabel* time24Label = label(QT_TRANSLATE_NOOP("Settings_Regional", "24 hr format:"));
    time24Label->setBuddy(m_time24);
    form->addRow(time24Label, m_time24);

    // Rows 5 and 6: language and country.
    m_language = generalComboBox(nullptr, panel, fieldFont, QSizePolicy::Expanding);
    m_language->setObjectName(QStringLiteral("generalSetupLanguage"));
    m_language->setToolTip(generalPopupText(QT_TRANSLATE_NOOP("Popups", "Language combo box")));
    QLabel* languageLabel = label(QT_TRANSLATE_NOOP("Settings_Regional", "Language:"));
    languageLabel->setBuddy(m_language);
    form->addRow(languageLabel, m_language);
    m_country = generalComboBox(nullptr, panel, fieldFont, QSizePolicy::Expanding);
    m_country->setObjectName(QStringLiteral("generalSetupCountry"));
    m_country->setToolTip(generalPopupText(QT_TRANSLATE_NOOP("Popups", "Country combo box")));
    // The entry shows the translated country name and carries the code as data; setCountryCode
    // searches by that data and countryCode returns it.
    for (const QString& code : RegionalSettingsModel::supportedCountryCodes())
        m_country->addItem(RegionalSettingsModel::localeTranslatedFullNameOfCountryFromCode(code), code);
    generalEntryFonts(m_country);
    QLabel* countryLabel = label(QT_TRANSLATE_NOOP("Settings_Regional", "Country:"));
    countryLabel->setBuddy(m_country);
    form->addRow(countryLabel, m_country);

    // Row 7: the weight units; trade use allows kilograms only.
    const bool trade = WandMSetupModel::isTradeProtected();
    // In an exclusive group checking one box unchecks the other, and the checked one cannot be
    // unchecked by clicking it. With kilograms alone in the group, the box therefore stays checked
    // once it is set.
    auto* units = new QButtonGroup(panel);
    units->setExclusive(true);
    auto* unitsRow = new QHBoxLayout();
    m_metric = new CustomCheckBox(panel, false);
    m_metric->setObjectName(QStringLiteral("generalSetupMetric"));
    m_metric->setFont(fieldFont);
    m_metric->setToolTip(generalPopupText(QT_TRANSLATE_NOOP("Popups", "Dispay using metric")));
    units->addButton(m_metric);
    auto* kg = new QLabel(units::weight::unitsLabel(units::weight::Kilograms), panel);
    kg->setFont(labelFont);
    unitsRow->addWidget(m_metric);
    unitsRow->addWidget(kg);
    // Under trade use m_imperial is not set here, so other methods must test it before use.
    if (!trade) {
        m_imperial = new CustomCheckBox(panel, false);
        m_imperial->setObjectName(QStringLiteral("generalSetupImperial"));
        m_imperial->setFont(fieldFont);
        m_imperial->setToolTip(generalPopupText(QT_TRANSLATE_NOOP("Popups", "Dispay using imperial")));
        units->addButton(m_imperial);
        auto* lb = new QLabel(units::weight::unitsLabel(units::weight::Pounds), panel);
        lb->setFont(labelFont);
        unitsRow->addSpacing(kGeneralRowGap);
        unitsRow->addWidget(m_imperial);
        unitsRow->addWidget(lb);
    }
    unitsRow->addStretch(1);
    form->addRow(label(QT_TRANSLATE_NOOP("Settings_Regional", "Weight Units:")), unitsRow);
    return panel;
}

// Creates the backlight, sound and power-off controls. The selection boxes get their full lists
// here, so the presenter only has to choose an entry.
QWidget* GeneralSetupWidget::_createGeneralPanel()
{
    const QFont labelFont = FontFactory::current()->systemSetupPageLabelFont();
    const QFont fieldFont = FontFactory::current()->systemSetupPageFieldFont();
    QFrame* panel = generalGrayPanel(this);
    QFormLayout* form = generalPanelForm(panel);
    // Takes the disambiguation as an argument because it is part of the translation lookup: the
    // selection boxes use "Dropdown", the power-off box "Checkbox".
    const auto label = [&](const char* text, const char* disambiguation) {
        auto* caption = new QLabel(QCoreApplication::translate("Settings_General", text, disambiguation), panel);
        caption->setFont(labelFont);
        return caption;
    };
    // The caption must exist first, since the box's heading finder is built on it. The finder is
    // made with the panel as its parent.
    const auto selector = [&](QLabel* caption, const QString& name) {
        auto* box = generalComboBox(new LabelledComboBoxHeadingFinder(caption, panel), panel, fieldFont, QSizePolicy::Fixed);
        box->setObjectName(name);
        return box;
    };

    // Row 1: backlight and its time-out.
    QLabel* backLightLabel = label(QT_TRANSLATE_NOOP("Settings_General", "Display Backlight:"), "Dropdown");
    m_backLight = selector(backLightLabel, QStringLiteral("generalSetupBackLight"));
    m_backLight->setToolTip(generalPopupText(QT_TRANSLATE_NOOP("Popups", "Backlight mode")));
    // The enumeration value is stored as an int; setBackLight searches for the same int, and
    // getBackLight casts it back.
    for (const auto mode : {IGeneralSetupModel::BACK_LIGHT_OFF, IGeneralSetupModel::BACK_LIGHT_ON,
                            IGeneralSetupModel::BACK_LIGHT_AUTO})
        m_backLight->addItem(GeneralSetupEnumUtils::backLightEnumToStr(mode), int(mode));
    generalEntryFonts(m_backLight);
    backLightLabel->setBuddy(m_backLight);
    // Kept in a member, unlike the other captions, because it is hidden and shown together with
    // its box.
    m_backLightTimeoutLabel = label(QT_TRANSLATE_NOOP("Settings_General", "Backlight timeout:"), "Dropdown");
    m_backLightTimeout = selector(m_backLightTimeoutLabel, QStringLiteral("generalSetupBackLightTimeout"));
    m_backLightTimeout->setToolTip(
        generalPopupText(QT_TRANSLATE_NOOP("Popups", "If no weighing activities automatically turn off backlight to extend the battery life.")));
    // The last entry stands for no time-out and is stored like the others, so the getter needs no
    // special case for it.
    for (const auto timeout :
         {IGeneralSetupModel::BACK_LIGHT_TIMEOUT_3_MIN, IGeneralSetupModel::BACK_LIGHT_TIMEOUT_5_MIN,
          IGeneralSetupModel::BACK_LIGHT_TIMEOUT_10_MIN, IGeneralSetupModel::BACK_LIGHT_TIMEOUT_30_MIN,
          IGeneralSetupModel::BACK_LIGHT_TIMEOUT_OFF})
        m_backLightTimeout->addItem(GeneralSetupEnumUtils::backLightTimeoutEnumToStr(timeout), int(timeout));
    generalEntryFonts(m_backLightTimeout);
    auto* backLightRow = new QHBoxLayout();
    backLightRow->addWidget(m_backLight);
    backLightRow->addWidget(m_backLightTimeoutLabel);
    backLightRow->addWidget(m_backLightTimeout);
    backLightRow->addStretch(1);
    form->addRow(backLightLabel, backLightRow);

    // Row 2: sound.
    QLabel* soundLabel = label(QT_TRANSLATE_NOOP("Settings_General", "Sound:"), "Dropdown");
    m_sound = selector(soundLabel, QStringLiteral("generalSetupSound"));
    m_sound->setToolTip(generalPopupText(QT_TRANSLATE_NOOP("Popups", "Sound Mode")));
    // Listed from silent to loudest; selection goes by the stored value, so the order affects only
    // what the user sees.
    for (const auto level : {IGeneralSetupModel::SOUND_OFF, IGeneralSetupModel::SOUND_LOW,
                             IGeneralSetupModel::SOUND_MID, IGeneralSetupModel::SOUND_HIGH})
        m_sound->addItem(GeneralSetupEnumUtils::soundEnumToStr(level), int(level));
    generalEntryFonts(m_sound);
    soundLabel->setBuddy(m_sound);
    form->addRow(soundLabel, m_sound);

    // Row 3: automatic power-off.
    m_autoPowerOff = new CustomCheckBox(panel, false);
    m_autoPowerOff->setObjectName(QStringLiteral("generalSetupAutoPowerOff"));
    m_autoPowerOff->setFont(fieldFont);
    QLabel* powerLabel = label(QT_TRANSLATE_NOOP("Settings_General", "Auto Power Off:"), "Checkbox");
    powerLabel->setBuddy(m_autoPowerOff);
    form->addRow(powerLabel, m_autoPowerOff);
    return panel;
}

// The date is the first control of the page and takes the focus, as it does after construction.
void GeneralSetupWidget::setChildWidgetFocus()
{
    m_date->setFocus(Qt::OtherFocusReason);
}

// Appends to the entries already there; an empty list of codes only changes the selection. Each
// language is shown in its own spelling, with its code as data.
void GeneralSetupWidget::setLanguage(const QString& current, QList<QString> codes)
{
    if (!m_language)
        return;
    for (const QString& code : codes)
        m_language->addItem(RegionalSettingsModel::nativeSpellingOfLanguageFromLanguageCode(code), code);
    // After the loop, so that the new entries get the font too.
    generalEntryFonts(m_language);
    generalSelectData(m_language, current);
}

// A code that is not in the list leaves the selection unchanged.
void GeneralSetupWidget::setCountryCode(const QString& code)
{
    generalSelectData(m_country, code);
}

// Gives an empty text when no country is selected.
QString GeneralSetupWidget::countryCode()
{
    return m_country->currentData().toString();
}

// An empty list keeps the present entries and only switches the format, which is how
// updateDateFormat calls it.
void GeneralSetupWidget::setDateFormat(const QString& current, QList<QString> formats)
{
    if (!formats.isEmpty())
        m_dateFormat->addItems(formats, m_dateFormat->font());
    // A format missing from the list gives index -1 and clears the selection, while the date
    // editor below still takes the format.
    m_dateFormat->setCurrentIndex(m_dateFormat->findText(current));
    m_date->setDisplayFormat(current);
    // Wide enough for the longest date of the format, in the font the inner
    // editor shows it with (larger than the date editor's own).
    const QString widest = QDate(2000, 12, 28).toString(current);
    const QFontMetrics metrics = m_date->innerLineEdit()->fontMetrics();
    // Two extra digits leave some room. With dd/MM/yyyy the sample is 28/12/2000 and the width is
    // measured on 28/12/200000, twelve characters instead of ten.
    m_date->setFixedWidth(metrics.horizontalAdvance(widest + QStringLiteral("00")));
    // The time stands as wide as the date above it. A run of Down presses
    // keeps to the column of the date it began on; beside a narrow time the
    // AM/PM selector's centre can lie nearer that column than the time's,
    // and the run would pass over the time and the 24-hour clock.
    m_time->setFixedWidth(m_date->width());
}

// The AM/PM selector is of use only with the 12-hour clock and disappears with the 24-hour one.
// Calling this from the checkbox's own slot does not loop, because setting a state the box already
// has emits nothing.
void GeneralSetupWidget::setTime24(bool time24)
{
    m_time24->setChecked(time24);
    m_ampm->setVisible(!time24);
    m_time->setTime24(time24);
}

// In the exclusive group the checked box ignores being unchecked, so checking the other one makes
// the switch. From kilograms, setUnits(false) changes nothing in its first call; the second checks
// pounds and the group clears kilograms. Without a pounds box kilograms stay checked.
void GeneralSetupWidget::setUnits(bool metric)
{
    m_metric->setChecked(metric);
    if (m_imperial)
        m_imperial->setChecked(!metric);
}

void GeneralSetupWidget::setDate(QDate date)
{
    // An open editor is left alone, or the refresh would overwrite what the user is typing; an
    // unchanged date is not set again.
    if (m_date->date() == date || m_date->editingEnabled())
        return;
    m_date->setDate(date);
}

void GeneralSetupWidget::setTime(QTime time)
{
    if (m_time->editingEnabled())
        return;
    m_time->setTime(time);
    // Hours 0 to 11 select entry 0 and hours 12 to 23 entry 1, so 11:59 gives 0 and 12:00 gives 1.
    m_ampm->setCurrentIndex(time.hour() > 11 ? 1 : 0);
}

// The stored data is converted only when an entry is selected; with none the answer is backlight
// off.
IGeneralSetupModel::BackLight GeneralSetupWidget::getBackLight() const
{
    if (m_backLight->currentIndex() == -1) {
        QLOG(Log::Debug | Log::Win) << "GeneralSetupWidget::getBackLight - current index == -1";
        return IGeneralSetupModel::BACK_LIGHT_OFF;
    }
    return IGeneralSetupModel::BackLight(m_backLight->currentData().toInt());
}

// A mode without an entry is logged and the selection stays. Once the page is connected, a real
// change of entry also runs eh_backLightChanged, which hands the model the mode it already has.
void GeneralSetupWidget::setBackLight(IGeneralSetupModel::BackLight mode)
{
    if (!generalSelectData(m_backLight, int(mode)))
        QLOG(Log::Debug | Log::Win) << "GeneralSetupWidget::setBackLight - cannot find item";
}

// With nothing selected the answer is three minutes, which is also the model's initial value.
IGeneralSetupModel::BackLightTimeout GeneralSetupWidget::getBackLightTimeout() const
{
    if (m_backLightTimeout->currentIndex() == -1) {
        QLOG(Log::Debug | Log::Win) << "GeneralSetupWidget::getBackLightTimeout - current index == -1";
        return IGeneralSetupModel::BACK_LIGHT_TIMEOUT_3_MIN;
    }
    return IGeneralSetupModel::BackLightTimeout(m_backLightTimeout->currentData().toInt());
}

void GeneralSetupWidget::setBackLightTimeout(IGeneralSetupModel::BackLightTimeout timeout)
{
    if (!generalSelectData(m_backLightTimeout, int(timeout)))
        QLOG(Log::Debug | Log::Win) << "GeneralSetupWidget::setBackLightTimeout - cannot find item";
}

// Box and caption go together, so that no caption is left standing without its control.
void GeneralSetupWidget::setBacklightTimeoutSettingVisible(bool visible)
{
    m_backLightTimeout->setVisible(visible);
    m_backLightTimeoutLabel->setVisible(visible);
}

// With nothing selected the answer is sound off, which is why eh_soundChanged stops at index -1
// before asking.
IGeneralSetupModel::Sound GeneralSetupWidget::getSound() const
{
    if (m_sound->currentIndex() == -1) {
        QLOG(Log::Debug | Log::Win) << "GeneralSetupWidget::getSound - current index == -1";
        return IGeneralSetupModel::SOUND_OFF;
    }
    return IGeneralSetupModel::Sound(m_sound->currentData().toInt());
}

void GeneralSetupWidget::setSound(IGeneralSetupModel::Sound level)
{
    if (!generalSelectData(m_sound, int(level)))
        QLOG(Log::Debug | Log::Win) << "GeneralSetupWidget::setSound - cannot find item";
}

bool GeneralSetupWidget::getAutoPowerOff() const
{
    return m_autoPowerOff->isChecked();
}

void GeneralSetupWidget::setAutoPowerOff(bool on)
{
    m_autoPowerOff->setChecked(on);
}

// Stops when either editor is open. The set methods guard only their own control, so without this
// test the date could change while the user is typing a time.
void GeneralSetupWidget::timerEvent(QTimerEvent* event)
{
    Q_UNUSED(event)
    if (m_time->editingEnabled() || m_date->editingEnabled())
        return;
    const QDateTime now = SystemClock::currentDateTime();
    setDate(now.date());
    setTime(now.time());
}

// The presenter gets the language code from the entry's data, while telemetry records the name as
// displayed.
void GeneralSetupWidget::eh_languageChanged(int index)
{
    m_presenter->updateLanguage(m_language->itemData(index).toString());
    generalTelemetry(QStringLiteral("language"), m_language->itemText(index), QStringLiteral("language changed"));
}

// The presenter is not given the code; it reads it back through countryCode.
void GeneralSetupWidget::eh_countryCodeChanged(int index)
{
    m_presenter->countryCodeChangedFromView();
    generalTelemetry(QStringLiteral("country"), m_country->itemText(index), QStringLiteral("country changed"));
}

// The presenter sets the hardware clock and then calls setTime, which also brings the AM/PM
// selector into line unless the editor is still open.
void GeneralSetupWidget::eh_timeChanged(QTime time)
{
    m_presenter->updateSystemTime(time);
    generalTelemetry(QStringLiteral("time"), time, QStringLiteral("time changed"));
}

void GeneralSetupWidget::eh_time24Changed(int state)
{
    const bool time24 = state != Qt::Unchecked;
    m_presenter->updateTime24(time24);
    // updateTime24 changes only the model, so the slot itself adapts the AM/PM selector and the
    // time editor.
    setTime24(time24);
    generalTelemetry(QStringLiteral("24hr_time"), time24, QStringLiteral("24hr time changed"));
}

void GeneralSetupWidget::eh_dateFormatChanged()
{
    // The entries are the format strings themselves, so the displayed text is the value to pass
    // on.
    const QString format = m_dateFormat->currentText();
    m_presenter->updateDateFormat(format);
    generalTelemetry(QStringLiteral("date_format"), format, QStringLiteral("date format changed"));
}

// The only slot that asks the presenter for a unit change; a click on pounds arrives here through
// the change of the kilogram box.
void GeneralSetupWidget::eh_unitsMetricChanged()
{
    m_presenter->updateUnits(m_metric->isChecked());
    // As the presenter left it: a change refused puts the unit back.
    const bool metric = m_metric->isChecked();
    // Uses the state read after the call, so a refused change to pounds ends with kilograms
    // checked again.
    if (m_imperial)
        m_imperial->setChecked(!metric);
    // Only a change to kilograms is recorded here; pounds are recorded in eh_unitsLbsChanged.
    if (metric)
        generalTelemetry(QStringLiteral("weight units"), QStringLiteral("kg"), QStringLiteral("weight units changed"));
}

// Does not call the presenter. It only passes the choice to the kilogram box, whose own change
// signal leads to updateUnits.
void GeneralSetupWidget::eh_unitsLbsChanged()
{
    m_metric->setChecked(!m_imperial->isChecked());
    if (m_imperial->isChecked())
        generalTelemetry(QStringLiteral("weight units"), QStringLiteral("lb"), QStringLiteral("weight units changed"));
}

// Sets the hardware clock through the presenter, unlike the timer's refresh, which only changes
// what is shown.
void GeneralSetupWidget::eh_dateChanged(QDate date)
{
    m_presenter->updateSystemDate(date);
    generalTelemetry(QStringLiteral("date"), date, QStringLiteral("date changed"));
}

void GeneralSetupWidget::eh_backLightChanged(int index)
{
    // Index -1 means no entry is selected. Going on would make getBackLight answer off, and that
    // would be written to the model as the user's choice.
    if (index == -1) {
        QLOG(Log::Debug | Log::Win) << "GeneralSetupWidget::eh_backLightChanged - index == -1";
        return;
    }
    m_presenter->backLightChangedFromView();
    generalTelemetry(QStringLiteral("backlight"), m_backLight->itemText(index), QStringLiteral("backlight mode changed"));
}

void GeneralSetupWidget::eh_backLightTimeoutChanged(int index)
{
    // Without this stop an empty selection would store three minutes as the time-out.
    if (index == -1) {
        QLOG(Log::Debug | Log::Win) << "GeneralSetupWidget::eh_backLightTimeoutChanged - index == -1";
        return;
    }
    m_presenter->backLightTimeoutChangedFromView();
    // Recorded under the same key as the backlight mode; the action text tells the two apart.
    generalTelemetry(QStringLiteral("backlight"), m_backLightTimeout->itemText(index),
                     QStringLiteral("backlight timeout changed"));
}

void GeneralSetupWidget::eh_soundChanged(int index)
{
    // Without this stop an empty selection would switch the sound off in the model.
    if (index == -1) {
        QLOG(Log::Debug | Log::Win) << "GeneralSetupWidget::eh_soundChanged - index == -1";
        return;
    }
    m_presenter->soundChangedFromView();
    generalTelemetry(QStringLiteral("sound"), m_sound->itemText(index), QStringLiteral("sound mode changed"));
}

// The state argument is not needed, since presenter and telemetry both read the box itself. This
// slot is connected before the page is filled, so it can also run when the presenter sets the
// first value.
void GeneralSetupWidget::eh_autoPowerOffChanged(int state)
{
    Q_UNUSED(state)
    m_presenter->autoPowerOffChangedFromView();
    generalTelemetry(QStringLiteral("auto_power_off"), m_autoPowerOff->isChecked(),
                     QStringLiteral("auto power off changed"));
}
