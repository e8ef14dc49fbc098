/*
 * Builds the weighing setup page from two framed forms and acts as the view its presenter talks
 * to. The constructor creates the menu actions and the presenter, fills the choice boxes, lets the
 * presenter write the model's values in, and only then connects the controls. After that a user's
 * change runs an eh_ slot, which calls the presenter; the presenter reads the value back through
 * the matching getter, and the slot then records telemetry. Box entries carry the enumeration's
 * number as item data, so values are found by number and not by position. Under trade protection
 * the resolution, the load-bar type and the whole lower group are hidden.
 */
#include "mvp/weighingsetup/weighingsetupwidget.h"

#include "contextaction/changescreenlayoutcontextaction.h"
#include "contextaction/contextactionutils.h"
#include "customwidgets/abstractcomboboxheadingfinder.h"
#include "customwidgets/customcheckbox.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/widgethelper.h"
#include "layoutstrategy/factorycalibrationscreenlayoutstrategy.h"
#include "layoutstrategy/loadcellsetupscreenlayoutstrategy.h"
#include "layoutstrategy/loggingscreenlayoutstrategy.h"
#include "layoutstrategy/spancalscreenlayoutstrategy.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "mvp/weighingsetup/weighingsetupenumutils.h"
#include "mvp/weighingsetup/weighingsetuppresenter.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kWeighingSetupSpacing = 5;
constexpr int kWeighingSetupComboTextOffset = 4;
constexpr int kWeighingSetupComboArrowOffset = 10;
const char* const kWeighingSetupLabelContext = "Settings_Weigh";
// The tare field gets exactly the width of this text in the field font, so a longer entry scrolls
// inside it.
const QString kTareWidthSample = QStringLiteral("WWW.WW");

// Does nothing when there is no telemetry logger, so the slots can call it without asking first.
void weighingSetupTelemetry(const QString& key, const QVariant& value, const QString& action)
{
    if (!Singleton<TelemetryLogger>::exists())
        return;
    TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
    telemetry.addData(key, value);
    telemetry.record(QStringLiteral("weighing setup"), action);
}

// Takes ownership of screen: it goes either to the new action or, without a main window, is
// deleted here. The text has to be a literal marked with QT_TRANSLATE_NOOP at the call, because
// the translation tools cannot see through the variable.
QSharedPointer<AbstractContextAction> weighingSetupMenuItem(const char* text, AbstractLayoutStrategy* screen)
{
    MainWindow* window = contextActionMainWindow();
    if (!window) {
        // The caller keeps no pointer to the strategy, so it would leak if it were not deleted on
        // this path.
        delete screen;
        return placeholderAction();
    }
    return QSharedPointer<AbstractContextAction>(
        new ChangeScreenLayoutContextAction(QCoreApplication::translate("Menu", text, "Item"), window, screen,
                                            AbstractContextAction::OtherOptionCategory, Role::NoPermission));
}

// Selects the entry carrying the value; false when there is none.
bool selectValue(QComboBox* box, int value)
{
    // Position and value differ in some boxes. In the damping box VUDA4_CATTLE has the value 7 but
    // stands at index 2, so the entry has to be looked up by its data.
    const int index = box->findData(value);
    // With no matching entry the box keeps its present selection, and the caller decides what to
    // log.
    if (index < 0)
        return false;
    // Qt signals currentIndexChanged only when the index really moves. Selecting the entry that is
    // already current is silent, which ends the round trip from page to model and back.
    box->setCurrentIndex(index);
    return true;
}

// Answers false while there is no application object or no general setup model, so the page then
// offers the ordinary damping list.
bool bananasMode()
{
    if (!Singleton<QuorvelApp>::exists())
        return false;
    const GeneralSetupModel* general = Singleton<QuorvelApp>::instance().generalSetupModel();
    return general && general->applicationMode() == IGeneralSetupModel::APPLICATION_BANANAS;
}

bool tradeModeOn()
{
    return WandMSetupModel::isTradeProtected();
}
} // namespace

WeighingSetupWidget::WeighingSetupWidget(WeighingSetupModel* model, QWidget* parent)
    : BasePage(parent)
    , m_model(model)
{
    // The four actions are made once and kept as shared pointers, so actionList() hands out the
    // same objects on each call.
    m_loadCellAction = weighingSetupMenuItem(QT_TRANSLATE_NOOP("Menu", "Advanced Load Bar/Cell setup"),
                                             new LoadCellSetupScreenLayoutStrategy(nullptr, nullptr));
    m_spanCalAction = weighingSetupMenuItem(QT_TRANSLATE_NOOP("Menu", "Span Calibration using test weights"),
                                            new SpanCalScreenLayoutStrategy(nullptr, nullptr));
    m_loggingAction = weighingSetupMenuItem(QT_TRANSLATE_NOOP("Menu", "Logging setup screen"), new LoggingScreenLayoutStrategy(nullptr, nullptr));
    m_factoryCalAction = weighingSetupMenuItem(QT_TRANSLATE_NOOP("Menu", "Factory Calibration setup screen"),
                                               new FactoryCalibrationScreenLayoutStrategy(nullptr, nullptr));

    // The presenter's constructor only connects model signals, so it can run before the controls
    // exist. It must exist before initialiseView() is called below, because setWeighTime() asks it
    // whether the weigh time may be changed.
    m_presenter = new WeighingSetupPresenter(this, m_model, this);

    AbstractFontFactory* fonts = FontFactory::current();
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    const QFont labelFont = fonts->liveWeightSetupLabelFont();
    const QFont fieldFont = fonts->liveWeightSetupFieldFont();
    const int fieldHeight = style->liveWeightSetupFieldHeight();

    auto* body = new QWidget(this);
    auto* master = new QVBoxLayout(body);
    master->setAlignment(Qt::AlignLeft);
    master->setContentsMargins(2, 4, 2, 4);

    // These helpers capture the constructor's local variables by reference, so they may not be
    // stored or called after it returns.
    const auto makeFrame = [&]() {
        auto* frame = new QFrame(body);
        frame->setStyleSheet(style->subWindowGrayBackgroundStyleSheet());
        auto* form = new QFormLayout(frame);
        form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
        form->setVerticalSpacing(kWeighingSetupSpacing);
        return std::make_pair(frame, form);
    };
    // The text is the English source string, marked for translation where the helper is called and
    // looked up here in the label context.
    const auto makeLabel = [&](QWidget* parentWidget, const char* text, const char* disambiguation) {
        auto* label = new QLabel(QCoreApplication::translate(kWeighingSetupLabelContext, text, disambiguation),
                                 parentWidget);
        label->setFont(labelFont);
        return label;
    };
    // The label serves twice: the heading finder is built on it, and as its buddy the box takes
    // the focus from the label's shortcut. The label must therefore be made before the box.
    const auto makeCombo = [&](QWidget* parentWidget, QLabel* label, const QString& name, const char* toolTip) {
        auto* box = new CustomComboBox(new LabelledComboBoxHeadingFinder(label, parentWidget), parentWidget,
                                       kWeighingSetupComboTextOffset, false, false, false, true,
                                       kWeighingSetupComboArrowOffset);
        box->setObjectName(name);
        WidgetHelper::initCtrlProperties(box, QSizePolicy::Fixed, fieldFont);
        box->setFixedHeight(fieldHeight);
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        box->setToolTip(QCoreApplication::translate("Popups", toolTip));
        label->setBuddy(box);
        return box;
    };
    const auto addEntry = [&](QComboBox* box, const QString& text, int value) {
        // The value is stored as the entry's user data, which selectValue() searches and the
        // getters read back. Adding the first entry to an empty box also moves its index from -1
        // to 0, which would count as a change if the slots were already connected.
        box->addItem(text, value);
        // The font is set on the entry itself, at the index it has just been given, so that the
        // drop-down list uses the field font too.
        box->setItemData(box->count() - 1, fieldFont, Qt::FontRole);
    };
    const auto makeCheck = [&](QWidget* parentWidget, QLabel* label, const QString& name, const char* toolTip) {
        auto* box = new CustomCheckBox(parentWidget, true);
        box->setObjectName(name);
        box->setFixedHeight(fieldHeight);
        box->setToolTip(QCoreApplication::translate("Popups", toolTip));
        label->setBuddy(box);
        return box;
    };

    // Upper group: damping and weigh time, resolution, load-bar type.
    auto [upper, upperForm] = makeFrame();
    QLabel* dampLabel = makeLabel(upper, QT_TRANSLATE_NOOP("Settings_Weigh", "Damp System:"), "Dropdown");
    m_dampSystem = makeCombo(upper, dampLabel, QStringLiteral("dampSystem"), QT_TRANSLATE_NOOP("Popups", "Damping System"));
    // This is the order on the screen, not the numeric order. SMART_DRAFTING has no entry, so
    // setDampSystem() with that value logs a warning and leaves the selection alone.
    QList<WeighingSetupModel::DampSystem> damping{WeighingSetupModel::DAMP3_CATTLE, WeighingSetupModel::DAMP3_SHEEP,
                                                  WeighingSetupModel::VUDA4_CATTLE, WeighingSetupModel::VUDA4_SHEEP,
                                                  WeighingSetupModel::FIXED_WEIGHING_TIME,
                                                  WeighingSetupModel::AVERAGING};
    // Decided once, while the page is built; a later change of application mode shows only on a
    // newly made page.
    if (bananasMode())
        damping << WeighingSetupModel::IN_MOTION;
    for (const WeighingSetupModel::DampSystem value : damping)
        addEntry(m_dampSystem, WeighingSetupEnumUtils::dampSystemEnumToStr(value), int(value));
    m_weighTimeLabel = makeLabel(upper, QT_TRANSLATE_NOOP("Settings_Weigh", "Weigh Time:"), "Dropdown");
    m_weighTime = makeCombo(upper, m_weighTimeLabel, QStringLiteral("weighTime"), QT_TRANSLATE_NOOP("Popups", "Weigh Time"));
    // Starts at 0.5 s, so the two shorter times have no entry. Index 0 therefore carries the value
    // 2, and WEIGH_TIME_1_S, value 3, stands at index 1. The loop relies on the enumeration having
    // no gaps.
    for (int value = WeighingSetupModel::WEIGH_TIME_0p5_S; value <= WeighingSetupModel::WEIGH_TIME_10_S; ++value)
        addEntry(m_weighTime, WeighingSetupEnumUtils::weighTimeEnumToStr(WeighingSetupModel::WeighTime(value)), value);
    // The weigh time shares the damping row, so hiding its label and box leaves no empty row in
    // the form.
    auto* dampRow = new QHBoxLayout();
    dampRow->setContentsMargins(0, 0, 0, 0);
    dampRow->addWidget(m_dampSystem);
    dampRow->addWidget(m_weighTimeLabel);
    dampRow->addWidget(m_weighTime);
    dampRow->addStretch(1);
    upperForm->addRow(dampLabel, dampRow);

    QLabel* resolutionLabel = makeLabel(upper, QT_TRANSLATE_NOOP("Settings_Weigh", "Resolution:"), "Dropdown");
    // Left empty here: the entries depend on the model's list, and setResolution() fills them
    // during initialiseView().
    m_resolution = makeCombo(upper, resolutionLabel, QStringLiteral("resolution"), QT_TRANSLATE_NOOP("Popups", "Resolution selection"));
    upperForm->addRow(resolutionLabel, m_resolution);
    QLabel* loadBarLabel = makeLabel(upper, QT_TRANSLATE_NOOP("Settings_Weigh", "Load Bar Type:"), "Dropdown");
    m_loadBar = makeCombo(upper, loadBarLabel, QStringLiteral("loadBarType"), QT_TRANSLATE_NOOP("Popups", "Load bar type"));
    // The loop runs from the first to the last enumerator, so a type added after the last one
    // needs this bound moved as well as a text in the enum helper.
    for (int value = WeighingSetupModel::LOAD_BAR_TYPE_KORVATH; value <= WeighingSetupModel::LOAD_BAR_TYPE_TE_PARI_T6000;
         ++value)
        addEntry(m_loadBar, WeighingSetupEnumUtils::loadBarTypeEnumToStr(WeighingSetupModel::LoadBarType(value)),
                 value);
    upperForm->addRow(loadBarLabel, m_loadBar);
    // The labels are local to the constructor, so they have to be hidden here;
    // weightsAndMeasuresControl() reaches only the boxes. The casts give the list a single element
    // type, which the range loop needs.
    if (tradeModeOn()) {
        for (QWidget* widget : {static_cast<QWidget*>(m_resolution), static_cast<QWidget*>(resolutionLabel),
                                static_cast<QWidget*>(m_loadBar), static_cast<QWidget*>(loadBarLabel)}) {
            widget->setEnabled(false);
            widget->setVisible(false);
        }
    }

    // Lower group: power-up zero, zero tracking, reverse weighing, set tare.
    auto [lower, lowerForm] = makeFrame();
    // Kept as a member so that weightsAndMeasuresControl() can hide the group, labels included, in
    // one step.
    m_lowerFrame = lower;
    QLabel* powerUpLabel = makeLabel(lower, QT_TRANSLATE_NOOP("Settings_Weigh", "Power Up Zero:"), "Checkbox");
    m_powerUpZero = makeCheck(lower, powerUpLabel, QStringLiteral("powerUpZero"), QT_TRANSLATE_NOOP("Popups", "Zero on power up"));
    lowerForm->addRow(powerUpLabel, m_powerUpZero);
    QLabel* zeroTrackLabel = makeLabel(lower, QT_TRANSLATE_NOOP("Settings_Weigh", "Auto Zero Track:"), "Dropdown");
    m_autoZeroTrack = makeCombo(lower, zeroTrackLabel, QStringLiteral("autoZeroTrack"), QT_TRANSLATE_NOOP("Popups", "Auto Zero Track"));
    // The three values run from 0 without a gap, so here index and value are the same.
    for (int value = WeighingSetupModel::AUTO_ZERO_TRACK_OFF; value <= WeighingSetupModel::AUTO_ZERO_TRACK_ON_GROSS;
         ++value)
        addEntry(m_autoZeroTrack,
                 WeighingSetupEnumUtils::autoZeroTrackEnumToStr(WeighingSetupModel::AutoZeroTrack(value)), value);
    lowerForm->addRow(zeroTrackLabel, m_autoZeroTrack);
    QLabel* reverseLabel = makeLabel(lower, QT_TRANSLATE_NOOP("Settings_Weigh", "Reverse Weighing:"), "Checkbox");
    m_reverseWeighing = makeCheck(lower, reverseLabel, QStringLiteral("reverseWeighing"), QT_TRANSLATE_NOOP("Popups", "Reverse Weighing"));
    lowerForm->addRow(reverseLabel, m_reverseWeighing);
    QLabel* tareLabel = makeLabel(lower, QT_TRANSLATE_NOOP("Settings_Weigh", "Set Tare:"), "label");
    m_tare = new CustomLineEdit(lower, QString());
    m_tare->setObjectName(QStringLiteral("setTare"));
    WidgetHelper::initCtrlProperties(m_tare, QSizePolicy::Fixed, fieldFont);
    m_tare->setFixedHeight(fieldHeight);
    // Equal minimum and maximum widths fix the size of the field.
    const int tareWidth = WidgetHelper::textWidth(kTareWidthSample, fieldFont, false);
    m_tare->setMinimumWidth(tareWidth);
    m_tare->setMaximumWidth(tareWidth);
    m_tare->setToolTip(QCoreApplication::translate(
        "Popups", "Enter the weight of the container (Net Weight = Gross weight - Set tare)"));
    tareLabel->setBuddy(m_tare);
    auto* unit = new QLabel(lower);
    unit->setObjectName(QStringLiteral("tareUnit"));
    unit->setFont(fieldFont);
    // The unit is read while the page is built and stays blank when there is no application object
    // or no regional settings model.
    if (Singleton<QuorvelApp>::exists() && Singleton<QuorvelApp>::instance().regionalSettingsModel())
        unit->setText(Singleton<QuorvelApp>::instance().regionalSettingsModel()->weightUnitsStr());
    auto* tareRow = new QHBoxLayout();
    tareRow->setContentsMargins(0, 0, 0, 0);
    tareRow->setSpacing(kWeighingSetupSpacing);
    tareRow->addWidget(m_tare);
    tareRow->addWidget(unit);
    tareRow->addStretch(1);
    lowerForm->addRow(tareLabel, tareRow);

    // Every control and m_lowerFrame must exist by now: this call runs the setters and, under
    // trade protection, also weightsAndMeasuresControl().
    m_presenter->initialiseView();

    // Connected after the view is filled: opening the page changes nothing.
    connect(m_dampSystem, QOverload<int>::of(&CustomComboBox::currentIndexChanged), this,
            &WeighingSetupWidget::eh_dampSystemChanged);
    // These signals also fire when a setter moves the selection, so a value pushed by the model
    // comes back to it once. It equals the held value by then, so no further change signal
    // follows.
    connect(m_weighTime, QOverload<int>::of(&CustomComboBox::currentIndexChanged), this,
            &WeighingSetupWidget::eh_weighTimeChanged);
    connect(m_autoZeroTrack, QOverload<int>::of(&CustomComboBox::currentIndexChanged), this,
            &WeighingSetupWidget::eh_autoZeroTrackChanged);
    connect(m_resolution, QOverload<int>::of(&CustomComboBox::currentIndexChanged), this,
            &WeighingSetupWidget::eh_resolutionChanged);
    connect(m_loadBar, QOverload<int>::of(&CustomComboBox::currentIndexChanged), this,
            &WeighingSetupWidget::eh_loadBarTypeChanged);
    connect(m_powerUpZero, &CustomCheckBox::stateChanged, this, &WeighingSetupWidget::eh_powerUpZeroChanged);
    connect(m_reverseWeighing, &CustomCheckBox::stateChanged, this, &WeighingSetupWidget::eh_reverseWeighingChanged);
    connect(m_tare, &CustomLineEdit::editingFinishedFromEditableMode, this, &WeighingSetupWidget::eh_setTareChanged);

    master->addWidget(upper);
    master->addSpacing(kWeighingSetupSpacing);
    master->addWidget(lower);
    master->addStretch(1);
    // Lets the body follow the size of the page. The body is handed over last, with its layout
    // complete.
    setWidgetResizable(true);
    setWidget(body);

    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("weighing setup screen loaded"));
}

void WeighingSetupWidget::setChildWidgetFocus()
{
    // The damping box is never hidden by this class, not even under trade protection, so it can
    // always take the focus.
    m_dampSystem->setFocus(Qt::OtherFocusReason);
}

QList<QSharedPointer<AbstractContextAction>> WeighingSetupWidget::actionList() const
{
    return {m_loadCellAction, m_spanCalAction, m_loggingAction, m_factoryCalAction};
}

WeighingSetupModel::DampSystem WeighingSetupWidget::getDampSystem() const
{
    // Without a selection the item data would convert to 0, which is not a DampSystem value, since
    // that enumeration starts at 1. The fallback is the same as the model's default.
    if (m_dampSystem->currentIndex() < 0) {
        QLOG(Log::Warning | Log::Win) << "WeighingSetupWidget::getDampSystem - current index == -1";
        return WeighingSetupModel::DAMP3_CATTLE;
    }
    return WeighingSetupModel::DampSystem(m_dampSystem->currentData().toInt());
}

void WeighingSetupWidget::setDampSystem(WeighingSetupModel::DampSystem value)
{
    // Reached for instance with IN_MOTION when the page was built outside the bananas mode: the
    // box stays as it was and only the log tells.
    if (!selectValue(m_dampSystem, int(value)))
        QLOG(Log::Warning | Log::Win) << "WeighingSetupWidget::setDampSystem - cannot find item" << int(value);
}

WeighingSetupModel::WeighTime WeighingSetupWidget::getWeighTime() const
{
    // Without a selection the data would convert to 0, a weigh time this box does not offer. The
    // model's default of 1 s is returned instead.
    if (m_weighTime->currentIndex() < 0)
        return WeighingSetupModel::WEIGH_TIME_1_S;
    return WeighingSetupModel::WeighTime(m_weighTime->currentData().toInt());
}

void WeighingSetupWidget::setWeighTime(WeighingSetupModel::WeighTime value)
{
    // The answer comes from the model, not from the damping box. When the damping system fixes the
    // weigh time the box is hidden, and it keeps its last entry.
    if (!m_presenter->isAllowModifyWeighingTimeSetting())
        return;
    if (!selectValue(m_weighTime, int(value)))
        QLOG(Log::Warning | Log::Win) << "WeighingSetupWidget::setWeighTime - cannot find item" << int(value);
}

void WeighingSetupWidget::showWeighTime(bool show)
{
    // Label and box have to change together, since they sit side by side in the damping row.
    m_weighTimeLabel->setVisible(show);
    m_weighTime->setVisible(show);
}

WeighingSetupModel::ResolutionFineMode WeighingSetupWidget::getResolution() const
{
    // The box is empty until the model has a resolution list, and the first step is then returned.
    if (m_resolution->currentIndex() < 0) {
        QLOG(Log::Warning | Log::Win) << "WeighingSetupWidget::getResolution - current index == -1";
        return WeighingSetupModel::RESOLUTION_FINE_STEPS_0;
    }
    return WeighingSetupModel::ResolutionFineMode(m_resolution->currentData().toInt());
}

void WeighingSetupWidget::setResolution(WeighingSetupModel::ResolutionFineMode value)
{
    // Refilling would raise changes of its own: the box is quiet meanwhile,
    // and speaks again whether or not the value has an entry.
    const QSignalBlocker quiet(m_resolution);
    // The box is refilled on each call, even when only the choice has changed, because the same
    // method serves a new list.
    m_resolution->clear();
    const QFont font = FontFactory::current()->liveWeightSetupFieldFont();
    const QStringList texts = m_model ? m_model->getResolutionStrList() : QStringList();
    for (int index = 0; index < texts.size(); ++index) {
        // The position in the model's list is itself the ResolutionFineMode value:
        // RESOLUTION_FINE_STEPS_2 selects the third text.
        m_resolution->addItem(texts.at(index), index);
        m_resolution->setItemData(index, font, Qt::FontRole);
    }
    // A value past the end, such as 5 in a list of four, is not found. The box then rests on its
    // first entry, which Qt selected while the list was being filled.
    if (!selectValue(m_resolution, int(value)))
        QLOG(Log::Warning | Log::Win) << "WeighingSetupWidget::setResolution - cannot find item" << int(value);
}

WeighingSetupModel::LoadBarType WeighingSetupWidget::getLoadBarType() const
{
    if (m_loadBar->currentIndex() < 0) {
        QLOG(Log::Warning | Log::Win) << "WeighingSetupWidget::getLoadBarType - current index == -1";
        return WeighingSetupModel::LOAD_BAR_TYPE_KORVATH;
    }
    return WeighingSetupModel::LoadBarType(m_loadBar->currentData().toInt());
}

void WeighingSetupWidget::setLoadBarType(WeighingSetupModel::LoadBarType value)
{
    // All twelve types have an entry, so the warning can appear only for a number outside the
    // enumeration.
    if (!selectValue(m_loadBar, int(value)))
        QLOG(Log::Warning | Log::Win) << "WeighingSetupWidget::setLoadBarType - cannot find item" << int(value);
}

bool WeighingSetupWidget::getPowerUpZero() const
{
    return m_powerUpZero->isChecked();
}

void WeighingSetupWidget::setPowerUpZero(bool on)
{
    m_powerUpZero->setChecked(on);
}

WeighingSetupModel::AutoZeroTrack WeighingSetupWidget::getAutoZeroTrack() const
{
    // With nothing selected, tracking reads as off, which differs from the model's default of
    // tracking on net.
    if (m_autoZeroTrack->currentIndex() < 0) {
        QLOG(Log::Warning | Log::Win) << "WeighingSetupWidget::getAutoZeroTrack - current index == -1";
        return WeighingSetupModel::AUTO_ZERO_TRACK_OFF;
    }
    return WeighingSetupModel::AutoZeroTrack(m_autoZeroTrack->currentData().toInt());
}

void WeighingSetupWidget::setAutoZeroTrack(WeighingSetupModel::AutoZeroTrack value)
{
    if (!selectValue(m_autoZeroTrack, int(value)))
        QLOG(Log::Warning | Log::Win) << "WeighingSetupWidget::setAutoZeroTrack - cannot find item" << int(value);
}

bool WeighingSetupWidget::getReverseWeighing() const
{
    return m_reverseWeighing->isChecked();
}

void WeighingSetupWidget::setReverseWeighing(bool on)
{
    m_reverseWeighing->setChecked(on);
}

// Called by the presenter at the end of initialiseView(), after the values are in. It works one
// way: nothing in this class shows these controls again, so leaving trade protection takes a new
// page.
void WeighingSetupWidget::weightsAndMeasuresControl()
{
    const QColor grey(QString::fromLatin1(StyleAttributeLibrary::current()->generalGreyBackgroundColour()));
    // The boxes are made read-only as well as hidden, so they would still refuse input if
    // something else made them visible.
    for (CustomComboBox* box : {m_resolution, m_loadBar}) {
        box->readOnly = true;
        box->setBackgroundColourWhenNoFocus(grey);
        box->setVisible(false);
    }
    // Hiding the frame covers power-up zero, zero tracking, reverse weighing and the tare
    // together.
    m_lowerFrame->setVisible(false);
}

QString WeighingSetupWidget::getTare() const
{
    return m_tare->text();
}

// The text arrives already formatted by the presenter in the decimals of the shown resolution.
void WeighingSetupWidget::setTare(const QString& text)
{
    m_tare->setText(text);
}

QString WeighingSetupWidget::currentResolutionText() const
{
    // An empty result means that nothing is selected; the presenter then formats the tare with a
    // division of 1.
    return m_resolution->currentIndex() < 0 ? QString() : m_resolution->currentText();
}

void WeighingSetupWidget::eh_dampSystemChanged(int index)
{
    if (index < 0) {
        QLOG(Log::Warning | Log::Win) << "WeighingSetupWidget::eh_dampSystemChanged - index == -1";
        return;
    }
    // The presenter fetches the value itself through getDampSystem(), so the index serves only the
    // check above and the telemetry text below.
    m_presenter->dampSystemChangedFromView();
    weighingSetupTelemetry(QStringLiteral("damp_system"), m_dampSystem->itemText(index),
                           QStringLiteral("damp system changed"));
}

void WeighingSetupWidget::eh_weighTimeChanged(int index)
{
    Q_UNUSED(index)
    m_presenter->weighTimeChangedFromView();
    // Records the enumeration's number and not the shown text: 1 s is logged as 3.
    weighingSetupTelemetry(QStringLiteral("weigh_time"), int(getWeighTime()), QStringLiteral("weigh time changed"));
}

void WeighingSetupWidget::eh_autoZeroTrackChanged(int index)
{
    if (index < 0) {
        QLOG(Log::Warning | Log::Win) << "WeighingSetupWidget::eh_autoZeroTrackChanged - index == -1";
        return;
    }
    m_presenter->autoZeroTrackChangedFromView();
    weighingSetupTelemetry(QStringLiteral("auto_zero_track"), m_autoZeroTrack->itemText(index),
                           QStringLiteral("auto zero track changed"));
}

void WeighingSetupWidget::eh_powerUpZeroChanged(int state)
{
    m_presenter->powerUpZeroChangedFromView();
    // Telemetry gets a plain true or false made from the check state, while the presenter reads
    // the box itself through getPowerUpZero().
    weighingSetupTelemetry(QStringLiteral("power_up_zero"), state != Qt::Unchecked,
                           QStringLiteral("power up zero changed"));
}

void WeighingSetupWidget::eh_reverseWeighingChanged(int state)
{
    m_presenter->reverseWeighingChangedFromView();
    weighingSetupTelemetry(QStringLiteral("reverse_weighing"), state != Qt::Unchecked,
                           QStringLiteral("reverse weighing changed"));
}

void WeighingSetupWidget::eh_resolutionChanged(int index)
{
    Q_UNUSED(index)
    m_presenter->resolutionChangedFromView();
    // When the model takes the new value, its change signal refills this box during the call
    // above. The text is therefore read from the box afterwards and not looked up by the index
    // passed in.
    weighingSetupTelemetry(QStringLiteral("resolution"), m_resolution->currentText(),
                           QStringLiteral("resolution changed"));
}

void WeighingSetupWidget::eh_loadBarTypeChanged(int index)
{
    Q_UNUSED(index)
    m_presenter->loadBarTypeChangedFromView();
    weighingSetupTelemetry(QStringLiteral("loadbar"), m_loadBar->currentText(), QStringLiteral("loadbar type changed"));
}

void WeighingSetupWidget::eh_setTareChanged()
{
    // Read before the presenter is called, because storing the tare can rewrite the field. If
    // 12.34 is typed and the resolution shows one decimal, the field then holds 12.3, while
    // telemetry records 12.34 as typed.
    const QString text = m_tare->text();
    m_presenter->setTareChangedFromView();
    weighingSetupTelemetry(QStringLiteral("tare"), text, QStringLiteral("set tare changed"));
}
