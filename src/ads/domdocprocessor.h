#pragma once

#include "database/idatabasetable.h"
#include "field/field.h"

#include <QDomNode>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class DatabaseTable;
class IFieldManager;

// Reads the body of a posted animal data document into one record map per
// record element, keyed by column name. A processor only reads the database.
//
// Result codes passed back for a posted document:
//   0 success, 1 record exists, 2 invalid document/record/field, 3 create
//   failed, 4 update failed, 5 delete failed, 6 weight record refers to a
//   missing animal or another session's weight, 7 record does not exist,
//   8 capacity exceeded, 9 no identifier, 10 identifier repeated, 11 the
//   stored records changed since the client read them.
class DomDocProcessor
{
public:
    enum Result {
        kSuccess = 0,
        kRecordExists = 1,
        kInvalid = 2,
        kCreateFailed = 3,
        kUpdateFailed = 4,
        kDeleteFailed = 5,
        kUnknownReference = 6,
        kRecordMissing = 7,
        kCapacityExceeded = 8,
        kNoIdentifier = 9,
        kRepeatedIdentifier = 10,
        kChanged = 11,
        // A record changed after the document was read (no If-Match).
        kChangedAfterRead = 12,
        // A weight recorded on a trade-protected unit would change.
        kTradeWeight = 13,
    };

    DomDocProcessor() = default;
    virtual ~DomDocProcessor();
    DomDocProcessor(const DomDocProcessor&) = delete;
    DomDocProcessor& operator=(const DomDocProcessor&) = delete;

    // The walk from "ads:body" at level 1; stops at the first non-zero code.
    int processDomNode(const QDomNode& node, int level);

    virtual bool setSpecifiedInternalID(const QString& path);
    virtual AVMap getAttributesFromDom(const QDomNode& node) = 0;
    // The row id of the stored record; -1 none, -2 repeated in the document.
    virtual qint64 getRowId(const AVMap& map) = 0;
    virtual void cleanUpIfFiltered(const AVMap& map);
    virtual int appendNewRow(const AVMap& map);
    virtual bool isFilteredBySpecifiedInternalID(AVMap& map);

    static const QStringList& locationList();
    static const QStringList& typeList();

    // The element or field name of the record that the processor could not
    // take; the walk fails with kInvalid on it. Empty when there was none.
    const QString& refusedName() const { return m_refusedName; }

    QList<AVMap> rowList;

protected:
    // Keeps the first name refused in a record.
    void refuse(const QString& name);
    // The field a name/value pair names: by the unit's label, by its name,
    // or by a label that a factory document of any language gives a
    // built-in field. Null when none.
    static FieldPtr fieldNamed(IFieldManager* fieldManager, const QString& name);

private:
    QString m_refusedName;
};

// Creating animals; finding an animal from a path.
class AnimalsDomDocProcessor : public DomDocProcessor
{
public:
    explicit AnimalsDomDocProcessor(IFieldManager* fieldManager);
    ~AnimalsDomDocProcessor() override;

    AVMap getAttributesFromDom(const QDomNode& node) override;
    qint64 getRowId(const AVMap& map) override;

    const QStringList& idColumnNames() const { return m_idColumnNames; }
    // Called as each animal element is read: a large document's reader lets
    // the event loop turn meanwhile. None by default.
    void setAfterEachAnimal(std::function<void()> step) { m_afterEachAnimal = std::move(step); }

protected:
    qint64 findStoredAnimal(const AVMap& map, bool checkDocument);

    IFieldManager* m_fieldManager;
    QStringList m_idColumnNames;

private:
    // Whether an earlier record of the document gives the column this value,
    // letter case aside.
    bool isInDocument(const QString& column, const QVariant& value);

    std::unique_ptr<DatabaseTable> m_animalTable;
    std::function<void()> m_afterEachAnimal;
    // The ID values of the document's records read so far, case folded, by
    // column: a document of thousands of animals is checked against itself
    // in one look-up per value, not one per earlier record.
    QHash<QString, QSet<QString>> m_documentIds;
    int m_documentIdsRows = 0;
};

// Updating and merging existing animals.
class AnimalsDomDocUpdateProcessor : public AnimalsDomDocProcessor
{
public:
    explicit AnimalsDomDocUpdateProcessor(IFieldManager* fieldManager);
    int appendNewRow(const AVMap& map) override;
};

// Deleting animals.
class AnimalsDomDocDeleteProcessor : public AnimalsDomDocProcessor
{
public:
    explicit AnimalsDomDocDeleteProcessor(IFieldManager* fieldManager);
    qint64 getRowId(const AVMap& map) override;
    int appendNewRow(const AVMap& map) override;
};

// Creating sessions: one session map per "ads:session" in rowList and, at the
// same position of weightList, the weight-record maps of its animals.
class SessionsDomDocProcessor : public DomDocProcessor
{
public:
    SessionsDomDocProcessor();
    ~SessionsDomDocProcessor() override;

    AVMap getAttributesFromDom(const QDomNode& node) override;
    // One weight record of a session. Its "ads:internalIdentifier" names the
    // animal (as the sessions document writes it), so no weight id is read.
    AVMap getWeightAttributes(const QDomNode& node);
    qint64 getRowId(const AVMap& map) override;
    // Skips the record elements outside "ads:sessions": a sessions document
    // as it is read also carries the animals' life data and the drugs, which
    // are context, not sessions to write.
    bool isFilteredBySpecifiedInternalID(AVMap& map) override;
    void cleanUpIfFiltered(const AVMap& map) override;

    // A time text as "HH:mm:ss"; empty when it does not read as a time.
    static QString _convertTimeToISO(const QString& text);

    QList<QList<AVMap>> weightList;

    // Called after each weight record read: a large document's reader lets
    // the event loop turn meanwhile. None by default.
    void setAfterEachRecord(std::function<void()> step) { m_afterEachRecord = std::move(step); }

protected:
    std::function<void()> m_afterEachRecord;
    // The session that the records of this session map are written into; -1
    // for a new one.
    virtual qint64 recordsSessionId(const AVMap& map) const;

    IFieldManager* m_fieldManager;
    // The element read last lies outside "ads:sessions".
    bool m_outsideSessions = false;
    // The unit ("kg", "lb") of the session the records being read go into:
    // a record that states its weights' unit must state this one.
    QString m_recordUnits;
};

// Updating, merging and deleting sessions; the request path may restrict the
// document to one session and one animal of it.
class SessionsDomDocUpdateProcessor : public SessionsDomDocProcessor
{
public:
    bool setSpecifiedInternalID(const QString& path) override;
    bool isFilteredBySpecifiedInternalID(AVMap& map) override;
    int appendNewRow(const AVMap& map) override;

    static QString getSessionidFromURL(const QString& path);
    static QString getAnimalidFromURL(const QString& path);
    void filterAnimals();

    QString specifiedSessionId() const { return m_specifiedSessionId; }
    QString specifiedAnimalId() const { return m_specifiedAnimalId; }

protected:
    qint64 recordsSessionId(const AVMap& map) const override;

private:
    QString m_specifiedSessionId;
    QString m_specifiedAnimalId;
};
