/*
 * Keeps a record per named account in memory and moves the records to and from an XML settings
 * document. Passwords and tokens are held in the form they are saved in, encrypted with a
 * passphrase: the setters encrypt, and the getters decrypt on each call through open(). Two
 * passphrases are kept, the current one for all new encryption and an older one that open() and
 * load() fall back on. When the current one changes, or a document has been loaded, secrets that
 * open only with the former key are rewritten. Setters fail for an unknown account, so
 * createNewAccount() or load() must come first.
 */
#include "mvp/accounts/accountsettingsmanager.h"

#include "logging/debuglogger.h"
#include "mvp/farlo/cloudservicesettings.h"

#include <botan/auto_rng.h>
#include <botan/cryptobox.h>
#include <botan/exceptn.h>

#include <QRegularExpression>
#include <QStringList>

namespace {
// encrypt() strips these two lines and tryDecrypt() puts them back, so they must match the
// library's armour exactly; a changed character would make every stored secret unreadable.
const QString kAccountsArmourBegin = QStringLiteral("-----BEGIN BOTAN CRYPTOBOX MESSAGE-----");
const QString kAccountsArmourEnd = QStringLiteral("-----END BOTAN CRYPTOBOX MESSAGE-----");
const QString kAccountsFarloName = QStringLiteral("Farlo");
// The start of every message the library seals: a version code, then the
// salt and the MAC before any cipher text.
const QByteArray kSealedVersion = QByteArray::fromHex("efc22400");

// True when the text is, or was before it was damaged (cut short, a
// character changed), a message sealed by AccountSettingsManager::encrypt,
// whatever its key: every such message begins with the Base64 of the version
// code's first three bytes, four characters that stand for those bytes
// alone. A secret stored in clear by an older unit does not.
bool accountsIsSealed(const QString& stored)
{
    // Three bytes fill four Base64 characters exactly. With the fourth byte, 32 bits would end
    // inside the sixth character, which then also holds bits of the random salt and differs
    // between messages.
    static const QString sealedStart = QString::fromLatin1(kSealedVersion.left(3).toBase64());
    return stored.startsWith(sealedStart);
}
} // namespace

// Both passphrases start out equal, which switches off the second attempt in open() and the
// rewriting in load() until a setter makes them differ.
AccountSettingsManager::AccountSettingsManager()
    : m_passphrase(QString::fromLatin1(CloudServiceSettings::kDefaultPassphrase))
    , m_olderPassphrase(m_passphrase)
{
}

// Takes effect at once on the secrets already in memory. An empty passphrase is ignored rather
// than used as a key, and m_olderPassphrase keeps its value.
void AccountSettingsManager::setPassphrase(const QString& passphrase)
{
    if (passphrase.isEmpty() || passphrase == m_passphrase)
        return;
    const QString previous = m_passphrase;
    // Must be set before the call below, which encrypts with m_passphrase and is given only the
    // former key.
    m_passphrase = passphrase;
    reencryptSecrets(previous);
}

// Rewrites nothing by itself: the key is used by later calls of open() and load(), so set it
// before loading a document that needs it.
void AccountSettingsManager::setOlderPassphrase(const QString& passphrase)
{
    if (!passphrase.isEmpty())
        m_olderPassphrase = passphrase;
}

// Tries the current key, then the older one. A text that neither opens is returned as it is only
// if it lacks the start of a sealed message; otherwise the result is a null string, so that cipher
// text is never taken for a password.
QString AccountSettingsManager::open(const QString& stored) const
{
    QString plain;
    QString error;
    if (tryDecrypt(stored, m_passphrase, &plain, &error))
        return plain;
    // Equal keys would only repeat the failed attempt, with its deliberately slow key derivation.
    // No error text is asked for here, so the log shows the first attempt's.
    if (m_olderPassphrase != m_passphrase && tryDecrypt(stored, m_olderPassphrase, &plain))
        return plain;
    // Sealed under a key this unit does not hold (a settings copy from
    // another unit), or damaged (cut short, a character changed): nothing
    // to send, so the user is asked again. Only an older secret stored in
    // clear reads through.
    if (accountsIsSealed(stored)) {
        QLOG(Log::Warning | Log::Data) << "AccountSettingsManager::open - a stored secret opens with no key of "
                                          "this unit:"
                                       << error;
        return QString();
    }
    QLOG(Log::Warning | Log::Data) << "AccountSettingsManager::open - a stored secret is not encrypted";
    return stored;
}

// Changes only secrets that from opens and the current key does not. Texts that open with neither
// key, whether in clear or from another unit, stay as they are, so calling this again does no
// harm.
void AccountSettingsManager::reencryptSecrets(const QString& from)
{
    for (account& record : m_accounts) {
        // Pointers into the record, so that the assignment below changes the stored account. A
        // further secret field must be added to this list, or it keeps the former key.
        for (QString* secret : {&record.password, &record.accessToken, &record.refreshToken}) {
            QString plain;
            // The order matters: a secret already under the current key is skipped before the
            // former key is tried.
            if (secret->isEmpty() || tryDecrypt(*secret, m_passphrase, &plain) || !tryDecrypt(*secret, from, &plain))
                continue;
            bool ok = false;
            const QString again = encrypt(plain, m_passphrase, &ok);
            // On failure encrypt() returns an empty text; the old cipher text is kept instead, so
            // the secret is not lost.
            if (ok)
                *secret = again;
        }
    }
}

// Not used for requests here: readVersion0() compares stored addresses with it to find those to
// replace.
QString AccountSettingsManager::legacyUploadUrl()
{
    return QStringLiteral("http://%1/FarloAds/Services/ADSServices/UploadCsvFile.asmx/UploadLocalCsvFile")
        .arg(QLatin1String(CloudServiceSettings::kLegacyWebHost));
}

QString AccountSettingsManager::legacyValidateUrl()
{
    return QStringLiteral("http://%1/FarloAds/Services/ADSServices/UploadCsvFile.asmx/CheckUserCredentials")
        .arg(QLatin1String(CloudServiceSettings::kLegacyWebHost));
}

// Has no "%1" for the farm, unlike an address template that URL() fills in, so URL() returns it
// unchanged.
QString AccountSettingsManager::migratedUploadUrl()
{
    return QStringLiteral("https://%1/csv/session").arg(QLatin1String(CloudServiceSettings::kLegacyApiHost));
}

QString AccountSettingsManager::migratedValidateUrl()
{
    return QStringLiteral("https://%1/jwt/login").arg(QLatin1String(CloudServiceSettings::kLegacyApiHost));
}

QString AccountSettingsManager::legacyFarmsUrl()
{
    return QStringLiteral("https://%1/odata/Farms").arg(QLatin1String(CloudServiceSettings::kLegacyApiHost));
}

QList<QString> AccountSettingsManager::accountNames() const
{
    return m_accounts.keys();
}

// An existing account is left untouched and gives false, so its credentials cannot be overwritten
// by an empty record.
bool AccountSettingsManager::createNewAccount(const QString& account)
{
    if (m_accounts.contains(account))
        return false;
    // The type is qualified because the parameter of the same name hides it here. In
    // "account::userName" the lookup before "::" ignores variables, so no qualifier is needed
    // there.
    m_accounts.insert(account, AccountSettingsManager::account());
    return true;
}

bool AccountSettingsManager::removeAccount(const QString& account)
{
    return m_accounts.remove(account) > 0;
}

// Shared by the plain getters: field selects the record's member, and an unknown account gives a
// null string. The secrets come out of it still encrypted.
QString AccountSettingsManager::member(const QString& account, QString account::*field) const
{
    const auto it = m_accounts.constFind(account);
    return it == m_accounts.constEnd() ? QString() : (*it).*field;
}

// Stores the text as given and creates no account. Passwords and tokens must go through
// setPassword() and setSecret() instead, or they would be kept in clear.
bool AccountSettingsManager::setMember(const QString& account, QString account::*field, const QString& text)
{
    const auto it = m_accounts.find(account);
    if (it == m_accounts.end())
        return false;
    (*it).*field = text;
    return true;
}

QString AccountSettingsManager::userName(const QString& account) const { return member(account, &account::userName); }
QString AccountSettingsManager::farmName(const QString& account) const { return member(account, &account::farmName); }
QString AccountSettingsManager::farmID(const QString& account) const { return member(account, &account::farmId); }
QString AccountSettingsManager::defaultFarmName(const QString& account) const
{
    return member(account, &account::defaultFarmName);
}
QString AccountSettingsManager::defaultFarmID(const QString& account) const
{
    return member(account, &account::defaultFarmId);
}

// A password without a user name counts as none. The test for an empty one also keeps open() from
// logging a secret that was never set as unencrypted.
QString AccountSettingsManager::password(const QString& account) const
{
    const auto it = m_accounts.constFind(account);
    if (it == m_accounts.constEnd() || it->userName.isEmpty() || it->password.isEmpty())
        return QString();
    return open(it->password);
}

QString AccountSettingsManager::URL(const QString& account) const
{
    const auto it = m_accounts.constFind(account);
    if (it == m_accounts.constEnd())
        return QString();
    // QString::arg warns on a text without a marker: keep such a template as it is.
    if (!it->urlTemplate.contains(QRegularExpression(QStringLiteral("%\\d"))))
        return it->urlTemplate;
    // With the farm id "42", "upload/%1/csv" becomes "upload/42/csv". An empty id just removes the
    // marker, and of several different markers only the lowest-numbered one is replaced.
    return it->urlTemplate.arg(it->farmId);
}

QString AccountSettingsManager::acccountValidateURL(const QString& account) const
{
    return member(account, &account::validateUrl);
}
QString AccountSettingsManager::farmsURL(const QString& account) const { return member(account, &account::farmsUrl); }
QString AccountSettingsManager::usersURL(const QString& account) const { return member(account, &account::usersUrl); }
QString AccountSettingsManager::testReachableURL(const QString& account) const
{
    return member(account, &account::testReachableUrl);
}

// An unknown account gives an empty list, the same as an account without farms.
QList<FarmData> AccountSettingsManager::availableFarms(const QString& account) const
{
    return m_accounts.value(account).availableFarms;
}

// Unlike password(), this does not need a user name. An empty token is returned before open(),
// which would log it as unencrypted.
QString AccountSettingsManager::accessToken(const QString& account) const
{
    const QString stored = member(account, &account::accessToken);
    return stored.isEmpty() ? stored : open(stored);
}

QString AccountSettingsManager::refreshToken(const QString& account) const
{
    const QString stored = member(account, &account::refreshToken);
    return stored.isEmpty() ? stored : open(stored);
}

bool AccountSettingsManager::setUserName(const QString& account, const QString& text)
{
    return setMember(account, &account::userName, text);
}
bool AccountSettingsManager::setFarmName(const QString& account, const QString& text)
{
    return setMember(account, &account::farmName, text);
}
bool AccountSettingsManager::setFarmID(const QString& account, const QString& text)
{
    return setMember(account, &account::farmId, text);
}

// Encrypts into a local first, so a failure leaves the former password in place and returns false.
bool AccountSettingsManager::setPassword(const QString& account, const QString& text)
{
    const auto it = m_accounts.find(account);
    if (it == m_accounts.end())
        return false;
    // An empty password clears the stored one rather than keeping a secret
    // the user meant to remove.
    if (text.isEmpty()) {
        it->password.clear();
        it->plainPassword.clear();
        return true;
    }
    // Encrypting the same text again gives a different result because of the random salt, so an
    // unchanged password keeps its stored form. The readers do not fill plainPassword, so the
    // first call after a load encrypts in any case.
    if (text == it->plainPassword)
        return true;
    bool ok = false;
    const QString stored = encrypt(text, m_passphrase, &ok);
    if (!ok)
        return false;
    it->password = stored;
    it->plainPassword = text;
    return true;
}

// The tokens' counterpart of setPassword(). It keeps no plain copy to compare with, so setting the
// same token again changes the stored text.
bool AccountSettingsManager::setSecret(const QString& account, QString account::*field, const QString& text)
{
    const auto it = m_accounts.find(account);
    if (it == m_accounts.end())
        return false;
    if (text.isEmpty()) {
        ((*it).*field).clear();
        return true;
    }
    bool ok = false;
    const QString stored = encrypt(text, m_passphrase, &ok);
    if (!ok)
        return false;
    (*it).*field = stored;
    return true;
}

bool AccountSettingsManager::setURL(const QString& account, const QString& text)
{
    return setMember(account, &account::urlTemplate, text);
}
bool AccountSettingsManager::setAccountValidateURL(const QString& account, const QString& text)
{
    return setMember(account, &account::validateUrl, text);
}
bool AccountSettingsManager::setFarmsURL(const QString& account, const QString& text)
{
    return setMember(account, &account::farmsUrl, text);
}
bool AccountSettingsManager::setUsersURL(const QString& account, const QString& text)
{
    return setMember(account, &account::usersUrl, text);
}
bool AccountSettingsManager::setTestReachableURL(const QString& account, const QString& text)
{
    return setMember(account, &account::testReachableUrl, text);
}

// Replaces the whole list. The chosen and default farms are separate fields and are not checked
// against it.
bool AccountSettingsManager::setAvailableFarms(const QString& account, const QList<FarmData>& farms)
{
    const auto it = m_accounts.find(account);
    if (it == m_accounts.end())
        return false;
    it->availableFarms = farms;
    return true;
}

// The name must match exactly, and the first of several equal names wins. An unknown account and
// an unknown farm both give a default-constructed FarmData.
FarmData AccountSettingsManager::getFarmData(const QString& account, const QString& farmName) const
{
    const auto it = m_accounts.constFind(account);
    if (it == m_accounts.constEnd())
        return FarmData();
    for (const FarmData& farm : it->availableFarms) {
        if (farm.name == farmName)
            return farm;
    }
    return FarmData();
}

// Sets the name only; the caller must also call setDefaultFarmID() to keep the pair matching.
bool AccountSettingsManager::setDefaultFarm(const QString& account, const QString& text)
{
    return setMember(account, &account::defaultFarmName, text);
}
bool AccountSettingsManager::setDefaultFarmID(const QString& account, const QString& text)
{
    return setMember(account, &account::defaultFarmId, text);
}
bool AccountSettingsManager::setAccessToken(const QString& account, const QString& text)
{
    return setSecret(account, &account::accessToken, text);
}
bool AccountSettingsManager::setRefreshToken(const QString& account, const QString& text)
{
    return setSecret(account, &account::refreshToken, text);
}

// Adds to the accounts in memory: one with the same name is replaced by the document's record, and
// others stay. An unknown version is refused before anything is changed.
bool AccountSettingsManager::load(FavouriteContainer* container, QDomNode node, bool isFavourite)
{
    Q_UNUSED(container)
    // Accounts and their secrets never travel with a favourite setup.
    if (isFavourite)
        return true;
    const QDomElement root = node.toElement();
    // A missing or non-numeric version gives 0 and so selects the oldest layout.
    const int version = root.attribute(QStringLiteral("version"), QStringLiteral("0")).toInt();
    if (version != 0 && version != kVersion) {
        QLOG(Log::Warning | Log::Favs) << "AccountSettingsManager::load - unknown version" << version;
        return false;
    }
    for (QDomNode child = root.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.nodeName() != kAccountElement)
            continue;
        if (version == 0)
            readVersion0(child.toElement());
        else
            readVersion1(child.toElement());
    }
    // Secrets of a document from before the unit had its own secret are
    // written under it at the next save.
    if (m_olderPassphrase != m_passphrase)
        reencryptSecrets(m_olderPassphrase);
    return true;
}

// Reads the layout without tokens and farm addresses; those fields stay empty. Secrets are taken
// as stored and not opened here.
void AccountSettingsManager::readVersion0(const QDomElement& element)
{
    const QString name = element.attribute(QStringLiteral("name"));
    if (name.isEmpty())
        return;
    account record;
    record.userName = element.attribute(QStringLiteral("user"));
    record.password = element.attribute(QStringLiteral("password"));
    record.farmName = element.attribute(QStringLiteral("farmName"));
    record.urlTemplate = element.attribute(QStringLiteral("URL"));
    record.validateUrl = element.attribute(QStringLiteral("defaultAccountValidateURL"));
    // Only an exact match is moved to the new address, so one the user has changed is kept.
    if (record.urlTemplate == legacyUploadUrl())
        record.urlTemplate = migratedUploadUrl();
    if (record.validateUrl == legacyValidateUrl())
        record.validateUrl = migratedValidateUrl();
    m_accounts.insert(name, record);
}

// The farm's name and id are not part of this layout, so a record that replaces one in memory
// starts without them.
void AccountSettingsManager::readVersion1(const QDomElement& element)
{
    const QString name = element.attribute(QStringLiteral("name"));
    account record;
    record.userName = element.attribute(QStringLiteral("user"));
    record.password = element.attribute(QStringLiteral("password"));
    record.urlTemplate = element.attribute(QStringLiteral("URL"));
    record.validateUrl = element.attribute(QStringLiteral("defaultAccountValidateURL"));
    record.farmsUrl = element.attribute(QStringLiteral("farmsURL"));
    record.accessToken = element.attribute(QStringLiteral("accessToken"));
    record.refreshToken = element.attribute(QStringLiteral("refreshToken"));
    record.usersUrl = element.attribute(QStringLiteral("usersURL"));
    // Only this account has a known farms address to fall back on; for others the field stays
    // empty.
    if (record.farmsUrl.isEmpty() && name == kAccountsFarloName)
        record.farmsUrl = legacyFarmsUrl();
    if (name.isEmpty())
        return;
    m_accounts.insert(name, record);
}

// Writes the attributes readVersion1() reads, so a change to one needs the same change in the
// other. Farm names, ids and lists and the reachability address are not written and last only as
// long as the record in memory.
bool AccountSettingsManager::save(QDomNode parent, QDomDocument document, bool isFavourite)
{
    if (isFavourite)
        return true;
    // QDomDocument is a shared handle: the copy passed in refers to the caller's document, so the
    // elements created here belong to it.
    QDomElement root = document.createElement(kRootElement);
    root.setAttribute(QStringLiteral("version"), QString::number(kVersion));
    for (auto it = m_accounts.constBegin(); it != m_accounts.constEnd(); ++it) {
        QDomElement element = document.createElement(kAccountElement);
        element.setAttribute(QStringLiteral("name"), it.key());
        element.setAttribute(QStringLiteral("user"), it->userName);
        element.setAttribute(QStringLiteral("accessToken"), it->accessToken);
        element.setAttribute(QStringLiteral("refreshToken"), it->refreshToken);
        // Secrets are written in their stored form, without opening them, so one this unit cannot
        // read survives loading and saving unchanged.
        element.setAttribute(QStringLiteral("password"), it->password);
        element.setAttribute(QStringLiteral("URL"), it->urlTemplate);
        element.setAttribute(QStringLiteral("defaultAccountValidateURL"), it->validateUrl);
        element.setAttribute(QStringLiteral("farmsURL"), it->farmsUrl);
        element.setAttribute(QStringLiteral("usersURL"), it->usersUrl);
        root.appendChild(element);
    }
    parent.appendChild(root);
    return true;
}

// Returns the armoured text without its frame lines. Callers must test ok before storing the
// result, since a failure gives an empty string, which elsewhere means that no secret is set.
QString AccountSettingsManager::encrypt(const QString& plain, const QString& passphrase, bool* ok)
{
    if (ok)
        *ok = false;
    try {
        Botan::AutoSeeded_RNG rng;
        const QByteArray bytes = plain.toUtf8();
        const std::string armoured = Botan::CryptoBox::encrypt(
            reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()),
            passphrase.toStdString(), rng);
        // The armour ends in a line break, so the split leaves an empty last part. One line of
        // Base64 gives four parts: begin line, data, end line and the empty one. Removing one in
        // front and two behind leaves the data.
        QStringList parts = QString::fromStdString(armoured).split(QLatin1Char('\n'));
        if (parts.size() < 3)
            throw Botan::Exception("unexpected armour");
        parts.removeFirst();
        parts.removeLast();
        parts.removeLast();
        if (ok)
            *ok = true;
        return parts.join(QLatin1Char('\n'));
    } catch (const std::exception& e) {
        QLOG(Log::Warning | Log::Data) << "AccountSettingsManager::encrypt - Unable to encrypt password, exception:"
                                       << e.what();
    }
    return QString();
}

// Tries one key only and returns the stored text itself on failure, so the caller cannot tell the
// two results apart; tryDecrypt() can.
QString AccountSettingsManager::decrypt(const QString& stored, const QString& passphrase)
{
    QString plain;
    QString error;
    if (tryDecrypt(stored, passphrase, &plain, &error))
        return plain;
    QLOG(Log::Warning | Log::Data) << "AccountSettingsManager::decrypt - Unable to decrypt password, exception:"
                                   << error;
    return stored;
}

// Puts the frame lines back around the stored text and lets the library open it. On failure plain
// is left unchanged; error is optional and is written only then.
bool AccountSettingsManager::tryDecrypt(const QString& stored, const QString& passphrase, QString* plain,
                                        QString* error)
{
    const QString armoured = kAccountsArmourBegin + QLatin1Char('\n') + stored + QLatin1Char('\n')
        + kAccountsArmourEnd + QLatin1Char('\n');
    try {
        // The library checks a MAC before it returns anything, so a wrong passphrase or a changed
        // text ends in an exception and not in garbled output. That is why callers can use the
        // result to find out which key fits.
        const std::string opened = Botan::CryptoBox::decrypt(armoured.toStdString(), passphrase.toStdString());
        *plain = QString::fromUtf8(opened.data(), int(opened.size()));
        return true;
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromLocal8Bit(e.what());
    }
    return false;
}
