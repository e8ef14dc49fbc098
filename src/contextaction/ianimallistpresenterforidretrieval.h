#pragma once

#include <QtGlobal>

// An animal list that tells which animal record its cursor is on.
class IAnimalListPresenterForIDRetrieval
{
public:
    virtual ~IAnimalListPresenterForIDRetrieval() = default;
    // The record id of the animal on the current row; negative for none.
    virtual qint64 animalIdOfCurrentRow() const = 0;
};
