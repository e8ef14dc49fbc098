#include "drugs/drugdocumentwriter.h"

#include "ads/adscataloguereload.h"
#include "database/sqlitehandle.h"
#include "database/sqlslicedwork.h"
#include "drugs/idrugmanager.h"
#include "logging/debuglogger.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSqlDatabase>

#include <cmath>

namespace {
// What showing or hiding one of a slice's fields took at the end of the last
// slice that changed any (a first guess before): that work is done for the
// whole slice after its last drug, and a slice of many drugs ends before it
// would run past the slice's time.
double drugDocumentMsPerFieldShownOrHidden = 1.0;
// The same in the GUI thread's CPU time.
double drugDocumentCpuMsPerFieldShownOrHidden = 1.0;
// The GUI thread's CPU time of the last slice's commit (a first guess
// before): it follows the fields' pass in the slice's turn.
double drugDocumentCommitCpuMs = 1.0;
// The share of a slice's time that it may take of the GUI thread's CPU time
// with the work at its end (the fields' pass, which grows with the
// catalogue, and the commit): with the events of the loop's turn an eighth
// keeps the turn within one burst of a processor that gets its time in
// bursts of a tenth, as a throttled one does. A slice time made longer (one
// slice for a whole document) makes this longer alike.
constexpr int kDrugDocumentSliceCpuDivisor = 8;
} // namespace

DrugDocumentWriter::DrugDocumentWriter(IDrugManager* drugs, const char* method)
    : m_drugs(drugs)
    , m_method(QString::fromLatin1(method))
{
}

int DrugDocumentWriter::write(int count, int failureCode, const std::function<int(int index)>& writeDrug)
{
    m_drugsWritten = 0;
    SqlSlicedWork work(m_method);
    const int sliceCpuMs = work.sliceMs() / kDrugDocumentSliceCpuDivisor;
    work.setSliceCpuMs(sliceCpuMs);
    // The turn's work before the write (a large document's reading and
    // checks) and the first slice would together hold the loop for two
    // slices.
    double earlierMs = 0;
    if (m_turnBegunCpuMs >= 0 && sliceCpuMs > 0) {
        earlierMs = qMax(0.0, SqlSlicedWork::threadCpuMs() - m_turnBegunCpuMs);
        if (2 * earlierMs >= sliceCpuMs) {
            work.turnLoop();
            earlierMs = 0;
        }
    }
    // The settings that the committed slices changed are saved once, on
    // every way out: a large catalogue's settings take a turn of their own.
    m_drugs->beginSlicedDocument();
    const auto saveSettings = qScopeGuard([this] { m_drugs->endSlicedDocument(); });
    int slices = 0;
    int inSlice = 0;
    for (int i = 0; i < count; ++i) {
        if (!work.ownsTransaction()) {
            work.begin();
            if (!work.ownsTransaction()) {
                QLOG(Log::Error | Log::Db) << m_method << "- no transaction for a slice," << m_drugsWritten
                                           << "drugs written";
                return failureCode;
            }
            m_drugs->beginDocument();
        }
        int code = writeDrug(i);
        // SQLite ends the transaction itself on some refusals (a full
        // database): what followed it is refused (SqlTransaction), and the
        // slice goes no further. The refusal stays the one reported.
        if (code == 0 && !SqliteHandle::isInTransaction(QSqlDatabase::database())) {
            QLOG(Log::Error | Log::Db) << m_method << "- the database ended the slice's transaction";
            code = failureCode;
        }
        if (code != 0) {
            m_drugs->endDocument(false);
            work.rollback();
            AdsCatalogueReload::reloadAfterRollback();
            m_mark.forget();
            // The slice's work and its undoing have filled this turn; what
            // the caller does about the refusal takes the next.
            work.turnLoop();
            return code;
        }
        ++inSlice;
        const bool last = i + 1 == count;
        const int fields = m_drugs->fieldsToShowOrHide();
        const double before = slices == 0 ? earlierMs : 0;
        const double laterCpuMs = before + fields * drugDocumentCpuMsPerFieldShownOrHidden + drugDocumentCommitCpuMs;
        if (!last
            && !work.isSliceUsedUp(qint64(before + fields * drugDocumentMsPerFieldShownOrHidden),
                                   qint64(std::ceil(laterCpuMs))))
            continue;
        // The slice's fields, layouts and settings go in its own commit, so
        // that every commit leaves whole drugs.
        QElapsedTimer flush;
        flush.start();
        const double flushCpuStartMs = SqlSlicedWork::threadCpuMs();
        m_drugs->endDocument(true);
        if (fields > 0) {
            drugDocumentMsPerFieldShownOrHidden = double(flush.nsecsElapsed()) / 1e6 / fields;
            drugDocumentCpuMsPerFieldShownOrHidden = (SqlSlicedWork::threadCpuMs() - flushCpuStartMs) / fields;
        }
        if (!SqliteHandle::isInTransaction(QSqlDatabase::database())) {
            QLOG(Log::Error | Log::Db) << m_method << "- the database ended the slice's transaction";
            work.rollback();
            AdsCatalogueReload::reloadAfterRollback();
            return failureCode;
        }
        // Each commit says how far the document came; the last one that it
        // is whole.
        const double commitCpuStartMs = SqlSlicedWork::threadCpuMs();
        if (!(last ? m_mark.done() : m_mark.note(m_drugsWritten + inSlice, QString())) || !work.commit()) {
            work.rollback();
            AdsCatalogueReload::reloadAfterRollback();
            m_mark.forget();
            work.turnLoop();
            return failureCode;
        }
        drugDocumentCommitCpuMs = SqlSlicedWork::threadCpuMs() - commitCpuStartMs;
        m_drugsWritten += inSlice;
        inSlice = 0;
        ++slices;
        if (!last || slices > 1)
            work.turnLoop();
    }
    return 0;
}
