#pragma once

#include "database/ifieldattributetable.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>

class Field;

// Base of the filters that strip unaccepted characters from typed text before
// it reaches a data field, and the factory that picks one for a field.
class DataValidator : public QObject
{
    Q_OBJECT

public:
    explicit DataValidator(QObject* parent = nullptr);
    ~DataValidator() override;

    // The text without the characters this validator does not accept. The flag
    // is true while the user is still typing and false when editing ends.
    virtual QString validate(const QString& text, bool typing);

    // Null when the field or limits type has no validator; the result belongs
    // to the parent, or to the caller when the parent is null.
    static DataValidator* create(QSharedPointer<Field> field, QObject* parent);
    static DataValidator* create(IFieldAttributeTable::LimitsType type, QObject* parent);

signals:
    // Something was removed from the text; the unit beeps.
    void invalidData();
};
