/*
 * Answers GET and POST on the settings with XML built in a QDomDocument. A GET without a model
 * name and a successful POST both answer through generalSettingsDocument(), so a client sees the
 * same layout before and after a change. A POST runs in a fixed order: the wizard refusal first,
 * then the listed properties through Qt's meta-object system, then the save. The values go
 * straight into the application's shared general setup model, so they are changed there before the
 * save is tried.
 */
#include "webapi/httpsettings.h"

#include "logging/debuglogger.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "startup/quorvelapp.h"
#include "security/role.h"
#include "settings/favouriteclient.h"

#include <QDomDocument>
#include <QMetaProperty>

namespace {
constexpr int kSettingsIndent = 1;
constexpr int kSettingsOkStatus = 200;
constexpr int kSettingsFailedStatus = 500;
constexpr int kSettingsForbiddenStatus = 403;
const QString kSettingsWizardFinished = QStringLiteral("finishedFirstTimeSetupWizard");

// The text as the property's type, as the handler base reads booleans and
// integers; false for a text of another type.
bool settingsConvert(const QString& text, QVariant::Type type, QVariant* value)
{
    switch (type) {
    case QVariant::Bool: {
        // Lowered first, so "Yes" and "TRUE" give true; "on" or "2" matches neither list and is
        // refused.
        const QString lower = text.toLower();
        if (lower == QLatin1String("true") || lower == QLatin1String("1") || lower == QLatin1String("yes"))
            *value = true;
        else if (lower == QLatin1String("false") || lower == QLatin1String("0") || lower == QLatin1String("no"))
            *value = false;
        else
            return false;
        return true;
    }
    case QVariant::Int: {
        bool ok = false;
        // Base 10 is fixed: "010" gives 10 and "0x10" is refused. A failed conversion still puts 0
        // into *value, so the caller has to test the return value first.
        const int number = text.toInt(&ok, 10);
        *value = number;
        return ok;
    }
    case QVariant::String:
        *value = text;
        return true;
    // A property of another type stays unwritable, even with its name in writableProperties(),
    // until it gets a case here.
    default:
        return false;
    }
}
} // namespace

const QStringList& HttpSettings::writableProperties()
{
    // Each name serves twice, as the request parameter and as the property looked up in the model,
    // so it must match the model's property name exactly.
    static const QStringList properties = {
        QStringLiteral("usb_mode"),         QStringLiteral("backLight"),
        QStringLiteral("engineeringMode"),  QStringLiteral("wandm_On_English"),
        QStringLiteral("animalSummaryChartRange"), kSettingsWizardFinished};
    return properties;
}

HttpSettings::HttpSettings(QObject* parent)
    : ADSHandler(parent)
{
}

QByteArray HttpSettings::generalSettingsDocument()
{
    GeneralSetupModel* model = Singleton<QuorvelApp>::instance().generalSetupModel();
    QDomDocument document;
    QDomElement root = document.createElement(model->rootNode());
    document.appendChild(root);
    model->save(root, document, true);
    return document.toString(kSettingsIndent).toUtf8();
}

HttpAccessRule HttpSettings::accessRule(const QByteArray& method, const QString& path) const
{
    if (method == "POST")
        return HttpAccessRule::needing(Role::ChangeSetup);
    return ADSHandler::accessRule(method, path);
}

bool HttpSettings::handleGetRequest(Pillow::HttpConnection* connection)
{
    QString model;
    getStringParam(connection, kModelParam, model, false);
    if (model.isEmpty()) {
        connection->writeResponse(kSettingsOkStatus, {}, generalSettingsDocument());
        return true;
    }
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("Settings"));
    document.appendChild(root);
    // Several clients with the same root node are all written. A name that no client has gives an
    // empty Settings element with status 200, not an error.
    for (FavouriteClient* client : Singleton<QuorvelApp>::instance().favouriteClients()) {
        if (client && client->rootNode() == model)
            client->save(root, document, true);
    }
    connection->writeResponse(kSettingsOkStatus, {}, document.toString(kSettingsIndent).toUtf8());
    return true;
}

bool HttpSettings::handlePostRequest(Pillow::HttpConnection* connection)
{
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    GeneralSetupModel* model = app.generalSetupModel();
    // The model keeps a set-up trade unit's wizard closed; the client is
    // told why, and nothing of the request is taken.
    QString wizard;
    QVariant finished;
    // Tested before the loop, because a property written there would stay changed after a 403. A
    // text that is no boolean, such as "maybe", passes by here and is logged and skipped in the
    // loop.
    if (getStringParam(connection, kSettingsWizardFinished, wizard, true)
        && settingsConvert(wizard, QVariant::Bool, &finished) && !finished.toBool()
        && model->isFinishedFirstTimeSetupWizard() && WandMSetupModel::refusesFirstTimeSetupAgain()) {
        connection->writeResponse(
            kSettingsForbiddenStatus, {},
            createErrorXML(QStringLiteral("1002"), WandMSetupModel::firstTimeSetupRefusedText()).toUtf8());
        return true;
    }
    const QMetaObject* meta = model->metaObject();
    for (const QString& name : writableProperties()) {
        QString text;
        if (!getStringParam(connection, name, text, true))
            continue; // absent or empty: left as it is
        // A name the model lacks has index -1, which gives an invalid QMetaProperty; isValid()
        // below catches it.
        const QMetaProperty property = meta->property(meta->indexOfProperty(name.toLatin1().constData()));
        QVariant value;
        // One refused value does not stop the others, nor does it change the 200 status. The
        // client can tell from the old value in the answered document.
        if (!property.isValid() || !property.isWritable() || !settingsConvert(text, property.type(), &value)) {
            QLOG(Log::Warning | Log::Sys) << "HttpSettings::handlePostRequest - value not taken for" << name << text;
            continue;
        }
        property.write(model, value);
    }
    // Runs even when no property was taken. On failure the written properties are not rolled back.
    if (!app.saveCurrentSettings()) {
        // In force until the next start only: the client must not take it as stored.
        QLOG(Log::Error | Log::Sys) << "HttpSettings::handlePostRequest - the current settings were not saved";
        connection->writeResponse(kSettingsFailedStatus, {},
                                  createErrorXML(QStringLiteral("1001"), QStringLiteral("Unable to save the settings"))
                                      .toUtf8());
        return true;
    }
    connection->writeResponse(kSettingsOkStatus, {}, generalSettingsDocument());
    return true;
}
