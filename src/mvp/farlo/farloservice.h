/*
 * Declares a service that keeps state between replies: the tokens, default farm and last error
 * read from one reply stay available through the getters until a later reply of the same kind
 * replaces them. One object therefore belongs to one signed-in account, and the getters are empty
 * until the matching reply has been handled.
 */
#pragma once

#include "mvp/farlo/cloudservicesettings.h"
#include "mvp/farlo/iuploadservice.h"

#include <QVariantMap>

// The cloud service: OAuth2 password grant and bearer tokens, addresses under
// one API base, JSON replies read into verdicts, tokens and farms.
class FarloService : public IUploadService
{
public:
    // modelName: the unit's model, the first part of the user agent. Without
    // settings, the unit's (CloudServiceSettings::load).
    explicit FarloService(const QString& modelName);
    // Delegated to by the other constructor, so both set up the same members; the settings are
    // fixed for the object's lifetime.
    FarloService(const QString& modelName, const CloudServiceSettings& settings);
    ~FarloService() override = default;

    QString contentHeader() const override;
    QString contentHeaderJSON() const override;
    QString userAgentHeader() const override;
    int authenticateType() const override { return OAuth2PasswordGrant; }
    bool testHostReachableFinished(const QString& reply, int httpStatus) override;
    bool uploadFinished(const QString& reply, int httpStatus) override;
    bool authenticateFinished(const QString& reply, int httpStatus) override;
    QList<FarmData> getFarmsFinished(const QString& reply) override;
    FarmData getDefaultFarmFinished(const QString& reply) override;
    QString accessToken() const override { return m_accessToken; }
    QString refreshToken() const override { return m_refreshToken; }
    QString clientId() const override { return m_settings.clientId(); }
    QString lastError() override { return m_lastError; }
    QString defaultReachableURL() const override;
    QString defaultUploadURL() const override;
    QString defaultAccountValidateURL() const override;
    QString defaultFarmsURL() const override;
    QString defaultUsersURL() const override;
    QString accountCreationURL() const override;
    bool canEditURL() const override { return false; }
    bool usesFarmName() const override { return false; }
    ICSVExporter::Format dataFormat() const override { return ICSVExporter::CloudJsonDocument; }
    QByteArray transformHeader(const QByteArray& header) override;
    QByteArray transformRecord(const QByteArray& record) override;

    QString defaultFarmId() const { return m_defaultFarmId; }

private:
    // Gives the reply's top-level object, or a map with code "ERROR" and the raw text as message
    // if the reply is not JSON.
    QVariantMap jsonParser(const QString& reply) const;
    static QByteArray percentEncodedUtf8(const QByteArray& bytes);

    QString m_modelName;
    CloudServiceSettings m_settings;
    // Cleared by a successful upload or sign-in and set by a failed one; the farm and reachability
    // replies leave it alone.
    QString m_lastError;
    // Taken from the last sign-in reply, even a rejected one, so a token here does not by itself
    // prove that sign-in succeeded.
    QString m_accessToken;
    QString m_refreshToken;
    QString m_defaultFarmId;
    QList<FarmData> m_farms;
};
