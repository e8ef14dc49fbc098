#include "mvp/recordingsetup/recordingsetupadvancedwidget.h"

#include "customwidgets/customcheckbox.h"
#include "logging/telemetrylogger.h"
#include "mvp/recordingsetup/recordingsetuppresenter.h"
#include "style/fontfactory.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kAdvancedRecordingMargin = 4;

void advancedRecordingTelemetry(const QString& key, bool checked, const QString& action)
{
    if (!Singleton<TelemetryLogger>::exists())
        return;
    TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
    telemetry.addData(key, checked);
    telemetry.record(QStringLiteral("recording setup"), action);
}
} // namespace

RecordingSetupAdvancedWidget::RecordingSetupAdvancedWidget(QWidget* parent)
    : BasePage(parent)
    , m_labelFont(FontFactory::current()->defaultLabelFont())
    , m_fieldFont(FontFactory::current()->defaultFieldFont())
{
    m_presenter = new RecordingSetupAdvancedPresenter(this, this);

    auto* layout = new QVBoxLayout();
    layout->setContentsMargins(kAdvancedRecordingMargin, kAdvancedRecordingMargin, kAdvancedRecordingMargin, kAdvancedRecordingMargin);
    auto* form = new QFormLayout();
    layout->addLayout(form);
    layout->addStretch(1);

    const auto addRow = [&](const char* text, const QString& name, const QString& toolTip) {
        auto* box = new CustomCheckBox(this, true);
        box->setObjectName(name);
        box->setFont(m_fieldFont);
        box->setToolTip(toolTip);
        auto* label = new QLabel(QCoreApplication::translate("Settings_Weigh", text, "CheckBox title"), this);
        label->setFont(m_labelFont);
        label->setWordWrap(true);
        label->setBuddy(box);
        form->addRow(box, label);
        return std::make_pair(box, label);
    };
    auto first = addRow(QT_TRANSLATE_NOOP("Settings_Weigh", "Record IDs immediately"), QStringLiteral("recordIdImmediately"),
                        QCoreApplication::translate("Popups", "ID Entry Creates File Record Check Box", "Popup"));
    m_recordIdImmediately = first.first;
    m_recordIdImmediatelyLabel = first.second;
    connect(m_recordIdImmediately, &CustomCheckBox::toggled, this,
            &RecordingSetupAdvancedWidget::eh_recordIdImmediatelyChanged);
    m_allowDuplicates =
        addRow(QT_TRANSLATE_NOOP("Settings_Weigh", "Allow duplicates in a session"), QStringLiteral("allowDuplicates"),
               QCoreApplication::translate(
                   "Popups", "If ticked, same animal can be recorded multiple times in the same session.", "Popups"))
            .first;
    connect(m_allowDuplicates, &CustomCheckBox::toggled, this, &RecordingSetupAdvancedWidget::eh_allowDuplicatesChanged);
    m_repeatValueOverwrites =
        addRow(QT_TRANSLATE_NOOP("Settings_Weigh", "Allow repeat to overwrite existing information"), QStringLiteral("repeatValueOverwrites"),
               QCoreApplication::translate("Popups", "Repeat values overwrites", "Popups"))
            .first;
    connect(m_repeatValueOverwrites, &CustomCheckBox::toggled, this,
            &RecordingSetupAdvancedWidget::eh_repeateOverWriteExistingDataChanged);

    // The boxes are connected first, so a box that starts checked tells the
    // model and the telemetry its value once.
    m_presenter->initialiseView();

    setLayout(layout);
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("recording advanced setup screen loaded"));
}

void RecordingSetupAdvancedWidget::setChildWidgetFocus()
{
    if (m_recordIdImmediately->isEnabled())
        m_recordIdImmediately->setFocus(Qt::OtherFocusReason);
    else
        m_allowDuplicates->setFocus(Qt::OtherFocusReason);
}

void RecordingSetupAdvancedWidget::enableRecordIdImmediately(bool on)
{
    m_recordIdImmediately->setEnabled(on);
    m_recordIdImmediatelyLabel->setEnabled(on);
}

bool RecordingSetupAdvancedWidget::getRecordIdImmediately() const
{
    return m_recordIdImmediately->isChecked();
}

void RecordingSetupAdvancedWidget::setRecordIdImmediately(bool on)
{
    m_recordIdImmediately->setChecked(on);
}

void RecordingSetupAdvancedWidget::setAllowDuplicates(bool on)
{
    m_allowDuplicates->setChecked(on);
}

bool RecordingSetupAdvancedWidget::allowDuplicates()
{
    return m_allowDuplicates->isChecked();
}

void RecordingSetupAdvancedWidget::setRepeatValueOverwrites(bool on)
{
    m_repeatValueOverwrites->setChecked(on);
}

bool RecordingSetupAdvancedWidget::repeatValueOverwrites()
{
    return m_repeatValueOverwrites->isChecked();
}

void RecordingSetupAdvancedWidget::eh_recordIdImmediatelyChanged()
{
    m_presenter->recordIdImmediatelyChangedFromView();
    advancedRecordingTelemetry(QStringLiteral("record_ids_immediately"), m_recordIdImmediately->isChecked(),
                      QStringLiteral("record IDs immediately changed"));
}

void RecordingSetupAdvancedWidget::eh_allowDuplicatesChanged()
{
    m_presenter->allowDuplicatesChangedFromView();
    advancedRecordingTelemetry(QStringLiteral("allow_duplicates"), m_allowDuplicates->isChecked(),
                      QStringLiteral("allow duplicates changed"));
}

void RecordingSetupAdvancedWidget::eh_repeateOverWriteExistingDataChanged()
{
    m_presenter->repeatValueOverwritesChangedFromView();
    advancedRecordingTelemetry(QStringLiteral("overwrite_existing"), m_repeatValueOverwrites->isChecked(),
                      QStringLiteral("overwrite existing data changed"));
}
