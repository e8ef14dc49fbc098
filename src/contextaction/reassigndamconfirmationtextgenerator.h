#pragma once

#include "contextaction/abstractconfirmationtextgenerator.h"

class IFieldManager;

// What the dam confirmation screen says: the animal by its VID (or EID), the
// new dam likewise, or that the dam is to be cleared, and the dam the animal
// has now.
class ReassignDamConfirmationTextGenerator : public AbstractConfirmationTextGenerator
{
    Q_OBJECT

public:
    // damId -1: the animal's pairing is removed.
    ReassignDamConfirmationTextGenerator(qint64 animalId, qint64 damId, IFieldManager* fieldManager,
                                         QObject* parent = nullptr);

    QString topBarTitle() const override;
    QString mainMsg() const override;
    QString auxMsg() const override;
    QString cancelKeyMainText() const override;
    QString okKeyMainText() const override;

private:
    // The long label of a column's field; empty when there is no such field.
    QString labelOf(const QString& column) const;
    // "vid" when the animal has a VID, else "eid".
    static QString idColumnOf(const QVariantMap& animal);

    qint64 m_animalId;
    qint64 m_damId;
    IFieldManager* m_fieldManager;
};
