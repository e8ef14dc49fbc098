/*
 * Builds a scrolling page of load-cell fields and carries values between them and a presenter. The
 * constructor creates the presenter, lays out the widgets, connects the editors and then calls
 * initiateView(); the order matters because the setters use the widgets without a null check. A
 * user's change runs a slot here, which calls the presenter without passing the value and then
 * records telemetry; the getters hand out the value as entered. The weight row joins two inputs
 * that arrive separately, a number and a status message, in refreshWeightRow(). Signal blocking
 * and disabling act on two different groups of widgets.
 */
#include "mvp/loadcellsetup/loadcellsetupwidget.h"

#include "customwidgets/abstractcomboboxheadingfinder.h"
#include "customwidgets/custombutton.h"
#include "customwidgets/customcheckbox.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/customscrollbar.h"
#include "customwidgets/widgethelper.h"
#include "layoutstrategy/softkeysets.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "misc/weightunits.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "mvp/loadcellsetup/loadcellsetuppresenter.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "weighscale/resolution.h"
#include "windowwidgets/pagescrolling.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kLoadCellFrameMaxWidth = 800;
constexpr int kLoadCellComboTextOffset = 4;
constexpr int kLoadCellComboArrowOffset = 10;
constexpr int kMeasurementDecimals = 5;
constexpr int kMicroVoltDecimals = 2;
constexpr int kAdcDecimals = 1;
constexpr int kWeightDecimals = 1;
// Translation context used at run time. The QT_TRANSLATE_NOOP macros below repeat it as a literal
// because lupdate reads the source text and cannot follow this constant; if the two differ, the
// lookup finds nothing and the untranslated text is shown.
const char* const kLoadCellContext = "Settings_LoadCell";

// comment is the disambiguation given to the translator: "Label" unless the caller names another,
// as the measurement's unit does with "Units".
QString loadCellTr(const char* text, const char* comment = "Label")
{
    return QCoreApplication::translate(kLoadCellContext, text, comment);
}

QString yesNo(bool on)
{
    return on ? QCoreApplication::translate("Common", "Yes") : QCoreApplication::translate("Common", "No");
}

// An empty key means an event without data. The value is added before record(), so it is in place
// when the event is recorded. Without a TelemetryLogger instance the call does nothing, which
// spares the slots a check of their own.
void loadCellTelemetry(const QString& type, const QString& key, const QVariant& value, const QString& action)
{
    if (!Singleton<TelemetryLogger>::exists())
        return;
    TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
    if (!key.isEmpty())
        telemetry.addData(key, value);
    telemetry.record(type, action);
}

// Passing parent to the constructor installs the form as that widget's layout, so parent must not
// have a layout yet.
QFormLayout* loadCellForm(QWidget* parent, int spacing)
{
    auto* form = new QFormLayout(parent);
    form->setContentsMargins(0, 0, 0, 0);
    form->setVerticalSpacing(spacing);
    form->setHorizontalSpacing(2);
    form->setLabelAlignment(Qt::AlignRight);
    return form;
}
} // namespace

LoadCellSetupWidget::LoadCellSetupWidget(QWidget* parent)
    : BasePage(parent)
{
    QLOG(Log::Debug | Log::Win) << "LoadCellSetupWidget::LoadCellSetupWidget()";
    // The first argument is the view interface, the second the QObject parent, which owns the
    // presenter and deletes it with the page. The widget pointers are still null here, so the
    // presenter's constructor must not call the view; its first chance is initiateView() at the
    // end.
    m_presenter = new LoadCellSetupPresenter(this, this);

    AbstractFontFactory* fonts = FontFactory::current();
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    const QFont labelFont = fonts->loadCellSetupLabelFont();
    const QFont fieldFont = fonts->loadCellSetupFieldFont();
    const QFont boldFont = fonts->loadCellSetupBoldFieldFont();
    const QFont numberFont = fonts->loadCellSetupNumberFont();
    const int fieldHeight = style->loadCellSetupFieldHeight();
    const int fieldWidth = style->loadCellSetupComboBoxAndLineEditMaxWidth();
    const int spacing = style->loadCellSetupFormLayoutVerticalSpacing();

    auto* body = new QWidget(this);
    auto* master = new QVBoxLayout(body);
    master->setSpacing(0);
    const auto makeLabel = [&](QWidget* owner, const QString& text) {
        auto* label = new QLabel(text, owner);
        label->setFont(labelFont);
        return label;
    };

    // Cell code, at the right.
    auto* top = new QFrame(body);
    top->setFrameShape(QFrame::NoFrame);
    top->setMaximumWidth(kLoadCellFrameMaxWidth);
    auto* topForm = new QFormLayout(top);
    topForm->setContentsMargins(0, 0, 0, 0);
    topForm->setSpacing(0);
    topForm->setVerticalSpacing(spacing);
    topForm->setFormAlignment(Qt::AlignRight | Qt::AlignTop);
    QLabel* cellCodeLabel = makeLabel(top, loadCellTr(QT_TRANSLATE_NOOP("Settings_LoadCell", "Cell Code:")));
    m_cellCode = new QLabel(top);
    m_cellCode->setObjectName(QStringLiteral("cellCode"));
    m_cellCode->setFont(boldFont);
    cellCodeLabel->setBuddy(m_cellCode);
    topForm->addRow(cellCodeLabel, m_cellCode);
    master->addWidget(top, 0, Qt::AlignRight);

    // The editors, with the reset beside them.
    auto* middle = new QFrame(body);
    middle->setFrameShape(QFrame::StyledPanel);
    middle->setMaximumWidth(kLoadCellFrameMaxWidth);
    auto* columns = new QHBoxLayout(middle);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* left = new QWidget(middle);
    QFormLayout* form = loadCellForm(left, spacing);
    // Serves both the editor form and the readings form, so the layout and the label's parent come
    // as arguments.
    const auto addRow = [&](QFormLayout* layout, QWidget* owner, const QString& text, QWidget* field) {
        QLabel* label = makeLabel(owner, text);
        label->setBuddy(field);
        layout->addRow(label, field);
    };
    const auto makeEdit = [&](const QString& name) {
        auto* edit = new CustomLineEdit(left, QString());
        edit->setObjectName(name);
        WidgetHelper::initCtrlProperties(edit, QSizePolicy::Fixed, numberFont);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setFixedSize(fieldWidth, fieldHeight);
        return edit;
    };
    const auto makeCheckBox = [&](const QString& name) {
        auto* box = new CustomCheckBox(left, true);
        box->setObjectName(name);
        box->setFixedHeight(fieldHeight);
        return box;
    };
    m_capacity = makeEdit(QStringLiteral("loadCellCapacity"));
    addRow(form, left, loadCellTr(QT_TRANSLATE_NOOP("Settings_LoadCell", "Capacity:")), m_capacity);
    m_platformAllowance = makeEdit(QStringLiteral("loadCellPlatformAllowance"));
    addRow(form, left, loadCellTr(QT_TRANSLATE_NOOP("Settings_LoadCell", "Platform Allowance:")), m_platformAllowance);
    // The heading finder below takes this label, so it has to exist before the combo box; that is
    // why this row is put together by hand instead of through addRow().
    QLabel* resolutionLabel = makeLabel(left, loadCellTr(QT_TRANSLATE_NOOP("Settings_LoadCell", "Cell Resolution:")));
    m_resolution = new CustomComboBox(new LabelledComboBoxHeadingFinder(resolutionLabel, left), left,
                                      kLoadCellComboTextOffset, false, false, false, true, kLoadCellComboArrowOffset);
    m_resolution->setObjectName(QStringLiteral("loadCellResolution"));
    WidgetHelper::initCtrlProperties(m_resolution, QSizePolicy::Fixed, boldFont);
    m_resolution->setFixedSize(fieldWidth, fieldHeight);
    const QStringList resolutions = Resolution::createResolutionStrings(Resolution::Res0_001, Resolution::Res20);
    // Each item carries its position in the list as data, so the third text carries 2;
    // getResolution() returns that number and setResolution() searches for it. The box is filled
    // before its signal is connected, since the first item added becomes the current one and would
    // otherwise reach the presenter as a change.
    for (int index = 0; index < resolutions.size(); ++index) {
        m_resolution->addItem(resolutions.at(index), index);
        m_resolution->setItemData(index, boldFont, Qt::FontRole);
    }
    resolutionLabel->setBuddy(m_resolution);
    form->addRow(resolutionLabel, m_resolution);
    m_sensitivity = makeEdit(QStringLiteral("loadCellSensitivity"));
    addRow(form, left, loadCellTr(QT_TRANSLATE_NOOP("Settings_LoadCell", "Sensitivity:")), m_sensitivity);
    m_autoResolution = makeCheckBox(QStringLiteral("loadCellAutoResolution"));
    addRow(form, left, loadCellTr(QT_TRANSLATE_NOOP("Settings_LoadCell", "Auto Resolution:")), m_autoResolution);
    m_fineModeValid = makeCheckBox(QStringLiteral("loadCellFineModeValid"));
    addRow(form, left, loadCellTr(QT_TRANSLATE_NOOP("Settings_LoadCell", "Fine Resolution Valid:")), m_fineModeValid);
    columns->addWidget(left);

    auto* right = new QVBoxLayout();
    right->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_defaults = new CustomButton(middle, true, false);
    m_defaults->setObjectName(QStringLiteral("loadCellDefaults"));
    m_defaults->setText(loadCellTr(QT_TRANSLATE_NOOP("Settings_LoadCell", "Set to defaults")));
    m_defaults->setFont(boldFont);
    m_defaults->setFixedHeight(fieldHeight);
    // Text and font are set first because the width is measured from the translated text in the
    // button's own font. If textWidth() gives 90 and the margin is 20, the button becomes 110
    // wide.
    m_defaults->setFixedWidth(WidgetHelper::textWidth(m_defaults->text(), boldFont, false)
                              + style->loadCellSetupButtonMargin());
    right->addWidget(m_defaults);
    columns->addLayout(right);
    master->addWidget(middle);

    // What the engine reports.
    auto* bottom = new QFrame(body);
    bottom->setFrameShape(QFrame::NoFrame);
    bottom->setMaximumWidth(kLoadCellFrameMaxWidth);
    QFormLayout* bottomForm = loadCellForm(bottom, spacing);
    // The values stay beside their labels; a long weight message widens its row.
    bottomForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    // With fixedWidth the value is right-aligned in a column as wide as the editors above. The
    // measurement, which carries its unit, and the weight, which can turn into a message, pass
    // false and keep a flexible width.
    const auto makeValue = [&](const QString& name, const QString& text, bool fixedWidth) {
        auto* value = new QLabel(bottom);
        value->setObjectName(name);
        value->setFont(fieldFont);
        value->setFixedHeight(fieldHeight);
        if (fixedWidth) {
            value->setFixedWidth(fieldWidth);
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        addRow(bottomForm, bottom, text, value);
        return value;
    };
    m_measurement = makeValue(QStringLiteral("loadCellMeasurement"), loadCellTr(QT_TRANSLATE_NOOP("Settings_LoadCell", "Load Cell Measurement:")), false);
    m_divisions = makeValue(QStringLiteral("loadCellDivisions"), loadCellTr(QT_TRANSLATE_NOOP("Settings_LoadCell", "Divisions:")), true);
    m_spanCalibrated = makeValue(QStringLiteral("loadCellSpanCalibrated"), loadCellTr(QT_TRANSLATE_NOOP("Settings_LoadCell", "Span Calibrated:")), true);
    m_modified = makeValue(QStringLiteral("loadCellModified"), loadCellTr(QT_TRANSLATE_NOOP("Settings_LoadCell", "Modified:")), true);
    m_microVolts = makeValue(QStringLiteral("loadCellMicroVolts"), loadCellTr(QT_TRANSLATE_NOOP("Settings_LoadCell", "Micro Volt/Division:")), true);
    m_adcCounts = makeValue(QStringLiteral("loadCellAdcCounts"), loadCellTr(QT_TRANSLATE_NOOP("Settings_LoadCell", "ADC/Division:")), true);
    m_weight = makeValue(QStringLiteral("loadCellWeight"), loadCellTr(QT_TRANSLATE_NOOP("Settings_LoadCell", "Weight:")), false);
    // A minimum in place of a fixed width: a short reading still ends at the same right edge as
    // the fixed rows above it.
    m_weight->setMinimumWidth(fieldWidth);
    m_weight->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    master->addWidget(bottom);

    m_message = new QLabel(body);
    m_message->setObjectName(QStringLiteral("loadCellMessage"));
    m_message->setFont(fonts->loadCellSetupMessageFont());
    m_message->setWordWrap(true);
    master->addWidget(m_message);
    // Since the body is resizable, it grows with a tall page; the stretch takes the spare height,
    // so the rows stay together at the top.
    master->addStretch(1);
    setWidgetResizable(true);
    // Called once the body has its layout and children; the scroll area becomes its owner, and
    // widget() returns it from then on.
    setWidget(body);
    // The engine's readings stand below the form, beyond the smaller
    // panels: the page scrolls to them.
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The scroll area takes ownership of the new bar and deletes the one it replaces.
    setVerticalScrollBar(new CustomScrollBar(this));

    // The combo box and check box signals used here also fire when a setter changes the value, so
    // a value coming from the presenter runs the slot just as a user's choice does, unless the
    // widget's signals are blocked.
    connect(m_resolution, QOverload<int>::of(&CustomComboBox::currentIndexChanged), this,
            &LoadCellSetupWidget::eh_resolutionChanged);
    connect(m_capacity, &CustomLineEdit::editingFinishedFromEditableMode, this,
            &LoadCellSetupWidget::eh_capacityChanged);
    connect(m_platformAllowance, &CustomLineEdit::editingFinishedFromEditableMode, this,
            &LoadCellSetupWidget::eh_platformAllowanceChanged);
    connect(m_sensitivity, &CustomLineEdit::editingFinishedFromEditableMode, this,
            &LoadCellSetupWidget::eh_sensitivityChanged);
    connect(m_autoResolution, &CustomCheckBox::stateChanged, this, &LoadCellSetupWidget::eh_autoResolutionChanged);
    connect(m_fineModeValid, &CustomCheckBox::stateChanged, this, &LoadCellSetupWidget::eh_fineModeValidChanged);
    connect(m_defaults, &CustomButton::clicked, this, &LoadCellSetupWidget::eh_setToDefaultsButtonClicked);
    // Runs after the connections, so a combo box or check box value that the presenter changes
    // during this call already passes through the slots above.
    m_presenter->initiateView();
}

// The presenter is still alive in this body. It is deleted later with the page's other children,
// when the LoadCellSetupWidget part is already gone, so its destructor must not call the view.
LoadCellSetupWidget::~LoadCellSetupWidget()
{
    QLOG(Log::Debug | Log::Win) << "LoadCellSetupWidget::~LoadCellSetupWidget()";
}

void LoadCellSetupWidget::setChildWidgetFocus()
{
    m_capacity->setFocus(Qt::OtherFocusReason);
}

// The readings below the editors are plain labels, which take no focus, so moving the focus alone
// does not bring them into sight. The body set in the constructor is what gets scrolled, and the
// helper's answer is passed on unchanged.
bool LoadCellSetupWidget::processUpDownArrowKeyForScrolling(bool up)
{
    return pagescrolling::scrollBeyondFocusRows(this, widget(), up);
}

QList<QSharedPointer<AbstractContextAction>> LoadCellSetupWidget::actionList() const
{
    return ServicePageOptionsMenuActions();
}

// Shows the code in capital hexadecimal digits without prefix or leading zeros: 171 appears as AB,
// 10 as A.
void LoadCellSetupWidget::setCellCode(int code)
{
    m_cellCode->setText(QString::number(code, 16).toUpper());
}

// Returns the text as it stands in the edit, neither parsed nor checked for range; that is left to
// the presenter. The null test adds a log entry but does not change the result, so the caller must
// cope with a null string as with an empty entry.
QString LoadCellSetupWidget::getCapacity() const
{
    const QString text = m_capacity->text();
    if (text.isNull())
        QLOG(Log::Debug | Log::Win) << "LoadCellSetupWidget::getCapacity - the edit holds no text";
    return text;
}

void LoadCellSetupWidget::setCapacity(const QString& text)
{
    m_capacity->setText(text);
}

QString LoadCellSetupWidget::getPlatformAllowance() const
{
    const QString text = m_platformAllowance->text();
    if (text.isNull())
        QLOG(Log::Debug | Log::Win) << "LoadCellSetupWidget::getPlatformAllowance - the edit holds no text";
    return text;
}

void LoadCellSetupWidget::setPlatformAllowance(const QString& text)
{
    m_platformAllowance->setText(text);
}

// Returns the data of the chosen item, not its text. With nothing chosen the result is 0, the
// number the first item carries.
int LoadCellSetupWidget::getResolution() const
{
    if (m_resolution->currentIndex() < 0) {
        QLOG(Log::Debug | Log::Win) << "LoadCellSetupWidget::getResolution - no item chosen";
        return 0;
    }
    return m_resolution->currentData().toInt();
}

// An index without an item leaves the current choice as it is. A real change emits
// currentIndexChanged and so runs eh_resolutionChanged(); setting the value already shown emits
// nothing, which ends the round trip between view and presenter.
void LoadCellSetupWidget::setResolution(int index)
{
    const int found = m_resolution->findData(index);
    if (found < 0) {
        QLOG(Log::Debug | Log::Win) << "LoadCellSetupWidget::setResolution - no item for" << index;
        return;
    }
    m_resolution->setCurrentIndex(found);
}

QString LoadCellSetupWidget::getSensitivity() const
{
    const QString text = m_sensitivity->text();
    if (text.isNull())
        QLOG(Log::Debug | Log::Win) << "LoadCellSetupWidget::getSensitivity - the edit holds no text";
    return text;
}

void LoadCellSetupWidget::setSensitivity(const QString& text)
{
    m_sensitivity->setText(text);
}

bool LoadCellSetupWidget::isAutoResolution() const
{
    return m_autoResolution->isChecked();
}

// The check boxes are not among protectedWidgets(), so blockAllWnMSignals() does not silence this
// call: a new state runs eh_autoResolutionChanged(), while repeating the present state emits
// nothing.
void LoadCellSetupWidget::setAutoResolution(bool on)
{
    m_autoResolution->setChecked(on);
}

bool LoadCellSetupWidget::isFineModeValid() const
{
    return m_fineModeValid->isChecked();
}

// Returns to the presenter in the same way as setAutoResolution(), here through
// eh_fineModeValidChanged().
void LoadCellSetupWidget::setFineModeValid(bool on)
{
    m_fineModeValid->setChecked(on);
}

void LoadCellSetupWidget::setLoadCellmeasurement(double mVpV)
{
    QString text = QString::number(mVpV, 'f', kMeasurementDecimals);
    // Positive and negative values line up.
    if (mVpV >= 0.0)
        text.prepend(QLatin1Char(' '));
    m_measurement->setText(text + loadCellTr(QT_TRANSLATE_NOOP("Settings_LoadCell", " mV/V"), "Units"));
}

void LoadCellSetupWidget::setDivisions(int divisions)
{
    m_divisions->setText(QString::number(divisions));
}

void LoadCellSetupWidget::setSpanCalibrated(bool on)
{
    m_spanCalibrated->setText(yesNo(on));
}

void LoadCellSetupWidget::setModified(bool on)
{
    m_modified->setText(yesNo(on));
}

void LoadCellSetupWidget::setMicroVoltPerDivision(double microVolts)
{
    m_microVolts->setText(QString::number(microVolts, 'f', kMicroVoltDecimals));
}

void LoadCellSetupWidget::setAdcPerDivision(double counts)
{
    m_adcCounts->setText(QString::number(counts, 'f', kAdcDecimals));
}

// Stores the rounded number even while a message occupies the row, so it can appear as soon as the
// message turns to WeightValid, without waiting for another weight.
void LoadCellSetupWidget::setWeight(double weight)
{
    m_weightText = QString::number(weight, 'f', kWeightDecimals);
    refreshWeightRow();
}

// The message decides whether the row shows the stored number or a text. Going from Overload to
// WeightValid brings back the number of the last setWeight() call.
void LoadCellSetupWidget::setLiveWeightMessage(WeighScaleFacade::LiveWeightMessage message)
{
    m_liveWeightMessage = message;
    refreshWeightRow();
}

// Rebuilds the whole row from the two stored inputs, so setWeight() and setLiveWeightMessage() may
// come in either order.
void LoadCellSetupWidget::refreshWeightRow()
{
    QString text;
    switch (m_liveWeightMessage) {
    case WeighScaleFacade::NoLoadBar:
        text = QCoreApplication::translate("WeighScreen", "No load bar connected");
        break;
    case WeighScaleFacade::BadCellCode:
        text = QCoreApplication::translate("WeighScreen", "Bad cell code");
        break;
    case WeighScaleFacade::Overload:
        text = QCoreApplication::translate("WeighScreen", "Overload");
        break;
    case WeighScaleFacade::Underload:
        text = QCoreApplication::translate("WeighScreen", "Underload");
        break;
    case WeighScaleFacade::Zeroing:
        text = QCoreApplication::translate("WeighScreen", "Zeroing");
        break;
    case WeighScaleFacade::Taring:
        text = QCoreApplication::translate("WeighScreen", "Taring");
        break;
    case WeighScaleFacade::FactoryCalibrationLost:
        text = QCoreApplication::translate("WeighScreen", "Factory calibration lost");
        break;
    // The one case that shows the number. The unit is asked for at each refresh and not stored
    // with the number; while no LiveWeightModel exists, unit 0 is used.
    case WeighScaleFacade::WeightValid: {
        // The scale's unit now, as the live weight shows it.
        const int unit = LiveWeightModel::_instance ? LiveWeightModel::_instance->weightUnits() : 0;
        // A weight of 12.34 was stored as 12.3, so the row reads 12.3, a blank and the unit's
        // label.
        text = m_weightText + QLatin1Char(' ')
            + units::weight::unitsLabel(static_cast<units::weight::WeightUnits>(unit));
        break;
    }
    // Messages without a case of their own, such as the initial ZeroPending, leave the text empty
    // and so blank the row.
    default:
        break;
    }
    m_weight->setText(text);
}

void LoadCellSetupWidget::setMessage(const QString& text)
{
    m_message->setText(text);
}

// The widgets that blockAllWnMSignals() switches together. The two check boxes are absent;
// setWnMWidgetsDisabled() deals with them. A further editor that is to fall silent with these has
// to be added here, or it goes on reporting changes while the others are blocked.
QList<QObject*> LoadCellSetupWidget::protectedWidgets() const
{
    return {m_capacity, m_platformAllowance, m_resolution, m_sensitivity, m_defaults};
}

// Blocking does not nest: blockSignals() sets a flag, so a single call with false frees the
// widgets however often they were blocked. Signals emitted in between are lost, not queued. The
// setters still change what is shown, but neither their changes nor the user's reach the slots.
void LoadCellSetupWidget::blockAllWnMSignals(bool block)
{
    const QList<QObject*> widgets = protectedWidgets();
    const bool allBlocked = std::all_of(widgets.cbegin(), widgets.cend(),
                                        [](const QObject* widget) { return widget->signalsBlocked(); });
    // Skips the loop just when blocking is asked for and the whole list is already silent. If even
    // one widget still signals, the loop blocks them again, and a call with false always runs it.
    if (block && allBlocked)
        return;
    for (QObject* widget : widgets)
        widget->blockSignals(block);
}

// Disabling keeps the user from switching the boxes, but setChecked() still works on them and
// still emits stateChanged.
void LoadCellSetupWidget::setWnMWidgetsDisabled(bool disabled)
{
    m_autoResolution->setDisabled(disabled);
    m_fineModeValid->setDisabled(disabled);
}

// The presenter comes first and the text is read again afterwards, so the telemetry holds what the
// edit shows once the presenter has returned, including any text it wrote back.
void LoadCellSetupWidget::eh_capacityChanged()
{
    m_presenter->capacityChangedFromView();
    loadCellTelemetry(QStringLiteral("service settings"), QStringLiteral("capacity"), m_capacity->text(),
                      QStringLiteral("load cell capacity changed"));
}

void LoadCellSetupWidget::eh_platformAllowanceChanged()
{
    m_presenter->platformAllowanceChangedFromView();
    loadCellTelemetry(QStringLiteral("service settings"), QStringLiteral("platform_allowance"),
                      m_platformAllowance->text(), QStringLiteral("platform allowance changed"));
}

void LoadCellSetupWidget::eh_resolutionChanged(int index)
{
    // Qt reports -1 when no item is current, for instance after the box is cleared; there is no
    // choice to pass on then.
    if (index < 0) {
        QLOG(Log::Debug | Log::Win) << "LoadCellSetupWidget::eh_resolutionChanged - index is invalid";
        return;
    }
    m_presenter->resolutionChangedFromView();
    loadCellTelemetry(QStringLiteral("service settings"), QStringLiteral("resolution"), m_resolution->itemText(index),
                      QStringLiteral("resolution changed"));
}

void LoadCellSetupWidget::eh_sensitivityChanged()
{
    m_presenter->sensitivityChangedFromView();
    loadCellTelemetry(QStringLiteral("service settings"), QStringLiteral("sensitivity"), m_sensitivity->text(),
                      QStringLiteral("sensitivity changed"));
}

// The state serves the guard alone; the recorded value comes from the box itself, after the
// presenter has returned.
void LoadCellSetupWidget::eh_autoResolutionChanged(int state)
{
    if (state < 0) {
        QLOG(Log::Debug | Log::Win) << "LoadCellSetupWidget::eh_autoResolutionChanged - state is invalid";
        return;
    }
    m_presenter->autoResolutionChangedFromView();
    loadCellTelemetry(QStringLiteral("service setup"), QStringLiteral("auto_resolution"), m_autoResolution->isChecked(),
                      QStringLiteral("auto resolution changed"));
}

void LoadCellSetupWidget::eh_fineModeValidChanged(int state)
{
    if (state < 0) {
        QLOG(Log::Debug | Log::Win) << "LoadCellSetupWidget::eh_fineModeValidChanged - state is invalid";
        return;
    }
    m_presenter->fineModeChangedFromView();
    loadCellTelemetry(QStringLiteral("service setup"), QStringLiteral("fine_mode_valid"), m_fineModeValid->isChecked(),
                      QStringLiteral("fine mode valid changed"));
}

void LoadCellSetupWidget::eh_setToDefaultsButtonClicked()
{
    QLOG(Log::Debug | Log::Win) << "LoadCellSetupWidget::eh_setToDefaultsButtonClicked()";
    m_presenter->setToDefaultsButtonClicked();
    // The empty key makes loadCellTelemetry() skip addData(), so the event goes out with its type
    // and action but no value.
    loadCellTelemetry(QStringLiteral("service setup"), QString(), QVariant(),
                      QStringLiteral("load cell settings reset to defaults"));
}
