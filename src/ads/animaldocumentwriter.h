#pragma once

#include "ads/animalmodifier.h"

#include <functional>

class AnimalSlicedWrites;
class AnimalsDomDocProcessor;

// Writes posted animal documents: creates, overwrites (or merges) and
// deletes animals. A deleted animal's weight records stay in their sessions
// without an animal.
class AnimalDocumentWriter : public AnimalModifier
{
    Q_OBJECT

public:
    using AnimalModifier::AnimalModifier;

    int importAnimalsFromXML(const QDomDocument& document, QList<AVMap>& records);
    int updateAnimalsFromXML(const QDomDocument& document, bool merge, QList<AVMap>& records);
    int deleteAnimalsFromXML(const QDomDocument& document, QList<AVMap>& records);
    int deleteAnimalFromIdTypeAndValue(const QString& idType, const QString& value, QList<AVMap>& records);
    int deleteAnimalsFromURL(const QString& path, QList<AVMap>& records);
    int deleteAnimal(const AVMap& record);
    // Told of the animals removed by each committed slice of a deletion of
    // animals (of the one transaction of a small document), as soon as it
    // is committed; deletedAnimalIds() still lists them all.
    void setDeletionAnnouncer(std::function<void(const QList<qint64>&)> announce)
    {
        m_announceDeletions = std::move(announce);
    }

    // Animals inserted by importAnimalsFromXML, in order.
    const QList<qint64>& insertedAnimalIds() const { return m_insertedAnimalIds; }
    // Animals removed by the last committed deletion of animals, in order
    // (the writer announces nothing itself).
    const QList<qint64>& deletedAnimalIds() const { return m_deletedAnimalIds; }

private:
    // A document of more animals than setSlicedAbove() is read and checked
    // whole with the loop turning, then written in slices
    // (AnimalSlicedWrites); recordsWritten() counts the animals committed.
    bool isSlicedAnimalsDocument(const QDomDocument& document) const;
    // Reads an animal document with the processor into records, letting the
    // loop turn between its animals through the slices when it is a sliced
    // one; the write's counts start again.
    int readAnimalsDocument(const QDomDocument& document, AnimalsDomDocProcessor* processor,
                            AnimalSlicedWrites& slices, bool sliced, QList<AVMap>& records);
    // One posted animal created; its id (the posted one, else the row's).
    int insertAnimal(const AVMap& record, qint64* animalId);
    // The stored animal each record names by its ID columns, in order: a
    // record whose IDs name no animal or more than one refuses the document.
    // With slices, the values are checked too and the loop turns meanwhile.
    int findAnimalsToUpdate(const QList<AVMap>& records, QList<qint64>* animalIds, AnimalSlicedWrites* slices);
    // One stored animal overwritten (merged) with the record, found by its
    // id; kChangedAfterRead when no animal has that id any more.
    int updateAnimal(const AVMap& record, qint64 animalId);
    // Tells the announcer of the deletions not yet announced.
    void announceDeletions();

    bool m_merge = false;
    QList<qint64> m_insertedAnimalIds;
    QList<qint64> m_deletedAnimalIds;
    std::function<void(const QList<qint64>&)> m_announceDeletions;
    int m_deletionsAnnounced = 0;
};
