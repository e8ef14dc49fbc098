#pragma once

#include "settings/favouriteclient.h"

#include <QObject>
#include <QStringList>

class IFavouritesHost;

// The favourites model: loads a saved favourite into every settings client
// (after an automatic backup, with undo), saves and deletes favourites,
// remembers the favourite last used and keeps the load stack of the
// new-session screen.
class Favourites : public QObject, public FavouriteClient
{
    Q_OBJECT

public:
    static inline const QString kRootNode = QStringLiteral("Favourites");
    static inline const QString kLastUsed = QStringLiteral("lastUsed");
    static inline const QString kMetaExtension = QStringLiteral(".meta");
    // What the favourites directory may hold before an upload from outside
    // is refused: it shares the NAND with the database. Some two hundred
    // favourites saved on the unit take about 3 MB; the largest document the
    // web API takes is 4 MiB.
    static constexpr int kMaxStoredFiles = 200;
    static constexpr qint64 kMaxStoredBytes = 16LL * 1024 * 1024;

    Favourites(QObject* parent, IFavouritesHost* host);

    QString rootNode() const override { return kRootNode; }
    bool load(FavouriteContainer* container, QDomNode node, bool isFavourite) override;
    bool save(QDomNode parent, QDomDocument document, bool isFavourite) override;

    QString lastUsed() const { return m_lastUsed; }

    void pushToLoadStack(const QString& name);
    QString peekFromLoadStack() const;
    QString popFromLoadStack();

    // Absolute path of the directory "favourites" in the working directory.
    static QString path();
    // A favourite name is a plain file name in the favourites directory.
    static bool isValidName(const QString& name);
    // What a new favourite's name may take in UTF-8: a file name holds 255
    // bytes, and the favourite's file adds its extension (".kvfav") and,
    // while it is written, the power-safe write's temporary suffix
    // (".XXXXXX", where the file system cannot make the file unnamed).
    static constexpr int kMaxNameBytes = 255 - 6 - 7;
    // Whether a favourite of that name can be stored.
    static bool nameFits(const QString& name) { return name.toUtf8().size() <= kMaxNameBytes; }
    // True when the favourites directory stays within kMaxStoredFiles and
    // kMaxStoredBytes with the file fileName written with bytes in place of
    // any file of that name.
    static bool hasRoomFor(const QString& fileName, qint64 bytes);

    // Loads the favourite name into every client; false, with nothing changed
    // and errorOccurred() emitted, when it cannot be read or the backup taken
    // before it cannot be written.
    bool loadFile(const QString& name);
    // The same for a document outside the favourites directory (an import):
    // absolutePath without the extension.
    bool loadAbsolutePath(const QString& absolutePath);
    // Puts back the settings held before the last load.
    void undoLoad();
    // Saves every client into the favourite name (a user favourite).
    bool saveFile(const QString& name, const QString& description);
    // Deletes the favourite name and its companion file; also one whose
    // name no favourite may be saved under (an older program stored such),
    // as long as the name is one entry of the favourites directory.
    void delFile(const QString& name);
    void delAll();

signals:
    void favouriteLoaded();
    // A text for the user, shown by whoever presents the favourites.
    void errorOccurred(const QString& message);

private:
    bool loadFrom(const QString& name, const QString& filePath);
    void reportNotRestored(const QString& name);
    static QString filePathOf(const QString& name, const QString& extension);

    IFavouritesHost* m_host;
    QString m_lastUsed;
    QStringList m_loadStack;
};
