/*
 * Fills in the upload interface for an endpoint that has a fixed address, no tokens and no farms.
 * Most answers are constants given here; the upload address comes from the settings, and the error
 * text comes from the last upload verdict. Callers must be ready for empty texts, since the
 * reachability, account, farm and user addresses are all empty.
 */
#pragma once

#include "mvp/farlo/cloudservicesettings.h"
#include "mvp/farlo/iuploadservice.h"

// The LIC weights endpoint: Basic authorisation, LIC records without a header,
// and an upload is done only on the exact reply "Ok".
class LICUploadService : public IUploadService
{
public:
    // The unit's settings (CloudServiceSettings::load).
    LICUploadService();
    // Takes the settings from the caller instead of loading them; the default constructor
    // delegates to this one.
    explicit LICUploadService(const CloudServiceSettings& settings);
    ~LICUploadService() override = default;

    QString contentHeader() const override;
    QString contentHeaderJSON() const override;
    QString userAgentHeader() const override { return QString(); }
    int authenticateType() const override { return BasicAuthentication; }
    bool testHostReachableFinished(const QString& reply, int httpStatus) override;
    bool uploadFinished(const QString& reply, int httpStatus) override;
    bool authenticateFinished(const QString& reply, int httpStatus) override;
    QList<FarmData> getFarmsFinished(const QString& reply) override;
    FarmData getDefaultFarmFinished(const QString& reply) override;
    QString accessToken() const override { return QString(); }
    QString refreshToken() const override { return QString(); }
    QString clientId() const override { return QString(); }
    // Empty until an upload has failed, and empty again after one that succeeds.
    QString lastError() override { return m_lastError; }
    QString defaultReachableURL() const override { return QString(); }
    // The one address this service has, and canEditURL reports it as not editable.
    QString defaultUploadURL() const override { return m_settings.licEndpoint(); }
    QString defaultAccountValidateURL() const override { return QString(); }
    QString defaultFarmsURL() const override { return QString(); }
    QString defaultUsersURL() const override { return QString(); }
    QString accountCreationURL() const override { return QString(); }
    bool canEditURL() const override { return false; }
    bool usesFarmName() const override { return false; }
    // Makes createSessionExporter choose the CSV exporter.
    ICSVExporter::Format dataFormat() const override { return ICSVExporter::LicRecords; }
    QByteArray transformHeader(const QByteArray& header) override;
    QByteArray transformRecord(const QByteArray& record) override;

private:
    // The service's own copy, so later changes to the caller's object do not reach it.
    CloudServiceSettings m_settings;
    QString m_lastError;
};
