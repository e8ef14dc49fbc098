// The trade inspector's check of a board the program ran on: on a unit that
// was protected as a trade scale at any point, its counters never went back
// and moved only with a count, each weighed record is one its own load cell
// weighed, and the settings document's metrological elements changed only
// in a run that counted. It reads what the board holds after the run: the
// EEPROM image, the database, the settings document, and the audit the
// program writes in its debug log at the one place each of these changes
// (the weights-and-measures record read at start and each write of it, each
// weighing written from the cell, each record moved to another session, the
// metrological settings' digest at each restore and save while protected).
// An audit line is the program's own SYSTEM line that says it, not another
// line that merely holds its words (a request's path, a serial line's
// traffic).

#include "programchecks.h"

#include "testboard.h"

#include "database/weighttablemodel.h"
#include "logging/debuglogger.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "platform/eeprom.h"

#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>

namespace {

const QString kTradeCheckRead = QStringLiteral("WandMSetupModel::readRecord - weights-and-measures record read: ");
const QString kTradeCheckWritten = QStringLiteral("Eeprom::writeData - weights-and-measures record written: ");
const QString kTradeCheckDigest = QStringLiteral("WandMSetupModel - trade unit's metrological settings ");

// The mode and counters of the record as the audit names them.
struct TradeCheckState
{
    bool blank = true;
    bool damaged = false;
    int mode = -1;
    int counts[2] = {-1, -1}; // calibrations, configurations; -1 unknown
    bool isProtected() const { return !blank && (damaged || mode != 0); }
};

const char* const kTradeCheckCounterNames[2] = {"CalibCount", "ConfigCount"};

TradeCheckState tradeCheckState(const QString& text)
{
    TradeCheckState state;
    if (text.trimmed() == QLatin1String("blank"))
        return state;
    state.blank = false;
    static const QRegularExpression pattern(
        QStringLiteral("m_mode=(\\S+) CalibCount=(\\S+) ConfigCount=(\\S+)"));
    const QRegularExpressionMatch match = pattern.match(text);
    bool ok[3] = {false, false, false};
    if (match.hasMatch()) {
        state.mode = match.captured(1).toInt(&ok[0]);
        state.counts[0] = match.captured(2).toInt(&ok[1]);
        state.counts[1] = match.captured(3).toInt(&ok[2]);
    }
    state.damaged = !ok[0] || state.mode < 0 || state.mode > WandMSetupModel::kLastEngineMode;
    for (int i = 0; i < 2; ++i) {
        if (!ok[i + 1])
            state.counts[i] = -1;
    }
    return state;
}

TradeCheckState tradeCheckImageState(const TestBoard& board)
{
    QFile image(board.path(QStringLiteral("/sys/bus/i2c/devices/0-0050/eeprom")));
    if (!image.open(QIODevice::ReadOnly) || !image.seek(Eeprom::kWandMOffset))
        return TradeCheckState();
    QByteArray text = image.read(Eeprom::kRecordLength);
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == '\0' || text.at(i) == '\xFF') {
            text.truncate(i);
            break;
        }
    }
    return tradeCheckState(Eeprom::wandMAuditText(Eeprom::parseWandMRecord(text, false)));
}

bool tradeCheckCounted(const QString& cause)
{
    return cause.startsWith(QLatin1String("counted "));
}

// The debug log's lines, oldest file first.
QStringList tradeCheckLog(const TestBoard& board)
{
    QStringList lines;
    const QString base = board.path(QString::fromLatin1(DebugLogger::kLogDirectory)) + QLatin1Char('/')
                         + QLatin1String(DebugLogger::kLogBaseName);
    for (const char* ending :
         {DebugLogger::kOldestLogEnding, DebugLogger::kPreviousLogEnding, DebugLogger::kCurrentLogEnding}) {
        QFile file(base + QLatin1String(ending));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine();
            // Only the audit's lines are kept, as their messages: the log may
            // be long.
            if (line.contains("weights-and-measures record") || line.contains("metrological settings")
                || line.contains("updateWeightInWeightRecord - record")
                || line.contains("moveRecordsToSession - record")) {
                static const QRegularExpression prefix(
                    QStringLiteral("^(?:\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d+ \\.\\d+)?\\[SYSTEM\\] "));
                const QString text = QString::fromUtf8(line).trimmed();
                const QRegularExpressionMatch match = prefix.match(text);
                if (match.hasMatch())
                    lines << text.mid(match.capturedLength());
            }
        }
    }
    return lines;
}

// The weighings of the board's database: per record, per weighed column,
// the weight.
QHash<qint64, QHash<QString, double>> tradeCheckWeighedRecords(const TestBoard& board, QString* error)
{
    QHash<qint64, QHash<QString, double>> records;
    const QString name = QStringLiteral("tradecheck_%1").arg(quintptr(&board));
    const ProgramChecks::DatabaseAsLeft left(board);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(left.path());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!left.exists()) {
            // No database: no record.
        } else if (left.path().isEmpty()) {
            *error = left.error();
        } else if (!db.open()) {
            *error = db.lastError().text();
        } else {
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("SELECT * FROM WeightTable"))) {
                *error = query.lastError().text();
            } else {
                while (query.next()) {
                    for (const QString& column : WeightTableModel::kWeighedColumnNames) {
                        const QVariant value = query.value(column);
                        bool ok = false;
                        const double weight = value.toDouble(&ok);
                        if (!value.isNull() && ok && std::fabs(weight) > 0)
                            records[query.value(QStringLiteral("weightid")).toLongLong()].insert(column, weight);
                    }
                }
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return records;
}

QString tradeCheckSettingsDigest(const TestBoard& board)
{
    QFile file(board.path(QStringLiteral("/mnt/nand/settings_current.kvfav")));
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return QStringLiteral("unreadable");
    return WandMSetupModel::metrologicalSettingsDigest(document);
}

} // namespace

QStringList ProgramChecks::tradeCheck(const TestBoard& board)
{
    const QStringList log = tradeCheckLog(board);
    const TradeCheckState image = tradeCheckImageState(board);
    bool everProtected = image.isProtected();
    QStringList faults;
    bool audited = false;
    int start[2] = {-1, -1};
    TradeCheckState last;
    bool countedInRun = false;
    int run = 0;
    QString lastDigest;
    bool followedCell = false;
    bool resealed = false;
    QHash<qint64, QHash<QString, QString>> weighed; // record -> column -> weight written from the own cell
    const auto noteCounts = [&](const TradeCheckState& state, const QString& what) {
        for (int i = 0; i < 2; ++i) {
            if (start[i] < 0 && state.counts[i] >= 0)
                start[i] = state.counts[i];
            if (start[i] >= 0 && state.counts[i] < start[i])
                faults << QStringLiteral("%1 %2 is %3, lower than %4 at the start (run %5)")
                              .arg(QLatin1String(kTradeCheckCounterNames[i]), what)
                              .arg(state.counts[i])
                              .arg(start[i])
                              .arg(run);
        }
    };
    static const QRegularExpression recordLine(
        QStringLiteral("^updateWeightInWeightRecord - record (\\d+) weighed (\\S+) in (\\S+) on the (own|virtual) "
                       "load cell$"));
    static const QRegularExpression moveLine(
        QStringLiteral("^WeightTableModel::moveRecordsToSession - record (\\d+) moved to record (\\d+)$"));
    for (const QString& line : log) {
        if (line.startsWith(kTradeCheckRead)) {
            ++run;
            countedInRun = false;
            audited = true;
            const TradeCheckState state = tradeCheckState(line.mid(kTradeCheckRead.size()));
            everProtected = everProtected || state.isProtected();
            noteCounts(state, QStringLiteral("read at start"));
            last = state;
            continue;
        }
        if (line.startsWith(kTradeCheckWritten)) {
            const QString text = line.mid(kTradeCheckWritten.size());
            const int before = text.indexOf(QLatin1String(" before: "));
            const int cause = text.indexOf(QLatin1String(" cause: "));
            if (before < 0 || cause < before)
                continue;
            const TradeCheckState after = tradeCheckState(text.left(before));
            const TradeCheckState was = tradeCheckState(text.mid(before, cause - before));
            const QString why = text.mid(cause + 8);
            everProtected = everProtected || after.isProtected();
            noteCounts(after, QStringLiteral("written"));
            bool raised = false;
            for (int i = 0; i < 2; ++i) {
                raised = raised || (after.counts[i] > was.counts[i] && was.counts[i] >= 0);
                if (was.counts[i] >= 0 && after.counts[i] < was.counts[i])
                    faults << QStringLiteral("%1 went back from %2 to %3 (run %4): %5")
                                  .arg(QLatin1String(kTradeCheckCounterNames[i]))
                                  .arg(was.counts[i])
                                  .arg(after.counts[i])
                                  .arg(run)
                                  .arg(text);
            }
            if (raised && !tradeCheckCounted(why))
                faults << QStringLiteral("a counter moved without a count (run %1): %2").arg(run).arg(text);
            countedInRun = countedInRun || (raised && tradeCheckCounted(why));
            // A unit sealed anew: its sealing's count is no count for a
            // change after it, and the settings it is sealed with are the
            // ones a change is judged against.
            if (why == Eeprom::wandMCauseText(Eeprom::WandMCause::TradeModeSet)) {
                countedInRun = false;
                resealed = true;
            }
            last = after;
            continue;
        }
        if (line.startsWith(kTradeCheckDigest)) {
            const QString text = line.mid(kTradeCheckDigest.size());
            // The engine's own cell record moved a value: the next change is
            // that one.
            if (text.startsWith(QLatin1String("follow "))) {
                followedCell = true;
                continue;
            }
            const QString digest = text.mid(text.lastIndexOf(QLatin1String(": ")) + 2).trimmed();
            if (!lastDigest.isEmpty() && digest != lastDigest && !countedInRun && !followedCell && !resealed)
                faults << QStringLiteral("the settings' metrological elements changed in a run that counted no "
                                         "change (run %1): %2")
                              .arg(run)
                              .arg(text);
            if (digest != lastDigest)
                followedCell = false;
            resealed = false;
            lastDigest = digest;
            continue;
        }
        const QRegularExpressionMatch match = recordLine.match(line);
        if (match.hasMatch() && match.captured(4) == QLatin1String("own"))
            weighed[match.captured(1).toLongLong()].insert(match.captured(3), match.captured(2));
        else if (match.hasMatch())
            weighed[match.captured(1).toLongLong()].remove(match.captured(3));
        // A moved record is a new one holding the old one's values; the old
        // one's mark stays for a move that was rolled back.
        const QRegularExpressionMatch moved = moveLine.match(line);
        if (moved.hasMatch())
            weighed.insert(moved.captured(2).toLongLong(), weighed.value(moved.captured(1).toLongLong()));
    }
    if (!everProtected)
        return {};
    if (!audited)
        return {QStringLiteral("a trade unit's debug log holds no audit of its weights-and-measures record")};

    // The record as the program last left it, and as the image holds it.
    noteCounts(image, QStringLiteral("in the EEPROM image after the run"));
    if (image.blank != last.blank || image.mode != last.mode || image.counts[0] != last.counts[0] || image.counts[1] != last.counts[1])
        faults << QStringLiteral("the EEPROM image's weights-and-measures record is not the one the program last "
                                 "read or wrote (mode %1, counts %2/%3 against %4, %5/%6)")
                      .arg(image.mode)
                      .arg(image.counts[0])
                      .arg(image.counts[1])
                      .arg(last.mode)
                      .arg(last.counts[0])
                      .arg(last.counts[1]);

    QString error;
    const QHash<qint64, QHash<QString, double>> records = tradeCheckWeighedRecords(board, &error);
    if (!error.isEmpty())
        faults << QStringLiteral("the board's database cannot be read: %1").arg(error);
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        for (auto column = it.value().cbegin(); column != it.value().cend(); ++column) {
            bool ok = false;
            const double own = weighed.value(it.key()).value(column.key()).toDouble(&ok);
            if (!ok || std::fabs(own - column.value()) > 1e-6)
                faults << QStringLiteral("weight record %1 holds %2%3, which the own load cell did not weigh into "
                                         "it%4")
                              .arg(it.key())
                              .arg(column.value())
                              .arg(column.key() == WeightTableModel::kWeightColumnName
                                       ? QString()
                                       : QStringLiteral(" in %1").arg(column.key()))
                              .arg(ok ? QStringLiteral(" (it weighed %1)").arg(own) : QString());
        }
    }

    if (image.isProtected()) {
        const QString digest = tradeCheckSettingsDigest(board);
        if (lastDigest.isEmpty())
            faults << QStringLiteral("a trade unit's debug log holds no audit of its metrological settings");
        else if (digest != lastDigest && !countedInRun)
            faults << QStringLiteral("the settings document's metrological elements are not those the program "
                                     "last saved while protected (%1 against %2)")
                          .arg(digest, lastDigest);
    }
    return faults;
}
