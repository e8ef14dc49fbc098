/*
 * Shows one port's input and output choices in four combo boxes and passes each change to the
 * presenter, which stores it. The constructor connects the boxes, lays out the rows asked for, and
 * then has the presenter fill the lists and select the stored choices through the view methods.
 * Those selections are made with signals blocked, so that showing a configuration does not store
 * it again. A change by the user runs the other way: a slot reads the box's data, gives it to the
 * presenter and records the change in telemetry.
 */
#include "mvp/portsetup/portsetupwidget.h"

#include "customwidgets/customcombobox.h"
#include "customwidgets/widgetutils.h"
#include "logging/telemetrylogger.h"
#include "mvp/portsetup/portsetuppresenter.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Must stay the same as the context in the QT_TRANSLATE_NOOP marks below, because the marked texts
// are looked up here at run time.
const char kPortSetupLabelContext[] = "Settings_Connections";
const char kPortSetupLabelComment[] = "Serial Port, Label";
constexpr int kPortSetupSpacing = 5;
constexpr int kPortSetupComboTextOffset = 5;
constexpr int kPortSetupComboArrowOffset = 10;

QString portSetupText(const char* text)
{
    return QCoreApplication::translate(kPortSetupLabelContext, text, kPortSetupLabelComment);
}

CustomComboBox* createPortSetupComboBox(QWidget* parent, const QFont& font)
{
    auto* box = new CustomComboBox(nullptr, parent, kPortSetupComboTextOffset, false, false, false, true,
                                   kPortSetupComboArrowOffset);
    box->setFont(font);
    // The width is settled when the box is first shown, so the lists have to be filled before
    // that; the constructor does so through the presenter.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    return box;
}

QLabel* createPortSetupLabel(const QString& text, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // A heading can carry a device's own name: never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    return label;
}

// The help bubble reads a tool tip as rich text, as the program's own help
// texts are written; one that carries a device's own name goes in escaped,
// framed as rich text, so that the name shows exactly as the device gives it.
QString portSetupNamedTip(const QString& text)
{
    return QStringLiteral("<qt>%1</qt>").arg(text.toHtmlEscaped());
}

QHBoxLayout* createPortSetupRow()
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kPortSetupSpacing);
    return row;
}

// Records a change with the chosen text and its port, or does nothing when telemetry is not
// running. Data added by the caller beforehand must come before this call, as it ends with
// record().
void recordPortChange(const QString& key, const QString& text, const QString& port, const QString& action)
{
    if (!Singleton<TelemetryLogger>::exists())
        return;
    TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
    telemetry.addData(key, text);
    telemetry.addData(QStringLiteral("port"), port);
    telemetry.record(QStringLiteral("ports"), action);
}

// Selects the entry with exactly this text, case included, without telling the slots. A text that
// is not in the list leaves the current choice alone; if two entries read the same, the first is
// taken.
void selectComboText(CustomComboBox* box, const QString& text)
{
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return;
    // Without the block the index change would run the connected slot, which writes to the
    // configuration and records a user change. The earlier state is put back so that a caller's
    // own block stays in force.
    const bool wasBlocked = box->blockSignals(true);
    box->setCurrentIndex(index);
    box->blockSignals(wasBlocked);
}
} // namespace

PortSetupWidget::PortSetupWidget(const QString& port, const QString& label, ISerialPortManager* serialPortManager,
                                 IFieldManager* fieldManager, QFlags<PortSetupWidget::UIPart> parts, QWidget* parent)
    : QWidget(parent)
    , m_port(port)
    , m_inputField(nullptr)
    , m_inputDevice(nullptr)
    , m_label(nullptr)
    , m_template(nullptr)
    , m_serialPortManager(serialPortManager)
    , m_presenter(nullptr)
    , m_parts(parts)
{
    AbstractFontFactory* fonts = FontFactory::current();
    // Without a font factory the widget's own font serves for all three.
    const QFont titleFont = fonts ? fonts->defaultSetupScreenTitleFont() : font();
    const QFont labelFont = fonts ? fonts->defaultSetupScreenLabelFont() : font();
    const QFont fieldFont = fonts ? fonts->defaultSetupScreenFieldFont() : font();

    // All four boxes are made whatever parts are asked for, because the presenter fills and
    // selects in each of them and the input slot reads two together. The parts only decide which
    // are laid out.
    m_inputField = createPortSetupComboBox(this, fieldFont);
    m_inputDevice = createPortSetupComboBox(this, fieldFont);
    m_label = createPortSetupComboBox(this, fieldFont);
    m_template = createPortSetupComboBox(this, fieldFont);
    connect(m_inputField, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PortSetupWidget::eh_inputComboBoxIndexChanged);
    connect(m_inputDevice, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PortSetupWidget::eh_inputComboBoxIndexChanged);
    connect(m_label, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PortSetupWidget::eh_outputComboBoxIndexChanged);
    connect(m_template, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PortSetupWidget::eh_outputRecordFormatComboBoxIndexChanged);

    m_inputField->setToolTip(portSetupNamedTip(label));
    // The label goes into the sentence before escaping, so the whole text is escaped exactly once.
    m_inputDevice->setToolTip(portSetupNamedTip(QCoreApplication::translate("Popups", "%1 device type").arg(label)));
    const QString outputTip =
        QCoreApplication::translate("Popups", "Select the information that will be sent using this port.");
    m_label->setToolTip(outputTip);
    m_template->setToolTip(outputTip);

    auto* master = new QVBoxLayout(this);
    master->setContentsMargins(0, 0, 0, 0);
    master->setSpacing(kPortSetupSpacing);
    master->addWidget(createPortSetupLabel(label, titleFont, this));
    auto* form = new QFormLayout;
    form->setContentsMargins(0, 0, 0, 0);
    master->addLayout(form);

    if (parts.testFlag(Input)) {
        QLabel* inputTo = createPortSetupLabel(portSetupText(QT_TRANSLATE_NOOP("Settings_Connections", "Input to")), labelFont, this);
        // Object names use the untranslated words, so they do not vary with the language: a port
        // labelled "COM1" gives "COM1Input to".
        inputTo->setObjectName(label + QStringLiteral("Input to"));
        inputTo->setBuddy(m_inputField);
        QLabel* from = createPortSetupLabel(portSetupText(QT_TRANSLATE_NOOP("Settings_Connections", "From")), labelFont, this);
        from->setObjectName(label + QStringLiteral("From"));
        from->setBuddy(m_inputDevice);
        QHBoxLayout* row = createPortSetupRow();
        row->addWidget(m_inputField);
        row->addWidget(from);
        row->addWidget(m_inputDevice);
        form->addRow(inputTo, row);
    } else {
        // A box outside the layout is still a child of this widget and would otherwise appear in
        // its top left corner.
        m_inputField->hide();
        m_inputDevice->hide();
    }

    // Adds a row that reads "Output", the box, then when it is sent. The suffix arrives as marked
    // English text: it is translated for display and used as it is in the object name, as in "COM1
    // on animal".
    const auto addOutputRow = [&](CustomComboBox* box, const char* suffix) {
        QLabel* output = createPortSetupLabel(portSetupText(QT_TRANSLATE_NOOP("Settings_Connections", "Output")), labelFont, this);
        output->setObjectName(label + QStringLiteral("Output"));
        output->setBuddy(box);
        QLabel* after = createPortSetupLabel(portSetupText(suffix), labelFont, this);
        after->setObjectName(label + QLatin1Char(' ') + QLatin1String(suffix));
        // Keeps the box at its preferred width, with the closing stretch taking the rest, so the
        // words after it stay next to it. The vertical policy is left as it was.
        box->setSizePolicy(QSizePolicy::Fixed, box->sizePolicy().verticalPolicy());
        QHBoxLayout* row = createPortSetupRow();
        row->addWidget(box);
        row->addWidget(after);
        row->addStretch();
        form->addRow(output, row);
    };
    if (parts.testFlag(OutputOnId))
        addOutputRow(m_label, QT_TRANSLATE_NOOP("Settings_Connections", "on animal"));
    else
        m_label->hide();
    if (parts.testFlag(OutputOnRecord))
        addOutputRow(m_template, QT_TRANSLATE_NOOP("Settings_Connections", "on weight recorded"));
    else
        m_template->hide();

    // The slots use m_presenter without a check, so it is assigned before initialiseView starts
    // working on the boxes. A field manager given by the caller wins over the application's, and
    // with neither the presenter gets null. As the QObject parent, this widget also deletes the
    // presenter.
    m_presenter = new PortSetupPresenter(
        port, fieldManager ? fieldManager
                           : (Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().fieldManager()
                                                              : nullptr),
        serialPortManager, this, this);
    m_presenter->initialiseView();
    setFocusProxy(m_inputField);
}

void PortSetupWidget::populateInputFieldList(const QStringList& texts, const QList<QVariant>& data)
{
    WidgetUtils::populateComboBox(m_inputField, texts, data);
}

void PortSetupWidget::populateInputDeviceList(const QStringList& texts, const QList<QVariant>& data)
{
    WidgetUtils::populateComboBox(m_inputDevice, texts, data);
}

void PortSetupWidget::populateOutputFieldList(const QStringList& texts, const QList<QVariant>& data)
{
    WidgetUtils::populateComboBox(m_label, texts, data);
}

void PortSetupWidget::populateOutputFormatList(const QStringList& texts, const QList<QVariant>& data)
{
    WidgetUtils::populateComboBox(m_template, texts, data);
}

// The widget serves a single port, so the port argument is not consulted here or in the other view
// methods. Field and device are looked up separately: if one is not offered, the other is still
// selected.
void PortSetupWidget::setInputField(const QString& port, const QString& fieldText, const QString& deviceText)
{
    Q_UNUSED(port)
    selectComboText(m_inputField, fieldText);
    selectComboText(m_inputDevice, deviceText);
}

void PortSetupWidget::setOutputField(const QString& port, const QString& text)
{
    Q_UNUSED(port)
    selectComboText(m_label, text);
}

// Compares the entries' data rather than their texts, since the configuration stores the template
// itself. A template that matches no entry leaves the selection unchanged.
void PortSetupWidget::setOutputFormatOnRecord(const QString& port, const QString& format)
{
    Q_UNUSED(port)
    for (int i = 0; i < m_template->count(); ++i) {
        if (m_template->itemData(i).toString() == format) {
            // Blocked for the same reason as in selectComboText: showing the stored format must
            // not store it again.
            const bool wasBlocked = m_template->blockSignals(true);
            m_template->setCurrentIndex(i);
            m_template->blockSignals(wasBlocked);
            return;
        }
    }
}

// Gives the label as shown, not the field name that is kept in the configuration.
QString PortSetupWidget::getInputField(const QString& port) const
{
    Q_UNUSED(port)
    return m_inputField->currentText();
}

// Sets the port back to "None" in both the box and the configuration. The selection is made
// silently, so the empty pair has to be stored explicitly; it also means barcodeSelected is not
// emitted from here, and a handler of that signal can call this without setting it off again.
void PortSetupWidget::clearBarcodeSelection()
{
    selectComboText(m_label, PortSetupPresenter::barcodeOutputNoneString());
    m_presenter->changeSerialBarcodeOutputField(m_port, {});
}

// Serves both input boxes. Whichever one changed, field and device are stored together from their
// current data.
void PortSetupWidget::eh_inputComboBoxIndexChanged()
{
    m_presenter->changeSerialInputToField(m_port, m_inputField->currentData().toString(),
                                          m_inputDevice->currentData().toString());
    // Added ahead of recordPortChange, which adds the device and port and then records, so that
    // one record covers both boxes.
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().addData(QStringLiteral("input_field"), m_inputField->currentText());
    recordPortChange(QStringLiteral("input_device"), m_inputDevice->currentText(), m_port,
                     QStringLiteral("input port configuration changed"));
}

void PortSetupWidget::eh_outputComboBoxIndexChanged()
{
    const QVariant data = m_label->currentData();
    bool isIndex = false;
    // Only an int is an index into the presenter's labels: the entry on row 2 carries 1 and gives
    // the second label. The string held by "None", or no selection at all, leads to an empty pair,
    // which clears the port's barcode output.
    const int index = data.type() == QVariant::Int ? data.toInt(&isIndex) : -1;
    m_presenter->changeSerialBarcodeOutputField(
        m_port, isIndex ? m_presenter->mapIndextoPrintLabel(index) : ISerialPortManager::PrintLabel());
    // Emitted after the new pair is stored, so a handler that reads the port's configuration finds
    // the new choice. It is emitted for "None" as well.
    emit barcodeSelected();
    recordPortChange(QStringLiteral("output_on_id"), m_label->currentText(), m_port,
                     QStringLiteral("output port configuration changed"));
}

void PortSetupWidget::eh_outputRecordFormatComboBoxIndexChanged()
{
    // The entry's data is the complete template, so it is stored as it stands with no lookup,
    // unlike the label choice above.
    m_presenter->changeOutputFormat(m_port, m_template->currentData().toString());
    recordPortChange(QStringLiteral("output_on_record"), m_template->currentText(), m_port,
                     QStringLiteral("output port configuration changed"));
}
