/*
 * Imports sessions with their weight records from an XML document, which is read and checked as a
 * whole before the first insert. A small document is written in one transaction, with the weight
 * table's triggers dropped meanwhile and each session's statistics computed after its records. A
 * document above the slicing threshold is written in slices with the triggers left in place. Both
 * ways insert a session, then its records under the id that insert gave, and collect the new ids
 * in m_sessionIds.
 */
#include "ads/sessionimportwriter.h"

#include "ads/adsdocument.h"
#include "ads/animalmodifierslices.h"
#include "ads/animalmodifiersupport.h"
#include "ads/animalwrites.h"
#include "ads/domdocprocessor.h"
#include "ads/fieldvalidator.h"
#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/databasetable.h"
#include "database/ifieldattributetable.h"
#include "database/recorddate.h"
#include "database/sessionrecordversions.h"
#include "database/sessiontablemodel.h"
#include "database/sqlitehandle.h"
#include "database/sqlrefusal.h"
#include "database/sqlslicedwork.h"
#include "database/sqltransaction.h"
#include "database/sqlutils.h"
#include "database/weightrecordwriter.h"
#include "database/weighttablemodel.h"
#include "drugs/treatmenttablemodel.h"
#include "features/ifeaturesmodel.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/fieldlist.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "platform/systemclock.h"
#include "startup/quorvelapp.h"
#include "weighscale/scalerange.h"

#include <QDateTime>
#include <QScopeGuard>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <QUrl>
#include <limits>
#include <sqlite3.h>

// Returns the first failing step's code. The records list is filled by the read, and its entry i
// belongs to entry i of the processor's weight list; every later step relies on that pairing.
int SessionImportWriter::importSessionsFromXML(const QDomDocument& document, QList<AVMap>& records)
{
    m_recordsWritten = 0;
    m_recordsToWrite = 0;
    // A large document is marked as being written from here on: the loop
    // turns between the steps of reading and checking it too.
    m_importSliced = m_slicedAbove >= 0 && sessionRecordCount(document) > m_slicedAbove;
    // Declared outside the block so that the mark lasts until the function returns, over the
    // reading, the checks and the writes. The threshold itself is not sliced: at 500, a document
    // of 500 records goes into one transaction and one of 501 into slices. A negative threshold
    // turns slicing off.
    std::unique_ptr<SlicedWriteMark> mark;
    QElapsedTimer stepClock;
    if (m_importSliced) {
        mark = std::make_unique<SlicedWriteMark>();
        m_planSteps = &stepClock;
    }
    // m_planSteps points at a clock on this stack frame, so every way out must clear it, early
    // returns included. While set, it also tells checkImport() that the loop may be turned.
    const auto planned = qScopeGuard([this] { m_planSteps = nullptr; });
    SessionsDomDocProcessor processor;
    int code = readSessionsDocument(document, &processor, records, m_planSteps);
    if (code != AnimalModifierResult::kSuccess)
        return code;
    int weightCount = 0;
    for (const QList<AVMap>& weights : qAsConst(processor.weightList))
        weightCount += weights.size();
    // Asked with the totals of the whole document, so that a refusal comes before any session is
    // inserted.
    const int room = insertionConditions(records.size(), 0, weightCount);
    if (room != AnimalModifierResult::kSuccess)
        return room;
    code = checkImport(records, processor.weightList);
    if (code != AnimalModifierResult::kSuccess)
        return code;
    if (m_importSliced) {
        m_recordsToWrite = weightCount;
        code = importSessionsInSlices(records, processor.weightList);
        // Read whole, the tree is no more needed: freed at once when the
        // caller drops it, it held the loop for one long turn after the reply.
        releaseInSteps(document, m_planSteps);
        // The tree is released after a failed write as well; the code returned is still that of
        // the write.
        return code;
    }

    emit sessionsAboutToInsert();
    SqlTransaction transaction;
    if (!transactionUsable(transaction, "SessionImportWriter::importSessionsFromXML"))
        return AnimalModifierResult::kCreateFailed;
    // m_sessionIds may already hold ids from before this call. With 2 there and 3 added, mid(2)
    // yields the three new ones for the clean-up, and mid(0, 2) puts the list back.
    const int firstWritten = m_sessionIds.size();
    // Each session's statistics are computed once after its records instead.
    Database::dropDbTriggersOnWeightTable_weightField();
    // A failure ends the loop but does not return, because the triggers dropped above have to be
    // created again first.
    for (int i = 0; i < records.size() && code == AnimalModifierResult::kSuccess; ++i)
        code = addSessionRecord(records.at(i), processor.weightList.value(i));
    // The call stands left of the && so that it runs after a failed insert too; the other order
    // would skip it then. An earlier failure keeps its own code.
    if (!Database::createDbTriggersOnWeightTable_weightField() && code == AnimalModifierResult::kSuccess)
        code = AnimalModifierResult::kCreateFailed;
    if (code == AnimalModifierResult::kSuccess)
        code = finishWeightRows(AnimalModifierResult::kCreateFailed);
    // Copied before the list is cut back below, since forgetAfterRollback() needs the ids that
    // were undone.
    const QList<qint64> written = m_sessionIds.mid(firstWritten);
    if (code == AnimalModifierResult::kSuccess && !transaction.commit())
        code = AnimalModifierResult::kCreateFailed;
    if (code != AnimalModifierResult::kSuccess) {
        transaction.rollback();
        m_sessionIds = m_sessionIds.mid(0, firstWritten);
        forgetAfterRollback(written);
        return code;
    }
    emit sessionsInserted();
    return AnimalModifierResult::kSuccess;
}

// Goes through the document without writing and stops at the first thing that would refuse it.
// This matters most for slices, where a refusal found halfway would come after other sessions were
// written.
int SessionImportWriter::checkImport(QList<AVMap>& records, const QList<QList<AVMap>>& weightList)
{
    QSet<qint64> sessionIds;
    QSet<qint64> weightIds;
    for (int i = 0; i < records.size(); ++i) {
        const AVMap& session = records.at(i);
        // A session id given twice would be refused by the second insert,
        // after the first session was written.
        const auto entry = session.constFind(SessionTableModel::kSessionIdColumnName);
        // A missing or blank session id passes.
        if (entry != session.cend() && !entry.value().toString().trimmed().isEmpty()) {
            qint64 id = -1;
            if (!animalModifierId(entry.value(), &id)) {
                m_refusedName = SessionTableModel::kSessionIdColumnName;
                return AnimalModifierResult::kInvalid;
            }
            if (sessionIds.contains(id)) {
                // Cuts the list so that its last entry is the refused session: with ids 7, 9, 7
                // the check stops at i = 2 and three entries stay. The reference "session" points
                // into the old list and must not be read after this.
                records = records.mid(0, i + 1);
                return AnimalModifierResult::kRecordExists;
            }
            sessionIds.insert(id);
        }
        // Cleared for each session, so that the flag read after the build speaks for this one
        // only: a refused value gives kInvalid, any other empty statement kCreateFailed.
        m_valueRefused = false;
        // The statement is built only to see whether it can be. It takes the same
        // sessionWithStart() step as insertSession(), so a derived start date is checked too.
        if (buildInsertQuery(Database::kSessionTableName, sessionWithStart(session, weightList.value(i))).isEmpty())
            return m_valueRefused ? int(AnimalModifierResult::kInvalid) : int(AnimalModifierResult::kCreateFailed);
        for (const AVMap& weight : weightList.value(i)) {
            if (m_planSteps)
                turnLoopInSteps(m_planSteps, false);
            // An animal id of -1 stands for an animal that was not found, and is refused like a
            // missing one.
            const auto animal = weight.constFind(WeightTableModel::kAnimalIdColumnName);
            if (animal == weight.cend() || animal.value().toLongLong() == -1)
                return AnimalModifierResult::kUnknownReference;
            const auto weightId = weight.constFind(WeightTableModel::kWeightIdColumnName);
            if (weightId != weight.cend()) {
                qint64 id = -1;
                if (!animalModifierId(weightId.value(), &id))
                    return AnimalModifierResult::kInvalid;
                // The set finds an id repeated within the document, which the table cannot show
                // because nothing is written yet; the query finds one already stored. A record
                // without a weight id skips both.
                if (weightIds.contains(id)
                    || SqlUtils::isExistingInTable(Database::kWeightTableName, WeightTableModel::kWeightIdColumnName,
                                                   id))
                    return AnimalModifierResult::kRecordExists;
                weightIds.insert(id);
            }
            AVMap stored;
            const int code = storedWeightValues("SessionImportWriter::checkImport", weight, &stored);
            if (code != AnimalModifierResult::kSuccess)
                return code;
            if (stored.isEmpty())
                return AnimalModifierResult::kCreateFailed;
            if (!m_writer->allowsInsert(stored))
                return writerFailure(AnimalModifierResult::kCreateFailed);
        }
    }
    return AnimalModifierResult::kSuccess;
}

// Returns the session unchanged when it has a start date, even if its start time is missing.
// Otherwise the result is a copy with the date filled in.
AVMap SessionImportWriter::sessionWithStart(const AVMap& session, const QList<AVMap>& weightRecords) const
{
    using S = SessionTableModel;
    if (!session.value(S::kSessionStartDateColumnName).toString().trimmed().isEmpty())
        return session;
    // The gains count days between the sessions' dates: a session takes the
    // day of its earliest dated record (its time with it, when the document
    // gives no start time), else the moment it is made, as the unit's own
    // sessions do.
    QDate day;
    QString time;
    for (const AVMap& weight : weightRecords) {
        const QString text = weight.value(WeightTableModel::kDateStampColumnName).toString().trimmed();
        const QDate date =
            text.isEmpty() ? QDate() : InterOpUtils::getDateFromAnyFormats(text, m_regionalSettings).date();
        const QString at = weight.value(WeightTableModel::kTimeStampColumnName).toString().trimmed();
        // An earlier day wins whatever its time; on the same day an earlier time wins. Records of
        // day 3 at 08:00, day 2 at 10:15 and day 2 at 09:30 give day 2 at 09:30. Records whose
        // date is blank or unreadable do not count.
        if (date.isValid() && (!day.isValid() || date < day || (date == day && !at.isEmpty() && at < time))) {
            day = date;
            time = at;
        }
    }
    if (!day.isValid()) {
        // Day and time come from one reading of the clock, so they belong together even around
        // midnight.
        const QDateTime now = SystemClock::now();
        day = now.date();
        time = now.time().toString(QStringLiteral("HH:mm:ss"));
    }
    AVMap started = session;
    started.insert(S::kSessionStartDateColumnName, day.toString(Qt::ISODate));
    // A start time the document gives is kept, also beside a derived day.
    if (started.value(S::kSessionStartTimeColumnName).toString().trimmed().isEmpty() && !time.isEmpty())
        started.insert(S::kSessionStartTimeColumnName, time);
    return started;
}

// Writes the session's row and its field layouts, not its weight records. It opens no transaction
// of its own: both callers run it inside theirs and undo it on failure.
int SessionImportWriter::insertSession(const AVMap& posted, const QList<AVMap>& weightRecords, qint64* sessionId)
{
    const AVMap session = sessionWithStart(posted, weightRecords);
    const QString statement = buildInsertQuery(Database::kSessionTableName, session);
    const int inserted = runBuilt(statement, AnimalModifierResult::kCreateFailed);
    if (inserted != AnimalModifierResult::kSuccess)
        return inserted;
    bool ok = false;
    // SQLite reports the connection's latest insert here, so no other insert may come between the
    // statement above and this query.
    const qint64 newId = SqlUtils::execSqlScalarInteger64Query(QStringLiteral("SELECT last_insert_rowid()"), &ok);
    if (!ok || newId == -1)
        return AnimalModifierResult::kCreateFailed;
    QLOG(Log::System | Log::Data) << "REST" << "addSessionRecord" << " sessionid=" << newId
                                  << QStringLiteral("\"%1\"").arg(statement);
    // Noted before the records are written, so that a failure among them still finds this id in
    // the list to be forgotten.
    m_sessionIds << newId;
    *sessionId = newId;

    // The new session shows what the unit's form and table show now; the
    // table follows the form's visibility where both list a field. The
    // entries are copied: the unit's own layouts must not change.
    IFieldLayoutSetupModel* layouts = m_fieldManager->layouts();
    IFieldAttributeTable* catalogue =
        Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().fieldAttributeTable() : nullptr;
    // Without layouts or a running application's field table, the session is still imported, just
    // with no layouts of its own.
    if (layouts && catalogue) {
        // The lists hold shared pointers, so copying a list alone would share its entries, and
        // setVisible() below would then change the unit's own layout. Each entry is therefore
        // created anew under the session's id.
        const auto copyLayout = [&](const FieldList& source, const QString& key) {
            FieldList copy(key, newId);
            for (const QSharedPointer<LayoutField>& entry : source)
                copy.append(QSharedPointer<LayoutField>::create(entry->name(), entry->visible(), catalogue,
                                                                m_fieldManager));
            return copy;
        };
        FieldList form = layouts->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1);
        form.removeDeletedFields();
        form = copyLayout(form, FieldLayoutSetupModel::kDataEntryFormFieldLayout);
        FieldList table = copyLayout(layouts->fieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, -1),
                                     FieldLayoutSetupModel::kDataTableFieldLayout);
        // A field hidden in the form but visible in the table ends up hidden in both. A field that
        // only the table lists keeps its own visibility.
        for (const QSharedPointer<LayoutField>& entry : qAsConst(form)) {
            const QSharedPointer<LayoutField> shown = table.field(entry->name(), false);
            if (shown)
                shown->setVisible(entry->visible());
        }
        layouts->setFieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, form, newId);
        layouts->setFieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, table, newId);
    }
    return AnimalModifierResult::kSuccess;
}

// Used by the single transaction only. It may return with the session partly written, and relies
// on the caller's rollback to remove that.
int SessionImportWriter::addSessionRecord(const AVMap& session, const QList<AVMap>& weightRecords)
{
    qint64 newId = -1;
    const int inserted = insertSession(session, weightRecords, &newId);
    if (inserted != AnimalModifierResult::kSuccess)
        return inserted;
    for (const AVMap& weight : weightRecords) {
        const auto animal = weight.constFind(WeightTableModel::kAnimalIdColumnName);
        if (animal == weight.cend())
            return AnimalModifierResult::kUnknownReference;
        if (animal.value().toLongLong() == -1) {
            QLOG(kAnimalModifierWarning) << "This animal doesn't exist in AnimalTable.";
            return AnimalModifierResult::kUnknownReference;
        }
        const int code = addWeightRecord(weight, newId);
        if (code != AnimalModifierResult::kSuccess)
            return code;
    }
    // With the triggers dropped, nothing else fills the statistics, so this has to follow the last
    // record. A missing session model counts as a failure and undoes the whole import.
    if (!SessionTableModel::_instance || !SessionTableModel::_instance->resetSessionStatistcsColumns(newId))
        return AnimalModifierResult::kUpdateFailed;
    return AnimalModifierResult::kSuccess;
}

// Unlike addSessionRecord(), this computes no statistics at a session's end, as the triggers keep
// them. One session's records may spread over several slices.
int SessionImportWriter::importSessionsInSlices(const QList<AVMap>& records, const QList<QList<AVMap>>& weightList)
{
    // Each slice is whole: its sessions' rows and layouts, its records with
    // their animals' gains, and (by the statistics triggers, left in place
    // so that a slice costs no change of the schema, and so that the unit's
    // own records between slices keep theirs) its sessions' statistics.
    Slices slices(*this, "SessionImportWriter::importSessionsInSlices", &AnimalModifier::sessionsInserted);
    markSlicedWrite();
    emit sessionsAboutToInsert();
    for (int i = 0; i < records.size(); ++i) {
        if (!slices.open())
            return slices.fail(AnimalModifierResult::kCreateFailed);
        qint64 sessionId = -1;
        // at(i) needs a weight list for each session, an empty one where the session has no
        // records.
        int code = insertSession(records.at(i), weightList.at(i), &sessionId);
        if (code != AnimalModifierResult::kSuccess)
            return slices.fail(code);
        slices.noteSession(sessionId, true);
        for (const AVMap& weight : weightList.at(i)) {
            // Asked again before each record, because the previous recordWritten() may have ended
            // the slice.
            if (!slices.open())
                return slices.fail(AnimalModifierResult::kCreateFailed);
            code = addWeightRecord(weight, sessionId);
            if (code != AnimalModifierResult::kSuccess)
                return slices.fail(code);
            if (!slices.recordWritten())
                return slices.fail(AnimalModifierResult::kCreateFailed);
        }
    }
    // The import succeeds only if the last slice can be finished too.
    return slices.finish() ? int(AnimalModifierResult::kSuccess) : slices.fail(AnimalModifierResult::kCreateFailed);
}
