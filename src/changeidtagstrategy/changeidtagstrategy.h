#pragma once

#include "field/field.h"

#include <QObject>
#include <QString>

// Changes the value of one ID field of one animal: checks the new value,
// stores it and records a change-of-ID note. One strategy per ID field; the
// subclasses decide where the value and the note go.
class ChangeIdTagStrategy : public QObject
{
    Q_OBJECT

public:
    enum ReturnStatus
    {
        NotAnIdType = 0,
        SameIdValue = 1,
        DuplicateId = 2,
        ChangeFailed = 3,
        Ok = 4
    };
    Q_ENUM(ReturnStatus)

    // The field is looked up by name in the application's field manager.
    ChangeIdTagStrategy(const QString& fieldName, const QString& oldValue, QObject* parent);
    ~ChangeIdTagStrategy() override;

    FieldPtr field() const { return m_field; }
    // The value when the strategy was made; the new one after a change.
    QString oldValue() const { return m_oldValue; }

    // An empty old value is the same only as an empty new one; otherwise the
    // letter case does not count.
    bool isSameIdValue(const QString& newValue) const;
    // Checks the new value and, unless checkOnly, stores it and records the
    // note. Nothing is written when a check fails or checkOnly is set.
    ReturnStatus changeId(const QString& newValue, bool checkOnly);

    virtual bool isDuplicateId(const QString& newValue) const = 0;
    virtual ReturnStatus actuallyChangeId(const QString& newValue) = 0;
    // The note is the full new content of the notes being entered for the
    // state machine's current record.
    virtual ReturnStatus makeThisAnimalActiveAndAddAnimalNote(const QString& note) = 0;

protected:
    // The change-of-ID text of the last change alone (empty when the old
    // value was empty), without the notes typed for the current record.
    QString changeOfIdNote() const { return m_changeOfIdNote; }
    void setOldValue(const QString& value) { m_oldValue = value; }

private:
    FieldPtr m_field;
    QString m_oldValue;
    QString m_changeOfIdNote;
};
