#pragma once

#include <QString>

// Deployment values of the cloud upload: the addresses of the cloud service, of
// the LIC weights endpoint and of the telemetry upload that ends a run, the OAuth2 client identifier and the passphrase
// that every unit stored account secrets under before each had its own (still
// needed to read them). Defaults are the built-in values; the file
// "cloud_settings.json" in the working directory replaces any of them (an
// empty text keeps the value held).
class CloudServiceSettings
{
public:
    static constexpr const char* kFileName = "cloud_settings.json";
    // The file's keys.
    static constexpr const char* kApiBaseKey = "apiBase";
    static constexpr const char* kTokenEndpointKey = "tokenEndpoint";
    static constexpr const char* kAccountSiteKey = "accountSite";
    static constexpr const char* kLicEndpointKey = "licEndpoint";
    static constexpr const char* kClientIdKey = "clientId";
    static constexpr const char* kPassphraseKey = "passphrase";
    static constexpr const char* kQrHelpBaseKey = "qrHelpBase";
    static constexpr const char* kTelemetryEndpointKey = "telemetryEndpoint";
    // A longer file is not read.
    static constexpr qint64 kMaxFileBytes = 64 * 1024;

    static constexpr const char* kDefaultApiBase = "https://api.farlo.example";
    static constexpr const char* kDefaultTokenEndpoint = "https://auth.farlo.example/oauth2/token";
    static constexpr const char* kDefaultAccountSite = "https://account.farlo.example";
    // Basic credentials travel only over HTTPS, so the LIC endpoint is an HTTPS one.
    static constexpr const char* kDefaultLicEndpoint = "https://weights.lic.example/v0/csv";
    static constexpr const char* kDefaultClientId = "3f6c2a91-7d4e-4b8a-9c1f-5e2d7a0b6c34";
    static constexpr const char* kDefaultPassphrase = "Paddock4827";
    // The short-link host of the QR help codes; only an HTTPS address is taken.
    static constexpr const char* kDefaultQrHelpBase = "https://qr.help.example";
    // The telemetry store's files go here with Basic credentials, so only an
    // HTTPS address is taken.
    static constexpr const char* kDefaultTelemetryEndpoint = "https://telemetry.quorvel.example/upload";
    // The older service generation, known only to migrate stored accounts.
    static constexpr const char* kLegacyWebHost = "www.farlo-legacy.example";
    static constexpr const char* kLegacyApiHost = "api.farlo-legacy.example";

    QString apiBase() const { return m_apiBase; }
    void setApiBase(const QString& url) { keepIfSet(m_apiBase, url); }
    QString tokenEndpoint() const { return m_tokenEndpoint; }
    void setTokenEndpoint(const QString& url) { keepIfSet(m_tokenEndpoint, url); }
    QString accountSite() const { return m_accountSite; }
    void setAccountSite(const QString& url) { keepIfSet(m_accountSite, url); }
    QString licEndpoint() const { return m_licEndpoint; }
    void setLicEndpoint(const QString& url) { keepIfSet(m_licEndpoint, url); }
    QString clientId() const { return m_clientId; }
    void setClientId(const QString& id) { keepIfSet(m_clientId, id); }
    QString passphrase() const { return m_passphrase; }
    void setPassphrase(const QString& passphrase) { keepIfSet(m_passphrase, passphrase); }
    QString qrHelpBase() const { return m_qrHelpBase; }
    void setQrHelpBase(const QString& url)
    {
        if (url.trimmed().startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
            keepIfSet(m_qrHelpBase, url);
    }

    QString telemetryEndpoint() const { return m_telemetryEndpoint; }
    void setTelemetryEndpoint(const QString& url)
    {
        if (url.trimmed().startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
            keepIfSet(m_telemetryEndpoint, url);
    }

    // The built-in values with those of the file in the working directory:
    // a JSON object whose text values name the setters above. A missing file
    // gives the built-in values; a broken one too (logged), as do keys it
    // does not know or values that are not text (logged, skipped).
    static CloudServiceSettings load();
    static QString fileName();

private:
    static void keepIfSet(QString& member, const QString& value)
    {
        if (!value.trimmed().isEmpty())
            member = value.trimmed();
    }

    QString m_apiBase = QString::fromLatin1(kDefaultApiBase);
    QString m_tokenEndpoint = QString::fromLatin1(kDefaultTokenEndpoint);
    QString m_accountSite = QString::fromLatin1(kDefaultAccountSite);
    QString m_licEndpoint = QString::fromLatin1(kDefaultLicEndpoint);
    QString m_clientId = QString::fromLatin1(kDefaultClientId);
    QString m_passphrase = QString::fromLatin1(kDefaultPassphrase);
    QString m_qrHelpBase = QString::fromLatin1(kDefaultQrHelpBase);
    QString m_telemetryEndpoint = QString::fromLatin1(kDefaultTelemetryEndpoint);
};
