/*
 * Builds the span calibration page and serves as the view its presenter reads and writes. Control
 * signals reach the eh_ handlers, which call the presenter and then record telemetry; the
 * presenter fetches the entered values through the getters and shows results through the setters.
 * The numbered steps lie in a scrolled form, while the signal, cell code and message go into a
 * footer. The presenter is created before the controls, so its initiateView call has to come after
 * all of them exist. Label sizes are worked out again on each resize, from the rows collected
 * while the form was built.
 */
#include "mvp/spancal/spancalwidget.h"

#include "customwidgets/abstractcomboboxheadingfinder.h"
#include "customwidgets/custombutton.h"
#include "customwidgets/customcheckbox.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/widgethelper.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "mvp/spancal/spancalpresenter.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "weighscale/resolution.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kSpanCalSpacing = 5;
constexpr int kSpanCalBottomSpacing = 10;
constexpr int kSpanCalBottomMinHeight = 60;
constexpr int kSpanCalComboTextOffset = 4;
constexpr int kSpanCalComboArrowOffset = 10;
constexpr int kSpanCalMeasurementDecimals = 5;
// Must equal the context literal in the QT_TRANSLATE_NOOP calls below. Those only mark the texts
// for extraction; the lookup at run time uses this constant, and with a different context the
// untranslated source text would be shown.
const char* const kSpanCalContext = "Settings_SpanCalibration";

QString spanCalTr(const char* text, const char* comment)
{
    return QCoreApplication::translate(kSpanCalContext, text, comment);
}

void spanCalTelemetry(const QString& key, const QVariant& value, const QString& action)
{
    // Telemetry is optional: without a logger the page works the same and records nothing.
    if (!Singleton<TelemetryLogger>::exists())
        return;
    TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
    // The buttons have no value to report and pass an empty key, so only their action is recorded.
    if (!key.isEmpty())
        telemetry.addData(key, value);
    telemetry.record(QStringLiteral("span cal"), action);
}
} // namespace

SpanCalWidget::SpanCalWidget(QWidget* parent)
    : BasePage(parent)
{
    // The page is both the view and the QObject parent, so the presenter is deleted along with it.
    // None of the controls exist yet at this point.
    m_presenter = new SpanCalPresenter(this, this);

    AbstractFontFactory* fonts = FontFactory::current();
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    const QFont labelFont = fonts->spanCalLabelFont();
    const QFont fieldFont = fonts->spanCalFieldFont();
    const QFont numberFont = fonts->spanCalNumberFont();
    const int fieldHeight = style->spanCalSetupFieldHeight();
    const int maxWidth = style->spanCalSetupComboBoxAndLineEditMaxWidth();

    auto* body = new QWidget(this);
    auto* master = new QVBoxLayout(body);

    const auto makeLabel = [&](QWidget* parentWidget, const QString& text) {
        auto* label = new QLabel(text, parentWidget);
        label->setFont(labelFont);
        return label;
    };

    // The numbered steps, with the clearing and the live test weight after
    // them: every row stands above the signal and the message, which take
    // the rest of the panel, on the small panel too.
    auto* middle = new QFrame(body);
    middle->setFrameShape(QFrame::StyledPanel);
    auto* form = new QFormLayout(middle);
    form->setContentsMargins(0, 0, 0, 0);
    form->setVerticalSpacing(kSpanCalSpacing);
    form->setHorizontalSpacing(2);
    form->setLabelAlignment(Qt::AlignLeft);
    const auto makeEdit = [&](const QString& name, const char* toolTip) {
        auto* edit = new CustomLineEdit(middle, QString());
        edit->setObjectName(name);
        WidgetHelper::initCtrlProperties(edit, QSizePolicy::Fixed, numberFont);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setFixedHeight(fieldHeight);
        edit->setMaximumWidth(maxWidth);
        // The tool tips are source texts of the "Popup" context; one without a translation is
        // shown as it stands here.
        edit->setToolTip(QCoreApplication::translate("Popup", toolTip));
        return edit;
    };
    const auto makeButton = [&](const QString& text, const QString& name, const char* toolTip) {
        auto* button = new CustomButton(middle, true, false);
        button->setObjectName(name);
        button->setText(text);
        button->setFont(fieldFont);
        button->setFixedHeight(fieldHeight);
        // Text and font must be set before this line, because calButtonWidth measures both. The
        // fixed width also gives fitLabels an exact size for the button.
        button->setFixedWidth(calButtonWidth(button));
        // A null tool tip leaves the button without one, as for the clear button.
        if (toolTip)
            button->setToolTip(QCoreApplication::translate("Popup", toolTip));
        return button;
    };
    const auto addRow = [&](const QString& text, QWidget* field) {
        QLabel* label = makeLabel(middle, text);
        label->setBuddy(field);
        label->setWordWrap(true);
        form->addRow(label, field);
        // Labels and fields are collected for fitLabels, which sizes the label column from the
        // widest field. A row added to the form without these lists would be left out of that
        // calculation.
        m_labels << label;
        m_fields << field;
        // Returned so that the caller can still change the row's label, as the last row does with
        // its buddy.
        return label;
    };

    // This row is built by hand instead of through addRow, because the combo box's heading finder
    // needs the label before the combo box exists.
    QLabel* resolutionLabel = makeLabel(middle, spanCalTr(QT_TRANSLATE_NOOP("Settings_SpanCalibration", "1. Select Resolution:"), "Dropdown"));
    m_resolution = new CustomComboBox(new LabelledComboBoxHeadingFinder(resolutionLabel, middle), middle,
                                      kSpanCalComboTextOffset, false, false, false, true, kSpanCalComboArrowOffset);
    m_resolution->setObjectName(QStringLiteral("spanCalResolution"));
    WidgetHelper::initCtrlProperties(m_resolution, QSizePolicy::Fixed, fieldFont);
    m_resolution->setFixedHeight(fieldHeight);
    m_resolution->setMaximumWidth(maxWidth);
    m_resolution->setToolTip(QCoreApplication::translate("Popup", "Resolution combo"));
    const QStringList resolutions = Resolution::createResolutionStrings(
        Resolution::Res0_001, Resolution::Res20);
    for (int index = 0; index < resolutions.size(); ++index) {
        // The position in the list is stored as the item's data and is what getResolution hands to
        // the model, whose setResolution takes 0 to 13. The order of the strings must therefore
        // stay that of the model's resolution indexes.
        m_resolution->addItem(resolutions.at(index), index);
        m_resolution->setItemData(index, fieldFont, Qt::FontRole);
    }
    resolutionLabel->setBuddy(m_resolution);
    resolutionLabel->setWordWrap(true);
    form->addRow(resolutionLabel, m_resolution);
    m_labels << resolutionLabel;
    m_fields << m_resolution;

    m_capacity = makeEdit(QStringLiteral("spanCalCapacity"), QT_TRANSLATE_NOOP("Popup", "Capacity linedit"));
    addRow(spanCalTr(QT_TRANSLATE_NOOP("Settings_SpanCalibration", "2. Enter Capacity (full scale):"), "Edit"), m_capacity);
    m_zero = makeButton(spanCalTr(QT_TRANSLATE_NOOP("Settings_SpanCalibration", "Do ZERO Calibration"), "Button"), QStringLiteral("spanCalZero"),
                        QT_TRANSLATE_NOOP("Popup", "Ensure no load button"));
    // The long step texts wrap rather than push the controls off a narrow panel.
    addRow(spanCalTr(QT_TRANSLATE_NOOP("Settings_SpanCalibration", "3. Ensure no load on the platform, then press button:"), "Label"), m_zero);
    m_testWeight = makeEdit(QStringLiteral("spanCalTestWeight"), QT_TRANSLATE_NOOP("Popup", "Test Weight Edit"));
    addRow(spanCalTr(QT_TRANSLATE_NOOP("Settings_SpanCalibration", "4. Enter Test Weight to be used:"), "Edit"), m_testWeight);
    m_span = makeButton(spanCalTr(QT_TRANSLATE_NOOP("Settings_SpanCalibration", "Do SPAN Calibration"), "Button"), QStringLiteral("spanCalSpan"), QT_TRANSLATE_NOOP("Popup", "Do Span Cal Button"));
    addRow(spanCalTr(QT_TRANSLATE_NOOP("Settings_SpanCalibration", "5. Put Test Weight on the platform, then press button:"), "Label"), m_span);
    // The clearing stands apart from the steps, at the right of the live
    // test weight's row.
    auto* lastRow = new QWidget(middle);
    auto* lastRowLayout = new QHBoxLayout(lastRow);
    lastRowLayout->setContentsMargins(0, 0, 0, 0);
    m_liveTestWeight = new CustomCheckBox(lastRow, true);
    m_liveTestWeight->setObjectName(QStringLiteral("spanCalLiveTestWeight"));
    m_liveTestWeight->setFixedHeight(fieldHeight);
    m_liveTestWeight->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_liveTestWeight->setToolTip(QCoreApplication::translate("Popup", "Live Test Weight Checkbox"));
    lastRowLayout->addWidget(m_liveTestWeight);
    lastRowLayout->addStretch(1);
    m_clear = makeButton(spanCalTr(QT_TRANSLATE_NOOP("Settings_SpanCalibration", "Clear Span Calibration"), "Button"), QStringLiteral("spanCalClear"), nullptr);
    // The button was made with the steps frame as its parent; adding it to this layout moves it
    // under the last row's widget.
    lastRowLayout->addWidget(m_clear);
    // The whole row widget is the field, so that the check box and the button together count
    // towards the column width. The buddy is then moved to the check box, the control the label
    // names, and fitLabels takes the row's minimum height from it.
    addRow(spanCalTr(QT_TRANSLATE_NOOP("Settings_SpanCalibration", "Live Test Weight(optional):"), "Checkbox"), lastRow)
        ->setBuddy(m_liveTestWeight);
    master->addWidget(middle);
    master->addSpacing(kSpanCalBottomSpacing);
    // Kept for fitLabels, which needs the frame's width and the form's spacing.
    m_steps = middle;
    m_form = form;

    // The signal and the engine's message, in view while the form scrolls
    // on a small panel.
    auto* bottom = new QFrame(this);
    bottom->setFrameShape(QFrame::NoFrame);
    bottom->setMinimumHeight(kSpanCalBottomMinHeight);
    auto* bottomLayout = new QVBoxLayout(bottom);
    // Takes over the side margins of the scrolled part, so that the footer's texts line up with
    // the steps above.
    const QMargins margins = master->contentsMargins();
    bottomLayout->setContentsMargins(margins.left(), 0, margins.right(), margins.bottom());
    bottomLayout->setSpacing(0);
    auto* bottomForm = new QFormLayout();
    bottomForm->setVerticalSpacing(kSpanCalSpacing);
    m_measurement = makeLabel(bottom, QString());
    m_measurement->setObjectName(QStringLiteral("spanCalMeasurement"));
    // The cell code at the right of the signal.
    auto* signalRow = new QHBoxLayout();
    signalRow->setContentsMargins(0, 0, 0, 0);
    signalRow->addWidget(m_measurement);
    signalRow->addStretch(1);
    signalRow->addWidget(makeLabel(bottom, spanCalTr(QT_TRANSLATE_NOOP("Settings_SpanCalibration", "Cell Code:"), "Label")));
    m_cellCode = makeLabel(bottom, QString());
    m_cellCode->setObjectName(QStringLiteral("cellCode"));
    signalRow->addWidget(m_cellCode);
    bottomForm->addRow(makeLabel(bottom, spanCalTr(QT_TRANSLATE_NOOP("Settings_SpanCalibration", "Load Cell Measurement:"), "Label")), signalRow);
    bottomLayout->addLayout(bottomForm);
    // A placeholder until initiateView sets the model's message.
    m_message = new QLabel(spanCalTr(QT_TRANSLATE_NOOP("Settings_SpanCalibration", "Live message:"), "Label"), bottom);
    m_message->setObjectName(QStringLiteral("spanCalMessage"));
    m_message->setFont(fonts->spanCalMessageFont());
    m_message->setWordWrap(true);
    bottomLayout->addWidget(m_message);
    // Takes up the spare height, so that the steps stay together at the top of a tall panel.
    master->addStretch(1);
    // The body follows the viewport's width, which is the width fitLabels shares out between
    // labels and fields.
    setWidgetResizable(true);
    setWidget(body);
    setFooter(bottom);

    // Connected only after the list is filled: adding the first item to an empty combo box already
    // moves its index from -1 to 0, which would reach the presenter as a user's choice.
    connect(m_resolution, QOverload<int>::of(&CustomComboBox::currentIndexChanged), this,
            &SpanCalWidget::eh_ResolutionChanged);
    connect(m_capacity, &CustomLineEdit::editingFinishedFromEditableMode, this, &SpanCalWidget::eh_CapacityChanged);
    connect(m_testWeight, &CustomLineEdit::editingFinishedFromEditableMode, this,
            &SpanCalWidget::eh_TestWeightChanged);
    connect(m_liveTestWeight, &CustomCheckBox::stateChanged, this, &SpanCalWidget::eh_liveTestWeightChanged);
    connect(m_zero, &CustomButton::clicked, this, &SpanCalWidget::eh_zeroCalibrationClicked);
    connect(m_span, &CustomButton::clicked, this, &SpanCalWidget::eh_testWeightCalibrationClicked);
    connect(m_clear, &CustomButton::clicked, this, &SpanCalWidget::eh_clearSpanCalibrationClicked);
    // Needs every control above. The connections are live by now, so initiateView blocks the
    // capacity and resolution signals while it fills them.
    m_presenter->initiateView();

    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("span cal setting page loaded"));
}

SpanCalWidget::~SpanCalWidget()
{
    QLOG(Log::Debug | Log::Win) << "SpanCalWidget::~SpanCalWidget()";
}

void SpanCalWidget::resizeEvent(QResizeEvent* event)
{
    // The base class handles the new size first; the labels are then fitted to the viewport.
    BasePage::resizeEvent(event);
    fitLabels();
}

void SpanCalWidget::fitLabels()
{
    // A resize can come before the constructor has set the form and the scrolled body; there is
    // nothing to measure then.
    if (!m_form || !widget() || !widget()->layout())
        return;
    int fieldColumn = 0;
    // A field counts with its size hint, cut to its maximum width but not below its minimum. An
    // edit with a hint of 180 and a maximum of 150 counts 150; a button fixed at 210 counts 210
    // whatever its hint, and the column becomes 210.
    for (const QWidget* field : qAsConst(m_fields))
        fieldColumn = qMax(fieldColumn, qMax(field->minimumWidth(), qMin(field->sizeHint().width(), field->maximumWidth())));
    const QMargins margins = widget()->layout()->contentsMargins();
    // What is left for the labels. With a viewport of 480, margins of 9 on each side, a frame of
    // 1, a spacing of 2 and a field column of 210, that is 480 - 18 - 2 - 2 - 210 = 248.
    const int room = viewport()->width() - margins.left() - margins.right() - 2 * m_steps->frameWidth()
                     - m_form->horizontalSpacing() - fieldColumn;
    for (QLabel* label : qAsConst(m_labels)) {
        // A label takes its text's width plus one pixel if that fits, otherwise the room left,
        // where it wraps. With 248 left, a text of 120 gets 121 and one of 300 gets 248. The lower
        // limit of 1 covers a panel so narrow that the room is zero or negative.
        const int width = qMax(1, qMin(room, label->fontMetrics().horizontalAdvance(label->text()) + 1));
        label->setFixedWidth(width);
        // As tall as the wrapped text needs, but not lower than the control beside it: a text
        // needing 44 next to a field of 30 gives 44, a single line of 18 gives 30.
        label->setFixedHeight(qMax(label->buddy() ? label->buddy()->height() : 0, label->heightForWidth(width)));
    }
}

int SpanCalWidget::calButtonWidth(const CustomButton* button)
{
    if (!button)
        return 0;
    // Measures the current text and font, so a button whose text or font changes later needs its
    // width set again.
    return WidgetHelper::textWidth(button->text(), button->font(), false)
           + StyleAttributeLibrary::current()->spanCalSetupButtonMargin();
}

void SpanCalWidget::setChildWidgetFocus()
{
    // Focus starts at the first of the numbered steps.
    m_resolution->setFocus(Qt::OtherFocusReason);
}

void SpanCalWidget::setCellCode(int code)
{
    // Shown in hexadecimal, in lower case and without a prefix: 26 appears as "1a".
    m_cellCode->setText(QString::number(code, 16));
}

QString SpanCalWidget::getCapacity() const
{
    const QString text = m_capacity->text();
    // A null text is only logged. It is still returned, and the presenter refuses it like any text
    // that is not a number.
    if (text.isNull())
        QLOG(Log::Debug | Log::Win) << "SpanCalWidget::getCapacity - szValue isNull";
    return text;
}

void SpanCalWidget::setCapacity(const QString& text)
{
    m_capacity->setText(text);
}

int SpanCalWidget::getResolution() const
{
    // 0 is also the index of the first resolution, so the result does not tell a missing selection
    // apart. eh_ResolutionChanged checks for a negative index before it gets this far.
    if (m_resolution->currentIndex() < 0) {
        QLOG(Log::Warning | Log::Win) << "SpanCalWidget::getResolution - current index == -1";
        return 0;
    }
    return m_resolution->currentData().toInt();
}

void SpanCalWidget::setResolution(int index)
{
    // Looked up by the stored index rather than by position. An index that is not in the list
    // leaves the selection as it was.
    const int found = m_resolution->findData(index);
    if (found < 0) {
        QLOG(Log::Warning | Log::Win) << "SpanCalWidget::setResolution - cannot find item" << index;
        return;
    }
    m_resolution->setCurrentIndex(found);
}

QString SpanCalWidget::getTestWeight() const
{
    const QString text = m_testWeight->text();
    if (text.isNull())
        QLOG(Log::Debug | Log::Win) << "SpanCalWidget::getTestWeight - szValue isNull";
    return text;
}

void SpanCalWidget::setTestWeight(const QString& text)
{
    m_testWeight->setText(text);
}

bool SpanCalWidget::isLiveTestWeight() const
{
    return m_liveTestWeight->isChecked();
}

void SpanCalWidget::setLiveTestWeight(bool live)
{
    // A real change of state emits stateChanged, so a value set by the presenter also passes
    // through eh_liveTestWeightChanged.
    m_liveTestWeight->setChecked(live);
}

void SpanCalWidget::setLoadCellmeasurement(double mVpV)
{
    // Five decimals: 1.5 becomes " 1.50000 mV/V" and -0.25 becomes "-0.25000 mV/V".
    QString text = QString::number(mVpV, 'f', kSpanCalMeasurementDecimals);
    // Positive and negative values line up.
    if (mVpV >= 0.0)
        text.prepend(QLatin1Char(' '));
    m_measurement->setText(text + QCoreApplication::translate("Settings_LoadCell", " mV/V", "Units"));
}

void SpanCalWidget::setMessage(const QString& text)
{
    m_message->setText(text);
}

void SpanCalWidget::blockAllWnMSignals(bool block)
{
    const bool both = m_capacity->signalsBlocked() && m_resolution->signalsBlocked();
    // Blocking is skipped only when both controls are blocked already; unblocking is always
    // carried out. Blocks are not counted, so the first unblock lifts them however many calls came
    // before. A nested pair would thus leave the rest of the outer section unblocked.
    if (!block || !both) {
        m_capacity->blockSignals(block);
        m_resolution->blockSignals(block);
    }
    // Read back from the controls, so the log shows the state reached rather than the one asked
    // for.
    const bool now = m_capacity->signalsBlocked() && m_resolution->signalsBlocked();
    QLOG(Log::Debug | Log::Win) << "SpanCalWidget::blockAllWnMSignals" << (now ? "true" : "false");
}

void SpanCalWidget::eh_CapacityChanged()
{
    // The presenter goes first because it may rewrite the field: for a refused entry the telemetry
    // then records the restored capacity, not what was typed.
    m_presenter->capacityChangedFromView();
    spanCalTelemetry(QStringLiteral("capacity"), m_capacity->text(), QStringLiteral("capacity changed"));
}

void SpanCalWidget::eh_ResolutionChanged(int index)
{
    // A combo box reports -1 when its selection is cleared; that is no choice of the user's and
    // must not reach the model as resolution 0.
    if (index < 0) {
        QLOG(Log::Warning | Log::Win) << "SpanCalWidget::eh_ResolutionChanged - index == -1";
        return;
    }
    m_presenter->resolutionChangedFromView();
    spanCalTelemetry(QStringLiteral("resolution"), m_resolution->itemText(m_resolution->findData(getResolution())),
                     QStringLiteral("resolution changed"));
}

void SpanCalWidget::eh_TestWeightChanged()
{
    // As with the capacity, the text is recorded after the presenter's check, so a refused entry
    // appears as the restored test weight.
    m_presenter->testWeightChangedFromView();
    spanCalTelemetry(QStringLiteral("test_weight"), m_testWeight->text(), QStringLiteral("test weight changed"));
}

void SpanCalWidget::eh_liveTestWeightChanged(int state)
{
    if (state < 0) {
        QLOG(Log::Warning | Log::Win) << "SpanCalWidget::eh_liveTestWeightChanged - state is invalid";
        return;
    }
    m_presenter->liveTestWeightChangedFromView();
    // stateChanged gives 0 for an unticked box and a positive value otherwise, hence the
    // comparison to get a bool.
    spanCalTelemetry(QStringLiteral("live_weight"), state != 0, QStringLiteral("set test live weight changed"));
}

void SpanCalWidget::eh_zeroCalibrationClicked()
{
    // The presenter may only have opened the warning when this returns. The telemetry below
    // records the press of the button, not a finished calibration.
    m_presenter->zeroCalibrationClicked();
    spanCalTelemetry(QString(), QVariant(), QStringLiteral("performing zero calibration"));
}

void SpanCalWidget::eh_testWeightCalibrationClicked()
{
    m_presenter->testWeightCalibrationClicked();
    spanCalTelemetry(QString(), QVariant(), QStringLiteral("performing test weight calibration"));
}

void SpanCalWidget::eh_clearSpanCalibrationClicked()
{
    m_presenter->clearSpanCalibrationClicked();
    spanCalTelemetry(QString(), QVariant(), QStringLiteral("clearing span calibration"));
}
