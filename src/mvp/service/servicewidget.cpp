/*
 * Shows the service readings as a form of caption and value labels with two switches below, and
 * acts as the view of its own ServicePresenter. The constructor builds the rows, connects the
 * switches and then creates the presenter and lets it fill the page. Afterwards texts arrive
 * through the setters, which pass through setRow() with a fixed row. A change of a switch goes
 * through an eh_ slot to the presenter, which reads the state back through the getters.
 */
#include "mvp/service/servicewidget.h"

#include "customwidgets/customcheckbox.h"
#include "customwidgets/customscrollbar.h"
#include "customwidgets/widgethelper.h"
#include "layoutstrategy/softkeysets.h"
#include "logging/debuglogger.h"
#include "mvp/service/servicepresenter.h"
#include "style/fontfactory.h"
#include "windowwidgets/pagescrolling.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
constexpr int kStatusMargin = 10;
constexpr int kStatusTopMargin = 2;
// Fifteen rows fill the 800x480 panel's page.
constexpr int kStatusRowSpacing = 0;
const char* const kStatusContext = "Settings_Service";
} // namespace

ServiceWidget::ServiceWidget(QWidget* parent)
    : BasePage(parent)
{
    const QFont labelFont = FontFactory::current()->defaultSetupScreenLabelFont();
    const QFont fieldFont = FontFactory::current()->defaultSetupScreenFieldFont();
    auto* body = new QWidget(this);
    QVBoxLayout* master = WidgetHelper::createMasterVBoxLayout(body);
    master->setContentsMargins(kStatusMargin, kStatusTopMargin, kStatusMargin, 0);
    QFormLayout* form = WidgetHelper::createFormLayout(nullptr, Qt::AlignLeft | Qt::AlignTop);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setVerticalSpacing(kStatusRowSpacing);
    master->addLayout(form);
    master->addStretch(1);

    const auto caption = [&](const char* text, const char* comment) {
        auto* label = new QLabel(QCoreApplication::translate(kStatusContext, text, comment), body);
        label->setFont(labelFont);
        return label;
    };
    // Member order matters: QT_TRANSLATE_NOOP3 expands to a braced pair of source and comment,
    // which initialises this struct in that order.
    struct Caption
    {
        const char* source;
        const char* comment;
    };
    // The order must follow the Row values, because setRow() uses a Row as an index into m_rows
    // and that list is filled in this order. Thirteen captions here and the two switches below
    // make the fifteen rows of the page.
    static const Caption captions[RowCount] = {
        QT_TRANSLATE_NOOP3("Settings_Service", "Charge:", "Label"),
        QT_TRANSLATE_NOOP3("Settings_Service", "Battery Voltage:", "Label"),
        QT_TRANSLATE_NOOP3("Settings_Service", "Battery Current:", "Label"),
        QT_TRANSLATE_NOOP3("Settings_Service", "SOC Temperature:", "Label"),
        QT_TRANSLATE_NOOP3("Settings_Service", "Charger Temperature:", "Label"),
        QT_TRANSLATE_NOOP3("Settings_Service", "Main Board Temperature:", "Label"),
        QT_TRANSLATE_NOOP3("Settings_Service", "Keyboard Temperature:", "Label"),
        QT_TRANSLATE_NOOP3("Settings_Service", "Battery Charging Status:", "Label"),
        QT_TRANSLATE_NOOP3("Settings_Service", "External Power:", "Label"),
        QT_TRANSLATE_NOOP3("Settings_Service", "Backlight PWM (Hz):", "Label"),
        QT_TRANSLATE_NOOP3("Settings_Service", "ADC Noise:", "Label"),
        QT_TRANSLATE_NOOP3("Settings_Service", "Raw ADC:", "Label"),
        QT_TRANSLATE_NOOP3("Settings_Service", "DB Size:", "Label"),
    };
    // The loop variable has to stay a reference: the word-wrap test compares its address with that
    // of the raw ADC entry, and a copy would never match.
    for (const Caption& text : captions) {
        QLabel* label = caption(text.source, text.comment);
        auto* value = new QLabel(QStringLiteral("---"), body);
        value->setFont(fieldFont);
        value->setTextInteractionFlags(Qt::NoTextInteraction);
        // The raw ADC's eight channels wrap where a wide font leaves no room.
        value->setWordWrap(&text == &captions[RawAdcRow]);
        form->addRow(label, value);
        // Only readings enter m_rows; the switches added later are known neither to captions() nor
        // to valueFor().
        m_rows.append(qMakePair(label, value));
    }

    const auto addSwitch = [&](const Caption& text, const QString& name) {
        auto* box = new CustomCheckBox(body, true);
        box->setObjectName(name);
        QLabel* label = caption(text.source, text.comment);
        label->setBuddy(box);
        form->addRow(label, box);
        return box;
    };
    static const Caption switches[] = {
        QT_TRANSLATE_NOOP3("Settings_Service", "Multiple Span Calibration:", "Checkbox"),
        QT_TRANSLATE_NOOP3("Settings_Service", "Security Feature:", "Checkbox"),
    };
    m_multiSpan = addSwitch(switches[0], QStringLiteral("multipleSpanCal"));
    m_security = addSwitch(switches[1], QStringLiteral("securityFeature"));
    // connect() stays outside the assertion, so it runs whatever the macro expands to.
    bool ok = connect(m_multiSpan, &CustomCheckBox::stateChanged, this, &ServiceWidget::eh_multiSpanCalChanged);
    QV_ASSERT(ok);
    ok = connect(m_security, &CustomCheckBox::stateChanged, this, &ServiceWidget::eh_securityFeatureChanged);
    QV_ASSERT(ok);

    setWidgetResizable(true);
    setWidget(body);
    // A taller face makes the rows more than the panel holds: the page
    // scrolls to the readings above and below the switches.
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The scroll area takes ownership of the new bar and deletes the one it had.
    setVerticalScrollBar(new CustomScrollBar(this));

    // The page is passed twice, as the view and as the QObject parent that deletes the presenter.
    // m_presenter has to be set before initialiseView(), since that call may turn a switch on, and
    // the slot run by the change uses m_presenter at once.
    m_presenter = new ServicePresenter(this, this);
    m_presenter->initialiseView();
}

void ServiceWidget::setChildWidgetFocus()
{
    m_multiSpan->setFocus(Qt::OtherFocusReason);
}

bool ServiceWidget::processUpDownArrowKeyForScrolling(bool up)
{
    return pagescrolling::scrollBeyondFocusRows(this, widget(), up);
}

QList<QSharedPointer<AbstractContextAction>> ServiceWidget::actionList() const
{
    return ServicePageOptionsMenuActions();
}

void ServiceWidget::setRow(Row row, const QString& text)
{
    // The row must be below RowCount, and the constructor's loop must have filled m_rows before
    // the first call.
    m_rows.at(row).second->setText(text);
}

void ServiceWidget::setVoltage(const QString& text)
{
    setRow(VoltageRow, text);
}

void ServiceWidget::setMainBoardTemperature(const QString& text)
{
    setRow(MainBoardTemperatureRow, text);
}

void ServiceWidget::setTemperatureNtc(const QString& text)
{
    setRow(ChargerTemperatureRow, text);
}

void ServiceWidget::setStateOfChangeTemperature(const QString& text)
{
    setRow(SocTemperatureRow, text);
}

void ServiceWidget::setKeyboardTemperature(const QString& text)
{
    setRow(KeyboardTemperatureRow, text);
}

void ServiceWidget::setCurrent(const QString& text)
{
    setRow(CurrentRow, text);
}

void ServiceWidget::setChargingStatus(const QString& text)
{
    setRow(ChargingStatusRow, text);
}

void ServiceWidget::setExternalPower(const QString& text)
{
    setRow(ExternalPowerRow, text);
}

void ServiceWidget::setPercentage(const QString& text)
{
    setRow(ChargeRow, text);
}

void ServiceWidget::setBacklightFrequency(const QString& text)
{
    setRow(BacklightRow, text);
}

void ServiceWidget::setADCNoise(const QString& text)
{
    setRow(AdcNoiseRow, text);
}

void ServiceWidget::setADCRaw(const QString& text)
{
    setRow(RawAdcRow, text);
}

void ServiceWidget::setDbSize(const QString& text)
{
    setRow(DbSizeRow, text);
}

void ServiceWidget::setMultipleSpanCal(bool on)
{
    m_multiSpan->setChecked(on);
}

bool ServiceWidget::getMultipleSpanCal() const
{
    return m_multiSpan->isChecked();
}

void ServiceWidget::setSecurityFeatureEnabled(bool on)
{
    m_security->setChecked(on);
}

bool ServiceWidget::getSecurityFeatureEnabled() const
{
    return m_security->isChecked();
}

QStringList ServiceWidget::captions() const
{
    QStringList list;
    for (const auto& row : m_rows)
        list.append(row.first->text());
    return list;
}

QString ServiceWidget::valueFor(const QString& caption) const
{
    // Compares the translated text on the label, so the argument must be in the language the page
    // was built in. The first match wins; an unknown caption gives a null string, while a row
    // without a reading yet gives "---".
    for (const auto& row : m_rows) {
        if (row.first->text() == caption)
            return row.second->text();
    }
    return QString();
}

void ServiceWidget::eh_multiSpanCalChanged(int state)
{
    // The presenter asks for the state itself through getMultipleSpanCal(), so the argument is not
    // needed.
    Q_UNUSED(state)
    m_presenter->mulispanCalChangedFromView();
}

void ServiceWidget::eh_securityFeatureChanged(int state)
{
    Q_UNUSED(state)
    if (m_presenter->securityFeatureChangedFromView())
        return;
    // Refused: the switch shows the stored flag again, without a second run.
    const QSignalBlocker blocker(m_security);
    // Off is the stored value here, as a refusal requires a clear feature flag. If this change
    // were signalled, the slot would run again with the switch off, pass the check and write the
    // flag to the EEPROM.
    m_security->setChecked(false);
}
