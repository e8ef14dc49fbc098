/*
 * Gathers what differs between upload targets behind one interface, so that exporters and pages
 * need not know which target they serve. The constant side gives headers, addresses and the data
 * format, while the Finished methods turn a reply into a verdict or into farm data. Those methods
 * are not const, as an implementation may keep something from the reply, such as the text that
 * lastError gives.
 */
#pragma once

#include "mvp/accounts/farmdata.h"
#include "mvp/farlo/icsvexporter.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One upload target: the headers and authorisation of its requests, its
// default addresses, its data format and the verdicts on its replies.
class IUploadService
{
public:
    enum AuthenticateType {
        BasicAuthentication = 0,
        OAuth2PasswordGrant = 1,
    };

    // Allows an implementation to be destroyed through a pointer to this interface.
    virtual ~IUploadService() = default;

    virtual QString contentHeader() const = 0;
    virtual QString contentHeaderJSON() const = 0;
    virtual QString userAgentHeader() const = 0;
    // 1: OAuth2 password grant with bearer tokens; any other value: HTTP Basic.
    virtual int authenticateType() const = 0;
    virtual bool testHostReachableFinished(const QString& reply, int httpStatus) = 0;
    virtual bool uploadFinished(const QString& reply, int httpStatus) = 0;
    virtual bool authenticateFinished(const QString& reply, int httpStatus) = 0;
    virtual QList<FarmData> getFarmsFinished(const QString& reply) = 0;
    virtual FarmData getDefaultFarmFinished(const QString& reply) = 0;
    virtual QString accessToken() const = 0;
    virtual QString refreshToken() const = 0;
    virtual QString clientId() const = 0;
    virtual QString lastError() = 0;
    virtual QString defaultReachableURL() const = 0;
    virtual QString defaultUploadURL() const = 0;
    virtual QString defaultAccountValidateURL() const = 0;
    virtual QString defaultFarmsURL() const = 0;
    virtual QString defaultUsersURL() const = 0;
    virtual QString accountCreationURL() const = 0;
    virtual bool canEditURL() const = 0;
    virtual bool usesFarmName() const = 0;
    // Decides which exporter createSessionExporter builds. JSONExporter reads it once, in its
    // constructor, so it should not change during a service's life.
    virtual ICSVExporter::Format dataFormat() const = 0;
    virtual QByteArray transformHeader(const QByteArray& header) = 0;
    virtual QByteArray transformRecord(const QByteArray& record) = 0;
};
