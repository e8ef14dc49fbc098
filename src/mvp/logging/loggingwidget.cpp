/*
 * Builds the logging page, with switches for the debug and telemetry loggers above a form for the
 * ADC log, and serves as the view of the presenter it creates. A user's action runs from the
 * control's signal to an eh_ slot, which calls the presenter and records telemetry; text and
 * switch states come back through the set methods. Setting a switch from code can run the same
 * slot as a tap, so the slots also see changes the model started. The controls, the presenter and
 * the connections must exist before initialiseView() runs.
 */
#include "mvp/logging/loggingwidget.h"

#include "customwidgets/custombutton.h"
#include "customwidgets/customcheckbox.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/widgethelper.h"
#include "layoutstrategy/softkeysets.h"
#include "logging/telemetrylogger.h"
#include "mvp/logging/loggingpresenter.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kLoggingSpacing = 5;
constexpr int kLoggingEditMaxWidth = 150;
constexpr int kLoggingEditTextMargin = 2;
constexpr int kLoggingMargin = 10;
// Must match the context spelled out in each QT_TRANSLATE_NOOP, which the translation tools read
// from the source. If the two differed, lookups would miss and the page would show the
// untranslated text.
const char* const kLoggingContext = "Settings_Service_Logging";

QString loggingTr(const char* text, const char* comment)
{
    return QCoreApplication::translate(kLoggingContext, text, comment);
}

QLabel* loggingLabel(const QString& text, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    return label;
}

void loggingTelemetry(const QString& key, const QVariant& value, const QString& action)
{
    if (!Singleton<TelemetryLogger>::exists())
        return;
    TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
    // An empty key means an action without a value, as for Play and Delete.
    if (!key.isEmpty())
        telemetry.addData(key, value);
    telemetry.record(QStringLiteral("service setup"), action);
}
} // namespace

LoggingWidget::LoggingWidget(QWidget* parent)
    : BasePage(parent)
{
    // Both pointers are used unchecked, so a font factory and a style library must be current
    // before the page is built.
    AbstractFontFactory* fonts = FontFactory::current();
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    const QFont labelFont = fonts->defaultSetupScreenLabelFont();
    const QFont fieldFont = fonts->defaultSetupScreenFieldFont();

    auto* body = new QWidget(this);
    QVBoxLayout* master = WidgetHelper::createMasterVBoxLayout(body);
    master->setContentsMargins(kLoggingMargin, 0, kLoggingMargin, 0);

    master->addWidget(loggingLabel(loggingTr(QT_TRANSLATE_NOOP("Settings_Service_Logging", "Event/Error logs"), "Title"), fonts->defaultSetupScreenTitleFont(), body));
    auto* grey = new QWidget(body);
    grey->setStyleSheet(style->subWindowGrayBackgroundStyleSheet());
    auto* greyForm = new QFormLayout(grey);
    greyForm->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    greyForm->setVerticalSpacing(kLoggingSpacing);
    m_verbose = new CustomCheckBox(grey, true);
    m_verbose->setObjectName(QStringLiteral("verboseLogging"));
    greyForm->addRow(loggingLabel(loggingTr(QT_TRANSLATE_NOOP("Settings_Service_Logging", "Debug Logging:"), "Label"), labelFont, grey), m_verbose);
    m_telemetry = new CustomCheckBox(grey, true);
    m_telemetry->setObjectName(QStringLiteral("telemetryEnable"));
    greyForm->addRow(loggingLabel(loggingTr(QT_TRANSLATE_NOOP("Settings_Service_Logging", "Enable Telemetry:"), "Label"), labelFont, grey), m_telemetry);
    master->addWidget(grey);

    master->addSpacing(kLoggingSpacing);
    auto* separator = new QFrame(body);
    // With no frame shape, the style sheet's background is all that is drawn, and the minimum
    // height gives the otherwise empty frame its thickness as a white bar.
    separator->setStyleSheet(QStringLiteral("QFrame { background-color: white}"));
    separator->setFrameShape(QFrame::NoFrame);
    separator->setMinimumHeight(kLoggingSpacing);
    master->addWidget(separator);

    master->addWidget(
        loggingLabel(loggingTr(QT_TRANSLATE_NOOP("Settings_Service_Logging", "Weighing ADC logging"), "Title"), fonts->defaultSetupScreenTitleFont(), body));
    // Made without a parent because addLayout() below hands it to the master layout.
    auto* form = new QFormLayout();
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setVerticalSpacing(kLoggingSpacing);
    // Shown until initialiseView() fills the fields, and left standing when there is no logging
    // model.
    const QString none = QStringLiteral("---");
    m_status = loggingLabel(none, fieldFont, body);
    m_status->setObjectName(QStringLiteral("loggingStatus"));
    form->addRow(loggingLabel(loggingTr(QT_TRANSLATE_NOOP("Settings_Service_Logging", "Logging Status:"), "Label"), labelFont, body), m_status);
    m_totalTime = loggingLabel(none, fieldFont, body);
    m_totalTime->setObjectName(QStringLiteral("logTotalTime"));
    form->addRow(loggingLabel(loggingTr(QT_TRANSLATE_NOOP("Settings_Service_Logging", "Total Time:"), "Label"), labelFont, body), m_totalTime);
    m_size = loggingLabel(none, fieldFont, body);
    m_size->setObjectName(QStringLiteral("logSize"));
    form->addRow(loggingLabel(loggingTr(QT_TRANSLATE_NOOP("Settings_Service_Logging", "Log Size:"), "Label"), labelFont, body), m_size);
    m_logging = new CustomCheckBox(body, true);
    m_logging->setObjectName(QStringLiteral("startLogging"));
    form->addRow(loggingLabel(loggingTr(QT_TRANSLATE_NOOP("Settings_Service_Logging", "Start Logging:"), "Checkbox"), labelFont, body), m_logging);
    // Takes free text; the presenter parses it and puts the old time back if it is not a number.
    m_playbackTime = new CustomLineEdit(body, QString());
    m_playbackTime->setObjectName(QStringLiteral("playbackTime"));
    WidgetHelper::initCtrlProperties(m_playbackTime, QSizePolicy::Fixed, fieldFont);
    m_playbackTime->setMaximumWidth(kLoggingEditMaxWidth);
    m_playbackTime->setTextLeftMargin(kLoggingEditTextMargin);
    m_playbackTime->setText(none);
    form->addRow(loggingLabel(loggingTr(QT_TRANSLATE_NOOP("Settings_Service_Logging", "Playback Time (seconds):"), "Edit"), labelFont, body), m_playbackTime);

    const QFont buttonFont = fonts->factoryCalibrationFieldFont();
    // Captures by reference, which holds because it is called only within this constructor.
    const auto makeButton = [&](const QString& text, const QString& name) {
        auto* button = new CustomButton(body, true, false);
        button->setObjectName(name);
        button->setText(text);
        button->setFont(buttonFont);
        button->setFixedHeight(style->factoryCalibrationFieldHeight());
        // The width follows the caption, so a longer translation gets a wider button instead of
        // being cut off.
        button->setFixedWidth(WidgetHelper::textWidth(text, buttonFont, false) + style->factoryCalibrationButtonMargin());
        return button;
    };
    m_play = makeButton(loggingTr(QT_TRANSLATE_NOOP("Settings_Service_Logging", "Play"), "Button"), QStringLiteral("playButton"));
    form->addRow(loggingLabel(loggingTr(QT_TRANSLATE_NOOP("Settings_Service_Logging", "Play:"), "Label"), labelFont, body), m_play);
    m_delete = makeButton(loggingTr(QT_TRANSLATE_NOOP("Settings_Service_Logging", "Delete"), "Button"), QStringLiteral("deleteButton"));
    form->addRow(loggingLabel(loggingTr(QT_TRANSLATE_NOOP("Settings_Service_Logging", "Delete Log:"), "Label"), labelFont, body), m_delete);
    master->addLayout(form);
    // Takes up the spare height, which keeps the rows together at the top.
    master->addStretch(1);

    // Lets the body follow the size of the page instead of keeping its own.
    setWidgetResizable(true);
    setWidget(body);

    // The page is both view and parent, so the presenter is deleted along with it.
    m_presenter = new LoggingPresenter(this, this);
    // Connected before the first states are set: a switch stored as on runs
    // its handler once, as the page's other service switches do.
    connect(m_logging, &CustomCheckBox::stateChanged, this, &LoggingWidget::eh_loggingControlCheckBoxStateChanged);
    connect(m_verbose, &CustomCheckBox::stateChanged, this, &LoggingWidget::eh_verboseLoggingCheckBoxStateChanged);
    connect(m_telemetry, &CustomCheckBox::stateChanged, this, &LoggingWidget::eh_telemetryEnableCheckBoxStateChanged);
    connect(m_play, &CustomButton::clicked, this, &LoggingWidget::eh_playButtonClicked);
    connect(m_delete, &CustomButton::clicked, this, &LoggingWidget::eh_deleteLogButtonClicked);
    connect(m_playbackTime, &CustomLineEdit::editingFinishedFromEditableMode, this,
            &LoggingWidget::eh_playbackTimeValueChanged);
    // Comes last and apart from the presenter's construction: it fills the controls through the
    // set methods, and a switch set to on runs a slot that already needs m_presenter.
    m_presenter->initialiseView();
}

void LoggingWidget::setChildWidgetFocus()
{
    // The debug switch is the topmost control on the page.
    m_verbose->setFocus(Qt::OtherFocusReason);
}

QList<QSharedPointer<AbstractContextAction>> LoggingWidget::actionList() const
{
    return ServicePageOptionsMenuActions();
}

void LoggingWidget::setLoggingStatus(const QString& text)
{
    m_status->setText(text);
}

void LoggingWidget::setLogTotalTime(const QString& text)
{
    m_totalTime->setText(text);
}

void LoggingWidget::setLogSize(const QString& text)
{
    m_size->setText(text);
}

void LoggingWidget::setLoggingControl(bool on)
{
    // A tap that starts logging comes back here through the status signal. The box is already
    // ticked then, so setChecked() signals nothing and the round trip ends. When the mode leaves
    // Logging for another reason, the box does change and its slot runs.
    m_logging->setChecked(on);
}

void LoggingWidget::setPlaybackTime(const QString& text)
{
    // Besides edits and start-up, this runs for each replayed sample, so the field counts up in
    // steps of 0.02 during playback.
    m_playbackTime->setText(text);
}

QString LoggingWidget::getPlaybackTimeValue() const
{
    return m_playbackTime->text();
}

void LoggingWidget::setVerboseLogging(bool on)
{
    // Set only from initialiseView(). If the logger reports the switch as on, the slot runs and
    // passes that state back to the presenter, which enables all severities and types.
    m_verbose->setChecked(on);
}

void LoggingWidget::setTelemetryEnable(bool on)
{
    m_telemetry->setChecked(on);
}

void LoggingWidget::eh_loggingControlCheckBoxStateChanged(int state)
{
    // The signal carries a Qt::CheckState number, in which Checked is 2, so it is compared by name
    // rather than used as a bool.
    const bool checked = state == Qt::Checked;
    m_presenter->loggingControlChangedFromView(checked);
    loggingTelemetry(QStringLiteral("adc_logging"), checked, QStringLiteral("adc logging state changed"));
}

void LoggingWidget::eh_deleteLogButtonClicked()
{
    m_presenter->deleteLogButtonPressedFromView();
    loggingTelemetry(QString(), QVariant(), QStringLiteral("ADC log deleted"));
}

void LoggingWidget::eh_playButtonClicked()
{
    m_presenter->playButtonPressedFromView();
    loggingTelemetry(QString(), QVariant(), QStringLiteral("ADC log playback started"));
}

void LoggingWidget::eh_playbackTimeValueChanged()
{
    // Read before the presenter runs, since it may rewrite the field. If "abc" is typed, telemetry
    // gets "abc" while the field returns to the old time.
    const QString text = m_playbackTime->text();
    m_presenter->playbackTimeChangedFromView();
    loggingTelemetry(QStringLiteral("adc_playback_time"), text, QStringLiteral("adc playback time changed"));
}

void LoggingWidget::eh_verboseLoggingCheckBoxStateChanged(int state)
{
    const bool checked = state == Qt::Checked;
    m_presenter->verboseLoggingChangedFromView(checked);
    loggingTelemetry(QStringLiteral("verbose_logging"), checked, QStringLiteral("verbose logging changed"));
}

void LoggingWidget::eh_telemetryEnableCheckBoxStateChanged(int state)
{
    const bool checked = state == Qt::Checked;
    // Recorded on both sides of the change, so that at least one of the two calls is made while
    // the logger is enabled: the first when switching off, the second when switching on.
    loggingTelemetry(QStringLiteral("telemetry"), checked, QStringLiteral("telemetry logging changed"));
    m_presenter->telemetryEnableChangedFromView(checked);
    loggingTelemetry(QStringLiteral("telemetry"), checked, QStringLiteral("telemetry logging changed"));
}
