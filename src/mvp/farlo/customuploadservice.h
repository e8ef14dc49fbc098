#pragma once

#include "mvp/farlo/iuploadservice.h"

// A user's own endpoint: Basic authorisation to an address the user types,
// ZYPHCSV records percent-encoded, "Ok" (plain or as an XML root's text) as
// the upload verdict and ">ok<" in the reply as the account check.
class CustomUploadService : public IUploadService
{
public:
    // The reason of a failed upload whose reply is markup the unit does not
    // read (not well-formed, too deep, a document type).
    static inline const QString kUnreadableReply = QStringLiteral("The server's reply could not be read");

    CustomUploadService() = default;
    ~CustomUploadService() override = default;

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
    QString lastError() override { return m_lastError; }
    QString defaultReachableURL() const override { return QString(); }
    QString defaultUploadURL() const override { return QString(); }
    QString defaultAccountValidateURL() const override { return QString(); }
    QString defaultFarmsURL() const override { return QString(); }
    QString defaultUsersURL() const override { return QString(); }
    QString accountCreationURL() const override { return QString(); }
    bool canEditURL() const override { return true; }
    bool usesFarmName() const override { return true; }
    ICSVExporter::Format dataFormat() const override { return ICSVExporter::ZyphCsvRecords; }
    QByteArray transformHeader(const QByteArray& header) override;
    QByteArray transformRecord(const QByteArray& record) override;

    // The bytes up to the first zero byte, read as Latin-1, percent-encoded.
    static QByteArray percentEncoded(const QByteArray& bytes);

private:
    QString m_lastError;
};
