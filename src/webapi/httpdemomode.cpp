/*
 * Switches the unit to demo data on a confirmed POST: copies the example database for its model to
 * the path of the new database, then reboots. The checks run before anything is written, in the
 * order confirmation, refusal by the setup model, known model, free target. Each failure sends its
 * own reply and returns, so a reboot is scheduled only after a complete copy. Replies are short
 * texts with the CORS header line alone.
 */
#include "webapi/httpdemomode.h"

#include "features/ifeaturesmodel.h"
#include "logging/debuglogger.h"
#include "misc/safefilewriter.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "platform/boardpaths.h"
#include "powermanagement/ipowersavings.h"
#include "startup/quorvelapp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace {
constexpr int kDemoModeOkStatus = 200;
constexpr int kDemoModeRefusedStatus = 400;
constexpr int kDemoModeForbiddenStatus = 403;
constexpr int kDemoModeRebootDelayMs = 500;

void demoModeReply(Pillow::HttpConnection* connection, int status, const char* text)
{
    connection->writeResponse(status, {ADSHandler::kCorsHeader}, QByteArray(text));
}
} // namespace

// Both pointers are kept and later used by handlePostRequest() without another test, so they must
// be non-null and stay valid as long as the handler.
HttpDemoMode::HttpDemoMode(QObject* parent, IPowerSavings* powerManagement, IFeaturesModel* indicatorFeatures)
    : ADSHandler(parent)
    , m_powerManagement(powerManagement)
    , m_indicatorFeatures(indicatorFeatures)
{
    QV_ASSERT(m_powerManagement != nullptr);
    QV_ASSERT(m_indicatorFeatures != nullptr);
}

// Returns null when the handler cannot work, so the caller must be ready to go without it. The
// existence test comes before instance() is used, and the power object is tested before the
// constructor asserts on it.
HttpDemoMode* HttpDemoMode::createInChain(QObject* chain, IPowerSavings* powerManagement)
{
    if (!powerManagement || !Singleton<QuorvelApp>::exists()) {
        QLOG(Log::Error | Log::Scp) << "HttpDemoMode::createInChain - no power savings or features: not served";
        return nullptr;
    }
    return new HttpDemoMode(chain, powerManagement, Singleton<QuorvelApp>::instance().featureModel());
}

// An empty result means the model has no example, which handlePostRequest() answers with 400. A
// further model needs a case here and a file of that name in the example directory; MODEL_LW7200,
// for instance, reads "lw72_demo".
QString HttpDemoMode::exampleFileName(int modelCode)
{
    switch (modelCode) {
    case IFeaturesModel::MODEL_LW7300: return QStringLiteral("lw73_demo");
    case IFeaturesModel::MODEL_LW7200: return QStringLiteral("lw72_demo");
    case IFeaturesModel::MODEL_LW7100: return QStringLiteral("lw71_demo");
    default: return QString();
    }
}

HttpAccessRule HttpDemoMode::accessRule(const QByteArray& method, const QString& path) const
{
    // Every record on the unit is lost: the master role only.
    if (method == "POST")
        return HttpAccessRule::master();
    return ADSHandler::accessRule(method, path);
}

bool HttpDemoMode::handlePostRequest(Pillow::HttpConnection* connection)
{
    // The last of several "confirmation" parameters counts.
    const QStringList confirmations = QUrlQuery(QString::fromUtf8(connection->requestQueryString()))
                                          .allQueryItemValues(kConfirmation, QUrl::FullyDecoded);
    // A missing parameter becomes an empty string and goes through the same exact, case-sensitive
    // comparison. A wrong value followed by the right one passes; the right one followed by a
    // wrong one is refused.
    const QString confirmation = confirmations.isEmpty() ? QString() : confirmations.last();
    if (confirmation != kConfirmationValue) {
        demoModeReply(connection, kDemoModeRefusedStatus, "Confirmation must be yes to enter demo mode.");
        return true;
    }
    if (WandMSetupModel::refusesDemoMode()) {
        connection->writeResponse(kDemoModeForbiddenStatus, {ADSHandler::kCorsHeader},
                                  WandMSetupModel::demoModeRefusedText().toUtf8());
        return true;
    }
    const QString example = exampleFileName(m_indicatorFeatures->model());
    if (example.isEmpty()) {
        demoModeReply(connection, kDemoModeRefusedStatus, "Unknown indicator model.");
        return true;
    }
    const QString source = QDir(BoardPaths::path(QString::fromLatin1(kExampleDirectory))).filePath(example);
    const QString target = BoardPaths::path(QString::fromLatin1(kNewDatabase));
    // Never over an existing "newdb" (a reboot that did not happen left it),
    // and written power-safe: the launcher must never install half a file.
    QFile file(source);
    QString error;
    // The order matters: the source is opened only when the target is free, and read only once it
    // is open. The whole example is held in memory for the write.
    if (QFileInfo::exists(target) || !file.open(QIODevice::ReadOnly)
        || !SafeFileWriter::write(target, file.readAll(), &error)) {
        // The error text stays empty unless the write was tried, so the file's own error string is
        // logged too and covers a source that did not open.
        QLOG(Log::Error | Log::Sys) << "HttpDemoMode::handlePostRequest - cannot copy" << source << "to" << target
                                    << (QFileInfo::exists(target) ? QStringLiteral("(target exists)") : error)
                                    << file.errorString();
        demoModeReply(connection, kDemoModeRefusedStatus, "Unable to copy example database");
        return true;
    }
    QLOG(Log::System | Log::Sys) << "HttpDemoMode::handlePostRequest - example database" << example
                                 << "in place, rebooting";
    demoModeReply(connection, kDemoModeOkStatus, "Indicator will now reboot.");
    // Once the reply has left: a program that ends at once may take unsent
    // bytes with it.
    QTimer::singleShot(kDemoModeRebootDelayMs, this, [this] { m_powerManagement->reboot(); });
    return true;
}
