#pragma once

// The slices of a large session document (AnimalModifier::Slices), shared by
// the writers that create and replace sessions.

#include "ads/animalmodifier.h"
#include "ads/animalmodifiersupport.h"
#include "database/documentwritemark.h"
#include "database/sessiontablemodel.h"
#include "database/sqlslicedwork.h"
#include "database/weightrecordwriter.h"
#include "features/weightgainmodel.h"

#include <QSet>
#include <QStringList>

#include <memory>

class AnimalModifier::Slices
{
public:
    // written: the signal that announces the document's writes, once the
    // last slice is committed, or once a later slice failed.
    Slices(AnimalModifier& modifier, const char* caller, void (AnimalModifier::*written)())
        : m_modifier(modifier)
        , m_caller(caller)
        , m_written(written)
        , m_work(QString::fromLatin1(caller))
    {
    }

    // Opens a slice unless one is open; false (logged) when it has no
    // transaction of its own, which a failure could undo whole.
    bool open()
    {
        if (m_work.ownsTransaction())
            return true;
        m_work.begin();
        // The session units the gains read stay known from slice to slice
        // while nothing else wrote between them: a write of the unit (a
        // weighing, a change of units) may change what a session reads as.
        if (!m_lookups || m_changesAtCommit < 0 || SqliteHandle::rowsChanged() != m_changesAtCommit)
            m_lookups = std::make_unique<WeightGainModel::Lookups>();
        if (m_work.ownsTransaction())
            return true;
        QLOG(kAnimalModifierError) << m_caller << "- no transaction for a slice";
        return false;
    }
    // A session written in the open slice; a created one is forgotten
    // again when the slice is undone.
    void noteSession(qint64 sessionId, bool created)
    {
        m_sessions.insert(sessionId);
        if (created)
            m_created << sessionId;
    }
    // One record written in the open slice, its animal's gains worked out
    // with it: the slice's time counts that work too, which for a record
    // of an animal weighed in many sessions is most of it. Once the slice's
    // time is used up it is committed, and the loop turns.
    bool recordWritten()
    {
        ++m_records;
        if (!m_modifier.m_writer->finish(m_lookups.get()))
            return false;
        if (!m_work.isSliceUsedUp())
            return true;
        if (!close(false))
            return false;
        m_work.turnLoop();
        return true;
    }
    void turnLoop() { m_work.turnLoop(); }
    // Commits the last slice with the statistics of every session written,
    // read whole once as a document in one transaction has them.
    bool finish()
    {
        if (!open() || !close(true))
            return false;
        emit(m_modifier.*m_written)();
        return true;
    }
    // Undoes the open slice; the slices committed before stay written.
    // Returns failure.
    int fail(int failure)
    {
        m_work.rollback();
        m_lookups.reset();
        // What the writer noted in the undone slice is not to be worked out.
        m_modifier.m_writer = std::make_unique<WeightRecordWriter>(WeightRecordWriter::Route::Document);
        for (const qint64 id : qAsConst(m_created))
            m_modifier.m_sessionIds.removeAll(id);
        // The failure is answered: the document is no write a power cut left.
        m_modifier.m_writeMark.forget();
        m_modifier.forgetAfterRollback(m_created);
        m_created.clear();
        if (m_anyCommitted)
            emit(m_modifier.*m_written)();
        return failure;
    }

private:
    bool close(bool last)
    {
        bool ok = m_modifier.m_writer->finish(m_lookups.get());
        if (last) {
            for (const qint64 id : qAsConst(m_sessions))
                ok = ok && SessionTableModel::_instance
                    && SessionTableModel::_instance->resetSessionStatistcsColumns(id);
        }
        // Each commit says how far the document came; the last one that it
        // is whole.
        QStringList made;
        for (const qint64 id : qAsConst(m_modifier.m_sessionIds))
            made << QString::number(id);
        DocumentWriteMark& mark = m_modifier.m_writeMark;
        ok = ok
            && (last ? mark.done()
                     : mark.note(m_modifier.m_recordsWritten + m_records, made.join(QStringLiteral(", "))));
        if (!ok || !m_work.commit())
            return false;
        m_changesAtCommit = SqliteHandle::rowsChanged();
        m_modifier.m_recordsWritten += m_records;
        m_records = 0;
        m_created.clear();
        m_anyCommitted = true;
        return true;
    }

    AnimalModifier& m_modifier;
    const char* m_caller;
    void (AnimalModifier::*m_written)();
    SqlSlicedWork m_work;
    std::unique_ptr<WeightGainModel::Lookups> m_lookups;
    qint64 m_changesAtCommit = -1;
    QSet<qint64> m_sessions;
    QList<qint64> m_created;
    int m_records = 0;
    bool m_anyCommitted = false;
};
