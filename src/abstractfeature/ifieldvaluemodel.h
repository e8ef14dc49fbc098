#pragma once

#include <QString>

// Answers which value a column has now for an animal, weight record and
// session, from whichever source holds it (live weight, a calculated
// feature, the record being entered or the record tables).
class IFieldValueModel
{
public:
    virtual ~IFieldValueModel();

    // The value as text; empty when the column has no value or is unknown.
    virtual QString getFieldValue(const QString& columnName, qint64 animalId, qint64 weightId,
                                  qint64 sessionId) const = 0;

    // The one field value model; null until one has been made.
    static IFieldValueModel* instance();

protected:
    // Called by the one implementation when it is made and destroyed.
    static void setInstance(IFieldValueModel* model);

private:
    static IFieldValueModel* s_instance;
};
