#pragma once

#include <QtGlobal>

class QModelIndex;

// An animal list that tells which animal record its cursor is on.
class IAnimalListPresenterForIDRetrieval
{
public:
    virtual ~IAnimalListPresenterForIDRetrieval() = default;
    // The record id of the animal on the current row; negative for none.
    virtual qint64 animalIdOfCurrentRow() const = 0;
    // The animal and the weight record behind a row of the table; negative
    // for none.
    virtual qint64 animalIdOfIndex(const QModelIndex& /*index*/) const { return -1; }
    virtual qint64 weightIdOfIndex(const QModelIndex& /*index*/) const { return -1; }
};
