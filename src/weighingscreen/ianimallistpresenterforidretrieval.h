#pragma once

#include <QtGlobal>

class QModelIndex;

// The ids behind the rows of an animal table; -1 when a row has none.
class IAnimalListPresenterForIDRetrieval
{
public:
    virtual ~IAnimalListPresenterForIDRetrieval() = default;
    virtual qint64 animalIdOfCurrentRow() const = 0;
    virtual qint64 animalIdOfIndex(const QModelIndex& index) const = 0;
    virtual qint64 weightIdOfIndex(const QModelIndex& index) const = 0;
};
