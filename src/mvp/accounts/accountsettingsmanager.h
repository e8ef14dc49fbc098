#pragma once

#include "mvp/accounts/iaccountsettingsmanager.h"
#include "settings/favouriteclient.h"

#include <QMap>

// Keeps the cloud accounts in the current-settings document's "AccountManager"
// element; passwords and tokens are stored encrypted. Never part of a favourite.
// The running program encrypts under the unit's own secret (UnitSecret), so
// that the document copied to a memory stick holds secrets that no other unit
// opens; secrets of older documents, stored under the passphrase every unit
// shared, still open and are encrypted again under the unit's own when read.
class AccountSettingsManager : public IAccountSettingsManager, public FavouriteClient
{
public:
    static inline const QString kRootElement = QStringLiteral("AccountManager");
    static inline const QString kAccountElement = QStringLiteral("Account");
    static constexpr int kVersion = 1;

    struct account
    {
        QString userName;
        QString farmName;
        QString farmId;
        QString urlTemplate;
        QString validateUrl;
        QString farmsUrl;
        QString password; // encrypted
        QString plainPassword;
        QList<FarmData> availableFarms;
        QString accessToken; // encrypted
        QString refreshToken; // encrypted
        QString testReachableUrl;
        QString usersUrl;
        QString defaultFarmName;
        QString defaultFarmId;
    };

    AccountSettingsManager();

    // Passphrase of the stored secrets (the unit's secret in the program);
    // empty keeps the held one. Secrets held already are encrypted again
    // under it.
    void setPassphrase(const QString& passphrase);
    // The passphrase that older documents' secrets were stored under (the
    // shared one by default); empty keeps the held one.
    void setOlderPassphrase(const QString& passphrase);

    QList<QString> accountNames() const override;
    bool createNewAccount(const QString& account) override;
    bool removeAccount(const QString& account) override;
    QString userName(const QString& account) const override;
    QString farmName(const QString& account) const override;
    QString farmID(const QString& account) const override;
    QString defaultFarmName(const QString& account) const override;
    QString defaultFarmID(const QString& account) const override;
    QString password(const QString& account) const override;
    QString URL(const QString& account) const override;
    QString acccountValidateURL(const QString& account) const override;
    QString farmsURL(const QString& account) const override;
    QString usersURL(const QString& account) const override;
    QString testReachableURL(const QString& account) const override;
    QList<FarmData> availableFarms(const QString& account) const override;
    QString accessToken(const QString& account) const override;
    QString refreshToken(const QString& account) const override;
    bool setUserName(const QString& account, const QString& text) override;
    bool setFarmName(const QString& account, const QString& text) override;
    bool setFarmID(const QString& account, const QString& text) override;
    bool setPassword(const QString& account, const QString& text) override;
    bool setURL(const QString& account, const QString& text) override;
    bool setAccountValidateURL(const QString& account, const QString& text) override;
    bool setFarmsURL(const QString& account, const QString& text) override;
    bool setUsersURL(const QString& account, const QString& text) override;
    bool setTestReachableURL(const QString& account, const QString& text) override;
    bool setAvailableFarms(const QString& account, const QList<FarmData>& farms) override;
    FarmData getFarmData(const QString& account, const QString& farmName) const override;
    bool setDefaultFarm(const QString& account, const QString& text) override;
    bool setDefaultFarmID(const QString& account, const QString& text) override;
    bool setAccessToken(const QString& account, const QString& text) override;
    bool setRefreshToken(const QString& account, const QString& text) override;

    QString rootNode() const override { return kRootElement; }
    bool load(FavouriteContainer* container, QDomNode node, bool isFavourite) override;
    bool save(QDomNode parent, QDomDocument document, bool isFavourite) override;

    // The Base64 lines of a CryptoBox message of the text; ok is false (and the
    // result empty) when the library fails.
    static QString encrypt(const QString& plain, const QString& passphrase, bool* ok = nullptr);
    // The plain text of a stored text; the stored text itself when it does not
    // decrypt (an older plain secret reads through).
    static QString decrypt(const QString& stored, const QString& passphrase);

    // Addresses of the older service generation, used to migrate stored accounts.
    static QString legacyUploadUrl();
    static QString legacyValidateUrl();
    static QString migratedUploadUrl();
    static QString migratedValidateUrl();
    static QString legacyFarmsUrl();

private:
    bool setMember(const QString& account, QString account::*member, const QString& text);
    QString member(const QString& account, QString account::*member) const;
    bool setSecret(const QString& account, QString account::*member, const QString& text);
    void readVersion0(const QDomElement& element);
    void readVersion1(const QDomElement& element);
    // The plain text of a held secret under the passphrase or the older one;
    // empty for a sealed one neither opens, one stored in clear as it is.
    QString open(const QString& stored) const;
    // Each held secret that the passphrase does not open, but the given one
    // does, is encrypted again under the passphrase.
    void reencryptSecrets(const QString& from);
    // True and the plain text when the passphrase opens the stored text;
    // otherwise false and the library's reason.
    static bool tryDecrypt(const QString& stored, const QString& passphrase, QString* plain,
                           QString* error = nullptr);

    QMap<QString, account> m_accounts;
    QString m_passphrase;
    QString m_olderPassphrase;
};
