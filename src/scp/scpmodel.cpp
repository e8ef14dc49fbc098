#include "scp/scpmodel.h"

#include "scp/crc16.h"
#include "scp/scpbuiltincommands.h"

#include "logging/debuglogger.h"
#include "namingservice/inamingservice.h"
#include "serialport/iserialportbase.h"

#include <QMap>

#include <algorithm>

namespace {

// What a port that is owed a deferred reply keeps of the request that asked:
// the reply carries the same kind of check.
struct DeferredRequest {
    bool checkSumRequested = false;
    bool crcRequested = false;
};

// State shared by every engine. Function-local so that command families may
// register from static initialisers in any order.
struct SharedState {
    QVector<ScpModel::ScpCommand> commands;
    QPointer<ISerialPortBase> currentPort;
    QVector<QPointer<ISerialPortBase>> portList;
    QMap<QString, DeferredRequest> deferrals;
    ScpModel::ScpStatus currentStatus;
};

SharedState& shared()
{
    static SharedState state;
    return state;
}

QString hexCode(quint8 code)
{
    return QString::number(code, 16).toUpper();
}

QString errorReplyText(quint8 code)
{
    return QStringLiteral("(%1)").arg(hexCode(code));
}

// "[" text, the requested check over "[" and text, "]".
QString framedReply(const QString& text, bool checkSum, bool crc)
{
    QString frame = QLatin1Char('[') + text;
    if (checkSum)
        frame += QLatin1Char(ScpModel::kCheckSumMarker) + Crc16::checkSumAccumulateString(frame);
    else if (crc)
        frame += QLatin1Char(ScpModel::kCrcMarker) + Crc16::crc16AccumulateStringToString(frame);
    frame += QLatin1Char(']');
    return frame;
}

QString withCarriageReturn(const QString& text)
{
    return ScpModel::carriageReturnEnabled ? text + QLatin1Char('\r') : text;
}

// The bound port of that name, the last bound when several share it.
ISerialPortBase* findPort(const QString& portName)
{
    const auto& ports = shared().portList;
    for (auto it = ports.crbegin(); it != ports.crend(); ++it) {
        if (*it && (*it)->portName() == portName)
            return it->data();
    }
    return nullptr;
}

// One write of a send operation to a named port: -1 when the port is unknown
// or closed.
int writeToPort(ISerialPortBase* port, const QString& portName, const QString& text, const char* what)
{
    if (!port) {
        QLOG(Log::Debug | Log::Scp) << "ScpModel::send - no port named" << portName;
        return -1;
    }
    if (!port->isOpen()) {
        QLOG(Log::Debug | Log::Scp) << portName << " SCP port is not open?";
        return -1;
    }
    const QByteArray bytes = text.toLatin1();
    const int written = static_cast<int>(port->write(bytes));
    ScpModel::displayStaticTxData(bytes, portName);
    QLOG(Log::Debug | Log::Scp) << portName << what << bytes;
    return written;
}

} // namespace

QMutex ScpModel::scpModelLock;
bool ScpModel::acknowledgeEnabled = false;
bool ScpModel::exceptionMessagesEnabled = false;
bool ScpModel::carriageReturnEnabled = false;

ScpModel::ScpModel(QObject* parent, TransportFlag transport)
    : QObject(parent)
    , m_transport(transport)
{
    // The first engine adds them; later engines see them refused as duplicates.
    ScpBuiltInCommands::registerAll();
}

ScpModel::~ScpModel() = default;

bool ScpModel::addScpCommand(const QString& name, ScpHandler handler, Transports transports)
{
    if (findScpCommand(name)) {
        QLOG(Log::Debug | Log::Scp) << name << "Already exist in the scp command list???";
        return false;
    }
    ScpCommand command;
    command.name = name;
    command.handler = handler;
    command.transports = transports;
    shared().commands.append(command);
    return true;
}

bool ScpModel::findScpCommand(const QString& name)
{
    for (const ScpCommand& command : qAsConst(shared().commands)) {
        if (command.name == name)
            return true;
    }
    return false;
}

const QVector<ScpModel::ScpCommand>& ScpModel::scpHandlers()
{
    return shared().commands;
}

ScpModel::ScpErrorCode ScpModel::expectingParameter(const QString& parameters)
{
    return parameters.isEmpty() ? SCP_PARAMETER_MISSING : SCP_OK;
}

ScpModel::ScpErrorCode ScpModel::expectingNoParameter(const QString& parameters)
{
    return parameters.isEmpty() ? SCP_OK : SCP_PARAMETER_NOT_ALLOWED;
}

QString ScpModel::currentSerialPortName()
{
    const ISerialPortBase* port = shared().currentPort.data();
    return port ? port->portName() : QString(QLatin1String(""));
}

QString ScpModel::setDeferralResponsePort()
{
    const QString portName = currentSerialPortName();
    if (portName.isEmpty()) {
        QLOG(Log::Warning | Log::Scp) << "ScpModel::setDeferralResponsePort - no current command port";
        return portName;
    }
    DeferredRequest request;
    request.checkSumRequested = shared().currentStatus.checkSumRequested;
    request.crcRequested = shared().currentStatus.crcRequested;
    shared().deferrals.insert(portName, request);
    QLOG(Log::Debug | Log::Scp) << "Set Port" << portName << " to Deferral port";
    return portName;
}

bool ScpModel::isPreemptableResponseOutstanding(const QString& portName)
{
    return shared().deferrals.contains(portName);
}

int ScpModel::sendResponse(const QString& text, const QString& portName)
{
    const DeferredRequest request = shared().deferrals.value(portName);
    const QString frame = withCarriageReturn(framedReply(text, request.checkSumRequested, request.crcRequested));
    return writeToPort(findPort(portName), portName, frame, " sending :");
}

int ScpModel::sendAcknowledgement(const QString& portName)
{
    return writeToPort(findPort(portName), portName, withCarriageReturn(QStringLiteral("^")),
                       " sending Acknowledgement:");
}

int ScpModel::sendErrorCode(ScpErrorCode code, const QString& portName)
{
    return writeToPort(findPort(portName), portName, withCarriageReturn(errorReplyText(code)),
                       " sending Error Code:");
}

void ScpModel::displayStaticTxData(const QByteArray& bytes, const QString& portName)
{
    if (!INamingService::isActive())
        return;
    QObject* terminal = INamingService::instance()->resolve(QStringLiteral("TerminalModel"));
    if (!terminal)
        return;
    if (!QMetaObject::invokeMethod(terminal, "processRxData", Qt::DirectConnection, Q_ARG(QByteArray, bytes),
                                   Q_ARG(QString, portName), Q_ARG(bool, false))) {
        QLOG(Log::Warning | Log::Scp) << "ScpModel::displayStaticTxData - terminal view does not take data";
    }
}

void ScpModel::setSerialPort(ISerialPortBase* port)
{
    QV_ASSERT(port);
    m_port = port;
    shared().portList.append(QPointer<ISerialPortBase>(port));
    connect(port, &QObject::destroyed, this, &ScpModel::eh_portDestroyed);
}

ISerialPortBase* ScpModel::serialPort() const
{
    return m_port.data();
}

void ScpModel::eh_portDestroyed(QObject* object)
{
    QLOG(Log::Debug | Log::Scp) << "Serial port destroyed";
    if (static_cast<QObject*>(m_port.data()) == object)
        m_port = nullptr;
    // A destroyed port must never be handed out again.
    auto& ports = shared().portList;
    ports.erase(std::remove_if(ports.begin(), ports.end(),
                               [object](const QPointer<ISerialPortBase>& p) {
                                   return !p || static_cast<QObject*>(p.data()) == object;
                               }),
                ports.end());
}

bool ScpModel::isUpperAlpha(char ch)
{
    return QChar::fromLatin1(ch).isUpper();
}

int ScpModel::scpScan(char ch)
{
    if (m_scpStatus.scanState == ScanIdle) {
        if (ch != kFrameStart)
            return 0;
        startFrame();
        return 1;
    }
    if (!m_scpStatus.nextCharacterIsLiteral) {
        if (ch == kFrameStart) {
            startFrame();
            return 1;
        }
        if (ch == kFrameEnd) {
            endFrame();
            return 1;
        }
    }
    scanByState(ch);
    if (m_scpStatus.checkActive)
        accumulate(ch);
    return 1;
}

void ScpModel::startFrame()
{
    // A new request pre-empts a deferred reply still awaited on this port.
    if (m_port)
        shared().deferrals.remove(m_port->portName());
    scpInitiate();
    m_scpStatus.text.clear();
    m_scpStatus.checkActive = true;
    m_scpStatus.scanState = ScanFirstCommandCharacter;
    accumulate(kFrameStart);
}

void ScpModel::scanByState(char ch)
{
    ScpStatus& status = m_scpStatus;
    switch (status.scanState) {
    case ScanFirstCommandCharacter:
        if (isUpperAlpha(ch)) {
            status.text.append(QChar::fromLatin1(ch));
            status.scanState = ScanSecondCommandCharacter;
        } else {
            status.errorCode = SCP_BAD_FIRST_CHARACTER;
            status.scanState = ScanSkipToEnd;
        }
        break;
    case ScanSecondCommandCharacter:
        status.text.append(QChar::fromLatin1(ch));
        status.scanState = ScanParameters;
        break;
    case ScanParameters:
        if (!status.nextCharacterIsLiteral && ch == kCheckSumMarker) {
            status.checkActive = false;
            status.checkSumRequested = true;
            status.scanState = ScanCheckSumDigits;
        } else if (!status.nextCharacterIsLiteral && ch == kCrcMarker) {
            status.checkActive = false;
            status.crcRequested = true;
            status.scanState = ScanCrcDigits;
        } else if (!status.nextCharacterIsLiteral && ch == kEscape) {
            status.nextCharacterIsLiteral = true;
            QLOG(Log::Debug | Log::Scp) << "SCP: NextCharacterIsLiteral is true";
        } else {
            if (status.text.size() < kMaxCommandTextLength) {
                status.text.append(QChar::fromLatin1(ch));
            } else {
                status.errorCode = SCP_TEXT_TOO_LONG;
                status.scanState = ScanSkipToEnd;
            }
            status.nextCharacterIsLiteral = false;
        }
        break;
    case ScanCheckSumDigits:
    case ScanCrcDigits:
        if (!Crc16::accumulateHexWord(static_cast<unsigned char>(ch), &status.receivedCheck)) {
            status.errorCode = SCP_CHECK_ERROR;
            status.scanState = ScanSkipToEnd;
        }
        break;
    case ScanSkipToEnd:
        // Follow escapes only, so an escaped "{" or "}" neither restarts nor ends the frame.
        status.nextCharacterIsLiteral = !status.nextCharacterIsLiteral && ch == kEscape;
        break;
    default:
        QV_ASSERT(false);
        break;
    }
}

void ScpModel::accumulate(char ch)
{
    m_scpStatus.checkSum = static_cast<quint8>(m_scpStatus.checkSum + static_cast<quint8>(ch));
    Crc16::crc16Accumulate(ch, &m_scpStatus.crc);
}

void ScpModel::endFrame()
{
    ScpStatus& status = m_scpStatus;
    shared().currentPort = m_port;
    if (status.scanState == ScanFirstCommandCharacter || status.scanState == ScanSecondCommandCharacter) {
        status.errorCode = SCP_INCOMPLETE;
    } else if (status.scanState == ScanCheckSumDigits && status.receivedCheck != status.checkSum) {
        status.errorCode = SCP_CHECK_ERROR;
    } else if (status.scanState == ScanCrcDigits && status.receivedCheck != status.crc) {
        status.errorCode = SCP_CHECK_ERROR;
    } else if (status.errorCode == SCP_OK) {
        handleCommand();
    }

    if (!m_port) {
        scpInitiate();
        return;
    }
    const QString portName = m_port->portName();
    const bool deferred = shared().deferrals.contains(portName);
    QLOG(Log::Debug | Log::Scp) << portName << "is outstanding = " << (deferred ? "true" : "false");
    if (deferred) {
        scpInitiate();
        return;
    }
    buildResponse();
}

void ScpModel::handleCommand()
{
    m_reply = QString();
    m_scpStatus.errorCode = processScpCommand();
}

ScpModel::ScpErrorCode ScpModel::processScpCommand()
{
    shared().currentStatus = m_scpStatus;
    const QString text = m_scpStatus.text;
    ScpErrorCode result = SCP_UNKNOWN_COMMAND;
    int matches = 0;
    // By index: a handler may register further commands while it runs.
    for (int i = 0; i < shared().commands.size(); ++i) {
        const ScpCommand command = shared().commands.at(i);
        if (!text.startsWith(command.name))
            continue;
        if (++matches > 1)
            QLOG(Log::Debug | Log::Scp) << "### Multiple matched SCP commands found with: " << command.name;
        if (!command.transports.testFlag(m_transport)) {
            QLOG(Log::Warning | Log::Scp) << "ScpModel::processScpCommand - command" << command.name
                                          << "is not carried out on this link";
            result = SCP_NOT_POSSIBLE;
            continue;
        }
        result = command.handler(text.mid(command.name.size()), m_reply);
        if (result != SCP_OK) {
            QLOG(Log::Debug | Log::Scp)
                << QStringLiteral("SCP_error:|%1| returned from {%2} Handler").arg(hexCode(result), command.name);
        }
    }
    return result;
}

void ScpModel::scpInitiate()
{
    const QString text = m_scpStatus.text;
    m_scpStatus = ScpStatus();
    m_scpStatus.text = text;
}

void ScpModel::buildResponse()
{
    const quint8 code = m_scpStatus.errorCode;
    if (code == SCP_OK) {
        if (!m_reply.isNull()) {
            scpPrint(framedReply(m_reply, m_scpStatus.checkSumRequested, m_scpStatus.crcRequested));
            carriageReturnAsPerControl();
        } else if (acknowledgeEnabled) {
            scpPrint(QStringLiteral("^"));
            carriageReturnAsPerControl();
        }
    } else if (code != SCP_NO_REPLY && exceptionMessagesEnabled) {
        scpPrint(errorReplyText(code));
        carriageReturnAsPerControl();
    }
    scpInitiate();
    if (m_port)
        shared().deferrals.remove(m_port->portName());
}

int ScpModel::scpPrint(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    QLOG(Log::Debug | Log::Scp) << portNameOrEmpty() << " sending:" << bytes;
    if (!m_port || !m_port->isOpen()) {
        QLOG(Log::Debug | Log::Scp) << portNameOrEmpty() << " SCP port is not open?";
        return -1;
    }
    const int written = static_cast<int>(m_port->write(bytes));
    if (written > 0)
        emit scpTx(bytes.left(written), m_port->portName());
    return written;
}

void ScpModel::carriageReturnAsPerControl()
{
    if (carriageReturnEnabled)
        scpPrint(QStringLiteral("\r"));
}

QString ScpModel::portNameOrEmpty() const
{
    return m_port ? m_port->portName() : QString();
}
