/*
 * Translates between a port's stored configuration and the choices a setup view offers for it.
 * initialiseView builds the four lists as shown texts paired with stored values, hands them to the
 * view, and then selects the entries that match the configuration. The change methods go the other
 * way: each reads the port's configuration, replaces its own part and writes it back at once.
 * Label pairs are the exception to storing an entry's value directly, since the view holds only an
 * index into m_labels and mapIndextoPrintLabel turns it back into the pair.
 */
#include "mvp/portsetup/portsetuppresenter.h"

#include "field/field.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "mvp/portsetup/iportsetupview.h"

#include <QCoreApplication>

#include <algorithm>

namespace {
// Together these centre the English title: 13 spaces, the 13 characters of "Weight Ticket" and 13
// more columns make up the rule's 39. A translated title of another length sits off centre.
constexpr int kTicketTitleIndent = 13;
constexpr int kTicketRuleLength = 39;
} // namespace

PortSetupPresenter::PortSetupPresenter(const QString& port, IFieldManager* fieldManager,
                                       ISerialPortManager* serialPortManager, IPortSetupView* view, QObject* parent)
    : QObject(parent)
    , m_port(port)
    , m_fieldManager(fieldManager)
    , m_serialPortManager(serialPortManager)
    , m_view(view)
{
    // Only the port manager is required, as it is used without a check throughout. A null view
    // makes initialiseView do nothing, and a null field manager leaves the field labels empty.
    QV_ASSERT(m_serialPortManager != nullptr);
}

QString PortSetupPresenter::barcodeOutputNoneString()
{
    // Also the text by which the view finds this entry again, so the list and the selection must
    // both take it from here.
    return QCoreApplication::translate("Settings_Connections", "None", "Serial Port, Output option");
}

QString PortSetupPresenter::deviceText(const QString& label)
{
    // The manager keeps each device's name in English; the generic device's
    // has its translations.
    return QCoreApplication::translate("Settings_Connections", label.toUtf8().constData(), "Serial Port, From device");
}

// The result is both the entry's stored value and the template itself. The view compares it whole,
// so a stored ticket is recognised only when it equals this text to the character, line ends
// included.
QString PortSetupPresenter::ticketTemplate()
{
    const QString rule(kTicketRuleLength, QLatin1Char('='));
    return QString(kTicketTitleIndent, QLatin1Char(' '))
        + QCoreApplication::translate("Settings_Connections", "Weight Ticket", "Serial Port, output option")
        + QStringLiteral("\r\n")
        + QCoreApplication::translate("Settings_Connections", "Time", "Serial Port, Date/time label")
        + QStringLiteral(" : ${current_date} ${current_time}\r\n") + rule + QStringLiteral("\r\n${all}\r\n") + rule
        + QStringLiteral("\r\n");
}

// Gives an empty text when there is no field manager, the name is empty or the field is unknown,
// so callers need no checks of their own.
QString PortSetupPresenter::_fieldLongLabel(const QString& name) const
{
    if (!m_fieldManager || name.isEmpty())
        return QString();
    const QList<FieldPtr> fields = m_fieldManager->getFields(QStringList {name});
    return fields.isEmpty() || !fields.first() ? QString() : fields.first()->longLabel();
}

// Builds the text shown for a pair, which is also the key for finding it in the view's list. The
// fields are asked for text first and barcode second, and the two labels are placed in that order.
QString PortSetupPresenter::_buildBarcodeOutputLabel(const ISerialPortManager::PrintLabel& label) const
{
    const QList<FieldPtr> fields = m_fieldManager
                                       ? m_fieldManager->getFields(QStringList {label.textField, label.barcodeField})
                                       : QList<FieldPtr>();
    // Both fields must be found, since a label naming only one of them would describe a different
    // choice.
    if (fields.size() != 2 || !fields.at(0) || !fields.at(1)) {
        QLOG(Log::System | Log::Ser) << "PortSetupPresenter::_buildBarcodeOutputLabel"
                                     << " unmatched ticket printing fields";
        return QString();
    }
    // Passing both labels to one arg() call replaces the two markers in a single pass, so a
    // percent sign and digit inside the first label is not taken for a marker.
    return QCoreApplication::translate("Settings_Connections", "%1 text and %2 barcode", "Serial Port, Output option")
        .arg(fields.at(0)->longLabel(), fields.at(1)->longLabel());
}

void PortSetupPresenter::initialiseView()
{
    if (!m_view)
        return;

    const QStringList inputNames = m_serialPortManager->possibleSerialPortInputFieldNameList();
    QStringList inputTexts;
    if (m_fieldManager) {
        for (const FieldPtr& field : m_fieldManager->getFields(inputNames))
            if (field)
                inputTexts << field->longLabel();
    }
    QList<QVariant> inputData;
    for (const QString& name : inputNames)
        inputData << name;

    // Kept as a member because the entries' data are positions in this list; mapIndextoPrintLabel
    // must read the same list the view was filled from.
    m_labels = m_serialPortManager->possibleLabelPrintingList();
    QStringList labelTexts {barcodeOutputNoneString()};
    // The first entry holds a string and the others an int, which is how the view tells "None"
    // from a label. The rows are therefore one ahead of the data: the label on row 2 carries index
    // 1.
    QList<QVariant> labelData {QString()};
    for (int i = 0; i < m_labels.size(); ++i) {
        labelTexts << _buildBarcodeOutputLabel(m_labels.at(i));
        labelData << i;
    }

    const QMap<QString, ISerialPortManager::SerialInputDevice> devices = m_serialPortManager->getDeviceMap();
    QStringList deviceTexts;
    QList<QVariant> deviceData;
    for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
        // Shown translated but stored by the map's key, so a change of language does not touch the
        // configuration.
        deviceTexts << deviceText(it.value().label);
        deviceData << it.key();
    }

    const QStringList formatTexts {
        QCoreApplication::translate("Settings_Connections", "None"),
        QStringLiteral("%1,%2").arg(_fieldLongLabel(QStringLiteral("eid")), _fieldLongLabel(QStringLiteral("weight"))),
        _fieldLongLabel(QStringLiteral("weight")),
        QCoreApplication::translate("Settings_Connections", "Ticket", "Serial Port, output option"),
        QCoreApplication::translate("Settings_Connections", "Weight and Data", "Serial Port, output option"),
    };
    // Matched to formatTexts by position alone, five entries each: an entry added or moved in one
    // list must be added or moved in the other. These strings are what changeOutputFormat stores.
    const QList<QVariant> formatData {
        QString(),
        QStringLiteral("${eid},${weight}\r\n"),
        QStringLiteral("${weight}\r\n"),
        ticketTemplate(),
        QStringLiteral("${weight_data_csv}\r\n"),
    };

    // The lists are filled before anything is selected, because the view finds each selection by
    // searching its entries.
    m_view->populateInputFieldList(inputTexts, inputData);
    m_view->populateInputDeviceList(deviceTexts, deviceData);
    m_view->populateOutputFieldList(labelTexts, labelData);
    m_view->populateOutputFormatList(formatTexts, formatData);

    const ISerialPortManager::PortConfiguration configuration = m_serialPortManager->getPortConfiguration(m_port);
    // The configuration holds names and keys while the view selects by shown text, so both are
    // turned into the same texts the lists were built with.
    m_view->setInputField(m_port, _fieldLongLabel(configuration.inputField),
                          deviceText(devices.value(configuration.inputDevice).label));
    // One field being set is enough to look for a pair; "None" is selected only when both are
    // empty.
    if (!configuration.barcodeField.isEmpty() || !configuration.textField.isEmpty())
        m_view->setOutputField(m_port, _buildBarcodeOutputLabel({configuration.barcodeField, configuration.textField}));
    else
        m_view->setOutputField(m_port, barcodeOutputNoneString());
    m_view->setOutputFormatOnRecord(m_port, configuration.outputFormat);
}

void PortSetupPresenter::changeSerialInputToField(const QString& port, const QString& field, const QString& device)
{
    // Starts from the stored configuration so that the port's output settings survive a change of
    // input. The two output methods below work the same way.
    ISerialPortManager::PortConfiguration configuration = m_serialPortManager->getPortConfiguration(port);
    configuration.inputField = field;
    configuration.inputDevice = device;
    m_serialPortManager->setPortConfiguration(port, configuration);
}

void PortSetupPresenter::changeSerialBarcodeOutputField(const QString& port,
                                                        const ISerialPortManager::PrintLabel& label)
{
    ISerialPortManager::PortConfiguration configuration = m_serialPortManager->getPortConfiguration(port);
    configuration.barcodeField = label.barcodeField;
    configuration.textField = label.textField;
    m_serialPortManager->setPortConfiguration(port, configuration);
}

void PortSetupPresenter::changeOutputFormat(const QString& port, const QString& format)
{
    ISerialPortManager::PortConfiguration configuration = m_serialPortManager->getPortConfiguration(port);
    configuration.outputFormat = format;
    m_serialPortManager->setPortConfiguration(port, configuration);
}

// Takes the int kept as an entry's data, not the row number: with two labels, 0 and 1 are valid
// and 2 gives an empty pair.
ISerialPortManager::PrintLabel PortSetupPresenter::mapIndextoPrintLabel(int index) const
{
    if (index < 0 || index >= m_labels.size())
        return {};
    return m_labels.at(index);
}
