// The trade inspector's check of a board the program ran on: on a unit that
// was protected as a trade scale at any point, its counters never went back
// and moved only with a count, each weighed record is one its own load cell
// weighed, and the settings document's metrological elements changed only
// in a run that counted. It reads what the board holds after the run: the
// EEPROM image, the database, the settings document, and the audit the
// program writes in its debug log at the one place each of these changes
// (the weights-and-measures record read at start and each write of it, each
// weighing written from the cell, the metrological settings' digest at each
// restore and save while protected).

#include "programchecks.h"

#include "testboard.h"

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
            // Only the audit's lines are kept: the log may be long.
            if (line.contains("weights-and-measures record") || line.contains("metrological settings")
                || line.contains("updateWeightInWeightRecord - record"))
                lines << QString::fromUtf8(line).trimmed();
        }
    }
    return lines;
}

// The weighed records of the board's database: id and weight.
QHash<qint64, double> tradeCheckWeighedRecords(const TestBoard& board, QString* error)
{
    QHash<qint64, double> records;
    const QString name = QStringLiteral("tradecheck_%1").arg(quintptr(&board));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(board.path(QStringLiteral("/mnt/nand/db")));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        if (!QFile::exists(db.databaseName())) {
            // No database: no record.
        } else if (!db.open()) {
            *error = db.lastError().text();
        } else {
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("SELECT weightid, weight FROM WeightTable WHERE weight IS NOT NULL"))) {
                *error = query.lastError().text();
            } else {
                while (query.next()) {
                    bool ok = false;
                    const double weight = query.value(1).toDouble(&ok);
                    if (ok && std::fabs(weight) > 0)
                        records.insert(query.value(0).toLongLong(), weight);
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
    QHash<qint64, QString> weighed; // record -> weight written from the own cell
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
        QStringLiteral("updateWeightInWeightRecord - record (\\d+) weighed (\\S+) in weight on the (own|virtual) "
                       "load cell"));
    for (const QString& line : log) {
        int at = line.indexOf(kTradeCheckRead);
        if (at >= 0) {
            ++run;
            countedInRun = false;
            audited = true;
            const TradeCheckState state = tradeCheckState(line.mid(at + kTradeCheckRead.size()));
            everProtected = everProtected || state.isProtected();
            noteCounts(state, QStringLiteral("read at start"));
            last = state;
            continue;
        }
        at = line.indexOf(kTradeCheckWritten);
        if (at >= 0) {
            const QString text = line.mid(at + kTradeCheckWritten.size());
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
            last = after;
            continue;
        }
        at = line.indexOf(kTradeCheckDigest);
        if (at >= 0) {
            const QString text = line.mid(at + kTradeCheckDigest.size());
            // The engine's own cell record moved a value: the next change is
            // that one.
            if (text.startsWith(QLatin1String("follow "))) {
                followedCell = true;
                continue;
            }
            const QString digest = text.mid(text.lastIndexOf(QLatin1String(": ")) + 2).trimmed();
            if (!lastDigest.isEmpty() && digest != lastDigest && !countedInRun && !followedCell)
                faults << QStringLiteral("the settings' metrological elements changed in a run that counted no "
                                         "change (run %1): %2")
                              .arg(run)
                              .arg(text);
            if (digest != lastDigest)
                followedCell = false;
            lastDigest = digest;
            continue;
        }
        const QRegularExpressionMatch match = recordLine.match(line);
        if (match.hasMatch() && match.captured(3) == QLatin1String("own"))
            weighed.insert(match.captured(1).toLongLong(), match.captured(2));
        else if (match.hasMatch())
            weighed.remove(match.captured(1).toLongLong());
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
    const QHash<qint64, double> records = tradeCheckWeighedRecords(board, &error);
    if (!error.isEmpty())
        faults << QStringLiteral("the board's database cannot be read: %1").arg(error);
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        bool ok = false;
        const double own = weighed.value(it.key()).toDouble(&ok);
        if (!ok || std::fabs(own - it.value()) > 1e-6)
            faults << QStringLiteral("weight record %1 holds %2, which the own load cell did not weigh into it%3")
                          .arg(it.key())
                          .arg(it.value())
                          .arg(ok ? QStringLiteral(" (it weighed %1)").arg(own) : QString());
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
