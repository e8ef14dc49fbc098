#include "mvp/recordingsetup/recordingsetupbasicwidget.h"

#include "customwidgets/customcheckbox.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customlineedit.h"
#include "features/ifeaturesmodel.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "mvp/recordingsetup/recordingsetupenumutils.h"
#include "mvp/recordingsetup/recordingsetuppresenter.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
constexpr int kRecordingPanelMargin = 4;
constexpr int kRecordingComboTextOffset = 5;
constexpr int kRecordingComboArrowOffset = 10;
constexpr int kRecordingTimeoutEditWidth = 60;

void recordingTelemetry(const QMap<QString, QVariant>& data, const QString& action)
{
    if (!Singleton<TelemetryLogger>::exists())
        return;
    TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
    telemetry.addData(data);
    telemetry.record(QStringLiteral("recording setup"), action);
}

QWidget* recordingGrayPanel(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setStyleSheet(StyleAttributeLibrary::current()->subWindowGrayBackgroundStyleSheet());
    return panel;
}

QLabel* recordingSetupLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(FontFactory::current()->liveWeightSetupLabelFont());
    return label;
}

QString recordingPopupText(const char* text)
{
    return QCoreApplication::translate("Popups", text, "Popups");
}
} // namespace

RecordingSetupBasicWidget::RecordingSetupBasicWidget(IFeaturesModel* features, IRecordingSetupModel* model,
                                                     QWidget* parent)
    : BasePage(parent)
    , m_featuresModel(features)
    , m_model(model)
{
    QV_ASSERT(m_featuresModel);
    m_presenter = new RecordingSetupPresenter(this, this);

    auto* layout = new QVBoxLayout();
    layout->setAlignment(Qt::AlignLeft);
    layout->setContentsMargins(2, 4, 2, 4);
    layout->addWidget(_createWeightTypeWidgets());

    m_stack = new QStackedWidget(this);
    m_recordingModeWidget = _createRecordingModeWidgets();
    m_draftingOnWidget = _createDraftingOnWidgets();
    m_stack->addWidget(m_draftingOnWidget);
    m_stack->addWidget(m_recordingModeWidget);
    layout->addWidget(m_stack);
    layout->addStretch(10);

    m_presenter->initialiseView();

    setLayout(layout);
    m_firstFocus = m_weightRecordingTypeComboBox ? static_cast<QWidget*>(m_weightRecordingTypeComboBox)
                                                 : static_cast<QWidget*>(m_manualBox);
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("recording basic setup screen loaded"));
}

CustomComboBox* RecordingSetupBasicWidget::_createComboBox(QWidget* parent)
{
    auto* box = new CustomComboBox(nullptr, parent, kRecordingComboTextOffset, false, false, false, true, kRecordingComboArrowOffset);
    box->setFont(FontFactory::current()->liveWeightSetupFieldFont());
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return box;
}

QWidget* RecordingSetupBasicWidget::_createWeightTypeWidgets()
{
    QWidget* panel = recordingGrayPanel(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(kRecordingPanelMargin, kRecordingPanelMargin, kRecordingPanelMargin, kRecordingPanelMargin);
    if (!m_featuresModel || !m_featuresModel->multipleWeighingType())
        return panel;
    auto* form = new QFormLayout();
    QLabel* label = recordingSetupLabel(
        QCoreApplication::translate("Settings_Weigh", "I am recording", "weight recording mode label"), panel);
    m_weightRecordingTypeComboBox = _createComboBox(panel);
    m_weightRecordingTypeComboBox->setObjectName(QStringLiteral("m_weightRecordingTypeComboBox"));
    m_weightRecordingTypeComboBox->setToolTip(
        QCoreApplication::translate("Popups", "Choose weight recording type"));
    const QFont font = FontFactory::current()->liveWeightSetupFieldFont();
    for (const auto type :
         {IRecordingSetupModel::LiveWeight, IRecordingSetupModel::FleeceWeight, IRecordingSetupModel::VelvetWeight}) {
        m_weightRecordingTypeComboBox->addItem(RecordingSetupEnumUtils::weightRecordingTypeEnumToStr(type), int(type));
        m_weightRecordingTypeComboBox->setItemData(m_weightRecordingTypeComboBox->count() - 1, font, Qt::FontRole);
    }
    label->setBuddy(m_weightRecordingTypeComboBox);
    form->addRow(label, m_weightRecordingTypeComboBox);
    layout->addLayout(form);
    layout->addStretch(10);
    connect(m_weightRecordingTypeComboBox, QOverload<int>::of(&CustomComboBox::currentIndexChanged), this,
            &RecordingSetupBasicWidget::eh_weightRecordingTypeChanged);
    return panel;
}

QWidget* RecordingSetupBasicWidget::_createDraftingOnWidgets()
{
    QWidget* panel = recordingGrayPanel(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(kRecordingPanelMargin, kRecordingPanelMargin, kRecordingPanelMargin, kRecordingPanelMargin);
    auto* note = new QLabel(QCoreApplication::translate("Settings_Weigh",
                                                        "Drafting turned on. See Settings > Drafting setup screen for "
                                                        "recording and drafting options",
                                                        "Instructions"),
                            panel);
    note->setObjectName(QStringLiteral("draftingOnNote"));
    note->setWordWrap(true);
    note->setFont(FontFactory::current()->defaultSetupScreenLabelFont());
    layout->addWidget(note);
    layout->addStretch();
    return panel;
}

QWidget* RecordingSetupBasicWidget::_createRecordingModeWidgets()
{
    QWidget* panel = recordingGrayPanel(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(kRecordingPanelMargin, kRecordingPanelMargin, kRecordingPanelMargin, kRecordingPanelMargin);
    layout->addWidget(
        recordingSetupLabel(QCoreApplication::translate("Settings_Weigh", "Record mode:", "CheckBox title"), panel));
    auto* grid = new QGridLayout();
    layout->addLayout(grid);
    layout->addStretch(10);

    m_modeGroup = new QButtonGroup(panel);
    const auto modeBox = [&](const QString& name, const char* toolTip) {
        auto* box = new CustomCheckBox(panel, true);
        box->setObjectName(name);
        box->setToolTip(recordingPopupText(toolTip));
        m_modeGroup->addButton(box);
        return box;
    };
    m_manualBox = modeBox(QStringLiteral("m_manualWeightRecordingCheckBox"), QT_TRANSLATE_NOOP("Popups", "Weight Recording Mode - manual"));
    m_offspringBox = modeBox(QStringLiteral("m_offspringPairingWeightRecordingCheckBox"),
                             QT_TRANSLATE_NOOP("Popups", "Weight Recording Mode - Offspring pairing"));
    m_autoBox = modeBox(QStringLiteral("m_autoWhenWeightStableCheckBox"), QT_TRANSLATE_NOOP("Popups", "Weight Recording Mode - automatically"));

    QLabel* manualLabel = recordingSetupLabel(
        RecordingSetupEnumUtils::weightRecordingEnumToStr(IRecordingSetupModel::WeightRecordingManual), panel);
    manualLabel->setBuddy(m_manualBox);
    m_offspringLabel = recordingSetupLabel(
        RecordingSetupEnumUtils::weightRecordingEnumToStr(IRecordingSetupModel::WeightRecordingOffspringPairing),
        panel);
    m_offspringLabel->setWordWrap(true);
    m_offspringLabel->setBuddy(m_offspringBox);
    QLabel* autoLabel = recordingSetupLabel(
        QCoreApplication::translate("Settings_Weigh", "Automatic, when weight stable:", "tick box label"), panel);
    autoLabel->setBuddy(m_autoBox);

    grid->addWidget(m_manualBox, 0, 0, Qt::AlignLeft);
    grid->addWidget(manualLabel, 0, 1);
    const bool offspring = m_featuresModel && m_featuresModel->offspringPairingAvailable()
                           && m_model && m_model->weightRecordingType() == IRecordingSetupModel::LiveWeight;
    if (offspring) {
        grid->addWidget(m_offspringBox, 1, 0, Qt::AlignLeft);
        grid->addWidget(m_offspringLabel, 1, 1);
        grid->setColumnStretch(1, 20);
    } else {
        // Out of sight and out of reach, but still in the button group.
        auto* hidden = new QStackedWidget(panel);
        hidden->addWidget(new QLabel(hidden));
        hidden->addWidget(m_offspringBox);
        hidden->addWidget(m_offspringLabel);
        hidden->setCurrentIndex(0);
        grid->addWidget(hidden, 4, 1);
        grid->setColumnMinimumWidth(0, m_manualBox->sizeHint().width());
    }
    grid->addWidget(m_autoBox, 2, 0, Qt::AlignLeft);
    grid->addWidget(autoLabel, 2, 1);

    m_idOptionsFocusTarget = new QLineEdit(panel);
    m_idOptionsFocusTarget->setObjectName(QStringLiteral("m_dummyToReceiveFocus"));
    m_idOptionsFocusTarget->setMaximumSize(1, 1);
    grid->addWidget(m_idOptionsFocusTarget, 3, 0);
    grid->addWidget(_createIdOptionSettingWidgets(), 3, 1, 1, 2, Qt::AlignLeft);
    m_idOptionsFocusTarget->setFocusProxy(m_noIdBox);
    grid->setColumnStretch(3, 1);

    for (CustomCheckBox* box : {m_manualBox, m_offspringBox, m_autoBox})
        connect(box, &CustomCheckBox::toggled, this, &RecordingSetupBasicWidget::eh_weightRecordingChanged);
    return panel;
}

QWidget* RecordingSetupBasicWidget::_createIdOptionSettingWidgets()
{
    m_idOptionsWidget = new QWidget(m_autoBox->parentWidget());
    auto* layout = new QVBoxLayout(m_idOptionsWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = new QFormLayout();
    layout->addLayout(form);
    auto* group = new QButtonGroup(m_idOptionsWidget);
    const auto idBox = [&](const QString& name, const char* toolTip) {
        auto* box = new CustomCheckBox(m_idOptionsWidget, true);
        box->setObjectName(name);
        if (toolTip)
            box->setToolTip(recordingPopupText(toolTip));
        group->addButton(box);
        return box;
    };
    m_noIdBox = idBox(QStringLiteral("m_autoNoIDWeightRecordingCheckBox"), nullptr);
    m_timeoutBox = idBox(QStringLiteral("m_noEIDTimeoutCheckBox"), QT_TRANSLATE_NOOP("Popups", "if no ID record the weight"));
    m_withIdBox = idBox(QStringLiteral("m_autoWithIDWeightRecordingCheckBox"), QT_TRANSLATE_NOOP("Popups", "If no ID continue to wait"));
    m_mandatoryIdBox = idBox(QStringLiteral("m_autoWithMandatoryIDFieldCheckBox"), QT_TRANSLATE_NOOP("Popups", "If no ID continue to wait"));

    QLabel* noIdLabel = recordingSetupLabel(
        RecordingSetupEnumUtils::weightRecordingEnumToStr(IRecordingSetupModel::WeightRecordingAutoNoId),
        m_idOptionsWidget);
    noIdLabel->setBuddy(m_noIdBox);
    form->addRow(m_noIdBox, noIdLabel);

    auto* timeoutRow = new QHBoxLayout();
    QLabel* waitLabel =
        recordingSetupLabel(QCoreApplication::translate("Settings_Weigh", "ID optional, wait up to", "label"), m_idOptionsWidget);
    waitLabel->setBuddy(m_timeoutBox);
    m_timeoutEdit = new CustomLineEdit(m_idOptionsWidget, QString());
    m_timeoutEdit->setObjectName(QStringLiteral("m_noEIDTimeoutLineEdit"));
    m_timeoutEdit->setFont(FontFactory::current()->liveWeightSetupLabelFont());
    m_timeoutEdit->setMaximumWidth(kRecordingTimeoutEditWidth);
    m_timeoutEdit->setFixedHeight(StyleAttributeLibrary::current()->liveWeightSetupFieldHeight());
    m_timeoutEdit->setToolTip(recordingPopupText(QT_TRANSLATE_NOOP("Popups", "No EID Timeout value")));
    QLabel* secondsLabel = recordingSetupLabel(
        QCoreApplication::translate("Settings_Weigh", "seconds for ID", "label time in seconds"), m_idOptionsWidget);
    secondsLabel->setBuddy(m_timeoutEdit);
    timeoutRow->addWidget(waitLabel);
    timeoutRow->addWidget(m_timeoutEdit);
    timeoutRow->addWidget(secondsLabel);
    timeoutRow->addStretch(1);
    form->addRow(m_timeoutBox, timeoutRow);
    connect(m_timeoutEdit, &CustomLineEdit::editingFinished, this,
            &RecordingSetupBasicWidget::eh_noEidTimeoutValueChanged);

    QLabel* withIdLabel = recordingSetupLabel(
        RecordingSetupEnumUtils::weightRecordingEnumToStr(IRecordingSetupModel::WeightRecordingAutoWithId),
        m_idOptionsWidget);
    withIdLabel->setBuddy(m_withIdBox);
    form->addRow(m_withIdBox, withIdLabel);

    auto* mandatoryRow = new QHBoxLayout();
    QLabel* mandatoryLabel = recordingSetupLabel(
        RecordingSetupEnumUtils::weightRecordingEnumToStr(IRecordingSetupModel::WeightRecordingAutoWithMandatoryId),
        m_idOptionsWidget);
    mandatoryLabel->setBuddy(m_mandatoryIdBox);
    m_mandatoryIdComboBox = _createComboBox(m_idOptionsWidget);
    m_mandatoryIdComboBox->setObjectName(QStringLiteral("m_autoWithMandatoryIDFieldComboBox"));
    if (Singleton<QuorvelApp>::exists()) {
        if (IFieldManager* fields = Singleton<QuorvelApp>::instance().fieldManager()) {
            const QFont font = FontFactory::current()->liveWeightSetupFieldFont();
            for (const FieldPtr& field : fields->getFields(FieldLocation::AnimalTable)) {
                if (!field->isIDType())
                    continue;
                m_mandatoryIdComboBox->addItem(field->shortLabel(), field->name());
                m_mandatoryIdComboBox->setItemData(m_mandatoryIdComboBox->count() - 1, font, Qt::FontRole);
            }
        }
    }
    mandatoryRow->addWidget(mandatoryLabel);
    mandatoryRow->addWidget(m_mandatoryIdComboBox);
    mandatoryRow->addStretch(1);
    form->addRow(m_mandatoryIdBox, mandatoryRow);
    connect(m_mandatoryIdComboBox, QOverload<int>::of(&CustomComboBox::currentIndexChanged), this,
            &RecordingSetupBasicWidget::eh_autoWithMandatoryIDFieldChanged);

    for (CustomCheckBox* box : {m_noIdBox, m_timeoutBox, m_withIdBox, m_mandatoryIdBox})
        connect(box, &CustomCheckBox::toggled, this, &RecordingSetupBasicWidget::eh_weightRecordingChanged);
    return m_idOptionsWidget;
}

IRecordingSetupModel::WeightRecordingType RecordingSetupBasicWidget::getWeightRecordingType()
{
    if (!m_weightRecordingTypeComboBox || m_weightRecordingTypeComboBox->currentIndex() < 0)
        return IRecordingSetupModel::LiveWeight;
    return IRecordingSetupModel::WeightRecordingType(m_weightRecordingTypeComboBox->currentData().toInt());
}

void RecordingSetupBasicWidget::setWeightRecordingType(IRecordingSetupModel::WeightRecordingType type)
{
    if (!m_weightRecordingTypeComboBox)
        return;
    const int index = m_weightRecordingTypeComboBox->findData(int(type));
    if (index < 0) {
        QLOG(Log::Debug | Log::Win) << "RecordingSetupBasicWidget::setWeightRecordingType() - cannot find item";
        return;
    }
    m_weightRecordingTypeComboBox->setCurrentIndex(index);
}

IRecordingSetupModel::WeightRecording RecordingSetupBasicWidget::getWeightRecording()
{
    if (m_manualBox->isChecked())
        return IRecordingSetupModel::WeightRecordingManual;
    if (m_offspringBox->isChecked())
        return IRecordingSetupModel::WeightRecordingOffspringPairing;
    if (m_autoBox->isChecked()) {
        if (m_noIdBox->isChecked())
            return IRecordingSetupModel::WeightRecordingAutoNoId;
        if (m_withIdBox->isChecked())
            return IRecordingSetupModel::WeightRecordingAutoWithId;
        if (m_mandatoryIdBox->isChecked())
            return IRecordingSetupModel::WeightRecordingAutoWithMandatoryId;
        if (m_timeoutBox->isChecked())
            return IRecordingSetupModel::WeightRecordingAutoWithIdTimeout;
        QLOG(Log::System | Log::Win) << "getWeightRecording"
                                     << "None of the second level options selected: default to auto no ID";
        return IRecordingSetupModel::WeightRecordingAutoNoId;
    }
    QLOG(Log::System | Log::Win) << "getWeightRecording"
                                 << "None of the first level options selected";
    return IRecordingSetupModel::WeightRecordingManual;
}

void RecordingSetupBasicWidget::setWeightRecording(IRecordingSetupModel::WeightRecording mode)
{
    const auto check = [](CustomCheckBox* box) {
        const QSignalBlocker blocker(box);
        box->setChecked(true);
    };
    switch (mode) {
    case IRecordingSetupModel::WeightRecordingManual:
        check(m_manualBox);
        return;
    case IRecordingSetupModel::WeightRecordingOffspringPairing:
        check(m_offspringBox);
        return;
    case IRecordingSetupModel::WeightRecordingAutoNoId:
        check(m_noIdBox);
        break;
    case IRecordingSetupModel::WeightRecordingAutoWithId:
        check(m_withIdBox);
        break;
    case IRecordingSetupModel::WeightRecordingAutoWithIdTimeout:
        check(m_timeoutBox);
        break;
    case IRecordingSetupModel::WeightRecordingAutoWithMandatoryId:
        check(m_mandatoryIdBox);
        break;
    default:
        QLOG(Log::System | Log::Win) << "setWeightRecording"
                                     << "unexpected" << int(mode);
        return;
    }
    check(m_autoBox);
}

bool RecordingSetupBasicWidget::getNoEidTimeoutEnabled()
{
    return m_timeoutBox->isChecked();
}

void RecordingSetupBasicWidget::setNoEidTimeoutEnabled(bool on)
{
    if (!on)
        return;
    const QSignalBlocker blocker(m_timeoutBox);
    m_timeoutBox->setChecked(true);
}

QString RecordingSetupBasicWidget::getNoIdTimeoutValue() const
{
    return m_timeoutEdit->text();
}

void RecordingSetupBasicWidget::setNoIdTimeoutValue(QString text)
{
    m_timeoutEdit->setText(text);
}

void RecordingSetupBasicWidget::setNoIdTimeoutOptionEditable(bool on)
{
    if (on)
        m_timeoutEdit->enable();
    else
        m_timeoutEdit->disable(false);
}

QString RecordingSetupBasicWidget::getMandatoryIDFieldValue() const
{
    if (m_mandatoryIdComboBox->currentIndex() < 0)
        return QString();
    return m_mandatoryIdComboBox->currentData().toString();
}

void RecordingSetupBasicWidget::setMandatoryIDFieldValue(QString name)
{
    const int index = m_mandatoryIdComboBox->findData(name, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        QLOG(Log::Debug | Log::Win) << "RecordingSetupBasicWidget::setMandatoryIDFieldValue() - cannot find item";
        return;
    }
    m_mandatoryIdComboBox->setCurrentIndex(index);
}

void RecordingSetupBasicWidget::showIdOptionWidget(bool show)
{
    m_idOptionsWidget->setVisible(show);
    m_idOptionsFocusTarget->setVisible(show);
}

void RecordingSetupBasicWidget::showRecordingSettings(bool show)
{
    m_stack->setCurrentWidget(show ? m_recordingModeWidget : m_draftingOnWidget);
}

void RecordingSetupBasicWidget::showHideOffspringWidget()
{
    const bool hadFocus = m_recordingModeWidget->isAncestorOf(QApplication::focusWidget());
    m_stack->removeWidget(m_recordingModeWidget);
    m_recordingModeWidget->deleteLater();
    // The old panel's boxes are gone for this page from here on.
    m_recordingModeWidget->setParent(nullptr);
    m_recordingModeWidget = _createRecordingModeWidgets();
    m_stack->addWidget(m_recordingModeWidget);
    if (!m_weightRecordingTypeComboBox)
        m_firstFocus = m_manualBox;
    if (hadFocus)
        setChildWidgetFocus();
}

void RecordingSetupBasicWidget::setChildWidgetFocus()
{
    if (m_firstFocus && m_firstFocus->isVisible())
        m_firstFocus->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

void RecordingSetupBasicWidget::eh_weightRecordingChanged(bool checked)
{
    if (checked)
        m_presenter->weightRecordingChangedFromView();
    const IRecordingSetupModel::WeightRecording mode = getWeightRecording();
    QMap<QString, QVariant> data{{QStringLiteral("weight_recording"), IRecordingSetupModel::toString(mode)}};
    if (mode == IRecordingSetupModel::WeightRecordingAutoWithIdTimeout)
        data.insert(QStringLiteral("id_timeout"), m_timeoutEdit->text());
    recordingTelemetry(data, QStringLiteral("weight recording changed"));
}

void RecordingSetupBasicWidget::eh_noEidTimeoutValueChanged()
{
    m_presenter->noEIDtimeoutTimeValueChangedFromView();
    recordingTelemetry({{QStringLiteral("no_eid_timeout"), m_timeoutBox->isChecked()}},
                       QStringLiteral("no EID timeout changed"));
}

void RecordingSetupBasicWidget::eh_weightRecordingTypeChanged(int index)
{
    Q_UNUSED(index)
    m_presenter->weightRecordingTypeChangedFromView();
    QString text;
    if (m_weightRecordingTypeComboBox)
        text = m_weightRecordingTypeComboBox->itemText(int(getWeightRecordingType()));
    recordingTelemetry({{QStringLiteral("weight_recording_type"), text}},
                       QStringLiteral("weight recording type changed"));
}

void RecordingSetupBasicWidget::eh_autoWithMandatoryIDFieldChanged(int index)
{
    Q_UNUSED(index)
    m_presenter->autoWithMandatoryIDFieldChangedFromView();
    recordingTelemetry({{QStringLiteral("mandatory_id_field"), getMandatoryIDFieldValue()}},
                       QStringLiteral("mandatory ID field changed"));
}
