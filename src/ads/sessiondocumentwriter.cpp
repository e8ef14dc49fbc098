/*
 * Writes posted session documents into stored sessions, merging their weight records or replacing
 * the session's set. updateSessionsFromXML reads the document, planSession turns a session into a
 * list of operations, and runWeightOperation carries them out. A small document is planned and
 * written session by session in one transaction; one above the slice limit is planned and checked
 * whole, then written in slices between which the event loop turns. Changes made on the unit are
 * guarded by entity tags if given, otherwise by write stamps. Mode, tags and stamps are members
 * that planning, checking and writing share.
 */
#include "ads/sessiondocumentwriter.h"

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
#include "fieldlayout/fieldlist.h"
#include "logging/debuglogger.h"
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

// Tells whether the unit wrote the record after the client read the document. The order of the
// tests matters: tags make stamps needless, a document that cannot be placed counts as older than
// any record, and a negative document stamp leaves nothing to compare. With a document stamp of
// 40, a record stamped 41 is newer and one stamped 40 is not.
bool SessionDocumentWriter::changedAfterDocument(qint64 weightId) const
{
    // With If-Match the session's tag already tells whether anything changed.
    if (!m_expectedTags.isEmpty())
        return false;
    if (m_documentUnplaced)
        return true;
    if (m_documentWriteStamp < 0)
        return false;
    // While checkPlan runs, the stamps of the whole session are at hand; otherwise the record is
    // asked for by itself. A record missing from the map counts as 0, which is never above a
    // document stamp that got this far.
    if (m_recordStampsRead)
        return m_recordStamps.value(weightId, 0) > m_documentWriteStamp;
    return SessionRecordVersions::recordStamp(weightId) > m_documentWriteStamp;
}

// Words the refusal for the client and returns the code to pass on. The animal is named by its
// EID, or by its VID when that is empty; if neither is found, the text gives just the record
// number.
int SessionDocumentWriter::refuseChangedAfterDocument(qint64 weightId)
{
    QString animal;
    const qint64 animalId = _animalIdOfWeightRecord(weightId);
    if (animalId > 0 && AnimalTableModel::m_instance) {
        animal = AnimalTableModel::m_instance->getOneField(animalId, AnimalTableModel::kEIDColumnName).toString();
        if (animal.isEmpty())
            animal = AnimalTableModel::m_instance->getOneField(animalId, AnimalTableModel::kVIDColumnName).toString();
    }
    // A document whose read cannot be placed may be older than any change.
    const QString when = m_documentUnplaced ? QStringLiteral("differs from the document, whose read the unit cannot "
                                                             "place")
                                            : QStringLiteral("was changed on the unit after the document was read");
    // The two-argument arg() fills both places in one pass, so a "%3" inside the animal's own text
    // is not taken for a placeholder.
    m_refusal = animal.isEmpty()
        ? QStringLiteral("Record %1 %2: read the session again").arg(weightId).arg(when)
        : QStringLiteral("Record %1 (animal %2) %3: read the session again").arg(weightId).arg(animal, when);
    QLOG(kAnimalModifierWarning) << "SessionDocumentWriter::refuseChangedAfterDocument -" << m_refusal;
    return AnimalModifierResult::kChangedAfterRead;
}

int SessionDocumentWriter::updateSessionsFromXML(const QString& path, const QDomDocument& document, bool merge,
                                          QList<AVMap>& records)
{
    // Planning, checking and writing all read the merge flag, so it is set before anything else;
    // the counters start anew for each document.
    m_merge = merge;
    m_recordsWritten = 0;
    m_recordsToWrite = 0;
    m_recordsKeptAsChanged.clear();
    // A large document is marked as being written from here on: the loop
    // turns between the steps of reading and checking it too.
    const bool sliced = m_slicedAbove >= 0 && sessionRecordCount(document) > m_slicedAbove;
    // Held by pointer because it is made for a sliced document alone. It lives until the method
    // returns, by whichever way.
    std::unique_ptr<SlicedWriteMark> mark;
    SessionsDomDocUpdateProcessor processor;
    QElapsedTimer stepClock;
    if (sliced)
        mark = std::make_unique<SlicedWriteMark>();
    processor.setSpecifiedInternalID(path);
    const int result = readSessionsDocument(document, &processor, records, sliced ? &stepClock : nullptr);
    if (result != AnimalModifierResult::kSuccess)
        return result;
    if (sliced)
        return updateSessionsInSlices(records, processor.weightList);

    emit sessionsAboutToUpdate();
    SqlTransaction transaction;
    if (!transactionUsable(transaction, "SessionDocumentWriter::updateSessionsFromXML"))
        return AnimalModifierResult::kUpdateFailed;
    // The list may already hold sessions from earlier work. Its size is kept so that a rollback
    // drops just the ids added here: with 3 before and 2 added, mid(0, 3) leaves the first three.
    const int firstWritten = m_sessionIds.size();
    // The triggers on the weight column are away while the records are written. They have to be
    // back before the commit, or the table would be left without them.
    Database::dropDbTriggersOnWeightTable_weightField();
    int code = AnimalModifierResult::kSuccess;
    for (int i = 0; i < records.size() && code == AnimalModifierResult::kSuccess; ++i)
        code = updateSessionRecord(records.at(i), processor.weightList.value(i));
    // The creation stands first in the condition so that it also runs after a failed loop. An
    // earlier failure code is kept, and a failed creation turns a success into a failure.
    if (!Database::createDbTriggersOnWeightTable_weightField() && code == AnimalModifierResult::kSuccess)
        code = AnimalModifierResult::kUpdateFailed;
    // Still inside the transaction, so that a failure here takes the records back as well.
    if (code == AnimalModifierResult::kSuccess)
        code = finishWeightRows(AnimalModifierResult::kUpdateFailed);
    if (code == AnimalModifierResult::kSuccess && !transaction.commit())
        code = AnimalModifierResult::kUpdateFailed;
    if (code != AnimalModifierResult::kSuccess) {
        transaction.rollback();
        m_sessionIds = m_sessionIds.mid(0, firstWritten);
        forgetAfterRollback({});
        return code;
    }
    emit sessionsUpdated();
    return AnimalModifierResult::kSuccess;
}

// Checks the session and fills the plan without writing. A missing or unreadable id is invalid, an
// id without a row is a missing record, and a tag that does not match is a change; the weight
// records are then left to planMerge or planReplacement.
int SessionDocumentWriter::planSession(const AVMap& session, const QList<AVMap>& weightRecords, SessionPlan* plan)
{
    const auto entry = session.constFind(SessionTableModel::kSessionIdColumnName);
    qint64 id = -1;
    if (entry == session.cend() || !animalModifierId(entry.value(), &id))
        return AnimalModifierResult::kInvalid;
    if (!SqlUtils::isExistingInTable(Database::kSessionTableName, SessionTableModel::kSessionIdColumnName, id))
        return AnimalModifierResult::kRecordMissing;
    // Without tags nothing is compared. With them the session's present tag must be among those
    // given, and "*" accepts whatever state the session is in, as in HTTP's If-Match.
    if (!m_expectedTags.isEmpty() && !m_expectedTags.contains(QByteArrayLiteral("*"))
        && !m_expectedTags.contains(SessionRecordVersions::entityTag(id))) {
        QLOG(kAnimalModifierWarning) << "SessionDocumentWriter::planSession - session" << id
                                     << "changed since the client read it";
        return AnimalModifierResult::kChanged;
    }
    plan->sessionId = id;
    plan->session = session;
    plan->weights = weightRecords;
    return m_merge ? planMerge(plan) : planReplacement(plan);
}

// Plans one session and writes it at once, inside the caller's transaction, so the plan of a later
// session already sees what the earlier ones wrote. A failure returns with part of the work done
// and relies on the caller to roll back.
int SessionDocumentWriter::updateSessionRecord(const AVMap& session, const QList<AVMap>& weightRecords)
{
    SessionPlan plan;
    int code = planSession(session, weightRecords, &plan);
    if (code != AnimalModifierResult::kSuccess)
        return code;
    const AVMap condition{{SessionTableModel::kSessionIdColumnName, plan.sessionId}};
    // Merge or replace, the session keeps its row: its layouts and treatments
    // hang on it. The posted columns are written into it.
    const bool restarted = restartsSession(plan.sessionId, session);
    // Whether the start changes had to be asked before this statement: afterwards the stored start
    // would equal the posted one and the change would go unnoticed.
    code = runBuilt(buildUpdateQuery(Database::kSessionTableName, session, condition, true),
                    AnimalModifierResult::kUpdateFailed);
    if (code != AnimalModifierResult::kSuccess)
        return code;
    if (restarted && !m_writer->noteSessionStart(plan.sessionId))
        return AnimalModifierResult::kUpdateFailed;
    m_sessionIds << plan.sessionId;
    for (const WeightOperation& operation : qAsConst(plan.operations)) {
        code = runWeightOperation(plan, operation);
        if (code != AnimalModifierResult::kSuccess)
            return code;
    }
    // Comes after the operations, so that the statistics are reset with the session's new records
    // in place. A missing table model counts as a failure, because the columns would keep their
    // old figures.
    if (!SessionTableModel::_instance || !SessionTableModel::_instance->resetSessionStatistcsColumns(plan.sessionId))
        return AnimalModifierResult::kUpdateFailed;
    return AnimalModifierResult::kSuccess;
}

// Tells whether writing the posted values would change the stored start date. A document that does
// not give the column cannot change it.
bool SessionDocumentWriter::restartsSession(qint64 sessionId, const AVMap& session)
{
    const auto posted = session.constFind(SessionTableModel::kSessionStartDateColumnName);
    if (posted == session.cend())
        return false;
    QVariant start;
    // The posted value is brought into stored form so that both sides compare alike. The refusal
    // flag is cleared because this is just a question; left set, it could be taken for the refusal
    // of a write.
    if (!storedValue(SessionTableModel::kSessionStartDateColumnName, posted.value(), true, &start)) {
        m_valueRefused = false;
        return false; // refused when it is written
    }
    const QVariant stored = SessionTableModel::_instance
        ? SessionTableModel::_instance->getOneField(sessionId, SessionTableModel::kSessionStartDateColumnName)
        : QVariant();
    // A null and an empty text both read as an empty string, so nullness is compared on its own.
    return stored.isNull() != start.isNull() || stored.toString() != start.toString();
}

// Reduces a posted record to the columns that can tell whether it equals a stored row, in stored
// form. Ids, the modified count and the columns the unit works out are left out: a difference
// there would keep an otherwise unchanged record from finding its row.
AVMap SessionDocumentWriter::comparableWeightValues(const AVMap& values)
{
    const QStringList& columns = tableColumns(Database::kWeightTableName);
    AVMap comparable;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QString& column = it.key();
        if (!columns.contains(column) || column == WeightTableModel::kWeightIdColumnName
            || column == WeightTableModel::kSessionIdColumnName
            || column == WeightTableModel::kModifiedCountColumnName
            || WeightRecordWriter::workedOutColumns().contains(column))
            continue;
        QVariant stored;
        // A value that does not read matches nothing; the write refuses it.
        if (!storedValue(column, it.value(), true, &stored))
            stored = QStringLiteral("\x01unreadable");
        comparable.insert(column, stored);
    }
    m_valueRefused = false;
    return comparable;
}

// Makes one text of day and time, so that records weighed at the same moment share a hash key; it
// is empty when either is missing. A numeric day is taken as seconds since the epoch and cut down
// to the local Julian day: in UTC, 0 and 86399 both give 2440588, and 86400 gives 2440589. A day
// that is not a number is used as it is.
QString SessionDocumentWriter::weighingKey(const QVariant& day, const QVariant& time)
{
    if (day.isNull() || time.isNull() || time.toString().isEmpty())
        return QString();
    bool isNumber = false;
    const qint64 seconds = day.toLongLong(&isNumber);
    const QString dayText = isNumber ? QString::number(QDateTime::fromSecsSinceEpoch(seconds).date().toJulianDay())
                                     : day.toString();
    return dayText + QLatin1Char('|') + time.toString();
}

// Returns the position of a free stored record of the animal that fits the posted one under the
// given rule, or -1. Rows newer than the document are open to the Equal rule alone, since writing
// equal values over them changes nothing. The caller has to mark the returned row as taken.
int SessionDocumentWriter::matchingStoredRecord(MatchRule rule, const AVMap& posted, StoredOfAnimal& stored)
{
    using W = WeightTableModel;
    // The position is kept between calls and just moves forward, as a row once taken stays taken.
    // It is left on the returned row; when the caller has marked that one, the next call steps
    // over it.
    if (rule == MatchRule::Next) {
        while (stored.next < stored.rows.size() && (stored.taken.at(stored.next) || stored.newer.at(stored.next)))
            ++stored.next;
        return stored.next < stored.rows.size() ? stored.next : -1;
    }
    // A record weighed at another moment is neither equal nor at the same time.
    const QString key = weighingKey(posted.value(W::kDateStampColumnName), posted.value(W::kTimeStampColumnName));
    QVector<int> all;
    const QVector<int>* candidates = nullptr;
    // A known weighing narrows the search to the rows of that moment. Without one, SameTime has
    // nothing to go by, and Equal looks through all rows of the animal.
    if (!key.isEmpty()) {
        const auto found = stored.byWeighing.constFind(key);
        if (found == stored.byWeighing.cend())
            return -1;
        candidates = &found.value();
    } else if (rule == MatchRule::SameTime) {
        return -1;
    } else {
        for (int c = 0; c < stored.rows.size(); ++c)
            all << c;
        candidates = &all;
    }
    for (const int c : *candidates) {
        if (stored.taken.at(c) || (rule != MatchRule::Equal && stored.newer.at(c)))
            continue;
        if (rule == MatchRule::SameTime)
            return c;
        const AVMap& row = stored.rows.at(c);
        bool same = true;
        // Just the posted columns are compared, so a record that gives fewer columns than the row
        // holds can still equal it.
        for (auto it = posted.cbegin(); it != posted.cend() && same; ++it)
            same = WeightRecordWriter::sameValue(it.key(), row.value(it.key()), it.value(), isDateColumn(it.key()));
        if (same)
            return c;
    }
    return -1;
}

// Works out, without writing, which stored rows a replacement keeps, drops or adds. Posted weight
// ids are sorted out first, then the stored rows are read and grouped by animal, then posted
// records without an id are matched to them, and last the operations are listed with the removals
// ahead of the writes.
int SessionDocumentWriter::planReplacement(SessionPlan* plan)
{
    const qint64 sessionId = plan->sessionId;
    const QList<AVMap>& weightRecords = plan->weights;
    // Posted weight ids of this session keep their rows (and the treatments
    // given with them); every other record of the session that the client
    // could have read goes. One written after the document was made stays:
    // the client never saw it.
    QSet<qint64> kept;
    QSet<qint64> inserted;
    for (const AVMap& weight : weightRecords) {
        const auto entry = weight.constFind(WeightTableModel::kWeightIdColumnName);
        qint64 weightId = -1;
        if (entry == weight.cend())
            continue;
        if (m_planSteps)
            turnLoopInSteps(m_planSteps, false);
        if (!animalModifierId(entry.value(), &weightId))
            return AnimalModifierResult::kInvalid;
        // A weight id may be given once per session here: two posted records cannot both become
        // the same row.
        if (kept.contains(weightId) || inserted.contains(weightId))
            return AnimalModifierResult::kRecordExists;
        const QVariant owner = WeightTableModel::_instance
            ? WeightTableModel::_instance->getOneField(weightId, WeightTableModel::kSessionIdColumnName)
            : QVariant();
        const bool stored = SqlUtils::isExistingInTable(Database::kWeightTableName,
                                                        WeightTableModel::kWeightIdColumnName, weightId);
        if (!stored) {
            // An id that is not stored goes into this set and not into kept, which is what makes
            // it an insert in the last loop.
            inserted.insert(weightId);
            continue;
        }
        // A stored record of another session is refused, so that the document cannot pull it into
        // this one.
        if (owner.isNull() || owner.toLongLong() != sessionId)
            return AnimalModifierResult::kRecordExists;
        kept.insert(weightId);
    }
    // A sessions document as it is read names each record's animal, not the
    // record, and lists a session's records by weight, not by id: a posted
    // record without a weight id takes a stored record of its animal in this
    // session, so that a session read and put back keeps its rows, each with
    // its own weight and the treatments given with it.
    QHash<qint64, StoredOfAnimal> storedByAnimal;
    QList<qint64> existing;
    // Read a piece at a time, each query ended before the loop turns: a
    // large session's rows took one long turn at the unit's speed.
    constexpr int kRowsPerRead = 100;
    // The reading goes on after the last id seen, starting from the lowest number there is. A
    // session of 250 records gives pages of 100, 100 and 50, and the short page ends the loop;
    // with exactly 200 a third, empty page ends it.
    qint64 lastRead = std::numeric_limits<qint64>::min();
    for (int read = kRowsPerRead; read == kRowsPerRead;) {
        if (m_planSteps && lastRead != std::numeric_limits<qint64>::min())
            turnLoopInSteps(m_planSteps, false);
        QSqlQuery stored = SqlUtils::parameterizedQuery(
            QStringLiteral("SELECT * FROM %1 WHERE %2 = ? AND %3 > ? ORDER BY %3 LIMIT %4")
                .arg(Database::kWeightTableName, WeightTableModel::kSessionIdColumnName,
                     WeightTableModel::kWeightIdColumnName)
                .arg(kRowsPerRead),
            sessionId, lastRead);
        if (!stored.exec()) {
            QLOG(kAnimalModifierWarning) << "SessionDocumentWriter::planReplacement stored records not read:"
                                         << stored.lastError().text();
            return AnimalModifierResult::kUpdateFailed;
        }
        read = 0;
        while (stored.next()) {
            ++read;
            const QSqlRecord record = stored.record();
            const qint64 weightId = record.value(WeightTableModel::kWeightIdColumnName).toLongLong();
            lastRead = weightId;
            existing << weightId;
            AVMap weighings;
            for (const QString& column : WeightTableModel::kWeighedColumnNames)
                weighings.insert(column, record.value(column));
            // Saved for kept and unkept rows alike: checkPlanOperations hands these values to the
            // writer as the state before a change or a removal.
            plan->storedWeights.insert(weightId, weighings);
            const QVariant animal = record.value(WeightTableModel::kAnimalIdColumnName);
            if (animal.isNull() || kept.contains(weightId))
                continue;
            AVMap row;
            for (int c = 0; c < record.count(); ++c)
                row.insert(record.fieldName(c), record.value(c));
            StoredOfAnimal& ofAnimal = storedByAnimal[animal.toLongLong()];
            const QString key = weighingKey(row.value(WeightTableModel::kDateStampColumnName),
                                            row.value(WeightTableModel::kTimeStampColumnName));
            // rows.size() is the position the row is about to get, so this has to stand before the
            // append. The lists rows, taken and newer grow together and share that position.
            if (!key.isEmpty())
                ofAnimal.byWeighing[key] << ofAnimal.rows.size();
            ofAnimal.rows << row;
            ofAnimal.taken << false;
            ofAnimal.newer << writtenAfterDocument(weightId);
        }
    }
    QHash<int, qint64> matched; // position in weightRecords -> stored weight id
    QList<int> unmatched;
    QHash<int, AVMap> posted; // the unmatched records' values in stored form
    for (int i = 0; i < weightRecords.size(); ++i) {
        const AVMap& weight = weightRecords.at(i);
        // A record that names neither a weight id nor an animal is not matched either and becomes
        // an insert below.
        if (weight.contains(WeightTableModel::kWeightIdColumnName)
            || !weight.contains(WeightTableModel::kAnimalIdColumnName))
            continue;
        unmatched << i;
        posted.insert(i, comparableWeightValues(weight));
        if (m_planSteps)
            turnLoopInSteps(m_planSteps, false);
    }
    // First a stored record the posted one equals, then one weighed at its
    // time, then the next left in id order: an unchanged record keeps its
    // row, a changed one the row of its weighing.
    for (const MatchRule rule : {MatchRule::Equal, MatchRule::SameTime, MatchRule::Next}) {
        // One rule goes through all unmatched records before the next begins, so a weak match
        // cannot take a row that another record equals. Say an animal has rows 7 and 8, neither
        // newer than the document, which gives 7 changed and then 8 unchanged: Equal gives 8 to
        // the second record, and the first gets 7 by its time or as the next one left.
        for (auto it = unmatched.begin(); it != unmatched.end();) {
            const int i = *it;
            const auto ofAnimal =
                storedByAnimal.find(weightRecords.at(i).value(WeightTableModel::kAnimalIdColumnName).toLongLong());
            const int taken =
                ofAnimal == storedByAnimal.end() ? -1 : matchingStoredRecord(rule, posted.value(i), ofAnimal.value());
            if (taken < 0) {
                ++it;
                continue;
            }
            if (m_planSteps)
                turnLoopInSteps(m_planSteps, false);
            // Two marks are needed: taken stops another posted record from getting this row, and
            // kept stops the loop below from removing it.
            ofAnimal.value().taken[taken] = true;
            const qint64 weightId =
                ofAnimal.value().rows.at(taken).value(WeightTableModel::kWeightIdColumnName).toLongLong();
            matched.insert(i, weightId);
            kept.insert(weightId);
            it = unmatched.erase(it);
        }
    }
    int keptAsNewer = 0;
    for (const qint64 weightId : qAsConst(existing)) {
        if (kept.contains(weightId))
            continue;
        if (m_keepUnnamedRecords || writtenAfterDocument(weightId)) {
            ++keptAsNewer;
            continue;
        }
        // The record position -1 says that no posted record belongs to this operation;
        // runWeightOperation then works with an empty one.
        plan->operations << WeightOperation{WeightOperation::Kind::Remove, weightId, -1};
    }
    if (keptAsNewer > 0)
        QLOG(Log::Info | Log::Data) << "SessionDocumentWriter::planReplacement - session" << sessionId << "keeps"
                                    << keptAsNewer << "records it does not name, written after the document was made or of a "
                                       "document of unknown age";
    for (int i = 0; i < weightRecords.size(); ++i) {
        const AVMap& weight = weightRecords.at(i);
        const auto entry = weight.constFind(WeightTableModel::kWeightIdColumnName);
        // The id is the posted one, else the matched one, else -1. A posted 12 that is stored is
        // in kept and gives a rewrite; a posted 99 that is not stored gives an insert, with 99
        // still among the record's values; no id and no match give -1 and an insert.
        const qint64 weightId = entry != weight.cend() ? entry.value().toLongLong() : matched.value(i, -1);
        if (weightId == -1 || !kept.contains(weightId))
            plan->operations << WeightOperation{WeightOperation::Kind::Insert, -1, i};
        else
            plan->operations << WeightOperation{WeightOperation::Kind::Rewrite, weightId, i};
    }
    return AnimalModifierResult::kSuccess;
}

// Plans an insert or an update for each posted record, in document order. Records of the session
// that the document does not name are left alone, so no removal is planned here.
int SessionDocumentWriter::planMerge(SessionPlan* plan)
{
    QSet<qint64> inserted;
    for (int i = 0; i < plan->weights.size(); ++i) {
        if (m_planSteps)
            turnLoopInSteps(m_planSteps, false);
        const AVMap& weightRecord = plan->weights.at(i);
        const auto animal = weightRecord.constFind(WeightTableModel::kAnimalIdColumnName);
        if (animal != weightRecord.cend()) {
            qint64 animalId = -1;
            if (!animalModifierId(animal.value(), &animalId))
                return AnimalModifierResult::kInvalid;
            // An id of -1 passes as a number but stands for no animal, so it gets a code of its
            // own.
            if (animalId == -1)
                return AnimalModifierResult::kRecordMissing;
        }
        const auto entry = weightRecord.constFind(WeightTableModel::kWeightIdColumnName);
        if (entry == weightRecord.cend()) {
            plan->operations << WeightOperation{WeightOperation::Kind::Insert, -1, i};
            continue;
        }
        qint64 weightId = -1;
        if (!animalModifierId(entry.value(), &weightId))
            return AnimalModifierResult::kInvalid;
        // A record the document itself adds is updated by its later mention.
        if (!inserted.contains(weightId)
            && !SqlUtils::isExistingInTable(Database::kWeightTableName, WeightTableModel::kWeightIdColumnName,
                                            weightId)) {
            // A document that names the unstored id 50 twice gives an insert and then an update of
            // 50. The update finds its row because the operations run in list order.
            inserted.insert(weightId);
            plan->operations << WeightOperation{WeightOperation::Kind::Insert, -1, i};
            continue;
        }
        // A record that the document itself adds has no stored row yet, so owner and earlier
        // weighings are looked up for the others alone.
        if (!inserted.contains(weightId)) {
            const QVariant owner = WeightTableModel::_instance
                ? WeightTableModel::_instance->getOneField(weightId, WeightTableModel::kSessionIdColumnName)
                : QVariant();
            if (owner.isNull() || owner.toLongLong() != plan->sessionId)
                return AnimalModifierResult::kUnknownReference;
            // The owner read above is null when the model is absent, and that case has already
            // returned; this is why the instance is used here without a test.
            plan->storedWeights.insert(weightId, WeightTableModel::_instance->getFields(
                                                     weightId, WeightTableModel::kWeighedColumnNames));
        }
        plan->operations << WeightOperation{WeightOperation::Kind::Update, weightId, i};
    }
    return AnimalModifierResult::kSuccess;
}

// Carries out one planned operation and needs an open transaction: rewrites and updates set a
// savepoint within it, and a refusal leaves undoing the rest to the caller.
int SessionDocumentWriter::runWeightOperation(const SessionPlan& plan, const WeightOperation& operation)
{
    using Kind = WeightOperation::Kind;
    const qint64 weightId = operation.weightId;
    const AVMap weight = operation.record >= 0 ? plan.weights.at(operation.record) : AVMap();
    AVMap copy = weight;
    // Set on the copy so that the record goes into the planned session, whatever session id the
    // document gave it.
    copy.insert(WeightTableModel::kSessionIdColumnName, plan.sessionId);
    switch (operation.kind) {
    case Kind::Remove:
        // A record the unit changed after the read is not the client's to drop.
        if (changedAfterDocument(weightId))
            return refuseChangedAfterDocument(weightId);
        return m_writer->remove(weightId) ? int(AnimalModifierResult::kSuccess)
                                          : writerFailure(AnimalModifierResult::kUpdateFailed);
    case Kind::Insert:
        return m_merge ? insertWeightRow(copy, AnimalModifierResult::kUpdateFailed)
                       : addWeightRecord(weight, plan.sessionId);
    case Kind::Rewrite: {
        const auto animal = weight.constFind(WeightTableModel::kAnimalIdColumnName);
        if (animal != weight.cend() && animal.value().toLongLong() == -1)
            return AnimalModifierResult::kUnknownReference;
        // The columns the document does not give go back to their defaults;
        // the values the unit works out stay and are worked out again.
        return rewriteWeightRecord(weightId, [&]() { return updateWeightRow(weightId, copy, true); });
    }
    case Kind::Update:
        // Unlike a rewrite, an update leaves the columns that the document does not give as they
        // are stored.
        return rewriteWeightRecord(weightId, [&]() { return updateWeightRow(weightId, copy, false); });
    }
    return AnimalModifierResult::kUpdateFailed;
}

// Wraps the check so that the stamps read for it are dropped whichever way it ends. Kept longer,
// they would let changedAfterDocument answer from an old state and miss what the unit has written
// since.
int SessionDocumentWriter::checkPlan(const SessionPlan& plan, QList<const WeightOperation*>* newer)
{
    const int code = checkPlanOperations(plan, newer);
    m_recordStampsRead = false;
    m_recordStamps.clear();
    return code;
}

// Asks beforehand what the writes could be refused for, in the order in which they would run, and
// stops at the first refusal. Records the unit changed after the read are not refused here but
// collected in newer, for tryChangedRecords to settle.
int SessionDocumentWriter::checkPlanOperations(const SessionPlan& plan, QList<const WeightOperation*>* newer)
{
    using Kind = WeightOperation::Kind;
    // The session's own values as they would be written.
    m_valueRefused = false;
    // No statement means that the session's values cannot be written. The flag was cleared just
    // before, so if it is set now, a value of this session was the cause.
    if (buildUpdateQuery(Database::kSessionTableName, plan.session,
                         AVMap{{SessionTableModel::kSessionIdColumnName, plan.sessionId}}, true)
            .isEmpty())
        return m_valueRefused ? int(AnimalModifierResult::kInvalid) : int(AnimalModifierResult::kUpdateFailed);
    // With tags given, or without a document stamp, changedAfterDocument answers before it gets to
    // the record stamps, so they are not read.
    const bool askRead = m_documentWriteStamp >= 0 && m_expectedTags.isEmpty();
    if (askRead && !SessionRecordVersions::recordStamps(plan.sessionId, &m_recordStamps))
        return AnimalModifierResult::kUpdateFailed;
    m_recordStampsRead = askRead;
    for (const WeightOperation& operation : plan.operations) {
        if (m_planSteps)
            turnLoopInSteps(m_planSteps, false);
        const qint64 weightId = operation.weightId;
        if (operation.kind == Kind::Remove) {
            if (changedAfterDocument(weightId))
                return refuseChangedAfterDocument(weightId);
            // A removal has no new values, hence the null pointer in their place.
            if (!m_writer->allowsWeightChange(weightId, plan.storedWeights.value(weightId), nullptr, false))
                return writerFailure(AnimalModifierResult::kUpdateFailed);
            continue;
        }
        const AVMap& weight = plan.weights.at(operation.record);
        const auto animal = weight.constFind(WeightTableModel::kAnimalIdColumnName);
        if (!m_merge && animal != weight.cend() && animal.value().toLongLong() == -1)
            return AnimalModifierResult::kUnknownReference;
        AVMap stored;
        const int code = storedWeightValues("SessionDocumentWriter::checkPlan", weight, &stored);
        if (code != AnimalModifierResult::kSuccess)
            return code;
        // An insert has no stored record that could be newer than the document, so it leaves
        // before that question.
        if (operation.kind == Kind::Insert) {
            if (!m_writer->allowsInsert(stored))
                return writerFailure(AnimalModifierResult::kUpdateFailed);
            continue;
        }
        // A replace clears a weighing the document does not give.
        if (!m_writer->allowsWeightChange(weightId, plan.storedWeights.value(weightId), &stored,
                                          operation.kind == Kind::Rewrite))
            return writerFailure(AnimalModifierResult::kUpdateFailed);
        // Whether the write would change a record written after the read is
        // told by writing it: few records are, and they are tried at once.
        if (changedAfterDocument(weightId))
            *newer << &operation;
    }
    return AnimalModifierResult::kSuccess;
}

// Writes the newer records in a transaction that is rolled back in any case, just to learn whether
// one of them is refused. This way the refusal comes before the first slice and not in the middle
// of the document.
int SessionDocumentWriter::tryChangedRecords(const QList<QPair<const SessionPlan*, const WeightOperation*>>& newer)
{
    if (newer.isEmpty())
        return AnimalModifierResult::kSuccess;
    // A writer of its own: the records it notes are undone with the try.
    std::unique_ptr<WeightRecordWriter> writer = std::make_unique<WeightRecordWriter>(WeightRecordWriter::Route::Document);
    // runWeightOperation works through m_writer, so the trial writer takes its place until the
    // swap below. Nothing may return between the two swaps, or the real writer would be lost.
    std::swap(writer, m_writer);
    int code = AnimalModifierResult::kSuccess;
    {
        SqlTransaction transaction;
        if (!transactionUsable(transaction, "SessionDocumentWriter::tryChangedRecords")) {
            code = AnimalModifierResult::kUpdateFailed;
        } else {
            for (const auto& [plan, operation] : newer) {
                code = runWeightOperation(*plan, *operation);
                if (code != AnimalModifierResult::kSuccess)
                    break;
            }
            // Reached after a success too: the trial must leave nothing behind. The block ends the
            // transaction before the real writer comes back.
            transaction.rollback();
        }
    }
    std::swap(writer, m_writer);
    return code;
}

// True while the record is stored and its stamp is not above startStamp: with a start of 120, a
// stamp of 120 still counts as read and 121 as written since. An error answers false, so the
// record is left alone.
bool SessionDocumentWriter::stillAsRead(qint64 weightId, qint64 startStamp)
{
    // Asked for every record of a large document: one statement, prepared once.
    QSqlQuery* query = cachedStatement(SessionRecordVersions::storedRecordStampStatement());
    if (!query)
        return false; // not known to be as read: the unit's record is kept
    query->addBindValue(weightId);
    if (!query->exec()) {
        QLOG(kAnimalModifierWarning) << "SessionDocumentWriter::stillAsRead - record" << weightId << "not read:"
                                     << query->lastError().text();
        return false;
    }
    // No row: the record is gone.
    const bool stored = query->next();
    const qint64 stamp = stored ? query->value(0).toLongLong() : -1;
    // The statement is shared between calls. finish() ends its read so that it can be bound again,
    // which is why the stamp is taken out first.
    query->finish();
    return stored && stamp <= startStamp;
}

// Writes a large document in steps: plan the sessions, check the plans, try the newer records,
// then write slice by slice. Until sessionsAboutToUpdate is sent, a failure simply returns its
// code; from there on it goes through slices.fail, as slices may already have been written.
int SessionDocumentWriter::updateSessionsInSlices(const QList<AVMap>& records, const QList<QList<AVMap>>& weightList)
{
    static const char* const kCaller = "SessionDocumentWriter::updateSessionsInSlices";
    using Kind = WeightOperation::Kind;
    Slices slices(*this, kCaller, &AnimalModifier::sessionsUpdated);
    slices.turnLoop();
    // Reading and checking the plan turns the loop too; nothing is written yet.
    QElapsedTimer planClock;
    planClock.start();
    m_planSteps = &planClock;
    // m_planSteps points to the local clock. The guard clears it on the early returns as well, so
    // that no later planning turns the loop through a clock that is gone.
    const auto planned = qScopeGuard([this] { m_planSteps = nullptr; });
    // Every record written on the unit after this count is its own: the
    // slices leave it as the unit wrote it.
    const qint64 startStamp = SessionRecordVersions::writeStamp();
    // Without a start stamp, stillAsRead could not tell the unit's own writes apart, so nothing is
    // begun.
    if (startStamp < 0)
        return AnimalModifierResult::kUpdateFailed;
    // Everything that can refuse the document is asked before anything is
    // written: a refused document writes nothing.
    QList<SessionPlan> plans;
    plans.reserve(records.size());
    QList<QPair<const SessionPlan*, const WeightOperation*>> newer;
    for (int i = 0; i < records.size(); ++i) {
        plans.append(SessionPlan());
        int code = planSession(records.at(i), weightList.value(i), &plans.last());
        if (code != AnimalModifierResult::kSuccess)
            return code;
        // Added up over all sessions before the first slice, so the total is known when writing
        // starts.
        m_recordsToWrite += plans.last().operations.size();
        slices.turnLoop();
    }
    // From here on the list of plans must stay as it is, because newer holds pointers into it.
    // Planning is finished by now, and qAsConst keeps the loops from detaching the list.
    for (const SessionPlan& plan : qAsConst(plans)) {
        QList<const WeightOperation*> changed;
        const int code = checkPlan(plan, &changed);
        if (code != AnimalModifierResult::kSuccess)
            return code;
        for (const WeightOperation* operation : qAsConst(changed))
            newer << qMakePair(&plan, operation);
    }
    // Planning and checking are over; what follows writes, first as a trial, and should not turn
    // the loop by way of this clock.
    m_planSteps = nullptr;
    int code = tryChangedRecords(newer);
    if (code != AnimalModifierResult::kSuccess)
        return code;

    // Each slice is whole, as an import's (importSessionsInSlices).
    markSlicedWrite();
    emit sessionsAboutToUpdate();
    for (const SessionPlan& plan : qAsConst(plans)) {
        if (!slices.open())
            return slices.fail(AnimalModifierResult::kUpdateFailed);
        // Asked before the session row is written, for the same reason as in updateSessionRecord.
        const bool restarted = restartsSession(plan.sessionId, plan.session);
        code = runBuilt(buildUpdateQuery(Database::kSessionTableName, plan.session,
                                         AVMap{{SessionTableModel::kSessionIdColumnName, plan.sessionId}}, true),
                        AnimalModifierResult::kUpdateFailed);
        if (code != AnimalModifierResult::kSuccess)
            return slices.fail(code);
        if (restarted && !m_writer->noteSessionStart(plan.sessionId))
            return slices.fail(AnimalModifierResult::kUpdateFailed);
        slices.noteSession(plan.sessionId, false);
        m_sessionIds << plan.sessionId;
        for (const WeightOperation& operation : plan.operations) {
            // Asked anew for each operation, so that no record is written without an open slice.
            if (!slices.open())
                return slices.fail(AnimalModifierResult::kUpdateFailed);
            // A record the unit wrote since the checks (a key, a table
            // edit, between two slices) stays as the unit wrote it.
            if (operation.kind != Kind::Insert && !stillAsRead(operation.weightId, startStamp)) {
                QLOG(kAnimalModifierWarning) << kCaller << "- record" << operation.weightId
                                             << "changed on the unit while the document was written: kept";
                // A skipped record is no failure: its id is collected and the rest of the document
                // is still written. Inserts are not asked, as they have no earlier row.
                m_recordsKeptAsChanged << operation.weightId;
                continue;
            }
            code = runWeightOperation(plan, operation);
            if (code != AnimalModifierResult::kSuccess)
                return slices.fail(code);
            if (!slices.recordWritten())
                return slices.fail(AnimalModifierResult::kUpdateFailed);
        }
    }
    return slices.finish() ? int(AnimalModifierResult::kSuccess) : slices.fail(AnimalModifierResult::kUpdateFailed);
}

// Runs the write inside a savepoint and compares the row before and after. A write that leaves the
// row the same is undone, so its statements leave no trace; one that does change a record newer
// than the document is refused. So a client can send back an unchanged record even if the unit has
// touched it since.
int SessionDocumentWriter::rewriteWeightRecord(qint64 weightId, const std::function<int()>& write)
{
    static const char* const kCaller = "SessionDocumentWriter::rewriteWeightRecord";
    const QList<QVariant> before = animalModifierWeightRow(weightId);
    // Asked before the write, which may itself move the record's stamp.
    const bool newer = changedAfterDocument(weightId);
    // Inside the document's transaction: undoing the record's statements
    // leaves the others of the document as they are.
    if (!animalModifierExec(QStringLiteral("SAVEPOINT animalmodifier_record"), kCaller))
        return AnimalModifierResult::kUpdateFailed;
    int code = write();
    bool ok = true;
    if (code == AnimalModifierResult::kSuccess) {
        // In SQLite, ROLLBACK TO undoes the statements but leaves the savepoint open, so the
        // release below is needed after it as well.
        if (animalModifierSameRow(before, animalModifierWeightRow(weightId)))
            ok = animalModifierExec(QStringLiteral("ROLLBACK TO SAVEPOINT animalmodifier_record"), kCaller);
        else if (newer)
            code = refuseChangedAfterDocument(weightId); // the whole document is rolled back
    }
    // The release stands before "&& ok" so that it runs even when the rollback failed. After a
    // failed write it leaves that write's changes in the transaction, which the caller then rolls
    // back.
    ok = animalModifierExec(QStringLiteral("RELEASE SAVEPOINT animalmodifier_record"), kCaller) && ok;
    if (code != AnimalModifierResult::kSuccess)
        return code;
    return ok ? code : int(AnimalModifierResult::kUpdateFailed);
}
