/*
 * Builds the XML document that describes the unit and answers GET with it. The handler adds no
 * state of its own: the static versionXMLDoc() gathers the values afresh on each call from build
 * constants, the features model, the serial port manager and the settings, so it needs neither a
 * handler nor a connection. The application singleton must be up, with its features model and
 * serial port manager, before the first call.
 */
#include "webapi/httpapplicationversion.h"

#include "features/ifeaturesmodel.h"
#include "hardware/am335x_mac_id.h"
#include "misc/buildinfo.h"
#include "startup/quorvelapp.h"
#include "serialport/serialportmanager.h"
#include "settings/settings.h"

#include <QDomDocument>

namespace {
constexpr int kVersionStatusOk = 200;
constexpr int kVersionIndent = 1;

// Appends one element holding only text. The text node lets QDom escape characters such as "<" and
// "&" when the document is printed. The element is added even when the text is empty, so the set
// of tags stays the same whatever the values are. Elements appear in the order of the calls.
void versionAppendText(QDomDocument& document, QDomElement& parent, const QString& tag, const QString& text)
{
    QDomElement element = document.createElement(tag);
    element.appendChild(document.createTextNode(text));
    parent.appendChild(element);
}
} // namespace

HttpApplicationVersion::HttpApplicationVersion(QObject* parent)
    : ADSHandler(parent)
{
}

HttpAccessRule HttpApplicationVersion::accessRule(const QByteArray& method, const QString& path) const
{
    // Clients read the version before anything else, also to learn whether
    // they must log on; changes get the base's 501.
    Q_UNUSED(method)
    Q_UNUSED(path)
    return HttpAccessRule::open();
}

bool HttpApplicationVersion::handleGetRequest(Pillow::HttpConnection* connection)
{
    connection->writeResponseString(kVersionStatusOk, {kCorsHeader, kXmlContentHeader}, versionXMLDoc());
    return true;
}

QString HttpApplicationVersion::versionXMLDoc()
{
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    IFeaturesModel* features = app.featureModel();
    const QString schemaKey = QString::fromLatin1(Settings::kSchemaVersion);

    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("quorvel"));
    // QDom nodes are shared handles, so children added to root after this line still end up in the
    // document.
    document.appendChild(root);
    versionAppendText(document, root, QStringLiteral("version"), BuildInfo::fullVersion());
    versionAppendText(document, root, QStringLiteral("buildDate"), QString::fromLatin1(BuildInfo::kBuildDate));
    versionAppendText(document, root, QStringLiteral("svnRevision"), QString::fromLatin1(BuildInfo::kBuildNumber));
    versionAppendText(document, root, QStringLiteral("lastChanged"),
                      QString::fromLatin1(BuildInfo::kRevisionTimeStamp));
    versionAppendText(document, root, QStringLiteral("model"), features->modelName());
    versionAppendText(document, root, QStringLiteral("serialNumber"), AM335X_MAC_ID::readMac());
    versionAppendText(document, root, QStringLiteral("eidRegularExpression"),
                      app.serialPortManager()->getEidFormatRegularExpression());
    versionAppendText(document, root, QStringLiteral("maxDbSize"), QString::fromLatin1(kMaxDbSize));
    versionAppendText(document, root, QStringLiteral("maxAnimalRecords"),
                      QString::number(features->getMaxAnimalRecords()));
    versionAppendText(document, root, QStringLiteral("maxWeightRecords"),
                      QString::number(features->getMaxWeightRecords()));
    versionAppendText(document, root, QStringLiteral("maxSessions"), QString::number(features->getMaxSessions()));
    versionAppendText(document, root, QStringLiteral("maxCustomFields"),
                      QString::number(features->getMaxCustomFields()));
    const QString minimumTools = features->minimumRequiredQuayletVersion();
    versionAppendText(document, root, QStringLiteral("minimumRequiredQuayletVersion"), minimumTools);
    versionAppendText(document, root, QStringLiteral("minimumRequiredZyphVersion"), minimumTools);
    // The settings key doubles as the tag name, so renaming the setting would also rename the
    // element that clients look for.
    versionAppendText(document, root, schemaKey, Settings().getSetting(schemaKey).toString());
    // The tree holds no XML declaration, so it is put in front by hand; adding one to the tree as
    // well would give two, which is not well-formed.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>") + document.toString(kVersionIndent);
}
