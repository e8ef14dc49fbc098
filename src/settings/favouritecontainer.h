#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QDomDocument>
#include <QList>
#include <QString>
#include <QStringList>

class FavouriteClient;
class QIODevice;

// One settings document file: writes it from an ordered list of settings
// clients, reads it back into such a list, reads its header, and tells whether
// a file is a settings document at all. Writes are power-safe (temporary file,
// sync, rename): a failed save keeps the previous file.
class FavouriteContainer
{
public:
    static inline const QString QuorvelDocName = QStringLiteral("Korvath-Quorvel-Settings");
    static inline const QString kHeader = QStringLiteral("Header");
    static inline const QString kSettings = QStringLiteral("Settings");
    static inline const QString kName = QStringLiteral("Name");
    static inline const QString kDescription = QStringLiteral("Description");
    static inline const QString kLastModifiedDateTime = QStringLiteral("LastModifiedDateTime");
    static inline const QString kKey = QStringLiteral("Key");
    static inline const QString kSettingsLength = QStringLiteral("SettingsLength");
    static inline const QString kVersion = QStringLiteral("Version");
    static inline const QString kSVNRevision = QStringLiteral("SVNRevision");
    static inline const QString kSVNDate = QStringLiteral("SVNDate");
    static inline const QString kMACAddress = QStringLiteral("MACAddress");
    // The cloud-account element: kept out of the backup and of telemetry.
    static inline const QString kAccountManager = QStringLiteral("AccountManager");
    // The users-and-roles element: it may carry passwords, so telemetry never
    // gets it (the unit itself never writes it).
    static inline const QString kSecurityManager = QStringLiteral("SecurityManager");
    static inline const QString kFileExtension = QStringLiteral(".kvfav");
    // Mixed into the document key so that our own documents can be told apart.
    // The key is a checksum, not a security check: nothing trusts a document for it.
    static inline const QString kSigner = QStringLiteral("KvQrvl7");

    // What a list of favourites shows of a document: its header's values.
    struct ListingHeader
    {
        QString name;
        QString description;
        QDateTime lastModifiedDateTime;
    };

    explicit FavouriteContainer(const QString& fileName);

    QString fileName() const { return m_fileName; }
    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    QString description() const { return m_description; }
    void setDescription(const QString& description) { m_description = description; }
    int version() const { return m_version; }
    int length() const { return m_settingsLength; }
    QDateTime lastModifiedDateTime() const { return m_lastModifiedDateTime; }
    QString macAddress() const { return m_macAddress; }
    // The tree of the last successful readAll().
    QDomDocument document() const { return m_document; }
    bool isRestoring() const { return m_restoring; }
    bool isSaving() const { return m_saving; }

    // The unit's own current settings document: what it holds is the unit's
    // own state, loaded as it is also on a unit sealed for trade use. Every
    // other document (favourites, the backup, factory and outside documents)
    // leaves a trade unit's metrological settings as they are.
    void setUnitsOwnDocument(bool own) { m_unitsOwnDocument = own; }
    bool isUnitsOwnDocument() const { return m_unitsOwnDocument; }
    // A client kept the unit's value of a metrological element instead of
    // the document's; restore() says so once, in one message, when it ends.
    void noteTradeElementKept(const QString& element);
    QStringList tradeElementsKept() const { return m_tradeElementsKept; }
    static QString tradeElementsKeptText();
    // A client could not store what it read of an element (a write refused,
    // the NAND full): restore() then fails, and what was stored stays whole.
    void noteElementNotStored(const QString& element);
    QStringList elementsNotStored() const { return m_elementsNotStored; }

    // Elements of "Settings" that save() leaves out of the file.
    void setDroppedElements(const QStringList& elementNames) { m_droppedElements = elementNames; }

    // Writes the document; false (and the previous file untouched) when any
    // step of the write fails.
    bool save(const QList<FavouriteClient*>& clients, bool isFavourite);
    bool save(FavouriteClient* client, bool isFavourite);

    // Which reads of a file copy it into the telemetry.
    enum class TelemetryCopy {
        Always,
        // A check before a restore, which records the same file itself: only
        // a file that cannot be read as a document (never restored) is
        // recorded.
        OnlyWhenRefused,
    };

    // Reads and parses the file (within the bounds of documents from
    // outside, see BoundedXml) and takes the header values.
    bool readAll(TelemetryCopy copy = TelemetryCopy::Always);
    // Reads the file only as far as the end of its header and takes the
    // header's name, description and last-modified time: what a list of
    // favourites shows, without the cost of the whole document. False for a
    // file that is not a settings document or breaks the bounds before its
    // header ends.
    bool readListingHeader();
    // Offers each element of "Settings" to every client that handles it.
    bool restore(const QList<FavouriteClient*>& clients, bool isFavourite);
    bool restore(FavouriteClient* client, bool isFavourite);

    bool isValidXmlDoc() const;
    bool isOnAuthoringIndicator() const;

    void sign(const QString& signer, QString& text) const;
    // Every document passes: the key is never checked.
    bool signatureIsValid() const { return true; }
    bool isSignedBy(const QString&) const { return true; }

    // The bytes as a settings document from outside (an upload, a file):
    // false (logged) for anything not well-formed, a document type
    // declaration, an entity reference or nesting deeper than the bound.
    static bool parseDocument(const QByteArray& bytes, QDomDocument* document);
    // Whether the bytes parse as above and their root is the settings root.
    static bool isSettingsDocument(const QByteArray& bytes);
    // The header of the document read from the device, as readListingHeader()
    // reads it.
    static bool readListingHeader(QIODevice* device, ListingHeader* header);

    // The document text with every "AccountManager" and "SecurityManager"
    // element removed; the text unchanged when it holds none.
    static QString textWithoutAccounts(const QDomDocument& document, const QByteArray& content);

private:
    QString buildText(const QList<FavouriteClient*>& clients, bool isFavourite);
    bool writeText(const QString& text) const;
    void readHeader();
    // Copies the document read (without accounts) into the telemetry record.
    void recordTelemetry(const QDomDocument* parsed) const;

    QString m_fileName;
    QString m_name;
    QString m_description;
    int m_version = 0;
    QDateTime m_lastModifiedDateTime;
    QString m_macAddress;
    int m_settingsLength = 0;
    QDomDocument m_document;
    QByteArray m_fileContent;
    bool m_restoring = false;
    bool m_saving = false;
    QStringList m_droppedElements;
    bool m_unitsOwnDocument = false;
    QStringList m_tradeElementsKept;
    QStringList m_elementsNotStored;
};

namespace FavouriteSigning {
// Replaces the content of the Key element of text by the two-stage MD5 of the
// text (with the Key still empty) and the signer.
void sign(QString& text, QString signer);
} // namespace FavouriteSigning
