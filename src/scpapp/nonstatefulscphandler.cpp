/*
 * Answers short serial commands from constants, from live objects of the program or through its
 * own web API. A static initialiser enters the static handlers in the command table, and each of
 * them forwards to the underscore method of the same name on one shared object. The returned code
 * says whether the command was accepted, while text for the sender goes into the reply. The
 * handlers that use the web API share that object's requester and turn a network error into
 * SCP_NOT_POSSIBLE.
 */
#include "scpapp/nonstatefulscphandler.h"

#include "features/featuresmodel.h"
#include "hardware/batterymonitor.h"
#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "logging/debuglogger.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "serialport/serialportmanager.h"
#include "singleton/singleton.h"
#include "statefulscp/restrequester.h"
#include "webapi/webapiport.h"
#include "windowwidgets/basepage.h"
#include "windowwidgets/mainwindow.h"

#include <QApplication>
#include <QDomDocument>
#include <QWidget>

namespace {
// The lambda runs once, when this constant is initialised. Each registration stands to the left of
// "&& ok", so one that returns false does not keep the later ones from being made, yet the final
// value still shows it.
const bool kNonStatefulRegistered = [] {
    bool ok = ScpModel::addScpCommand(QStringLiteral("KGMS"), &NonStatefulSCPHandler::KGMSHandler);
    ok = ScpModel::addScpCommand(QStringLiteral("RXSIZE"), &NonStatefulSCPHandler::RXSizeHandler) && ok;
    ok = ScpModel::addScpCommand(QStringLiteral("SBCH"), &NonStatefulSCPHandler::SBCHHandler) && ok;
    ok = ScpModel::addScpCommand(QStringLiteral("SEB"), &NonStatefulSCPHandler::baudRateSCPHandler) && ok;
    ok = ScpModel::addScpCommand(QStringLiteral("USBMODE"), &NonStatefulSCPHandler::UsbModeHandler) && ok;
    ok = ScpModel::addScpCommand(QStringLiteral("VM"), &NonStatefulSCPHandler::VMHandler) && ok;
    ok = ScpModel::addScpCommand(QStringLiteral("VS"), &NonStatefulSCPHandler::VSHandler) && ok;
    ok = ScpModel::addScpCommand(QStringLiteral("ZF"), &NonStatefulSCPHandler::ZFHandler) && ok;
    ok = ScpModel::addScpCommand(QStringLiteral("KP"), &NonStatefulSCPHandler::KPHandler) && ok;
    return ok;
}();

NonStatefulSCPHandler* nonStatefulSCPHandler()
{
    // Lives until the process ends, like the command table that calls it.
    static NonStatefulSCPHandler* handler = new NonStatefulSCPHandler(nullptr);
    // A function-local static is set up on the first call, once even when threads arrive together,
    // so the constructor does not run during static initialisation merely because the commands are
    // registered.
    return handler;
}

// The USB mode words of the serial side and the web API's property words.
struct NonStatefulUsbMode {
    IGeneralSetupModel::USBMode mode;
    const char* propertyWord;
};
// The mode gives the word expected from the sender, through GeneralSetupModel::toString, and
// propertyWord gives the one put into the request path. A mode without an entry here is answered
// with SCP_BAD_PARAMETER.
const NonStatefulUsbMode kNonStatefulUsbModes[] = {
    {IGeneralSetupModel::USB_MassStorage, "USB_MassStorage"},
    {IGeneralSetupModel::USB_Ethernet, "USB_Ethernet"},
    {IGeneralSetupModel::USB_Serial, "USB_Serial"},
};

// Selectors of "SEB": the two RS-232 ports by number, or the port the
// command came on.
const QChar kNonStatefulSelectorPort0 = QLatin1Char('0');
const QChar kNonStatefulSelectorPort1 = QLatin1Char('1');
// Has to be lower case, because _baudRateSCPHandler lowers the field before comparing; "X" and "x"
// therefore both match.
const QChar kNonStatefulSelectorThisPort = QLatin1Char('x');
} // namespace

NonStatefulSCPHandler::NonStatefulSCPHandler(QObject* parent)
    : QObject(parent)
    , m_requester(new RESTRequester(this, false))
{
    // The program's own web API, on whatever port it serves on this board.
    m_requester->setServer(QStringLiteral("127.0.0.1"));
    // The port is asked for once, here, so it is the one in force when the first command or
    // instance() call builds the object.
    m_requester->setPort(WebApiPort::serving());
}

NonStatefulSCPHandler* NonStatefulSCPHandler::instance()
{
    return nonStatefulSCPHandler();
}

// The error callback sets a local variable through a reference, and the result is read right after
// post() returns. This holds only while the requester blocks until the exchange is over; a later
// callback would write to a variable that no longer exists.
bool NonStatefulSCPHandler::postEmpty(const QString& path)
{
    bool failed = false;
    m_requester->post(
        path, QByteArray(), [](QDomDocument) {},
        [&failed, path](QNetworkReply::NetworkError code) {
            failed = true;
            QLOG(Log::System | Log::Scp) << "NonStatefulSCPHandler::makeRequest - Network error" << int(code) << path;
        });
    return !failed;
}

void NonStatefulSCPHandler::makeRequest(const QString& path)
{
    // An empty path is dropped before any request is made, so it leaves no log line either.
    if (path.isEmpty())
        return;
    postEmpty(path);
}

ScpModel::ScpErrorCode NonStatefulSCPHandler::fixedReply(const QString& parameters, QString& reply,
                                                        const QString& text)
{
    // Cleared before the check, so a refused command carries no old text. With kVersionReply,
    // empty parameters give "4" and SCP_OK, while "1" gives an empty reply and
    // SCP_PARAMETER_NOT_ALLOWED.
    reply.clear();
    if (!parameters.isEmpty())
        return ScpModel::SCP_PARAMETER_NOT_ALLOWED;
    reply = text;
    return ScpModel::SCP_OK;
}

// Searches the widgets before it needs the main window, so a visible weighing page is enough for
// SCP_OK and no second layout is pushed on top of it. The parameters are ignored, which lets
// _KPHandler pass its own straight through.
ScpModel::ScpErrorCode NonStatefulSCPHandler::_KGMSHandler(const QString& parameters, QString& reply)
{
    Q_UNUSED(parameters)
    Q_UNUSED(reply)
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (QWidget* topLevel : topLevels) {
        // The search covers the whole subtree, so nested pages are found too. Hidden pages are
        // also returned, which is why visibility is tested along with the type.
        const QList<BasePage*> pages = topLevel->findChildren<BasePage*>();
        for (const BasePage* page : pages) {
            if (page->isVisible() && page->pageType() == BasePage::LiveWeightPage)
                return ScpModel::SCP_OK; // the weighing screen is already up
        }
    }
    auto* window = INamingService::isActive()
                       ? qobject_cast<MainWindow*>(INamingService::instance()->resolve(QStringLiteral("MainWindow")))
                       : nullptr;
    if (!window) {
        QLOG(Log::Error | Log::Scp) << "NonStatefulSCPHandler::_KGMSHandler - no main window: weighing screen not shown";
        return ScpModel::SCP_NOT_POSSIBLE;
    }
    // No pointer to the new strategy is kept here and nothing here deletes it.
    window->pushNewLayoutStrategy(
        new WeighingScreenLayoutStrategy(Singleton<QuorvelApp>::instance().recordingSetupModel()));
    return ScpModel::SCP_OK;
}

// The match is exact and case-sensitive: "ESCAPE" acts like "KGMS", while other text such as
// "escape", or none, is acknowledged without effect.
ScpModel::ScpErrorCode NonStatefulSCPHandler::_KPHandler(const QString& parameters, QString& reply)
{
    if (parameters == QLatin1String("ESCAPE"))
        return _KGMSHandler(parameters, reply);
    return ScpModel::SCP_OK;
}

ScpModel::ScpErrorCode NonStatefulSCPHandler::_RXSizeHandler(const QString& parameters, QString& reply)
{
    return fixedReply(parameters, reply, kRxSizeReply);
}

ScpModel::ScpErrorCode NonStatefulSCPHandler::_VSHandler(const QString& parameters, QString& reply)
{
    return fixedReply(parameters, reply, kVersionReply);
}

// The answer is the constant "Ethernet,MassStorage"; unlike _VMHandler, this does not ask for the
// features settings.
ScpModel::ScpErrorCode NonStatefulSCPHandler::_ZFHandler(const QString& parameters, QString& reply)
{
    return fixedReply(parameters, reply, kFeaturesReply);
}

ScpModel::ScpErrorCode NonStatefulSCPHandler::_SBCHHandler(const QString& parameters, QString& reply)
{
    Q_UNUSED(parameters)
    auto* battery = INamingService::isActive() ? qobject_cast<BatteryMonitor*>(INamingService::instance()->resolve(
                                                     QStringLiteral("BatteryMonitor")))
                                               : nullptr;
    if (!battery) {
        QLOG(Log::Error | Log::Scp) << "NonStatefulSCPHandler::_SBCHHandler - no battery monitor";
        return ScpModel::SCP_NOT_POSSIBLE;
    }
    // A bare number without a percent sign, for example "87". When there is no battery monitor the
    // reply stays as the caller passed it.
    reply = QString::number(battery->chargeStatePercent());
    return ScpModel::SCP_OK;
}

// The first character selects the port and the rest is the rate; without a rate it is a question.
// "0" is answered "9600", "09600,n" is accepted as the rate already in use, and "119200" means
// port 1 at 19200 and is refused. No port is reconfigured here.
ScpModel::ScpErrorCode NonStatefulSCPHandler::_baudRateSCPHandler(const QString& parameters, QString& reply)
{
    if (parameters.isEmpty())
        return ScpModel::SCP_PARAMETER_MISSING;
    // Splitting a non-empty text yields at least one element, so first() is valid. It can still be
    // empty, as for ",9600", and must be caught before at(0) below.
    const QString field = parameters.split(QLatin1Char(',')).first().toLower();
    if (field.isEmpty())
        return ScpModel::SCP_OK; // nothing selected: nothing to report
    const QChar selector = field.at(0);
    const QString rate = field.mid(1);
    // An unknown selector, such as "5", is also acknowledged, but the reply gets no text.
    if (rate.isEmpty()) {
        if (selector == kNonStatefulSelectorPort0 || selector == kNonStatefulSelectorPort1
            || selector == kNonStatefulSelectorThisPort)
            reply = kDefaultBaudRate;
        return ScpModel::SCP_OK;
    }
    // Every port keeps its configured rate: only a rate other than the one
    // the line runs at on a port whose rate is fixed is refused.
    if (rate == kDefaultBaudRate)
        return ScpModel::SCP_OK;
    if (selector == kNonStatefulSelectorPort0 || selector == kNonStatefulSelectorPort1)
        return ScpModel::SCP_NOT_POSSIBLE;
    // Only rates other than 9600 get this far. "x19200" is refused when the current port's rate is
    // fixed; otherwise it is acknowledged, as is an unknown selector.
    if (selector == kNonStatefulSelectorThisPort
        && Singleton<QuorvelApp>::instance().serialPortManager()->baudRateFixed(ScpModel::currentSerialPortName()))
        return ScpModel::SCP_NOT_POSSIBLE;
    return ScpModel::SCP_OK;
}

// A parameter makes this a change, posted to the web API; without one it is a question, answered
// from the settings document.
ScpModel::ScpErrorCode NonStatefulSCPHandler::_UsbModeHandler(const QString& parameters, QString& reply)
{
    reply.clear();
    const QString rootName = Singleton<QuorvelApp>::instance().generalSetupModel()->rootNode();
    if (!parameters.isEmpty()) {
        // The comparison ignores letter case but needs the whole word. Running off the end of the
        // table means the word is unknown, and nothing has been posted.
        for (const NonStatefulUsbMode& entry : kNonStatefulUsbModes) {
            if (parameters.compare(GeneralSetupModel::toString(entry.mode), Qt::CaseInsensitive) != 0)
                continue;
            // A change the web API did not take is a failure for the PC: it
            // must not believe the gadget was switched.
            const QString path = QStringLiteral("/settings?usb_mode=%1").arg(QLatin1String(entry.propertyWord));
            return postEmpty(path) ? ScpModel::SCP_OK : ScpModel::SCP_NOT_POSSIBLE;
        }
        return ScpModel::SCP_BAD_PARAMETER;
    }
    QDomDocument document;
    bool failed = false;
    // Both callbacks fill locals by reference, so they must have run before get() returns. Inside
    // the first one, "reply" is the received document and hides the handler's own reply text.
    m_requester->get(
        QStringLiteral("/settings"), [&document](QDomDocument reply) { document = reply; },
        [&failed](QNetworkReply::NetworkError code) {
            failed = true;
            QLOG(Log::System | Log::Scp) << "NonStatefulSCPHandler::_UsbModeHandler - NetworkError code=" << int(code);
        });
    if (failed)
        return ScpModel::SCP_NOT_POSSIBLE;
    // The settings element sits inside a document element of the same name, hence the repeated
    // step. A missing level gives a null element, on which further lookups stay null, so one check
    // at the end covers the whole path.
    const QDomElement usbMode = document.firstChildElement(rootName)
                                    .firstChildElement(rootName)
                                    .firstChildElement(QStringLiteral("usbMode"));
    if (!usbMode.isNull())
        reply += usbMode.text();
    return ScpModel::SCP_OK;
}

ScpModel::ScpErrorCode NonStatefulSCPHandler::_VMHandler(const QString& parameters, QString& reply)
{
    // Unlike fixedReply, this refusal leaves the reply as it came.
    if (!parameters.isEmpty())
        return ScpModel::SCP_PARAMETER_NOT_ALLOWED;
    const QString rootName = FeaturesModel::kRootNode;
    QDomDocument document;
    bool failed = false;
    m_requester->get(
        QStringLiteral("settings?model=%1").arg(rootName), [&document](QDomDocument answer) { document = answer; },
        [&failed](QNetworkReply::NetworkError code) {
            failed = true;
            QLOG(Log::System | Log::Scp) << "NonStatefulSCPHandler::_VMHandler - NetworkError code=" << int(code);
        });
    if (failed)
        return ScpModel::SCP_NOT_POSSIBLE;
    // Here the document element is "Settings", with the model's own root below it, so the path
    // differs from the one in _UsbModeHandler.
    const QDomElement model = document.firstChildElement(QStringLiteral("Settings"))
                                  .firstChildElement(rootName)
                                  .firstChildElement(FeaturesModel::kModelElement);
    // An answer without the model element does not count as a failure: the code is SCP_OK and the
    // reply stays unchanged.
    if (model.isNull())
        return ScpModel::SCP_OK;
    // Two models are reported by number, "13" and "7". Another name is passed on as it stands, so
    // a new model shows up under its name until it gets a branch here.
    const QString name = model.text();
    if (name == FeaturesModel::toString(IFeaturesModel::MODEL_LW7300))
        reply = QStringLiteral("13");
    else if (name == FeaturesModel::toString(IFeaturesModel::MODEL_LW7100))
        reply = QStringLiteral("7");
    else
        reply = name;
    return ScpModel::SCP_OK;
}

// This and the static handlers below are the entry points held in the command table. A new command
// needs such a function, its method and a line in the registration at the top.
ScpModel::ScpErrorCode NonStatefulSCPHandler::KGMSHandler(const QString& parameters, QString& reply)
{
    return nonStatefulSCPHandler()->_KGMSHandler(parameters, reply);
}

ScpModel::ScpErrorCode NonStatefulSCPHandler::RXSizeHandler(const QString& parameters, QString& reply)
{
    return nonStatefulSCPHandler()->_RXSizeHandler(parameters, reply);
}

ScpModel::ScpErrorCode NonStatefulSCPHandler::SBCHHandler(const QString& parameters, QString& reply)
{
    return nonStatefulSCPHandler()->_SBCHHandler(parameters, reply);
}

// Reached through "SEB", which the name does not show.
ScpModel::ScpErrorCode NonStatefulSCPHandler::baudRateSCPHandler(const QString& parameters, QString& reply)
{
    return nonStatefulSCPHandler()->_baudRateSCPHandler(parameters, reply);
}

ScpModel::ScpErrorCode NonStatefulSCPHandler::UsbModeHandler(const QString& parameters, QString& reply)
{
    return nonStatefulSCPHandler()->_UsbModeHandler(parameters, reply);
}

ScpModel::ScpErrorCode NonStatefulSCPHandler::VMHandler(const QString& parameters, QString& reply)
{
    return nonStatefulSCPHandler()->_VMHandler(parameters, reply);
}

ScpModel::ScpErrorCode NonStatefulSCPHandler::VSHandler(const QString& parameters, QString& reply)
{
    return nonStatefulSCPHandler()->_VSHandler(parameters, reply);
}

ScpModel::ScpErrorCode NonStatefulSCPHandler::ZFHandler(const QString& parameters, QString& reply)
{
    return nonStatefulSCPHandler()->_ZFHandler(parameters, reply);
}

ScpModel::ScpErrorCode NonStatefulSCPHandler::KPHandler(const QString& parameters, QString& reply)
{
    return nonStatefulSCPHandler()->_KPHandler(parameters, reply);
}
