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

#include <QElapsedTimer>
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
        // A slice time made longer (a whole document in one slice) makes
        // its CPU time longer alike.
        m_work.setSliceCpuMs(int(qint64(m_work.sliceMs()) * SqlSlicedWork::kSqlTurnCpuMs / SqlSlicedWork::kSqlSliceMs));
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
    // One record written in the open slice. Its animal's gains are worked
    // out with the slice's other records at its commit, once for an animal
    // the slice wrote several records of. The slice's time counts that work
    // still to come, which for a record of an animal weighed in many
    // sessions is most of it, and the commit's: once it is used up the
    // slice is committed, and the loop turns.
    bool recordWritten()
    {
        ++m_records;
        if (!m_work.isSliceUsedUp(qint64(laterMs(false)), qint64(laterMs(true))))
            return true;
        if (!close(false))
            return false;
        m_work.turnLoop();
        return true;
    }
    void turnLoop() { m_work.turnLoop(); }
    // Commits the last slice with the statistics of every session written,
    // read whole once as a document in one transaction has them. They are
    // read in a slice of their own: with the last records' gains and commit
    // they would hold the loop for two turns.
    bool finish()
    {
        if (m_work.ownsTransaction()) {
            if (!close(false))
                return false;
            m_work.turnLoop();
        }
        if (!open() || !close(true))
            return false;
        // And the reply is built in a turn of its own.
        m_work.turnLoop();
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
    // What the open slice has still to do before its commit is done, in
    // wall time or in the thread's CPU time: the gains of the animals it
    // wrote records of, at the cost per animal of the last slice that
    // worked some out, and its commit, as the last one took. Until a slice
    // has worked out an animal that cost is taken as a quarter of the
    // slice's CPU time, so that the first slice holds a few animals.
    double laterMs(bool cpu) const
    {
        const int animals = m_modifier.m_writer->animalsNoted();
        double perAnimal = cpu ? m_gainsCpuMsPerAnimal : m_gainsMsPerAnimal;
        if (perAnimal < 0)
            perAnimal = m_work.sliceMs() * double(SqlSlicedWork::kSqlTurnCpuMs) / SqlSlicedWork::kSqlSliceMs / 4;
        return animals * perAnimal + (cpu ? m_commitCpuMs : m_commitMs);
    }

    bool close(bool last)
    {
        const int animals = m_modifier.m_writer->animalsNoted();
        QElapsedTimer clock;
        clock.start();
        const double startCpuMs = SqlSlicedWork::threadCpuMs();
        bool ok = m_modifier.m_writer->finish(m_lookups.get());
        if (animals > 0) {
            m_gainsMsPerAnimal = double(clock.nsecsElapsed()) / 1e6 / animals;
            m_gainsCpuMsPerAnimal = (SqlSlicedWork::threadCpuMs() - startCpuMs) / animals;
        }
        const qint64 commitStartNs = clock.nsecsElapsed();
        const double commitStartCpuMs = SqlSlicedWork::threadCpuMs();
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
        if (!last) {
            m_commitMs = double(clock.nsecsElapsed() - commitStartNs) / 1e6;
            m_commitCpuMs = SqlSlicedWork::threadCpuMs() - commitStartCpuMs;
        }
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
    // Measured at the slices' commits: -1 while unknown.
    double m_gainsMsPerAnimal = -1;
    double m_gainsCpuMsPerAnimal = -1;
    double m_commitMs = 0;
    double m_commitCpuMs = 0;
};
