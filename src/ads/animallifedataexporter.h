#pragma once

#include "ads/animalexporter.h"

// The animals document of the web API: starts from the animal table (a page
// of animals, or the animals of one session) rather than from sessions, so
// that animals without records are exported too; writes their sessions and
// records only when history is asked for, then their life data.
class AnimalLifeDataExporter : public AnimalExporter
{
public:
    AnimalLifeDataExporter();
    ~AnimalLifeDataExporter() override;

    QDomElement writeOutADSSessions(QDomDocument document) override;
    virtual QDomElement _chainedWriteOutADSSessions(QDomDocument document);
    // The ids of one page of animals; with a session selected, that
    // session's animals.
    virtual Statement _buildAnimalIdQuery();
    virtual bool _populateReferencedAnimals();

private:
    // Appends the limit clause of a page of animals, when one is asked for.
    void appendAnimalPageClause(Statement& statement);
};
