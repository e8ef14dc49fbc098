#include "ads/animaldocumentwriter.h"

#include "ads/adsdocument.h"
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

bool AnimalDocumentWriter::isSlicedAnimalsDocument(const QDomDocument& document) const
{
    return m_slicedAbove >= 0 && AnimalSlicedWrites::animalCount(document) > m_slicedAbove;
}

int AnimalDocumentWriter::insertAnimal(const AVMap& record, qint64* animalId)
{
    const int code =
        runBuilt(buildInsertQuery(Database::kAnimalTableName, record), AnimalModifierResult::kCreateFailed);
    if (code != AnimalModifierResult::kSuccess)
        return code;
    bool ok = false;
    const qint64 rowId = SqlUtils::execSqlScalarInteger64Query(QStringLiteral("SELECT last_insert_rowid()"), &ok);
    if (!ok || rowId == -1)
        return AnimalModifierResult::kCreateFailed;
    qint64 postedId = -1;
    const auto posted = record.constFind(AnimalTableModel::kAnimalIdColumnName);
    *animalId = posted != record.cend() && animalModifierId(posted.value(), &postedId) ? postedId : rowId;
    return AnimalModifierResult::kSuccess;
}

int AnimalDocumentWriter::readAnimalsDocument(const QDomDocument& document, AnimalsDomDocProcessor* processor,
                                        AnimalSlicedWrites& slices, bool sliced, QList<AVMap>& records)
{
    m_recordsWritten = 0;
    m_recordsToWrite = 0;
    // The processor keeps the step for the animals it reads; the slices
    // outlive it in the caller.
    const std::function<void()> step = sliced ? std::function<void()>([&slices] { slices.step(); })
                                              : std::function<void()>();
    processor->setAfterEachAnimal(step);
    const int result = _processXML(document, processor, step);
    records = processor->rowList;
    m_refusedName = processor->refusedName();
    return result;
}

int AnimalDocumentWriter::importAnimalsFromXML(const QDomDocument& document, QList<AVMap>& records)
{
    static const char* const kCaller = "AnimalDocumentWriter::importAnimalsFromXML";
    const bool sliced = isSlicedAnimalsDocument(document);
    std::unique_ptr<SlicedWriteMark> mark = sliced ? std::make_unique<SlicedWriteMark>() : nullptr;
    AnimalSlicedWrites slices(kCaller);
    AnimalsDomDocProcessor processor(m_fieldManager);
    const int result = readAnimalsDocument(document, &processor, slices, sliced, records);
    if (result != AnimalModifierResult::kSuccess)
        return result;
    const int room = insertionConditions(0, records.size(), 0);
    if (room != AnimalModifierResult::kSuccess)
        return room;

    if (sliced) {
        // Everything that can refuse the document is asked before the first
        // slice: a refused document writes nothing.
        for (const AVMap& record : qAsConst(records)) {
            if (buildInsertQuery(Database::kAnimalTableName, record).isEmpty())
                return m_valueRefused ? int(AnimalModifierResult::kInvalid) : int(AnimalModifierResult::kCreateFailed);
            slices.step();
        }
        m_recordsToWrite = records.size();
        emit animalsAboutToInsert();
        // An animal the unit created between slices with an ID of the
        // document (a tag read) refuses the rest of it.
        AnimalsDomDocDeleteProcessor stored(m_fieldManager);
        QList<qint64> inserted;
        int clash = -1;
        const int code = slices.run(
            records.size(),
            [&](int i) {
                if (stored.getRowId(records.at(i)) != -1) {
                    clash = i;
                    return int(AnimalModifierResult::kRecordExists);
                }
                qint64 id = -1;
                const int written = insertAnimal(records.at(i), &id);
                inserted << id;
                return written;
            },
            AnimalModifierResult::kCreateFailed,
            [&] {
                m_insertedAnimalIds += inserted;
                inserted.clear();
            });
        m_recordsWritten = slices.written();
        if (code == AnimalModifierResult::kSuccess) {
            emit animalsInserted();
            return code;
        }
        if (clash >= 0) {
            QLOG(kAnimalModifierWarning) << kCaller << "- an animal of the document was created meanwhile:"
                                         << records.at(clash);
            records = records.mid(0, clash + 1);
        }
        forgetAfterRollback({});
        if (m_recordsWritten > 0)
            emit animalsInserted();
        return code;
    }

    emit animalsAboutToInsert();
    SqlTransaction transaction;
    if (!transactionUsable(transaction, kCaller))
        return AnimalModifierResult::kCreateFailed;
    int code = AnimalModifierResult::kSuccess;
    QList<qint64> inserted;
    for (const AVMap& record : qAsConst(records)) {
        qint64 id = -1;
        code = insertAnimal(record, &id);
        if (code != AnimalModifierResult::kSuccess)
            break;
        inserted << id;
    }
    if (code != AnimalModifierResult::kSuccess) {
        transaction.rollback();
        forgetAfterRollback({});
        return code;
    }
    if (!transaction.commit()) {
        forgetAfterRollback({});
        return AnimalModifierResult::kCreateFailed;
    }
    m_insertedAnimalIds += inserted;
    emit animalsInserted();
    return AnimalModifierResult::kSuccess;
}

int AnimalDocumentWriter::findAnimalsToUpdate(const QList<AVMap>& records, QList<qint64>* animalIds,
                                        AnimalSlicedWrites* slices)
{
    const AVMap lookup = idLookupMap();
    const QStringList& animalColumns = tableColumns(Database::kAnimalTableName);
    QStringList idColumns;
    for (const QVariant& column : lookup) {
        const QString name = column.toString();
        if (!idColumns.contains(name) && animalColumns.contains(name))
            idColumns << name;
    }
    for (const AVMap& record : records) {
        if (idColumns.isEmpty())
            return AnimalModifierResult::kNoIdentifier;
        QStringList tests;
        QList<QVariant> values;
        for (const QString& column : qAsConst(idColumns)) {
            const QString text = record.value(column).toString();
            if (!record.contains(column) || text.isEmpty())
                continue;
            tests << QStringLiteral("%1 = ? COLLATE NOCASE").arg(column);
            values << text;
        }
        bool ok = false;
        QList<QVariant> ids;
        if (!tests.isEmpty()) {
            const QString select = QStringLiteral("SELECT %1 FROM %2 WHERE %3;")
                                       .arg(AnimalTableModel::kAnimalIdColumnName, Database::kAnimalTableName,
                                            tests.join(QStringLiteral(" OR ")));
            ids = SqlUtils::execSqlSingleColQuery(SqlUtils::parameterizedQuery(select, values), &ok);
        }
        // None, or IDs that name different animals.
        if (!ok || ids.size() != 1)
            return AnimalModifierResult::kInvalid;
        const qint64 id = ids.first().toLongLong();
        if (slices) {
            // A value that does not read refuses the document before the
            // first slice.
            if (buildUpdateQuery(Database::kAnimalTableName, record,
                                 AVMap{{AnimalTableModel::kAnimalIdColumnName, id}}, true)
                    .isEmpty())
                return m_valueRefused ? int(AnimalModifierResult::kInvalid) : int(AnimalModifierResult::kUpdateFailed);
            slices->step();
        }
        animalIds->append(id);
    }
    return AnimalModifierResult::kSuccess;
}

int AnimalDocumentWriter::updateAnimal(const AVMap& record, qint64 animalId)
{
    if (!m_merge) {
        bool reset = false;
        if (AnimalTableModel::m_instance)
            AnimalTableModel::m_instance->setColumnsToDefault(animalId, &reset);
        if (!reset)
            return AnimalModifierResult::kUpdateFailed;
    }
    // The animal found by its IDs, by its row id alone: a test of the ID
    // columns themselves would read the whole table for every animal.
    const int code = runBuilt(buildUpdateQuery(Database::kAnimalTableName, record,
                                               AVMap{{AnimalTableModel::kAnimalIdColumnName, animalId}}, true),
                              AnimalModifierResult::kUpdateFailed);
    if (code == AnimalModifierResult::kSuccess && animalModifierRowsChanged() == 0) {
        // Looked up before the first slice, deleted on the unit since.
        QLOG(kAnimalModifierWarning) << "AnimalDocumentWriter::updateAnimal - animal" << animalId
                                     << "was deleted on the unit while the document was written";
        return AnimalModifierResult::kChangedAfterRead;
    }
    if (code != AnimalModifierResult::kSuccess || m_merge)
        return code;
    // The earliest slaughter dates follow from the animal's treatments, not
    // from the posted record: a reset must not clear a withholding period.
    using T = TreatmentTableModel;
    using A = AnimalTableModel;
    const QString restore = QStringLiteral("UPDATE %1 SET %2 = (SELECT MAX(%4) FROM %6 WHERE %6.%7 = ?), "
                                           "%3 = (SELECT MAX(%5) FROM %6 WHERE %6.%7 = ?) WHERE %7 = ?;")
                                .arg(Database::kAnimalTableName, A::kEarliestDomesticSlaughterDateColumnName,
                                     A::kEarliestExportSlaughterDateColumnName,
                                     T::kDomesticSlaughterWithholdingDateColumnName,
                                     T::kExportSlaughterWithholdingDateColumnName, Database::kTreatmentTableName,
                                     A::kAnimalIdColumnName);
    if (!SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(restore, animalId, animalId, animalId)))
        return AnimalModifierResult::kUpdateFailed;
    return AnimalModifierResult::kSuccess;
}

int AnimalDocumentWriter::updateAnimalsFromXML(const QDomDocument& document, bool merge, QList<AVMap>& records)
{
    static const char* const kCaller = "AnimalDocumentWriter::updateAnimalsFromXML";
    m_merge = merge;
    const bool sliced = isSlicedAnimalsDocument(document);
    std::unique_ptr<SlicedWriteMark> mark = sliced ? std::make_unique<SlicedWriteMark>() : nullptr;
    AnimalSlicedWrites slices(kCaller);
    AnimalsDomDocUpdateProcessor processor(m_fieldManager);
    const int result = readAnimalsDocument(document, &processor, slices, sliced, records);
    if (result != AnimalModifierResult::kSuccess)
        return result;
    applyFilter(records);
    // Each animal is looked up once, before anything is written.
    QList<qint64> ids;
    int code = findAnimalsToUpdate(records, &ids, sliced ? &slices : nullptr);
    if (code != AnimalModifierResult::kSuccess)
        return code;

    // An animal deleted on the unit since it was looked up stops the
    // document; records ends with it.
    const auto update = [&](int i) {
        const int updated = updateAnimal(records.at(i), ids.at(i));
        if (updated == AnimalModifierResult::kChangedAfterRead)
            records = records.mid(0, i + 1);
        return updated;
    };
    emit animalsAboutToUpdate();
    if (sliced) {
        m_recordsToWrite = records.size();
        code = slices.run(records.size(), update, AnimalModifierResult::kUpdateFailed, {});
        m_recordsWritten = slices.written();
        if (code != AnimalModifierResult::kSuccess) {
            forgetAfterRollback({});
            if (m_recordsWritten == 0)
                return code;
        }
        emit animalsUpdated();
        return code;
    }
    SqlTransaction transaction;
    if (!transactionUsable(transaction, kCaller))
        return AnimalModifierResult::kUpdateFailed;
    for (int i = 0; i < records.size() && code == AnimalModifierResult::kSuccess; ++i)
        code = update(i);
    if (code == AnimalModifierResult::kSuccess && !transaction.commit())
        code = AnimalModifierResult::kUpdateFailed;
    if (code != AnimalModifierResult::kSuccess) {
        transaction.rollback();
        forgetAfterRollback({});
        return code;
    }
    emit animalsUpdated();
    return AnimalModifierResult::kSuccess;
}

int AnimalDocumentWriter::deleteAnimal(const AVMap& record)
{
    const auto entry = record.constFind(AnimalTableModel::kAnimalIdColumnName);
    if (entry == record.cend())
        return AnimalModifierResult::kRecordMissing;
    qint64 id = -1;
    if (!animalModifierId(entry.value(), &id))
        return AnimalModifierResult::kInvalid;
    // The weight records stay in their sessions without an animal.
    bool read = false;
    const QList<QVariant> records = SqlUtils::execSqlSingleColQuery(
        SqlUtils::parameterizedQuery(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                         .arg(WeightTableModel::kWeightIdColumnName, Database::kWeightTableName,
                                              WeightTableModel::kAnimalIdColumnName),
                                     id),
        &read);
    if (!read)
        return AnimalModifierResult::kDeleteFailed;
    for (const QVariant& record : records) {
        if (!m_writer->update(record.toLongLong(), {{WeightTableModel::kAnimalIdColumnName, QVariant(QVariant::LongLong)}}))
            return AnimalModifierResult::kDeleteFailed;
    }
    const QString deletion =
        animalModifierDeleteStatement().arg(Database::kAnimalTableName, AnimalTableModel::kAnimalIdColumnName);
    if (!animalModifierRun(deletion, id, "AnimalDocumentWriter::deleteAnimal"))
        return AnimalModifierResult::kDeleteFailed;
    // One deleted on the unit since it was looked up is gone as asked; the
    // unit announced it.
    if (animalModifierRowsChanged() != 0)
        m_deletedAnimalIds.append(id);
    return AnimalModifierResult::kSuccess;
}

void AnimalDocumentWriter::announceDeletions()
{
    if (m_announceDeletions && m_deletionsAnnounced < m_deletedAnimalIds.size())
        m_announceDeletions(m_deletedAnimalIds.mid(m_deletionsAnnounced));
    m_deletionsAnnounced = m_deletedAnimalIds.size();
}

int AnimalDocumentWriter::deleteAnimalsFromXML(const QDomDocument& document, QList<AVMap>& records)
{
    static const char* const kCaller = "AnimalDocumentWriter::deleteAnimalsFromXML";
    const bool sliced = isSlicedAnimalsDocument(document);
    std::unique_ptr<SlicedWriteMark> mark = sliced ? std::make_unique<SlicedWriteMark>() : nullptr;
    AnimalSlicedWrites slices(kCaller);
    AnimalsDomDocDeleteProcessor processor(m_fieldManager);
    const int result = readAnimalsDocument(document, &processor, slices, sliced, records);
    if (result != AnimalModifierResult::kSuccess)
        return result;
    m_deletedAnimalIds.clear();
    m_deletionsAnnounced = 0;
    // Each animal is looked up once, before anything is written.
    QList<AVMap> found;
    found.reserve(records.size());
    for (const AVMap& record : qAsConst(records)) {
        AVMap copy = record;
        const qint64 id = processor.getRowId(record);
        if (id != -1)
            copy.insert(AnimalTableModel::kAnimalIdColumnName, id);
        found << copy;
        if (sliced)
            slices.step();
    }

    if (sliced) {
        m_recordsToWrite = found.size();
        const int code = slices.run(
            found.size(), [&](int i) { return deleteAnimal(found.at(i)); }, AnimalModifierResult::kDeleteFailed,
            [&] { announceDeletions(); });
        m_recordsWritten = slices.written();
        if (code != AnimalModifierResult::kSuccess) {
            // The animals of the undone slice stay.
            m_deletedAnimalIds = m_deletedAnimalIds.mid(0, m_deletionsAnnounced);
            forgetAfterRollback({});
        }
        return code;
    }
    SqlTransaction transaction;
    if (!transactionUsable(transaction, kCaller))
        return AnimalModifierResult::kDeleteFailed;
    int code = AnimalModifierResult::kSuccess;
    for (const AVMap& record : qAsConst(found)) {
        code = deleteAnimal(record);
        if (code != AnimalModifierResult::kSuccess)
            break;
    }
    if (code == AnimalModifierResult::kSuccess && !transaction.commit())
        code = AnimalModifierResult::kDeleteFailed;
    if (code != AnimalModifierResult::kSuccess) {
        transaction.rollback();
        m_deletedAnimalIds.clear();
        forgetAfterRollback({});
        return code;
    }
    announceDeletions();
    return AnimalModifierResult::kSuccess;
}

int AnimalDocumentWriter::deleteAnimalFromIdTypeAndValue(const QString& idType, const QString& value,
                                                   QList<AVMap>& records)
{
    const AVMap lookup = idLookupMap();
    AVMap record;
    const auto column = lookup.constFind(idType.toLower());
    if (column != lookup.cend())
        record.insert(column.value().toString(), value);
    AnimalsDomDocUpdateProcessor finder(m_fieldManager);
    const qint64 id = record.isEmpty() ? -1 : finder.getRowId(record);
    if (id == -1)
        return AnimalModifierResult::kRecordMissing;
    record.insert(AnimalTableModel::kAnimalIdColumnName, id);
    records.append(record);
    m_deletedAnimalIds.clear();
    m_deletionsAnnounced = 0;
    SqlTransaction transaction;
    if (!transactionUsable(transaction, "AnimalDocumentWriter::deleteAnimalFromIdTypeAndValue"))
        return AnimalModifierResult::kDeleteFailed;
    int code = deleteAnimal(record);
    if (code == AnimalModifierResult::kSuccess && !transaction.commit())
        code = AnimalModifierResult::kDeleteFailed;
    if (code != AnimalModifierResult::kSuccess) {
        transaction.rollback();
        m_deletedAnimalIds.clear();
        forgetAfterRollback({});
        return code;
    }
    announceDeletions();
    return code;
}

int AnimalDocumentWriter::deleteAnimalsFromURL(const QString& path, QList<AVMap>& records)
{
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.size() == 2) {
        bool ok = false;
        parts.at(1).toLongLong(&ok, 10);
        if (!ok)
            return AnimalModifierResult::kInvalid;
        return deleteAnimalFromIdTypeAndValue(AnimalTableModel::kAnimalIdColumnName, parts.at(1), records);
    }
    if (parts.size() == 3
        && (parts.at(1) == AnimalTableModel::kVIDColumnName || parts.at(1) == AnimalTableModel::kEIDColumnName)) {
        const QString value = QUrl::fromPercentEncoding(parts.at(2).toUtf8());
        return deleteAnimalFromIdTypeAndValue(parts.at(1), value, records);
    }
    return AnimalModifierResult::kInvalid;
}
