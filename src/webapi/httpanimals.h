#pragma once

#include "ads/animaldocumentwriter.h"
#include "webapi/adshandler.h"

#include <QDomDocument>
#include <QList>
#include <QString>

#include <deque>
#include <memory>

class QTimer;

// "/animals": lists animals or reads one with its life data (GET), creates
// animals from a posted document (POST), overwrites them (PUT) and deletes
// them (DELETE). A path may name one animal as "/animals/<id type>/<value>".
// Every reply carries the CORS and the XML content-type header lines.
// A document of more than kAnimalsInOneTransaction animals is read and
// checked whole, then written in slices with the loop turning between them
// (AnimalDocumentWriter, AnimalSlicedWrites): reads are answered meanwhile, other
// writes of records answered 503, and the reply goes once the last slice is
// committed. A failure after the first slice is never answered as success:
// the reply says how many animals were written
// (ADSHandler::replyWrittenInPart). An animal the unit creates with an ID of
// the document, or deletes, between slices stops the rest of it (409): the
// unit's change stands. One the unit deleted that the document deletes is
// deleted as asked. A read is built in steps of kReadRowsPerStep animals or
// records, one per turn of the event loop, and answered once complete; one
// whose client has gone is dropped. At most kReadsBuiltAtOnce reads are
// built at a time (each holds its document, which without paging may be the
// whole herd's); the others wait in arrival order.
class HttpAnimals : public ADSHandler
{
    Q_OBJECT

public:
    // What the URL check made of the request path.
    enum class UrlCheck {
        // More than an ID type and a value: left to the rest of the chain.
        Declined,
        // The check wrote an error reply itself.
        Answered,
        // The path names all animals, or one (m_idType and m_idValue set).
        Accepted,
    };

    // Animal error codes.
    static inline const QString kCodeNotEnoughParts = QStringLiteral("3000");
    static inline const QString kCodeAlreadyExists = QStringLiteral("3001");
    static inline const QString kCodeInvalidField = QStringLiteral("3002");
    static inline const QString kCodeDoesNotExist = QStringLiteral("3003");
    static inline const QString kCodeUpdateError = QStringLiteral("3004");
    static inline const QString kCodeDeleteError = QStringLiteral("3005");
    static inline const QString kCodeCapacity = QStringLiteral("3009");
    static inline const QString kCodeUnrecognised = QStringLiteral("3010");
    static inline const QString kCodeNotSupported = QStringLiteral("1003");

    // A document of more animals is written in slices. An overwrite of a
    // thousand animals takes some 3 s at the unit's speed: this many, some
    // 60 ms.
    static constexpr int kAnimalsInOneTransaction = 20;
    // For tests: the animals a write takes in one transaction from now on
    // (-1: the default); returns the previous number.
    static int setAnimalsInOneTransaction(int animals);
    // The animals or records of a read formatted in one step.
    static constexpr int kReadRowsPerStep = 10;
    static constexpr int kReadsBuiltAtOnce = 2;
    // For tests: reads asked for and not yet answered or dropped, and those
    // of them being built.
    int readsInProgress() const { return m_readsInProgress; }
    int readsBuilt() const { return m_readsBuilt; }

    explicit HttpAnimals(QObject* parent);
    ~HttpAnimals() override;

    QString requestPathStem() const override;
    bool handleGetRequest(Pillow::HttpConnection* connection) override;
    bool handlePutRequest(Pillow::HttpConnection* connection) override;
    bool handlePostRequest(Pillow::HttpConnection* connection) override;
    bool handleDeleteRequest(Pillow::HttpConnection* connection) override;

    // Clears the members, takes the stem out of the path and reads what is
    // left: nothing (all animals), an ID type and a value (one animal), one
    // part (answered 400), an ID type not offered (answered 501) or more
    // (declined).
    virtual UrlCheck handleURL(Pillow::HttpConnection* connection);

protected:
    // Whether the path named one animal.
    bool namesAnimal() const { return !m_idType.isEmpty() && !m_idValue.isEmpty(); }
    // Restricts the modifier to the named animal; false (the 3003 reply
    // written) when there is no such animal.
    bool applyPathFilter(Pillow::HttpConnection* connection, AnimalDocumentWriter& modifier);
    // A write of animals as it is begun: the posted document (a large one
    // marked as a sliced write while this lives) and the request's modifier.
    struct Write
    {
        QDomDocument document;
        bool parsed = false;
        std::unique_ptr<AnimalModifier::SlicedWriteMark> mark;
        std::unique_ptr<AnimalDocumentWriter> modifier;
    };
    // Reads the posted document and makes the modifier, restricted to the
    // path's animal when it names one. False when nothing is left to do:
    // the client went while the document was read, or the path's animal
    // does not exist (answered).
    bool beginWrite(Pillow::HttpConnection* connection, Write* write);
    // Overwrites (or merges) the animals of the posted document, restricted
    // to the path's animal when it names one, and answers.
    void replyUpdate(Pillow::HttpConnection* connection, bool merge);
    // The reply of an overwrite, a merge or a deletion (the document's
    // records as the write left them): 200 with their number, else the
    // failure. An animal the unit deleted while the document was written
    // (kChangedAfterRead, the last of records) is answered 409, code 2015.
    void replyChange(Pillow::HttpConnection* connection, AnimalDocumentWriter& modifier, int result,
                     const QList<AVMap>& records, bool deletion);
    // Announces committed deletions on the animal table's publisher.
    static void announceDeletedAnimals(const QList<qint64>& ids);
    static void replyXml(Pillow::HttpConnection* connection, int status, const QString& text);
    // A write the database refused: 507 naming the storage when it was
    // refused for want of room, 500 naming the database's failure
    // (ADSHandler::storeRefusalStatus), else as replyFailure().
    static void replyStoreFailure(Pillow::HttpConnection* connection, AnimalModifier& modifier, const QString& code,
                                  const QString& message);
    static void replyFailure(Pillow::HttpConnection* connection, AnimalModifier& modifier, const QString& code,
                             const QString& message);
    // Reads the posted document; a large one is marked as a sliced write
    // from here on (mark) and lets the loop turn while its tree is built.
    static bool parseBody(Pillow::HttpConnection* connection, QDomDocument* document,
                          std::unique_ptr<AnimalModifier::SlicedWriteMark>* mark);
    // A modifier for the request; a large document is written in slices.
    static std::unique_ptr<AnimalDocumentWriter> makeModifier();

    // The ID type named in the path in lower case, and its value.
    QString m_idType;
    QString m_idValue;

private:
    int m_readsInProgress = 0;
    int m_readsBuilt = 0;
    // The step timers of the reads waiting for their turn, the first first.
    std::deque<QTimer*> m_waitingReads;
};
