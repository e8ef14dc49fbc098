#pragma once

#include <QByteArray>
#include <QFlags>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

class ISerialPortBase;

// The serial command engine of one port: picks request frames out of the bytes
// the port received, runs the registered command and writes the reply frame
// back to the same port. The command table, the three reply switches, the
// current command port and the deferred replies are shared by every engine.
//
// Command families register from static initialisers in the shared library:
//
//   static ScpModel::ScpErrorCode myHandler(const QString& parameters, QString& reply);
//   static const bool kRegistered =
//       ScpModel::addScpCommand(QStringLiteral("KVXX"), &myHandler, ScpModel::WiredTransports);
//
// Production-test, factory-calibration and virtual-load-cell commands pass
// WiredTransports; everything else takes the default AnyTransport.
//
// A handler answers by appending to reply (nothing appended: the
// acknowledgement "^" when acknowledgements are on), by returning an error
// code, or defers its answer: it calls setDeferralResponsePort(), keeps the
// name, returns SCP_OK, and later sends with sendResponse / sendAcknowledgement
// / sendErrorCode to that name while isPreemptableResponseOutstanding(name).
class ScpModel : public QObject
{
    Q_OBJECT
public:
    // Result of a command; sent as "(%1)" in upper-case hex when error replies are on.
    enum ScpErrorCode : quint8 {
        SCP_OK = 0,
        SCP_NO_REPLY = 1,
        SCP_BAD_PARAMETER = 16,
        SCP_TEXT_TOO_LONG = 17,
        SCP_PARAMETER_MISSING = 18,
        SCP_PARAMETER_NOT_ALLOWED = 19,
        SCP_NOT_POSSIBLE = 20,
        SCP_OUT_OF_RANGE = 249,
        SCP_INCOMPLETE = 250,
        SCP_BAD_FIRST_CHARACTER = 252,
        SCP_UNKNOWN_COMMAND = 253,
        SCP_CHECK_ERROR = 255,
    };

    using ScpHandler = ScpErrorCode (*)(const QString& parameters, QString& reply);

    // The kind of link an engine serves. A command records the kinds that may
    // run it: production, factory-calibration and virtual-load-cell commands
    // are wired-only; from other links they answer SCP_NOT_POSSIBLE.
    enum TransportFlag : quint8 {
        TransportRs232 = 0x01,
        TransportUsb = 0x02,
        TransportBluetooth = 0x04,
        TransportBle = 0x08,
        WiredTransports = TransportRs232 | TransportUsb,
        AnyTransport = TransportRs232 | TransportUsb | TransportBluetooth | TransportBle,
    };
    Q_DECLARE_FLAGS(Transports, TransportFlag)

    struct ScpCommand {
        QString name;
        ScpHandler handler = nullptr;
        Transports transports = AnyTransport;
    };

    enum ScanState : qint32 {
        ScanIdle = 0,
        ScanFirstCommandCharacter = 1,
        ScanSecondCommandCharacter = 2,
        ScanParameters = 3,
        ScanCheckSumDigits = 4,
        ScanCrcDigits = 5,
        ScanSkipToEnd = 6,
    };

    // Scanner state of one engine.
    struct ScpStatus {
        qint32 scanState = ScanIdle;
        bool checkActive = false;
        quint8 checkSum = 0;
        bool checkSumRequested = false;
        quint16 crc = 0;
        bool crcRequested = false;
        quint16 receivedCheck = 0;
        quint8 errorCode = SCP_OK;
        bool nextCharacterIsLiteral = false;
        QString text;
    };

    static constexpr int kMaxCommandTextLength = 1024;
    static constexpr char kFrameStart = '{';
    static constexpr char kFrameEnd = '}';
    static constexpr char kEscape = '\\';
    static constexpr char kCheckSumMarker = '~';
    static constexpr char kCrcMarker = '`';

    // Registers the built-in commands the first time an engine is built.
    ScpModel(QObject* parent, TransportFlag transport);
    ~ScpModel() override;

    // ---- command table (process-wide; usable from static initialisers) ----
    // Appends the command; false (and nothing added) when the name exists.
    static bool addScpCommand(const QString& name, ScpHandler handler, Transports transports = AnyTransport);
    static bool findScpCommand(const QString& name);
    static const QVector<ScpCommand>& scpHandlers();
    // SCP_PARAMETER_MISSING for an empty parameter text, else SCP_OK.
    static ScpErrorCode expectingParameter(const QString& parameters);
    // SCP_PARAMETER_NOT_ALLOWED for a non-empty parameter text, else SCP_OK.
    static ScpErrorCode expectingNoParameter(const QString& parameters);

    // ---- current command port and deferred replies ----
    // Name of the port on which the most recent frame ended; "" when none.
    static QString currentSerialPortName();
    // Marks the current command port as owed a deferred reply (with the check
    // kind of the request being handled) and returns its name.
    static QString setDeferralResponsePort();
    static bool isPreemptableResponseOutstanding(const QString& portName);
    // "[" text check "]" (check kind of the deferred request) to the named port.
    static int sendResponse(const QString& text, const QString& portName);
    // "^" to the named port, whatever the acknowledgement switch says.
    static int sendAcknowledgement(const QString& portName);
    // "(%1)" to the named port, whatever the error-reply switch says.
    static int sendErrorCode(ScpErrorCode code, const QString& portName);
    // Copies bytes the send operations wrote into the serial terminal view.
    static void displayStaticTxData(const QByteArray& bytes, const QString& portName);

    // ---- one engine ----
    void setSerialPort(ISerialPortBase* port);
    ISerialPortBase* serialPort() const;
    TransportFlag transport() const { return m_transport; }
    const ScpStatus& scpStatus() const { return m_scpStatus; }

    // Feeds one received byte: 0 when it belongs to no frame (the port passes
    // it on), 1 when the engine took it. The reply goes out inside the call
    // that takes the closing "}".
    int scpScan(char ch);
    ScpErrorCode processScpCommand();

    static bool isUpperAlpha(char ch);

    // Taken with tryLock by a receive path for the whole time it reads and
    // feeds bytes (handlers included). Never waited for.
    static QMutex scpModelLock;
    // The three reply switches, shared by all ports, off at every start.
    static bool acknowledgeEnabled;
    static bool exceptionMessagesEnabled;
    static bool carriageReturnEnabled;

signals:
    void scpTx(QByteArray bytes, QString portName);

public slots:
    void eh_portDestroyed(QObject* object);

private:
    void startFrame();
    void endFrame();
    void scanByState(char ch);
    void accumulate(char ch);
    void handleCommand();
    void scpInitiate();
    void buildResponse();
    int scpPrint(const QString& text);
    void carriageReturnAsPerControl();
    QString portNameOrEmpty() const;

    QPointer<ISerialPortBase> m_port;
    QString m_reply;
    ScpStatus m_scpStatus;
    TransportFlag m_transport;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ScpModel::Transports)
