#pragma once

#include "database/idatabasetable.h"

#include <QObject>

// Kind of the last ID action that the fix-tag screen can undo.
enum UndoAnimalActionType {
    NoUndo = 0,
    IdLookup = 1,
    IdSaved = 2,
    IdDeleted = 3,
    TagChanged = 4,
};

// Remembers the last ID action on an animal record and the value that undoes
// it, for the undo key of the fix-tag screen.
class FixTagUndoSource : public QObject
{
    Q_OBJECT

public:
    static inline const QString kFixTagPresenterName = QStringLiteral("FixTagPresenter");

    explicit FixTagUndoSource(QObject* parent = nullptr);
    ~FixTagUndoSource() override;

    // NoUndo and no data; the animal id stays.
    void clear();

    UndoAnimalActionType getUndoCurrentState() const { return m_state; }
    qint64 getAnimalId() const { return m_animalId; }
    AVMap getUndoData() const { return m_undoData; }

    // Sets the state and empties the data; a fix-tag screen on show
    // rebuilds its soft keys so that the undo key's text follows.
    void setUndoType(UndoAnimalActionType type);
    void setUndoData(qint64 animalId, const QString& column, const QVariant& value);
    void setUndoData(qint64 animalId, const AVMap& data);

private:
    UndoAnimalActionType m_state = NoUndo;
    qint64 m_animalId = -1;
    AVMap m_undoData;
};
