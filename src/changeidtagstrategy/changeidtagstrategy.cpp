/*
 * Runs an ID change as a fixed sequence: check the field, compare with the old value, look for
 * duplicates, store, then write the note. Subclasses supply the duplicate check and both writes. A
 * failed step returns its status at once, so no note is written when storing fails.
 */
#include "changeidtagstrategy/changeidtagstrategy.h"

#include "database/weighttablemodel.h"
#include "field/ifieldmanager.h"
#include "startup/quorvelapp.h"
#include "statemachine/isessionstatemachine.h"

#include <QCoreApplication>

ChangeIdTagStrategy::ChangeIdTagStrategy(const QString& fieldName, const QString& oldValue, QObject* parent)
    : QObject(parent)
    , m_field(QuorvelApp::instance().fieldManager()->getField(fieldName, true))
    , m_oldValue(oldValue)
{
}

ChangeIdTagStrategy::~ChangeIdTagStrategy() = default;

bool ChangeIdTagStrategy::isSameIdValue(const QString& newValue) const
{
    if (m_oldValue.isEmpty())
        return newValue.isEmpty();
    return QString::compare(m_oldValue, newValue, Qt::CaseInsensitive) == 0;
}

ChangeIdTagStrategy::ReturnStatus ChangeIdTagStrategy::changeId(const QString& newValue, bool checkOnly)
{
    // The flag is read now: it may have been cleared since the strategy was made.
    if (!m_field || !m_field->isIDType())
        return NotAnIdType;
    // A change of letter case alone stops here: from "AB1" to "ab1" is SameIdValue and is not
    // stored.
    if (isSameIdValue(newValue))
        return SameIdValue;
    if (isDuplicateId(newValue))
        return DuplicateId;
    if (checkOnly)
        return Ok;

    // Copied first because actuallyChangeId can replace the old value through setOldValue, and the
    // note needs the earlier one.
    const QString replaced = m_oldValue;
    const ReturnStatus changed = actuallyChangeId(newValue);
    if (changed != Ok)
        return changed;

    // Adding a first tag is no change of ID: no note text.
    m_changeOfIdNote = replaced.isEmpty()
        ? QString()
        : QCoreApplication::translate("Animal_ChangeIdWizard", "\"%1\" changed from \"%2\"",
                                      "Animal Note for Change of ID")
              .arg(m_field->longLabel(), replaced);
    QString note = m_changeOfIdNote;
    const SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    const QString typed =
        machine ? machine->getData(WeightTableModel::kAnimalNotesColumnName).toString() : QString();
    // Typed notes come first: "lame" and a change text give "lame/" plus that text. For a first
    // tag "lame" stays alone, without the slash.
    if (!typed.isEmpty())
        note = typed + (note.isEmpty() ? QString() : QStringLiteral("/")) + note;
    return makeThisAnimalActiveAndAddAnimalNote(note);
}
