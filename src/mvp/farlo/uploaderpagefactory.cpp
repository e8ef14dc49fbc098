/*
 * Builds the upload page for a page type by pairing an account name with a service and a payload,
 * then giving them to one common widget. The application object supplies the managers and
 * settings, so it must exist first. The result is null without the application, without a record
 * model or for a type that is not an upload page.
 */
#include "mvp/farlo/uploaderpagefactory.h"

#include "database/sessiontablemodel.h"
#include "database/weightrecordinghistorymodel.h"
#include "features/ifeaturesmodel.h"
#include "logging/debuglogger.h"
#include "mvp/accounts/accountsettingsmanager.h"
#include "mvp/farlo/customuploadservice.h"
#include "mvp/farlo/farloservice.h"
#include "mvp/farlo/licuploadservice.h"
#include "mvp/farlo/uploaderwidget.h"
#include "mvp/farlo/uploadpayload.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "powermanagement/powersavings.h"
#include "startup/quorvelapp.h"

BasePage* createUploaderPage(BasePage::PageType type, IMainLayoutWindow* window, QWidget* parent)
{
    if (!Singleton<QuorvelApp>::exists())
        return nullptr;
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    // The exporter reads records through a model made like the data table's.
    if (!WeightRecordingHistoryModel::m_instance) {
        QLOG(Log::Warning | Log::Win) << "createUploaderPage - no record model to export with";
        return nullptr;
    }
    QString account;
    QSharedPointer<IUploadService> service;
    QSharedPointer<UploadPayload> payload;
    switch (type) {
    case BasePage::FarloUploadPage:
        account = QStringLiteral("Pellucar Livestock");
        // The feature model may be absent, and the service then gets an empty model name.
        service.reset(new FarloService(app.featureModel() ? app.featureModel()->modelName() : QString()));
        payload.reset(new FarloPayload);
        break;
    case BasePage::LICUploadPage:
        account = QStringLiteral("LIC");
        service.reset(new LICUploadService);
        // This page uses the base payload, while the other two use FarloPayload.
        payload.reset(new UploadPayload);
        break;
    case BasePage::CustomUploadPage:
        account = QStringLiteral("Custom");
        service.reset(new CustomUploadService);
        payload.reset(new FarloPayload);
        break;
    default:
        QLOG(Log::Warning | Log::Win) << "createUploaderPage - not an upload page" << int(type);
        return nullptr;
    }
    // The service and payload are shared pointers, so they live on after this function's own
    // copies go. The widget gets a newly created record model rather than the existing instance,
    // which is only checked above.
    return new UploaderWidget(account, service->dataFormat(), service, payload, app.wifiManager(),
                              app.accountSettingsManager(), window, SessionTableModel::_instance,
                              app.regionalSettingsModel(), &app, WeightRecordingHistoryModel::createEmptyModel(),
                              app.powerSavings(), parent);
}
