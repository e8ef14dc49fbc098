/*
 * Builds the XML document of weighing sessions, their records and the animals and drugs these
 * refer to, in one call with asXML() or in slices with startXML(), continueXML() until it returns
 * true, then takeXML() or takeXMLPieces(). Sessions are handled first, because formatting their
 * records collects the animal ids, and reading treatments the drug ids, that the other two lists
 * are written from. Records do not stay in the DOM: appendRecord() turns them into UTF-8 text and
 * leaves a placeholder, which is replaced once the skeleton is serialised. The stepped build keeps
 * keys and reads rows later, so rows deleted between steps drop out.
 */
#include "ads/animalexporter.h"

#include "ads/treatmentexporter.h"
#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/ifieldattributetable.h"
#include "database/sessiontablemodel.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "drugs/drugattributetablemodel.h"
#include "drugs/treatmenttablemodel.h"
#include "field/fieldmanager.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "logging/debuglogger.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "startup/quorvelapp.h"

#include <QSqlQuery>
#include <QTextStream>

#include <algorithm>

namespace {
// Levels below the root: the document's animals and a session's records.
constexpr int kAnimalExporterLifeDataDepth = 2;
constexpr int kAnimalExporterSessionDepth = 2;
// Counted from the root at 0: sessions 1, session 2, its animals element 3, the record 4.
// appendRecord() indents by this number, so it has to follow any change in nesting.
constexpr int kAnimalExporterRecordDepth = 4;
// Significant digits of a dose.
constexpr int kAnimalExporterDoseDigits = 6;
// Start of a placeholder comment's text; the number of the part in m_recordParts follows.
// appendRecord() writes and recognises it, splices() searches for it.
const QString kAnimalExporterPartMarker = QStringLiteral("quorvel-records-");
// Element name of the throwaway parents in appendRecord(). Its length enters the count of
// characters cut off there, and the elements themselves do not reach the document.
const QString kAnimalExporterWrapper = QStringLiteral("w");

QString animalExporterQualified(const QString& table, const QString& column)
{
    return table + QLatin1Char('.') + column;
}

// The order of a session's records in the document: that of the index the
// session's records are read through, so SQLite sorts nothing, and the same
// for a read in one statement and one by keys.
QString animalExporterRecordOrder()
{
    using W = WeightTableModel;
    const QString table = Database::kWeightTableName;
    // The record's own key comes last and makes the order total: records of equal weight, animal
    // and draft direction still have one fixed order, so consecutive pages neither repeat nor skip
    // one. The closing space lets a LIMIT clause be appended directly.
    return QStringLiteral("ORDER BY ")
        + QStringList {animalExporterQualified(table, W::kWeightColumnName),
                       animalExporterQualified(table, W::kAnimalIdColumnName),
                       animalExporterQualified(table, W::kDraftDirectionColumnName),
                       animalExporterQualified(table, W::kWeightIdColumnName)}
              .join(QLatin1Char(','))
        + QLatin1Char(' ');
}

// The treatments with their drugs' units, keyed by their records.
QString animalExporterTreatmentsSelect()
{
    using T = TreatmentTableModel;
    using D = DrugAttributeTableModel;
    const QString treatments = Database::kTreatmentTableName;
    const QString drugs = Database::kDrugAttributeTableName;
    // readTreatments() fetches these columns by position, 0 to 7, so the two must change together.
    // The inner join leaves out a treatment whose drug has no row.
    return QStringLiteral("SELECT ") + animalExporterQualified(treatments, T::kWeightIdColumnName) + QStringLiteral(",\n")
        + animalExporterQualified(drugs, D::kDrugIdColumnName) + QStringLiteral(",\n")
        + animalExporterQualified(treatments, T::kDrugBatchColumnName) + QStringLiteral(",\n")
        + animalExporterQualified(treatments, T::kDrugDosageColumnName) + QStringLiteral(",\n")
        + animalExporterQualified(drugs, D::kUnitsColumnName) + QStringLiteral(",\n")
        + animalExporterQualified(treatments, T::kDomesticSlaughterWithholdingDateColumnName) + QStringLiteral(",\n")
        + animalExporterQualified(treatments, T::kExportSlaughterWithholdingDateColumnName) + QStringLiteral(",\n")
        + animalExporterQualified(treatments, T::kDrugExpiryColumnName) + QStringLiteral("\n")
        + QStringLiteral(" FROM ") + treatments + QStringLiteral("\n")
        + QStringLiteral(" INNER JOIN ") + drugs + QStringLiteral("\n")
        + QStringLiteral(" ON ") + animalExporterQualified(treatments, T::kDrugIdColumnName) + QStringLiteral(" = ")
        + animalExporterQualified(drugs, D::kDrugIdColumnName) + QStringLiteral("\n");
}

// A record lists its treatments in one fixed order, whichever statement
// read them (the reverse of this one: the hash gives the last added first).
QString animalExporterTreatmentOrder()
{
    return QStringLiteral(" ORDER BY ")
        + animalExporterQualified(Database::kTreatmentTableName, TreatmentTableModel::kTreatmentIdColumnName)
        + QLatin1Char('\n');
}

// "?,?,...": one placeholder per key, the keys bound in order.
QString animalExporterKeyPlaceholders(const QList<qint64>& keys, QList<QVariant>& values)
{
    // The keys are added behind the values already bound, so the call has to come when the
    // statement's earlier placeholders have their values and its later ones do not. Keys 7 and 9
    // give "?,?" and append 7, then 9.
    QString text;
    text.reserve(keys.size() * 2);
    for (const qint64 key : keys) {
        if (!text.isEmpty())
            text += QLatin1Char(',');
        text += QLatin1Char('?');
        values << key;
    }
    return text;
}
} // namespace

AnimalExporter::AnimalExporter(qint64 /*unused*/)
{
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    m_treatmentExporter = QSharedPointer<TreatmentExporter>::create(app.drugManager(), app.regionalSettingsModel());
}

AnimalExporter::~AnimalExporter() = default;

// Both bounds are counted from 0 and included, and -1 leaves one open: 0 to 49 is fifty rows.
// Without a session id the range pages the sessions, with one the records of that session, both
// under SessionsSection.
void AnimalExporter::setRecords(qint64 fromRecord, qint64 toRecord)
{
    m_fromRecord = fromRecord;
    m_toRecord = toRecord;
}

// For a list, the sessions element then carries its count without session elements; for a single
// session, the session is written without its records. The animals are counted by SQL instead of
// read.
void AnimalExporter::setCountOnly(bool countOnly)
{
    m_countOnly = countOnly;
}

// SessionsSection applies the record range and the maximum to sessions; AnimalsSection applies the
// maximum to the animals and keeps just those records whose animal is already in
// m_referencedAnimals.
void AnimalExporter::setPaginationSection(PaginationSection section)
{
    m_paginationSection = section;
}

// An invalid date leaves its side of the range open; both given days are included.
void AnimalExporter::setSessionDateRange(QDate from, QDate to)
{
    m_fromDate = from;
    m_toDate = to;
}

void AnimalExporter::setSessionIdRange(qint64 from, qint64 to)
{
    m_fromSessionId = from;
    m_toSessionId = to;
}

// -1 stands for a list of sessions. Any other id selects one session, whose records are written by
// default rather than on request.
void AnimalExporter::setSessionId(qint64 sessionId)
{
    m_sessionId = sessionId;
}

// Matters for a list of sessions: without it they are written without their records, which is also
// what allows startXML() to postpone reading them.
void AnimalExporter::setDisplayAnimalHistory(bool display)
{
    m_displayAnimalHistory = display;
}

// Switching this off drops the animals list and also the records inside the sessions, since
// writeOutADSSession() writes them under the same flag.
void AnimalExporter::setOutputAnimalInformation(bool output)
{
    m_outputAnimalInformation = output;
}

// The sessions are read and formatted even when this is off, because their records supply the
// referenced animals and drugs; the finished element is just not put into the document.
void AnimalExporter::setOutputSessionInformation(bool output)
{
    m_outputSessionInformation = output;
}

// Lifts the check against _maxRecordCount() while rows are read. A LIMIT that sessionsStatement()
// puts into the SQL stays in force.
void AnimalExporter::setPaginationDisabled(bool disabled)
{
    m_paginationDisabled = disabled;
}

// Replaces the set. Records formatted later add their animals to it, unless one animal was chosen
// with setAnimalId().
void AnimalExporter::setReferencedAnimals(const QList<qint64>& ids)
{
    m_referencedAnimals = QSet<qint64>(ids.cbegin(), ids.cend());
}

// Restricts the export to one animal, given by its key or by the value of one of its ID fields.
// Returns false for an empty argument, a key that is no number or a value that names no animal;
// the set of referenced animals is empty then.
bool AnimalExporter::setAnimalId(const QString& value, const QString& idType)
{
    m_referencedAnimals.clear();
    if (value.isEmpty() || idType.isEmpty())
        return false;
    qint64 id = -1;
    if (idType == AnimalTableModel::kAnimalIdColumnName) {
        bool ok = false;
        id = value.toLongLong(&ok, 10);
        if (!ok)
            return false;
    } else {
        // An idType the map does not hold gives an empty column, which the lookup answers with -1.
        const QString column = _getIdFieldsMap().value(idType).toString();
        id = _lookupIdByIdFieldName(column, value);
    }
    if (id == -1)
        return false;
    m_referencedAnimals.insert(id);
    m_animalId = id;
    return true;
}

// Builds everything in one go. The order of calls differs from the order in the document: the
// sessions are written out first to learn which drugs and animals they use, but are appended last,
// behind the header, drugs and animals.
QString AnimalExporter::asXML()
{
    // Part numbers start at 0 for each document and the cached wrappers were created by the former
    // document, so neither may carry over into a new build.
    m_recordParts.clear();
    m_recordWrappers.clear();
    QDomDocument document = newDocument();
    QDomElement body = _createBodyElement(document);
    body.appendChild(_createHeaderElement(document));
    m_referencedDrugs.clear();

    const QDomElement sessions = writeOutADSSessions(document);
    if (m_drugsReferenced) {
        const QDomElement drugs = insertDrugs(m_referencedDrugs, document);
        if (!drugs.isNull())
            body.appendChild(drugs);
    }
    if (m_outputAnimalInformation) {
        const QDomElement animals = insertAnimals(m_referencedAnimals, document);
        if (!animals.isNull())
            body.appendChild(animals);
    }
    if (m_outputSessionInformation && !sessions.isNull())
        body.appendChild(sessions);
    document.appendChild(body);
    return serialise(document);
}

// Begins a stepped build and resets what an unfinished one left behind. The sessions, or just
// their keys, are read here, as are the keys of their records; the rows follow in continueXML(),
// about rowsPerStep formatted per call.
void AnimalExporter::startXML(int rowsPerStep)
{
    QV_ASSERT(rowsPerStep > 0);
    // Has to be set before writeOutADSSessions() runs: a positive value is what makes it and
    // writeOutADSAnimalsInSession() queue keys instead of reading rows.
    m_rowsPerStep = rowsPerStep;
    m_recordParts.clear();
    m_recordWrappers.clear();
    m_pendingRecords.clear();
    m_pendingSessions.clear();
    m_nextSession = 0;
    m_sessionsWritten = 0;
    m_pendingAnimals = PendingAnimals();
    m_stepResult.clear();
    m_stepSkeleton = QString();
    m_stepAssembled = false;
    m_stepDone = false;
    m_stepDocument = newDocument();
    m_stepBody = _createBodyElement(m_stepDocument);
    m_stepBody.appendChild(_createHeaderElement(m_stepDocument));
    m_referencedDrugs.clear();
    m_stepSessions = writeOutADSSessions(m_stepDocument);
}

// Taken from the header that startXML() created. The text is empty once continueXML() has
// assembled the document, because m_stepBody is released there.
QString AnimalExporter::dateTimeCreated() const
{
    return m_stepBody.firstChildElement(kHeader).firstChildElement(kDateTimeCreated).text();
}

// Does one step and returns true when the result can be taken; further calls then change nothing.
// The stages run in a fixed order: sessions, records, animals, assembly, splicing. Each relies on
// what the one before has collected, and most calls end at the first piece of work done, so that
// the caller regains control.
bool AnimalExporter::continueXML()
{
    if (m_stepDone)
        return true;
    if (m_stepAssembled) {
        // The records go into their places in a step of their own.
        m_stepResult = splicePieces(m_stepSkeleton);
        // The skeleton is no longer needed once its pieces are made, so its memory is given back
        // here.
        m_stepSkeleton = QString();
        m_stepDone = true;
        return true;
    }
    // The sessions of a list, read and formatted a few dozen a step.
    if (m_nextSession < m_pendingSessions.size()) {
        // Jumping to the end stops further reads, so the build still finishes instead of repeating
        // a failing statement.
        if (!writeSessionSlice())
            m_nextSession = m_pendingSessions.size(); // the reply fails (statementFailed())
        if (m_nextSession < m_pendingSessions.size())
            return false;
        // The count of those written: one deleted meanwhile is not counted.
        if (m_sessionsWritten != m_pendingSessions.size())
            m_stepSessions.setAttribute(kCount, QString::number(m_sessionsWritten));
        m_pendingSessions.clear();
        m_nextSession = 0;
        return false;
    }
    // Rows this call may still format, shared by the records of several sessions and then the
    // animals. With 100 rows allowed and 30 left in one session, 70 remain for the next.
    int budget = m_rowsPerStep;
    // The sessions' records first, in the order they were read: the animals
    // and drugs they reference are known once all are formatted. A read of
    // records is a step of its own.
    while (!m_pendingRecords.isEmpty()) {
        // A reference into the list: it is not valid after removeFirst() below.
        PendingRecords& pending = m_pendingRecords.first();
        // The rows in hand are used up and keys remain, so the next slice is read. The position
        // moves on before the read, so a slice that fails is passed over and not read again.
        if (pending.nextRow >= pending.rows.size() && pending.nextKey < pending.keys.size()) {
            const QList<qint64> keys = pending.keys.mid(pending.nextKey, kRecordsPerStepStatement);
            pending.nextKey += keys.size();
            readRecordSlice(pending, keys);
            return false;
        }
        if (budget > 0)
            budget -= formatRecordRows(pending, budget);
        if (pending.nextRow < pending.rows.size() || pending.nextKey < pending.keys.size())
            return false;
        // Replaces the count set from the session's data with the number of records written. If
        // none was written, the earlier count stays.
        if (pending.written > 0)
            pending.animals.setAttribute(kCount, QString::number(pending.written));
        m_pendingRecords.removeFirst();
        if (budget <= 0)
            return false;
    }
    // The records are finished by now, so m_referencedAnimals is complete. Starting earlier would
    // miss the animals of records still pending, and would also replace the column order these are
    // formatted with.
    if (m_outputAnimalInformation && !m_pendingAnimals.started) {
        m_pendingAnimals.started = true;
        readAnimals(m_referencedAnimals, m_stepDocument);
        return false;
    }
    // The animals are read a statement's worth of ids per step and each
    // read is formatted before the next.
    if (m_pendingAnimals.rows.isEmpty() && readAnimalsChunk())
        return false;
    if (!m_pendingAnimals.failed && !m_pendingAnimals.rows.isEmpty()) {
        const QStringList& columns = m_pendingAnimals.columns;
        QMap<QString, QVariant> row;
        // The row map is reused: the columns are the same for each animal, so every value of the
        // previous one is overwritten.
        while (!m_pendingAnimals.rows.isEmpty() && budget > 0) {
            const QVector<QVariant> values = m_pendingAnimals.rows.takeFirst();
            for (int i = 0; i < columns.size(); ++i)
                row.insert(columns.at(i), values.at(i));
            QDomElement animal = m_stepDocument.createElement(kAnimal);
            rowToXML(row, m_stepDocument, animal, kCustomLifeTimeData);
            if (animal.hasChildNodes()) {
                appendRecord(m_stepDocument, m_pendingAnimals.animals, animal, kAnimalExporterLifeDataDepth);
                ++m_pendingAnimals.appended;
            }
            --budget;
        }
        // Rows or ids are left, so the document cannot be put together yet; the next call
        // continues here.
        if (!m_pendingAnimals.rows.isEmpty()
            || (!m_pendingAnimals.failed && m_pendingAnimals.nextId < m_pendingAnimals.ids.size()))
            return false;
    }

    // As asXML() puts the pieces together.
    if (m_drugsReferenced) {
        const QDomElement drugs = insertDrugs(m_referencedDrugs, m_stepDocument);
        if (!drugs.isNull())
            m_stepBody.appendChild(drugs);
    }
    if (m_outputAnimalInformation && !m_pendingAnimals.failed && !m_pendingAnimals.animals.isNull()) {
        // Counts the animals read, including one that produced no child elements and was therefore
        // not appended. Together with the test below this matches insertAnimals().
        m_pendingAnimals.animals.setAttribute(kCount, QString::number(m_pendingAnimals.rowCount));
        if (m_countOnly || m_pendingAnimals.appended > 0)
            m_stepBody.appendChild(m_pendingAnimals.animals);
    }
    if (m_outputSessionInformation && !m_stepSessions.isNull())
        m_stepBody.appendChild(m_stepSessions);
    m_stepDocument.appendChild(m_stepBody);
    // Serialises the document while it holds placeholders instead of records, which keeps this
    // step small however many records there are.
    m_stepSkeleton = finishDocument(m_stepDocument);
    // The DOM is let go before the splicing step, so that the tree and the finished text need not
    // be in memory together.
    m_stepDocument = QDomDocument();
    m_stepBody = QDomElement();
    m_stepSessions = QDomElement();
    m_pendingAnimals = PendingAnimals();
    m_stepAssembled = true;
    return false;
}

// Joins the pieces into one array. Like takeXMLPieces() it empties the result, so a document can
// be taken once.
QByteArray AnimalExporter::takeXML()
{
    QByteArray result;
    for (const QByteArray& piece : takeXMLPieces())
        result += piece;
    return result;
}

// Hands the pieces over in document order by swapping the list out; a second call returns an empty
// list.
QList<QByteArray> AnimalExporter::takeXMLPieces()
{
    QList<QByteArray> result;
    result.swap(m_stepResult);
    return result;
}

// Finds where in the serialised text each part belongs and returns the ranges to replace, ordered
// by position. partsSize, if given, receives the summed size in bytes of the parts found.
QList<AnimalExporter::Splice> AnimalExporter::splices(const QString& text, qsizetype* partsSize) const
{
    // Each placeholder is a comment on a line of its own; its line gives way
    // to the records serialised at the same depth.
    QList<Splice> splices;
    qsizetype total = 0;
    for (int part = 0; part < m_recordParts.size(); ++part) {
        // The closing "-->" belongs to the search text: without it, the marker of part 1 would
        // also match that of part 10.
        const QString marker = QStringLiteral("<!--") + kAnimalExporterPartMarker + QString::number(part)
            + QStringLiteral("-->");
        const int at = text.indexOf(marker);
        if (at < 0)
            continue; // its element did not reach the document
        // Takes in the indentation before the comment and the line feed after it, since the part's
        // text brings its own; otherwise stray spaces and an empty line would remain.
        int begin = at;
        while (begin > 0 && text.at(begin - 1) == QLatin1Char(' '))
            --begin;
        int end = at + marker.size();
        if (end < text.size() && text.at(end) == QLatin1Char('\n'))
            ++end;
        splices.append({begin, end, part});
        total += m_recordParts.at(part).size();
    }
    // Parts are numbered as they were begun, not as they stand in the document. With one session
    // its records are part 0 and the animals part 1, yet the animals come first in the text. Both
    // callers walk forward through the text and need ascending positions.
    std::sort(splices.begin(), splices.end(), [](const Splice& a, const Splice& b) { return a.begin < b.begin; });
    if (partsSize)
        *partsSize = total;
    return splices;
}

// Puts the records into the text of a build made in one go, as a single string. A document without
// parts is returned as it was serialised.
QString AnimalExporter::serialise(const QDomDocument& document)
{
    const QString text = finishDocument(document);
    if (m_recordParts.isEmpty())
        return text;
    qsizetype total = 0;
    const QList<Splice> places = splices(text, &total);
    QString result;
    // The total is in UTF-8 bytes and the string counts UTF-16 units, of which the same text never
    // needs more, so the space suffices.
    result.reserve(text.size() + total);
    int from = 0;
    for (const Splice& splice : places) {
        result.append(text.midRef(from, splice.begin - from));
        result.append(QString::fromUtf8(m_recordParts.at(splice.part)));
        // Each part is freed as soon as it is copied, so the records are not held twice for longer
        // than needed.
        m_recordParts[splice.part].clear();
        from = splice.end;
    }
    result.append(text.midRef(from));
    m_recordParts.clear();
    return result;
}

// The stepped counterpart of serialise(): gives UTF-8 pieces that form the document when joined.
// Empty stretches between placeholders and empty parts yield no piece.
QList<QByteArray> AnimalExporter::splicePieces(const QString& text)
{
    const QList<Splice> places = splices(text, nullptr);
    QList<QByteArray> result;
    int from = 0;
    for (const Splice& splice : places) {
        if (splice.begin > from)
            result.append(text.midRef(from, splice.begin - from).toUtf8());
        // The records' text is handed on, not copied.
        QByteArray part;
        part.swap(m_recordParts[splice.part]);
        if (!part.isEmpty())
            result.append(part);
        from = splice.end;
    }
    if (from < text.size())
        result.append(text.midRef(from).toUtf8());
    m_recordParts.clear();
    return result;
}

// Serialises one finished element as it would look at the given depth and adds the text to the
// part of its parent. The QDom arguments are shared handles, so passing them by value still
// changes the caller's tree. The record must hold no placeholder of its own, because splices()
// searches the skeleton and not the parts.
void AnimalExporter::appendRecord(QDomDocument document, QDomElement parent, const QDomElement& record, int depth)
{
    QV_ASSERT(depth >= 2);
    int part = -1;
    // Consecutive records of a parent share one part: if the last child is a placeholder, its
    // number is read back and the text goes behind the records already there. Any other last child
    // starts a new part.
    const QDomNode last = parent.lastChild();
    if (last.isComment()) {
        const QString data = last.toComment().data();
        if (data.startsWith(kAnimalExporterPartMarker))
            part = data.mid(kAnimalExporterPartMarker.size()).toInt();
    }
    if (part < 0) {
        part = m_recordParts.size();
        m_recordParts.append(QByteArray());
        parent.appendChild(document.createComment(kAnimalExporterPartMarker + QString::number(part)));
    }

    // One chain of wrappers per depth is built and reused for each record. It has depth - 1
    // elements: one for depth 2, three for depth 4.
    auto wrapper = m_recordWrappers.find(depth);
    if (wrapper == m_recordWrappers.end()) {
        QDomElement outer = document.createElement(kAnimalExporterWrapper);
        QDomElement inner = outer;
        for (int level = 2; level < depth; ++level) {
            QDomElement next = document.createElement(kAnimalExporterWrapper);
            inner.appendChild(next);
            inner = next;
        }
        wrapper = m_recordWrappers.insert(depth, qMakePair(outer, inner));
    }
    QDomElement inner = wrapper->second;
    QDomElement child = inner.appendChild(record).toElement();
    // A lone element is written at level 1: the wrappers take the levels
    // above the record's and are cut off again.
    QString text;
    {
        // The stream gets its own scope so that it is destroyed, and its output complete in text,
        // before the length is measured.
        QTextStream stream(&text);
        wrapper->first.save(stream, 1);
    }
    // Empties the innermost wrapper again; otherwise the next record would be serialised together
    // with this one.
    inner.removeChild(child);

    // Length of the wrappers' opening and closing lines, each indented by one space per level. At
    // depth 4 the head is 5 + 6 + 7 = 18 characters and the tail 6 + 7 + 8 = 21; what lies between
    // is the record with its indentation and line feed.
    int head = 0;
    int tail = 0;
    for (int level = 1; level < depth; ++level) {
        head += level + kAnimalExporterWrapper.size() + 3; // spaces, "<w>", line feed
        tail += level + kAnimalExporterWrapper.size() + 4; // spaces, "</w>", line feed
    }
    QV_ASSERT(text.size() > head + tail);
    m_recordParts[part].append(text.midRef(head, text.size() - head - tail).toUtf8());
}

// Creates the sessions element and fills it, or, for a list in a stepped build, just queues the
// keys. Returns a null element when the statement fails, the maximum is exceeded or there is
// nothing to show; with count-only set, an empty list still gives an element with its count.
QDomElement AnimalExporter::writeOutADSSessions(QDomDocument document)
{
    QDomElement sessions = document.createElement(kSessions);
    // The sessions of a list without records are read by their keys and
    // formatted in the steps of a stepped build; now only their keys, in
    // the list's order. Those with records are read whole now, so that
    // their records are the ones they held as the build began.
    const bool inSteps = m_rowsPerStep > 0 && m_sessionId == -1 && !m_displayAnimalHistory && !m_countOnly;
    QSqlQuery query;
    if (!runStatement(query, sessionsStatement(inSteps, {}), "AnimalExporter::writeOutADSSessions"))
        return QDomElement();
    int rows = 0;
    bool appended = false;
    while (query.next()) {
        if (m_paginationSection == SessionsSection && !m_paginationDisabled && rows > _maxRecordCount()) {
            m_maxRecordCountExceeded = true;
            // Keys already queued are dropped too, or continueXML() would go on to write sessions
            // for an element that was given up.
            m_pendingSessions.clear();
            return QDomElement();
        }
        ++rows;
        if (inSteps) {
            // Never left out: a list's session without records is always written.
            m_pendingSessions.append(query.value(0).toLongLong());
            appended = true;
            continue;
        }
        const QDomElement session = writeOutADSSession(document, sessionDataOf(query));
        if (!session.isNull()) {
            sessions.appendChild(session);
            appended = true;
        }
    }
    // The number of sessions read. In a stepped build this is provisional: continueXML() corrects
    // it when some were gone by the time they were read.
    sessions.setAttribute(kCount, QString::number(rows));
    if (appended || m_countOnly)
        return sessions;
    return QDomElement();
}

// Reads the next few queued sessions by key and writes them to m_stepSessions. Returns false if
// the statement failed; the position has moved on by then.
bool AnimalExporter::writeSessionSlice()
{
    const QList<qint64> keys = m_pendingSessions.mid(m_nextSession, kSessionsPerStep);
    m_nextSession += keys.size();
    QSqlQuery query;
    if (!runStatement(query, sessionsStatement(false, keys), "AnimalExporter::writeSessionSlice"))
        return false;
    // An IN list does not return rows in the order of its keys, so the rows are collected by id
    // and written by walking the keys, which keeps the newest-first order of the list.
    QHash<qint64, SessionData> found;
    found.reserve(keys.size());
    while (query.next()) {
        const SessionData data = sessionDataOf(query);
        found.insert(data.id, data);
    }
    // Ends the read before the formatting starts, so that the statement is not left open
    // meanwhile.
    query.finish();
    for (const qint64 key : keys) {
        const auto data = found.constFind(key);
        if (data == found.constEnd())
            continue; // deleted since the read began
        const QDomElement session = writeOutADSSession(m_stepDocument, *data);
        if (!session.isNull()) {
            appendRecord(m_stepDocument, m_stepSessions, session, kAnimalExporterSessionDepth);
            ++m_sessionsWritten;
        }
    }
    return true;
}

// Writes one session: its identifiers, name and times, then an animals element with a count and,
// where asked for, the records. In a stepped build the records are queued against that same
// element and appear in it later.
QDomElement AnimalExporter::writeOutADSSession(QDomDocument document, SessionData data)
{
    // A counted list needs just the number of sessions, which the caller keeps itself.
    if (m_sessionId == -1 && m_countOnly)
        return QDomElement();
    QDomElement session = document.createElement(kSession);
    session.setAttribute(kSessionType, kStandard);
    if (data.id != -1) {
        appendTextElement(document, session, kInternalIdentifier, QString::number(data.id));
        appendTextElement(document, session, kSession_id, QString::number(data.id));
    }
    appendTextElement(document, session, kName, data.name);
    const QString start = localDateTimeText(data.startDate, data.startTime);
    if (!start.isEmpty())
        appendTextElement(document, session, kSession_startDate, start);
    const QString end = localDateTimeText(data.endDate, data.endTime);
    if (!end.isEmpty())
        appendTextElement(document, session, kSession_endDate, end);

    QDomElement animals = document.createElement(kAnimals);
    session.appendChild(animals);
    qint64 count = data.animalCount;
    // Number of records to announce. For a page it is the part of the range the session can fill:
    // of 250 records, the range 0 to 99 gives 100, 200 to 299 gives 250 - 200 = 50, and a range
    // starting at 250 gives 0.
    if (m_animalId != -1) {
        count = 1;
    } else if (m_paginationSection == SessionsSection && m_fromRecord != -1 && m_toRecord != -1
               && m_sessionId != -1) {
        if (m_fromRecord >= data.animalCount)
            count = 0;
        else if (data.animalCount > m_toRecord)
            count = m_toRecord - m_fromRecord + 1;
        else
            count = data.animalCount - m_fromRecord;
    }
    animals.setAttribute(kCount, QString::number(count));

    // A list includes records on request, a single session includes them unless just counts are
    // wanted.
    const bool writeRecords = m_sessionId == -1 ? m_displayAnimalHistory : !m_countOnly;
    if (!writeRecords)
        return session;

    // Prepares the exporter for the columns of weight records. insertAnimals() and readAnimals()
    // later do the same for the animal table and set another column order, so records have to be
    // formatted before those run.
    const FieldInformationMap fields = _sessionFieldInformationForSession();
    _setupDefaultMappings(true, false);
    populateColumnMappings(fields, FieldLocation::WeightTable);
    initializeAnimalTraitValuesOrder();

    if (m_outputAnimalInformation) {
        // The announced count is replaced when records were really written. In a stepped build the
        // call returns false, and continueXML() sets the count after formatting.
        qint64 written = 0;
        if (writeOutADSAnimalsInSession(document, animals, data, fields, written))
            animals.setAttribute(kCount, QString::number(written));
    }
    return session;
}

AnimalExporter::Statement AnimalExporter::_buildSessionsQuery()
{
    return sessionsStatement(false, {});
}

// Three statements in one: the filtered list with its columns, the same list reduced to keys, or,
// when keys are given, exactly those sessions without filter, order or paging. Conditions and
// bound values are appended side by side, as the values are bound by position.
AnimalExporter::Statement AnimalExporter::sessionsStatement(bool keysOnly, const QList<qint64>& keys)
{
    using S = SessionTableModel;
    const QString sessionTable = Database::kSessionTableName;
    // Yields text like 2024-03-09, which sorts as the date does and can be compared with the bound
    // ISO text. A session begun at 23:30 local time on the last day is still included.
    const QString dateTemplate = QStringLiteral("date(%1, 'unixepoch', 'localtime')");
    Statement statement;
    QStringList pieces;
    pieces << QStringLiteral("SELECT");
    if (keysOnly) {
        pieces << animalExporterQualified(sessionTable, S::kSessionIdColumnName);
    } else {
        pieces << sessionListColumns();
    }
    pieces << QStringLiteral("FROM ") + sessionTable;
    if (!keys.isEmpty()) {
        // Sessions of a list by their keys: the caller keeps the list's order.
        pieces << QStringLiteral("WHERE ") + animalExporterQualified(sessionTable, S::kSessionIdColumnName)
                + QStringLiteral(" IN (") + animalExporterKeyPlaceholders(keys, statement.values)
                + QLatin1Char(')');
        statement.text = pieces.join(QLatin1Char('\n')) + QLatin1Char('\n');
        return statement;
    }
    // Reaches the animal through the weight records: a session qualifies when it has a record of
    // that animal.
    if (m_animalId != -1) {
        pieces << QStringLiteral("LEFT JOIN %1 ON %2 = %3")
                      .arg(Database::kWeightTableName, animalExporterQualified(sessionTable, S::kSessionIdColumnName),
                           animalExporterQualified(Database::kWeightTableName, WeightTableModel::kSessionIdColumnName));
        pieces << QStringLiteral("LEFT JOIN %1 ON %2 = %3")
                      .arg(Database::kAnimalTableName,
                           animalExporterQualified(Database::kWeightTableName, WeightTableModel::kAnimalIdColumnName),
                           animalExporterQualified(Database::kAnimalTableName, AnimalTableModel::kAnimalIdColumnName));
    }
    QStringList conditions;
    // The start is stored in Unix seconds: both bounds compare its local
    // calendar day.
    if (m_fromDate.isValid()) {
        conditions << dateTemplate.arg(S::kSessionStartDateColumnName) + QStringLiteral(" >= ?");
        statement.values << m_fromDate.toString(Qt::ISODate);
    }
    if (m_toDate.isValid()) {
        conditions << dateTemplate.arg(S::kSessionStartDateColumnName) + QStringLiteral(" <= ?");
        statement.values << m_toDate.toString(Qt::ISODate);
    }
    if (m_fromSessionId != -1) {
        conditions << animalExporterQualified(sessionTable, S::kSessionIdColumnName) + QStringLiteral(" >= ?");
        statement.values << m_fromSessionId;
    }
    if (m_toSessionId != -1) {
        conditions << animalExporterQualified(sessionTable, S::kSessionIdColumnName) + QStringLiteral(" <= ?");
        statement.values << m_toSessionId;
    }
    if (m_sessionId != -1) {
        conditions << animalExporterQualified(sessionTable, S::kSessionIdColumnName) + QStringLiteral(" = ?");
        statement.values << m_sessionId;
    }
    if (m_animalId != -1) {
        conditions << animalExporterQualified(Database::kAnimalTableName, AnimalTableModel::kAnimalIdColumnName)
                + QStringLiteral(" = ?");
        statement.values << m_animalId;
    }
    if (!conditions.isEmpty()) {
        pieces << QStringLiteral("WHERE");
        pieces << conditions.join(QStringLiteral(" AND\n"));
    }
    pieces << QStringLiteral("ORDER BY");
    pieces << QStringList {S::kSessionStartDateColumnName + QStringLiteral(" DESC"),
                           S::kSessionEndDateColumnName + QStringLiteral(" DESC")}
                  .join(QStringLiteral(",\n"));
    statement.text = pieces.join(QLatin1Char('\n')) + QLatin1Char('\n');
    // Pages the sessions when no single one is chosen; with a session id, appendRecordPaging()
    // uses the range for its records instead. From 50 to 99 becomes LIMIT 50 OFFSET 50. These
    // values are bound last, as their placeholders stand at the end.
    if (m_paginationSection == SessionsSection && (m_fromRecord != -1 || m_toRecord != -1) && m_sessionId == -1) {
        qint64 limit = _maxRecordCount();
        if (m_fromRecord != -1 && m_toRecord != -1)
            limit = m_toRecord - m_fromRecord + 1;
        statement.text += QStringLiteral("LIMIT ?");
        statement.values << limit;
        if (m_fromRecord != -1) {
            statement.text += QStringLiteral(" OFFSET ?");
            statement.values << m_fromRecord;
        }
    }
    return statement;
}

// Upper limit of sessions or animals in a reply; it also serves as the page size when the range is
// not complete.
int AnimalExporter::_maxRecordCount()
{
    return 1000;
}

// Names of the columns a record may contain: a fixed set, then the user's own fields that are
// visible in the session's layout. Fields of the treatment table are left out, because treatments
// are written as elements of their own.
QStringList AnimalExporter::_sessionFields()
{
    using W = WeightTableModel;
    using A = AnimalTableModel;
    QStringList names {A::kAnimalIdColumnName,
                       A::kEIDColumnName,
                       A::kVIDColumnName,
                       W::kDraftDirectionColumnName,
                       W::kWeightColumnName,
                       W::kFleeceWeightColumnName,
                       W::kVelvetWeightColumnName,
                       W::kAnimalIdColumnName,
                       W::kDateStampColumnName,
                       W::kTimeStampColumnName,
                       W::kWeightGainColumnName,
                       W::kDailyWeightGainColumnName,
                       W::kOverallDailyWeightGainColumnName,
                       W::kGainDaysColumnName,
                       W::kCarcassWeightColumnName,
                       W::kPreviousWeightColumnName,
                       W::kPreviousWeightGainColumnName,
                       W::kPreviousDailyWeightGainColumnName,
                       W::kPreviousFleeceWeightColumnName,
                       W::kPreviousVelvetWeightColumnName,
                       W::kGroupCountColumnName,
                       W::kTargetWeightColumnName,
                       W::kTargetWeightDifferenceColumnName,
                       W::kTargetWeightPercentageColumnName,
                       W::kDaysToWeightColumnName,
                       W::kWeightOnDateColumnName,
                       W::kAnimalNotesColumnName,
                       W::kAgeColumnName,
                       W::kDOFColumnName};
    const FieldList layout = _visibleFieldLayoutForSession();
    for (const QSharedPointer<LayoutField>& entry : layout) {
        // A layout entry, or the field it refers to, may be null; both are passed over.
        const FieldPtr field = entry ? entry->field() : FieldPtr();
        if (field && field->isUserDefined() && field->location() != FieldLocation::TreatmentTable)
            names << field->name();
    }
    return names;
}

// Takes the data table layout for m_sessionId, reduced to its visible fields. Without layouts the
// list is empty and a record has just the fixed columns.
FieldList AnimalExporter::_visibleFieldLayoutForSession()
{
    IFieldLayoutSetupModel* layouts = Singleton<QuorvelApp>::instance().fieldManager()->layouts();
    if (!layouts)
        return FieldList();
    return layouts->fieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, m_sessionId).onlyVisible();
}

// Asks for location, label and type of the named fields, one bound name per condition. The fixed
// names ensure that WHERE is followed by at least one condition.
AnimalExporter::Statement AnimalExporter::_buildSessionFieldInformationQuery()
{
    using F = IFieldAttributeTable;
    Statement statement;
    statement.text = QStringLiteral("SELECT %1,\n%2,\n%3,\n%4\n FROM %5\n WHERE ")
                         .arg(F::kFieldNameColumnName, F::kLocationColumnName, F::kLabelNameColumnName,
                              F::kFieldTypeColumnName, Database::kFieldAttributeTableName);
    QStringList conditions;
    for (const QString& name : _sessionFields()) {
        conditions << F::kFieldNameColumnName + QStringLiteral(" = ?");
        statement.values << name;
    }
    statement.text += conditions.join(QStringLiteral(" OR \n"));
    return statement;
}

// The fields known to the attribute table, keyed by name; a name without a row there is missing
// from the map. If the statement fails the map is empty, and writeOutADSAnimalsInSession() still
// adds the two keys it needs.
DataExporter::FieldInformationMap AnimalExporter::_sessionFieldInformationForSession()
{
    FieldInformationMap fields;
    QSqlQuery query;
    if (!runStatement(query, _buildSessionFieldInformationQuery(),
                      "AnimalExporter::_sessionFieldInformationForSession"))
        return fields;
    while (query.next())
        fields.insert(query.value(0).toString(),
                      FieldInformation {query.value(1).toString(), query.value(2).toString(),
                                        query.value(3).toString()});
    return fields;
}

// Keeps the fields that can be selected from the given tables. Rows are read by position against
// keys() of the result, and a field without a select item would leave a gap between the commas of
// the SELECT, so the map has to be filtered before the statement is built.
DataExporter::FieldInformationMap AnimalExporter::selectableFields(const FieldInformationMap& fields,
                                                                   const QStringList& tables, const char* caller)
{
    FieldInformationMap result;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        FieldInformation info = it.value();
        // The animal id without a location is read from the weight table. The location is stored
        // in the result, so _buildRecordsByKeyQuery() can use the entry as it is.
        if (info.location.isEmpty() && it.key() == WeightTableModel::kAnimalIdColumnName)
            info.location = Database::kWeightTableName;
        if (!fieldSelectItem(it.key(), info, tables, caller).isEmpty())
            result.insert(it.key(), info);
    }
    return result;
}

// Reads a session's records with their animals in a single statement, for the build in one go. The
// select items follow the map's order, which is also that of the column names the caller assigns.
AnimalExporter::Statement AnimalExporter::_buildSessionQuery(FieldInformationMap fields, SessionData session)
{
    const QStringList tables {Database::kSessionTableName, Database::kWeightTableName, Database::kAnimalTableName};
    QStringList items;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        FieldInformation info = it.value();
        if (info.location.isEmpty() && it.key() == WeightTableModel::kAnimalIdColumnName)
            info.location = Database::kWeightTableName;
        items << fieldSelectItem(it.key(), info, tables, "AnimalExporter::_buildSessionQuery");
    }
    const QString sessionId = animalExporterQualified(Database::kSessionTableName, SessionTableModel::kSessionIdColumnName);
    Statement statement;
    // The animal is joined with LEFT JOIN so that a record without one is still returned. NOT NULL
    // on the record's key removes the single empty row that a session without records would
    // produce.
    statement.text =
        QStringLiteral("SELECT %1 FROM %2 LEFT JOIN %3 ON %4 = %5 LEFT JOIN %6 ON %7 = %8 WHERE %4 = ? AND %9 NOT NULL ")
            .arg(items.join(QLatin1Char(',')), Database::kSessionTableName, Database::kWeightTableName, sessionId,
                 animalExporterQualified(Database::kWeightTableName, WeightTableModel::kSessionIdColumnName),
                 Database::kAnimalTableName,
                 animalExporterQualified(Database::kWeightTableName, WeightTableModel::kAnimalIdColumnName),
                 animalExporterQualified(Database::kAnimalTableName, AnimalTableModel::kAnimalIdColumnName),
                 animalExporterQualified(Database::kWeightTableName, WeightTableModel::kWeightIdColumnName));
    statement.values << session.id;
    statement.text += animalExporterRecordOrder();
    appendRecordPaging(statement);
    return statement;
}

// Adds the record range when a single session is paged. The statement must already end in its
// ORDER BY, and the values are appended last to match.
void AnimalExporter::appendRecordPaging(Statement& statement)
{
    if (m_paginationSection == SessionsSection && m_sessionId != -1) {
        if (m_fromRecord != -1) {
            // SQLite accepts OFFSET just after a LIMIT, and a negative limit means no limit; so an
            // open end is bound as -1. From 20 to 29 binds 10 and 20.
            statement.text += QStringLiteral("LIMIT ? OFFSET ?");
            statement.values << (m_toRecord != -1 ? m_toRecord - m_fromRecord + 1 : qint64(-1)) << m_fromRecord;
        } else if (m_toRecord != -1) {
            statement.text += QStringLiteral("LIMIT ?");
            statement.values << qint64(-1);
        }
    }
}

// Covers the whole session even when its records are paged, so the drugs of treatments on other
// pages are collected as well.
AnimalExporter::Statement AnimalExporter::_buildTreatmentsForSessionByWeightQuery(qint64 sessionId)
{
    Statement statement;
    statement.text = animalExporterTreatmentsSelect() + QStringLiteral(" WHERE ") + TreatmentTableModel::kSessionIdColumnName
        + QStringLiteral(" = ?\n") + animalExporterTreatmentOrder();
    statement.values << sessionId;
    return statement;
}

// The keys of the records that _buildSessionQuery() would read, with the same order and paging.
// This fixes which records a stepped build writes and in which sequence.
AnimalExporter::Statement AnimalExporter::_buildSessionRecordKeysQuery(SessionData session)
{
    using W = WeightTableModel;
    const QString weights = Database::kWeightTableName;
    Statement statement;
    statement.text = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ")
                         .arg(animalExporterQualified(weights, W::kWeightIdColumnName), weights,
                              animalExporterQualified(weights, W::kSessionIdColumnName));
    statement.values << session.id;
    statement.text += animalExporterRecordOrder();
    appendRecordPaging(statement);
    return statement;
}

// Reads one slice of records. A record that has moved to another session since its key was read
// fails the session condition and is not returned. There is no ORDER BY: readRecordSlice()
// restores the order from the keys.
AnimalExporter::Statement AnimalExporter::_buildRecordsByKeyQuery(FieldInformationMap fields, qint64 sessionId,
                                                                  const QList<qint64>& keys)
{
    const QStringList tables {Database::kSessionTableName, Database::kWeightTableName, Database::kAnimalTableName};
    QStringList items;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        items << fieldSelectItem(it.key(), it.value(), tables, "AnimalExporter::_buildRecordsByKeyQuery");
    const QString weights = Database::kWeightTableName;
    Statement statement;
    // The records by their keys; the session is only checked ("+": not
    // searched through its index, which would visit all its records).
    statement.text =
        QStringLiteral("SELECT %1 FROM %2 INNER JOIN %3 ON %4 = +%5 LEFT JOIN %6 ON %7 = %8 WHERE %9 IN (%10) AND %4 = ?")
            .arg(items.join(QLatin1Char(',')), weights, Database::kSessionTableName,
                 animalExporterQualified(Database::kSessionTableName, SessionTableModel::kSessionIdColumnName),
                 animalExporterQualified(weights, WeightTableModel::kSessionIdColumnName), Database::kAnimalTableName,
                 animalExporterQualified(weights, WeightTableModel::kAnimalIdColumnName),
                 animalExporterQualified(Database::kAnimalTableName, AnimalTableModel::kAnimalIdColumnName),
                 animalExporterQualified(weights, WeightTableModel::kWeightIdColumnName),
                 animalExporterKeyPlaceholders(keys, statement.values));
    // Bound after the keys, because its placeholder stands behind the IN list.
    statement.values << sessionId;
    return statement;
}

// Treatments of one slice of records, in the same fixed order as when the whole session is read,
// so both builds list them alike.
AnimalExporter::Statement AnimalExporter::_buildTreatmentsByWeightQuery(qint64 sessionId, const QList<qint64>& keys)
{
    using T = TreatmentTableModel;
    const QString treatments = Database::kTreatmentTableName;
    // Searched through the records' keys; the session is only checked.
    Statement statement;
    statement.text = animalExporterTreatmentsSelect() + QStringLiteral(" WHERE ")
        + animalExporterQualified(treatments, T::kWeightIdColumnName) + QStringLiteral(" IN (")
        + animalExporterKeyPlaceholders(keys, statement.values) + QStringLiteral(") AND +")
        + animalExporterQualified(treatments, T::kSessionIdColumnName) + QStringLiteral(" = ?\n")
        + animalExporterTreatmentOrder();
    statement.values << sessionId;
    return statement;
}

// Each drug once, however many treatments used it. The inner join passes over drugs that no longer
// exist, as the treatments' own statement does.
AnimalExporter::Statement AnimalExporter::_buildSessionDrugsQuery(qint64 sessionId)
{
    using T = TreatmentTableModel;
    using D = DrugAttributeTableModel;
    const QString treatments = Database::kTreatmentTableName;
    const QString drugs = Database::kDrugAttributeTableName;
    Statement statement;
    statement.text = QStringLiteral("SELECT DISTINCT %1 FROM %2 INNER JOIN %3 ON %4 = %1 WHERE %5 = ?")
                         .arg(animalExporterQualified(drugs, D::kDrugIdColumnName), treatments, drugs,
                              animalExporterQualified(treatments, T::kDrugIdColumnName),
                              animalExporterQualified(treatments, T::kSessionIdColumnName));
    statement.values << sessionId;
    return statement;
}

QMultiHash<qint64, AnimalExporter::Treatment> AnimalExporter::getTreatmentsForSessionKeyedByWeightId(qint64 sessionId)
{
    return readTreatments(_buildTreatmentsForSessionByWeightQuery(sessionId),
                          "AnimalExporter::getTreatmentsForSessionKeyedByWeightId");
}

// Runs either treatment statement and groups the rows by record. Besides returning them it adds
// each drug to m_referencedDrugs, from which the drugs list is made. A failed statement gives an
// empty hash, so the records appear without treatments.
QMultiHash<qint64, AnimalExporter::Treatment> AnimalExporter::readTreatments(const Statement& statement,
                                                                             const char* caller)
{
    QMultiHash<qint64, Treatment> treatments;
    QSqlQuery query;
    if (!runStatement(query, statement, caller))
        return treatments;
    while (query.next()) {
        Treatment treatment;
        const qint64 weightId = query.value(0).toLongLong();
        treatment.drugId = query.value(1).toLongLong();
        treatment.batch = query.value(2).toString();
        treatment.dose = query.value(3).toDouble();
        treatment.units = query.value(4).toString();
        treatment.withholdingDate = query.value(5).toInt();
        treatment.exportSlaughterDate = query.value(6).toInt();
        treatment.expiry = query.value(7).toInt();
        treatments.insert(weightId, treatment);
        m_referencedDrugs.insert(treatment.drugId);
    }
    return treatments;
}

// Writes the records of one session, or queues their keys in a stepped build. Returns true when
// written holds a final count above zero; false covers a failure, an empty session and queued
// records, and the caller then leaves its count alone.
bool AnimalExporter::writeOutADSAnimalsInSession(QDomDocument document, QDomElement animals, SessionData session,
                                                 FieldInformationMap fields, qint64& written)
{
    written = 0;
    // Both keys are added whatever the layout or the attribute table contain: the record's key
    // finds its treatments and restores the order of a slice, the animal's key tells whom the
    // record belongs to.
    fields.insert(WeightTableModel::kWeightIdColumnName,
                  FieldInformation {Database::kWeightTableName, WeightTableModel::kWeightIdColumnName,
                                    IFieldAttributeTable::kNumericFieldType});
    fields.insert(AnimalTableModel::kAnimalIdColumnName,
                  FieldInformation {Database::kAnimalTableName, AnimalTableModel::kAnimalIdColumnName,
                                    IFieldAttributeTable::kNumericFieldType});
    fields = selectableFields(
        fields, {Database::kSessionTableName, Database::kWeightTableName, Database::kAnimalTableName},
        "AnimalExporter::writeOutADSAnimalsInSession");
    if (m_rowsPerStep > 0) {
        // Only the keys now: continueXML() reads and formats the records a
        // step at a time, and sets the count once they are formatted.
        PendingRecords pending;
        pending.animals = animals;
        pending.sessionId = session.id;
        pending.fields = fields;
        // Names of the values by position, taken from the filtered map that also builds the
        // statement; the two must not drift apart.
        pending.columns = fields.keys();
        QSqlQuery keys;
        if (!runStatement(keys, _buildSessionRecordKeysQuery(session), "AnimalExporter::writeOutADSAnimalsInSession"))
            return false;
        while (keys.next())
            pending.keys.append(keys.value(0).toLongLong());
        // The drugs of all the session's treatments are listed, as when the
        // treatments are read in one statement; the steps add those of
        // treatments given meanwhile.
        QSqlQuery drugs;
        if (runStatement(drugs, _buildSessionDrugsQuery(session.id), "AnimalExporter::writeOutADSAnimalsInSession")) {
            while (drugs.next())
                m_referencedDrugs.insert(drugs.value(0).toLongLong());
        }
        m_pendingRecords.append(pending);
        return false;
    }
    const QMultiHash<qint64, Treatment> treatments = getTreatmentsForSessionKeyedByWeightId(session.id);
    // Looked up per session and kept in a member, where writeRecordRow() finds it. It must be set
    // before the first record of a session is formatted.
    m_recordUnits = RegionalSettingsModel::toString(SessionTableModel::sessionWeightUnits(session.id));
    QSqlQuery query;
    if (!runStatement(query, _buildSessionQuery(fields, session), "AnimalExporter::writeOutADSAnimalsInSession"))
        return false;
    const QStringList columns = fields.keys();
    QMap<QString, QVariant> row;
    while (query.next()) {
        for (int i = 0; i < columns.size(); ++i)
            row.insert(columns.at(i), query.value(i));
        if (writeRecordRow(document, animals, row, treatments))
            ++written;
    }
    return written > 0;
}

// Loads the rows, treatments and weight unit for one slice of keys into pending. What the former
// slice left is cleared first, so after a failed statement there are no rows and continueXML()
// moves on to the next keys.
void AnimalExporter::readRecordSlice(PendingRecords& pending, const QList<qint64>& keys)
{
    pending.rows.clear();
    pending.nextRow = 0;
    pending.treatments.clear();
    // Position of the record's key among the columns; without it the rows could not be matched to
    // their keys.
    const int keyColumn = pending.columns.indexOf(WeightTableModel::kWeightIdColumnName);
    QSqlQuery query;
    if (keyColumn < 0
        || !runStatement(query, _buildRecordsByKeyQuery(pending.fields, pending.sessionId, keys),
                         "AnimalExporter::readRecordSlice"))
        return;
    QHash<qint64, QVector<QVariant>> rows;
    rows.reserve(keys.size());
    while (query.next()) {
        QVector<QVariant> values(pending.columns.size());
        for (int i = 0; i < pending.columns.size(); ++i)
            values[i] = query.value(i);
        rows.insert(values.at(keyColumn).toLongLong(), values);
    }
    // The record statement is finished before the treatments are read, so the two are not open at
    // the same time.
    query.finish();
    pending.treatments =
        readTreatments(_buildTreatmentsByWeightQuery(pending.sessionId, keys), "AnimalExporter::readRecordSlice");
    pending.units = RegionalSettingsModel::toString(SessionTableModel::sessionWeightUnits(pending.sessionId));
    pending.rows.reserve(rows.size());
    for (const qint64 key : keys) {
        const auto found = rows.constFind(key);
        if (found != rows.constEnd()) // else gone from the session since the read began
            pending.rows.append(*found);
    }
}

// Formats up to count rows of the loaded slice and returns how many it took, which the caller
// deducts from its budget. With 120 rows, 100 of them done and a count of 50, it takes 20 and
// leaves 30 for others. Rows that gave no record count as taken too.
int AnimalExporter::formatRecordRows(PendingRecords& pending, int count)
{
    // Several sessions can be pending, each weighed in its own unit, so the member is set again on
    // each call.
    m_recordUnits = pending.units;
    const int end = qMin(pending.rows.size(), pending.nextRow + count);
    const int taken = end - pending.nextRow;
    QMap<QString, QVariant> row;
    for (; pending.nextRow < end; ++pending.nextRow) {
        const QVector<QVariant>& values = pending.rows.at(pending.nextRow);
        for (int i = 0; i < pending.columns.size(); ++i)
            row.insert(pending.columns.at(i), values.at(i));
        if (writeRecordRow(m_stepDocument, pending.animals, row, pending.treatments))
            ++pending.written;
    }
    // Frees the used slice. With rows empty and nextRow at 0, continueXML() sees that nothing is
    // in hand and reads the next keys.
    if (pending.nextRow >= pending.rows.size()) {
        pending.rows.clear();
        pending.nextRow = 0;
        pending.treatments.clear();
    }
    return taken;
}

// Turns one row into a record and adds it to the animals element; both builds end up here. Returns
// false when the row gave no content or belongs to another animal than the chosen one, so that it
// is not counted.
bool AnimalExporter::writeRecordRow(QDomDocument document, QDomElement animals, const QMap<QString, QVariant>& row,
                                    const QMultiHash<qint64, Treatment>& treatments)
{
    bool converted = false;
    // A record may have no animal. The id is then -1 and converted stays false, which keeps -1 out
    // of the referenced animals.
    const QVariant animalValue = row.value(AnimalTableModel::kAnimalIdColumnName);
    const qint64 animalId = animalValue.isNull() ? -1 : animalValue.toLongLong(&converted);
    const QVariant weightValue = row.value(WeightTableModel::kWeightIdColumnName);
    const qint64 weightId = weightValue.isValid() ? weightValue.toLongLong() : -1;
    QDomElement record = _animalToDomElement(document, row, treatments.values(weightId));
    if (record.isNull() || !record.hasChildNodes())
        return false;
    if (!m_recordUnits.isEmpty()) {
        // The unit of the record's weights, beside its weight: sessions keep
        // the unit they were weighed in, which need not be the one in force.
        QDomElement units = document.createElement(kUnits);
        units.appendChild(document.createTextNode(m_recordUnits));
        const QDomElement weight = record.firstChildElement(kWeight);
        if (weight.isNull())
            record.appendChild(units);
        else
            record.insertAfter(units, weight);
    }
    // Without a chosen animal each record adds its own to the animals list. With one,
    // setAnimalId() has already put it there, and the records of others in the session are
    // dropped.
    if (m_animalId == -1) {
        if (converted)
            m_referencedAnimals.insert(animalId);
    } else if (animalId != m_animalId) {
        return false;
    }
    appendRecord(document, animals, record, kAnimalExporterRecordDepth);
    return true;
}

// Builds the record's element: the animal's identifiers, the mapped columns, the treatments and
// the time of weighing. A null element means that the record is left out.
QDomElement AnimalExporter::_animalToDomElement(QDomDocument document, QMap<QString, QVariant> row,
                                                QList<Treatment> treatments)
{
    bool converted = false;
    const QVariant animalValue = row.value(AnimalTableModel::kAnimalIdColumnName);
    const qint64 animalId = animalValue.isNull() ? -1 : animalValue.toLongLong(&converted);
    // When animals are paged, the set names the animals of the page and records of others are
    // skipped. As a result the set does not grow while records are formatted.
    if (m_paginationSection == AnimalsSection && !m_referencedAnimals.contains(animalId))
        return QDomElement();
    QDomElement animal = document.createElement(kAnimal);
    if (converted)
        appendTextElement(document, animal, kInternalIdentifier, QString::number(animalId));
    const QString eid = valueText(row.value(AnimalTableModel::kEIDColumnName));
    if (!eid.isEmpty()) {
        QDomElement animalIdElement = document.createElement(kAnimalId);
        appendTextElement(document, animalIdElement, kEid, eid);
        animal.appendChild(animalIdElement);
    }
    rowToXML(row, document, animal, kCustomSessionData);
    for (const Treatment& treatment : qAsConst(treatments)) {
        // Remembered so that the drugs list is written just when some record refers to it, even if
        // the session's drugs were collected beforehand.
        m_drugsReferenced = true;
        animal.appendChild(_treatmentToDomElement(document, treatment));
    }
    // Date and time are stored as separate ISO texts and written as one element; when no text
    // results, the element is omitted.
    if (row.contains(WeightTableModel::kDateStampColumnName)) {
        const QDate date = QDate::fromString(valueText(row.value(WeightTableModel::kDateStampColumnName)), Qt::ISODate);
        const QTime time = QTime::fromString(valueText(row.value(WeightTableModel::kTimeStampColumnName)), Qt::ISODate);
        const QString at = localDateTimeText(date, time);
        if (!at.isEmpty())
            appendTextElement(document, animal, kDateTime, at);
    }
    return animal;
}

// The reference attribute holds the drug's id, which links the treatment to its entry in the drugs
// list.
QDomElement AnimalExporter::_treatmentToDomElement(QDomDocument document, const Treatment& treatment)
{
    QDomElement element = document.createElement(kTreatment);
    element.setAttribute(kReference, QString::number(treatment.drugId));
    // Written in the shortest form within the set number of digits: 2.5 stays "2.5", 12.345678
    // becomes "12.3457".
    appendTextElement(document, element, kAmount, QString::number(treatment.dose, 'g', kAnimalExporterDoseDigits));
    appendTextElement(document, element, kUnits, treatment.units);
    appendTextElement(document, element, kBatch, treatment.batch);
    // Each local conversion asks the C library to look at the time zone
    // file again; the treatments of a session share a few dates.
    const auto localDay = [this](qint32 seconds) {
        // The cache is keyed by the exact second and holds the day as text, so a date shared by
        // many treatments is converted once per exporter.
        auto known = m_localDayTexts.constFind(seconds);
        if (known == m_localDayTexts.constEnd())
            known = m_localDayTexts.insert(
                seconds, QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime).date().toString(Qt::ISODate));
        return *known;
    };
    // Zero or less means that no date is stored; the element is then left out instead of showing a
    // day in 1970. The same holds for the two dates below.
    if (treatment.expiry > 0)
        appendTextElement(document, element, kExpiry, localDay(treatment.expiry));
    if (treatment.withholdingDate > 0)
        appendTextElement(document, element, kWithHoldingDate, localDay(treatment.withholdingDate));
    if (treatment.exportSlaughterDate > 0)
        appendTextElement(document, element, kExportSlaughterDate, localDay(treatment.exportSlaughterDate));
    return element;
}

// Puts weight and draft direction first in a record. Must run again for the next session after any
// call that set the animals' order.
void AnimalExporter::initializeAnimalTraitValuesOrder()
{
    setColumnOrder({WeightTableModel::kWeightColumnName, WeightTableModel::kDraftDirectionColumnName});
}

void AnimalExporter::initializeAnimalLifeDataOrder()
{
    using A = AnimalTableModel;
    setColumnOrder({A::kAnimalIdColumnName, A::kEIDColumnName, kRegionalId, kGUIDId, kChangeId, kGroup, kSex,
                    A::kDOBColumnName, A::kBreedColumnName, kColour, kSire, kDam, kOriginalTag, kOriginalLocationId,
                    kLocationFarm, kLocationProperty, kLocationArea, kDonorDam, kAnimalNote, kStatus,
                    A::kDOFStartDateColumnName});
}

AnimalExporter::Statement AnimalExporter::_buildAnimalFieldInformationQuery()
{
    using F = IFieldAttributeTable;
    Statement statement;
    statement.text = QStringLiteral("SELECT %1,%2,%3 FROM %4 WHERE %5=?")
                         .arg(F::kFieldNameColumnName, F::kLabelNameColumnName, F::kFieldTypeColumnName,
                              Database::kFieldAttributeTableName, F::kLocationColumnName);
    statement.values << Database::kAnimalTableName;
    return statement;
}

// Fields of the animal table as the attribute table describes them. An empty map, returned on
// failure, leads _buildSelectAnimalQuery() to give a statement without text.
DataExporter::FieldInformationMap AnimalExporter::_animalFieldInformation()
{
    FieldInformationMap fields;
    QSqlQuery query;
    if (!runStatement(query, _buildAnimalFieldInformationQuery(), "AnimalExporter::_animalFieldInformation"))
        return fields;
    // The key is entered first, without label and type, so that it is exported even if the
    // attribute table does not list it; a row found there replaces this entry.
    fields.insert(AnimalTableModel::kAnimalIdColumnName, FieldInformation {Database::kAnimalTableName, {}, {}});
    while (query.next())
        fields.insert(query.value(0).toString(), FieldInformation {Database::kAnimalTableName,
                                                                   query.value(1).toString(),
                                                                   query.value(2).toString()});
    return fields;
}

// Selects the animals with the given ids, or just their number when counting. The caller limits
// the ids per statement, as each takes a bound value.
AnimalExporter::Statement AnimalExporter::_buildSelectAnimalQuery(FieldInformationMap fields, QList<qint64> ids)
{
    Statement statement;
    if (ids.isEmpty() || fields.isEmpty())
        return statement;
    QStringList items;
    if (m_countOnly) {
        items << QStringLiteral("count(%1)").arg(AnimalTableModel::kAnimalIdColumnName);
    } else {
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            items << fieldSelectItem(it.key(), it.value(), {Database::kAnimalTableName},
                                     "AnimalExporter::_buildSelectAnimalQuery");
    }
    QStringList placeholders;
    placeholders.reserve(ids.size());
    for (const qint64 id : qAsConst(ids)) {
        placeholders << QStringLiteral("?");
        statement.values << id;
    }
    statement.text = QStringLiteral("SELECT %1 FROM %2 WHERE %3 IN (%4)")
                         .arg(items.join(QLatin1Char(',')), Database::kAnimalTableName,
                              AnimalTableModel::kAnimalIdColumnName, placeholders.join(QLatin1Char(',')));
    return statement;
}

// Writes the animals list in one go. Returns a null element, which the caller leaves out, when
// there are no ids, a statement fails, the maximum is exceeded or no animal had content; half a
// list is not returned.
QDomElement AnimalExporter::insertAnimals(const QSet<qint64>& ids, QDomDocument document)
{
    if (ids.isEmpty())
        return QDomElement();
    QList<qint64> sorted(ids.cbegin(), ids.cend());
    std::sort(sorted.begin(), sorted.end());
    QDomElement animals = document.createElement(kAnimals);

    FieldInformationMap fields = _animalFieldInformation();
    _setupDefaultMappings(false, true);
    populateColumnMappings(fields, FieldLocation::AnimalTable);
    initializeAnimalLifeDataOrder();
    fields = selectableFields(fields, {Database::kAnimalTableName}, "AnimalExporter::insertAnimals");
    const QStringList columns = fields.keys();

    // At most 999 bound ids per statement, in ascending chunks.
    qint64 rows = 0;
    qint64 appended = 0;
    QMap<QString, QVariant> row;
    // For example, 2000 ids take three statements of 999, 999 and 2. The rows are counted across
    // all of them, so the maximum applies to the whole list.
    for (int first = 0; first < sorted.size(); first += SqlUtils::kMaxBoundValues) {
        const QList<qint64> chunk = sorted.mid(first, SqlUtils::kMaxBoundValues);
        QSqlQuery query;
        if (!runStatement(query, _buildSelectAnimalQuery(fields, chunk), "AnimalExporter::insertAnimals"))
            return QDomElement();
        // Each chunk answers with one row, its count; the sum becomes the count attribute and no
        // animal elements are made.
        if (m_countOnly) {
            if (query.next())
                rows += query.value(0).toLongLong();
            continue;
        }
        while (query.next()) {
            ++rows;
            if (m_paginationSection == AnimalsSection && !m_paginationDisabled && rows > _maxRecordCount()) {
                m_maxRecordCountExceeded = true;
                return QDomElement();
            }
            for (int i = 0; i < columns.size(); ++i)
                row.insert(columns.at(i), query.value(i));
            QDomElement animal = document.createElement(kAnimal);
            rowToXML(row, document, animal, kCustomLifeTimeData);
            if (animal.hasChildNodes()) {
                appendRecord(document, animals, animal, kAnimalExporterLifeDataDepth);
                ++appended;
            }
        }
    }
    animals.setAttribute(kCount, QString::number(rows));
    if (m_countOnly || appended > 0)
        return animals;
    return QDomElement();
}

// First part of insertAnimals() for the stepped build: fixes the ids in ascending order and
// prepares columns and mappings, but reads no animal yet. Without ids the animals element stays
// null and is left out at assembly.
void AnimalExporter::readAnimals(const QSet<qint64>& ids, QDomDocument document)
{
    PendingAnimals& pending = m_pendingAnimals;
    if (ids.isEmpty())
        return;
    pending.ids = QList<qint64>(ids.cbegin(), ids.cend());
    std::sort(pending.ids.begin(), pending.ids.end());
    pending.animals = document.createElement(kAnimals);

    FieldInformationMap fields = _animalFieldInformation();
    _setupDefaultMappings(false, true);
    populateColumnMappings(fields, FieldLocation::AnimalTable);
    initializeAnimalLifeDataOrder();
    pending.fields = selectableFields(fields, {Database::kAnimalTableName}, "AnimalExporter::readAnimals");
    pending.columns = pending.fields.keys();
}

// Loads the next chunk of animals into m_pendingAnimals. True means that this step did its work,
// even if the statement failed; false means that no ids are left or reading was given up, so the
// caller may go on.
bool AnimalExporter::readAnimalsChunk()
{
    PendingAnimals& pending = m_pendingAnimals;
    if (pending.failed || pending.nextId >= pending.ids.size())
        return false;
    // In ascending ids, as the one-piece build reads them, a few hundred a
    // step: a statement's rows are read and converted in one turn of the loop.
    const QList<qint64> chunk = pending.ids.mid(pending.nextId, kAnimalsPerStepStatement);
    pending.nextId += chunk.size();
    QSqlQuery query;
    if (!runStatement(query, _buildSelectAnimalQuery(pending.fields, chunk), "AnimalExporter::readAnimals")) {
        // Stops further chunks and keeps the whole animals element out of the document, as the
        // null element does in insertAnimals().
        pending.failed = true;
        return true;
    }
    if (m_countOnly) {
        if (query.next())
            pending.rowCount += query.value(0).toLongLong();
        return true;
    }
    while (query.next()) {
        ++pending.rowCount;
        if (m_paginationSection == AnimalsSection && !m_paginationDisabled && pending.rowCount > _maxRecordCount()) {
            m_maxRecordCountExceeded = true;
            pending.failed = true;
            return true;
        }
        QVector<QVariant> values(pending.columns.size());
        for (int i = 0; i < pending.columns.size(); ++i)
            values[i] = query.value(i);
        // The values are copied out so that formatting can spread over later calls without keeping
        // the statement open.
        pending.rows.append(values);
    }
    return true;
}

// Writes the drugs through the treatment exporter, whose setTreatmentNames() is given the drug ids
// here. They are sorted because a set has no dependable order and the same data should give the
// same document.
QDomElement AnimalExporter::insertDrugs(const QSet<qint64>& ids, QDomDocument document)
{
    QList<qint64> sorted(ids.cbegin(), ids.cend());
    std::sort(sorted.begin(), sorted.end());
    m_treatmentExporter->m_countOnly = false;
    m_treatmentExporter->setTreatmentNames(sorted);
    return m_treatmentExporter->writeOutADSTreatments(document);
}

FieldPtr AnimalExporter::_getField(const QString& name)
{
    return Singleton<QuorvelApp>::instance().fieldManager()->getField(name, true);
}

// Finds an animal by one of its ID columns, ignoring case. Gives -1, which setAnimalId() takes as
// not found, for an empty or unknown column or while no animal table model exists.
qint64 AnimalExporter::_lookupIdByIdFieldName(const QString& column, const QString& value)
{
    if (column.isEmpty() || !isTableColumn(Database::kAnimalTableName, column) || !AnimalTableModel::m_instance)
        return -1;
    return AnimalTableModel::m_instance->getPrimaryKeyCaseInsensitive(column, value);
}

AVMap AnimalExporter::_getIdFieldsMap()
{
    return Singleton<QuorvelApp>::instance().fieldManager()->getIdFieldsMap(true);
}
