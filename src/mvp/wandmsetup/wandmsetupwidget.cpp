/*
 * Builds the settings page with two combo boxes and two check boxes, and gives the presenter plain
 * getters and setters over them. An edit runs from the editor's signal through a handler here to
 * the presenter, which reads the value back through a getter. The setters raise the same signals
 * as a user's edit, so the presenter brackets them with blockAllWnMSignals(). Combo entries carry
 * their enum value as item data, and it is this value, not the row, that is exchanged with the
 * presenter.
 */
#include "mvp/wandmsetup/wandmsetupwidget.h"

#include "customwidgets/abstractcomboboxheadingfinder.h"
#include "customwidgets/customcheckbox.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/widgethelper.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "mvp/wandmsetup/wandmsetupenumutils.h"
#include "mvp/wandmsetup/wandmsetuppresenter.h"
#include "style/fontfactory.h"

#include <QCoreApplication>
#include <algorithm>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kWandMSpacing = 5;
constexpr int kWandMMargin = 10;
constexpr int kWandMComboTextOffset = 4;
constexpr int kWandMComboArrowOffset = 10;
constexpr int kWandMComboMinimumChars = 5;
// Has to stay equal to the context literal in the QT_TRANSLATE_NOOP calls below: those mark the
// texts for extraction, while this one is used for the lookup at run time.
const char* const kWandMContext = "Settings_WeightsAndMeasures";

// Selects by item data, since values and rows differ: mode 3 (OIML III) sits in row 1, so
// findData(3) gives 1. A value without an entry, such as mode 4, returns false and leaves the
// selection as it was.
bool selectWandMValue(QComboBox* box, int value)
{
    const int index = box->findData(value);
    if (index < 0)
        return false;
    box->setCurrentIndex(index);
    return true;
}
} // namespace

WandMSetupWidget::WandMSetupWidget(QWidget* parent)
    : BasePage(parent)
{
    // Made before the editors exist, which works only because the presenter's constructor just
    // stores the view. A call to the view from there would meet unset editor pointers.
    m_presenter = new WandMSetupPresenter(this, this);

    const QFont labelFont = FontFactory::current()->defaultSetupScreenLabelFont();
    const QFont fieldFont = FontFactory::current()->defaultSetupScreenFieldFont();
    auto* body = new QWidget(this);
    auto* master = new QVBoxLayout(body);
    master->setContentsMargins(kWandMMargin, kWandMMargin, kWandMMargin, 0);
    auto* frame = new QFrame(body);
    frame->setFrameShape(QFrame::NoFrame);
    auto* form = new QFormLayout(frame);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setVerticalSpacing(kWandMSpacing);
    master->addWidget(frame);
    master->addStretch(1);

    const auto makeLabel = [&](const char* text, const char* disambiguation, const QFont& font) {
        auto* label = new QLabel(QCoreApplication::translate(kWandMContext, text, disambiguation), frame);
        label->setFont(font);
        return label;
    };
    const auto addCombo = [&](const char* text, const QString& name, const char* toolTip) {
        QLabel* label = makeLabel(text, "Dropdown", labelFont);
        auto* box = new CustomComboBox(new LabelledComboBoxHeadingFinder(label, frame), frame, kWandMComboTextOffset,
                                       false, false, false, true, kWandMComboArrowOffset);
        box->setObjectName(name);
        WidgetHelper::initCtrlProperties(box, QSizePolicy::Fixed, fieldFont);
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // Room for the arrow beside the shortest entries ("On").
        box->setMinimumContentsLength(kWandMComboMinimumChars);
        box->setToolTip(QCoreApplication::translate("Popups", toolTip));
        label->setBuddy(box);
        // The stretch takes up the rest of the row, so the box keeps its own width at the left
        // instead of filling the form's column.
        auto* row = new QHBoxLayout();
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(box);
        row->addStretch(1);
        form->addRow(label, row);
        return box;
    };
    const auto addEntry = [&](QComboBox* box, const QString& text, int value) {
        box->addItem(text, value);
        // The new entry is the last one, at count() - 1; the first entry added gives a count of 1
        // and so row 0. The font is set per item through its role, beside the box's own font.
        box->setItemData(box->count() - 1, fieldFont, Qt::FontRole);
    };
    const auto addCheck = [&](const char* text, const QString& name, const char* toolTip) {
        QLabel* label = makeLabel(text, "Checkbox", fieldFont);
        auto* box = new CustomCheckBox(frame, true);
        box->setObjectName(name);
        // A null tool tip means none, as for the high resolution box.
        if (toolTip)
            box->setToolTip(QCoreApplication::translate("Popups", toolTip));
        label->setBuddy(box);
        form->addRow(label, box);
        return box;
    };

    m_mode = addCombo(QT_TRANSLATE_NOOP("Settings_WeightsAndMeasures", "Weights and Measures:"), QStringLiteral("wandmMode"), QT_TRANSLATE_NOOP("Popups", "Weights and Measures mode."));
    for (const auto mode : {WandMSetupModel::WandMModeOff, WandMSetupModel::WandMModeOIMLIII})
        addEntry(m_mode, WAndMSetupEnumUtils::weightsAndMeasuresModeEnumToStr(mode), int(mode));
    m_zeroTrack = addCombo(QT_TRANSLATE_NOOP("Settings_WeightsAndMeasures", "Auto Zero Track:"), QStringLiteral("wandmZeroTrack"), QT_TRANSLATE_NOOP("Popups", "Weights and Measures Auto Zero Track"));
    for (const auto limit : {WandMSetupModel::ZeroTrackOff, WandMSetupModel::ZeroTrackOn})
        addEntry(m_zeroTrack, WAndMSetupEnumUtils::zeroTrackStepLimitEnumToStr(limit), int(limit));
    m_powerUpZero = addCheck(QT_TRANSLATE_NOOP("Settings_WeightsAndMeasures", "Power Up Zero:"), QStringLiteral("wandmPowerUpZero"), QT_TRANSLATE_NOOP("Popups", "Zero on power up"));
    m_highResolution = addCheck(QT_TRANSLATE_NOOP("Settings_WeightsAndMeasures", "High Resolution Mode:"), QStringLiteral("wandmHighResolution"), nullptr);

    setWidgetResizable(true);
    setWidget(body);

    // Connected only after the entries are in: adding the first item to an empty combo box moves
    // its index from -1 to 0 and emits currentIndexChanged, which would reach the presenter as a
    // choice of "off" and be written to the model.
    connect(m_highResolution, &CustomCheckBox::stateChanged, this, &WandMSetupWidget::eh_HighResolutionModeChanged);
    connect(m_mode, QOverload<int>::of(&CustomComboBox::currentIndexChanged), this,
            &WandMSetupWidget::eh_WandMModeChanged);
    connect(m_zeroTrack, QOverload<int>::of(&CustomComboBox::currentIndexChanged), this,
            &WandMSetupWidget::eh_ZeroTrackChanged);
    connect(m_powerUpZero, &CustomCheckBox::stateChanged, this, &WandMSetupWidget::eh_PowerUpZeroChanged);
    // Needs all four editors in place. The presenter blocks their signals itself while it loads
    // the model's values, so the connections above stay quiet.
    m_presenter->initialiseView();

    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("weights and measures screen loaded"));
}

void WandMSetupWidget::setChildWidgetFocus()
{
    m_mode->setFocus(Qt::OtherFocusReason);
}

// With nothing selected this answers "off", which looks like a real choice to the caller;
// eh_WandMModeChanged() therefore stops an index of -1 before the presenter asks.
WandMSetupModel::WeightsAndMeasuresMode WandMSetupWidget::getMode() const
{
    if (m_mode->currentIndex() < 0) {
        QLOG(Log::Warning | Log::Win) << "WandMSetupWidget::getMode - current index == -1";
        return WandMSetupModel::WandMModeOff;
    }
    return WandMSetupModel::WeightsAndMeasuresMode(m_mode->currentData().toInt());
}

void WandMSetupWidget::setMode(WandMSetupModel::WeightsAndMeasuresMode mode)
{
    if (!selectWandMValue(m_mode, int(mode)))
        QLOG(Log::Warning | Log::Win) << "WandMSetupWidget::setMode - cannot find item" << int(mode);
}

// The block is a plain switch, not a count: one call with false lifts it however many calls with
// true came before. Code that blocks and unblocks around a setter thus also ends a block that was
// already in force.
void WandMSetupWidget::blockAllWnMSignals(bool block)
{
    const QList<QObject*> editors{m_mode, m_zeroTrack, m_powerUpZero, m_highResolution};
    const auto allBlocked = [&editors] {
        return std::all_of(editors.cbegin(), editors.cend(), [](QObject* editor) { return editor->signalsBlocked(); });
    };
    // Blocking is skipped when all four are blocked already, but a partly blocked set is
    // completed. Unblocking is always carried out. The log line below gives the state reached, not
    // the one asked for.
    if (!block || !allBlocked()) {
        for (QObject* editor : editors)
            editor->blockSignals(block);
    }
    QLOG(Log::Debug | Log::Win) << "WandMSetupWidget::blockAllWnMSignals" << (allBlocked() ? "true" : "false");
}

// The fallback with nothing selected is "on", the same value the model starts with.
WandMSetupModel::ZeroTrackStepLimit WandMSetupWidget::getZeroTrack() const
{
    if (m_zeroTrack->currentIndex() < 0) {
        QLOG(Log::Warning | Log::Win) << "WandMSetupWidget::getZeroTrack - current index == -1";
        return WandMSetupModel::ZeroTrackOn;
    }
    return WandMSetupModel::ZeroTrackStepLimit(m_zeroTrack->currentData().toInt());
}

void WandMSetupWidget::setZeroTrack(WandMSetupModel::ZeroTrackStepLimit limit)
{
    if (!selectWandMValue(m_zeroTrack, int(limit)))
        QLOG(Log::Warning | Log::Win) << "WandMSetupWidget::setZeroTrack - cannot find item" << int(limit);
}

bool WandMSetupWidget::getPowerUpZero() const
{
    return m_powerUpZero->isChecked();
}

// setChecked() emits stateChanged when the state really changes, so an unblocked call is handled
// like a click by the user. The same holds for setHighResolutionMode().
void WandMSetupWidget::setPowerUpZero(bool on)
{
    m_powerUpZero->setChecked(on);
}

bool WandMSetupWidget::getHighResolutionMode() const
{
    return m_highResolution->isChecked();
}

void WandMSetupWidget::setHighResolutionMode(bool on)
{
    m_highResolution->setChecked(on);
}

// Runs for any change of row, by the user or by code, unless signals are blocked. An index of -1
// means the selection was cleared; passing it on would make getMode() report "off" and could
// switch a trade mode off without anyone choosing that.
void WandMSetupWidget::eh_WandMModeChanged(int index)
{
    if (index < 0) {
        QLOG(Log::Warning | Log::Win) << "WandMSetupWidget::eh_WandMModeChanged - index == -1";
        return;
    }
    m_presenter->wAndMModeChangedFromView();
}

// A cleared selection is dropped here too, as getZeroTrack() would otherwise turn it into "on".
void WandMSetupWidget::eh_ZeroTrackChanged(int index)
{
    if (index < 0) {
        QLOG(Log::Warning | Log::Win) << "WandMSetupWidget::eh_ZeroTrackChanged - index == -1";
        return;
    }
    m_presenter->zeroTrackChangedFromView();
}

// The state is not needed: the presenter reads the box through getPowerUpZero(), either now or, if
// the warning dialog opens, once it is accepted.
void WandMSetupWidget::eh_PowerUpZeroChanged(int state)
{
    Q_UNUSED(state)
    m_presenter->powerUpZeroChangedFromView();
}

// Works as the power-up zero handler does, with getHighResolutionMode() as the source of the
// value.
void WandMSetupWidget::eh_HighResolutionModeChanged(int state)
{
    Q_UNUSED(state)
    m_presenter->highResolutionModeChangedFromView();
}
