/*
 * Records load-cell samples to a text log and feeds them back in place of live ones. For each
 * sample output() goes by the mode: it appends through save(), reads through readNextDataPoint()
 * or returns its input. The file is opened anew for each access, so what lasts between samples is
 * the mode, the pending IDs, the byte position of playback and two clocks, for logged and for
 * replayed time. Modes change through setStatus(), which logs the change before it signals it.
 * Initialise() has to run before instance() gives an object.
 */
#include "mvp/logging/loggingmodel.h"

#include "database/animaltablemodel.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "platform/boardpaths.h"
#include "platform/systemclock.h"
#include "startup/quorvelapp.h"
#include "weighscale/weighscalefacade.h"
#include "windowwidgets/errorpopup.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

const QString LoggingModel::logFileName = QStringLiteral("/tmp/logfiles/adc.log");
const QString LoggingModel::kDateTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz");
const QString LoggingModel::kTimeFormat = QStringLiteral("hh:mm:ss:zzz");
LoggingModel* LoggingModel::m_instance = nullptr;
qint64 LoggingModel::m_PlaybackPosition = 0;

namespace {
// Written by save() and _saveStatus() and compared by readNextDataPoint(), in the column order of
// save(). A log whose first line differs from this text has that line read as data, so an
// unrecognised header would replay "EID" and "VID" as IDs.
const QByteArray kLogHeader = QByteArrayLiteral("ADC,Zero Level,EID,VID");
constexpr qint64 kOneKiB = 1024;
constexpr qint64 kOneMiB = 1048576;
} // namespace

void LoggingModel::Initialise(QObject* parent)
{
    QV_ASSERT(m_instance == nullptr);
    m_instance = new LoggingModel(parent);
}

LoggingModel::LoggingModel(QObject* parent)
    : QObject(parent)
{
    // The directory is made here because opening a file for append creates the file but not its
    // parents. The permissions, 755 in octal, are set only on a directory made by this call.
    const QString directory = QFileInfo(logFilePath()).absolutePath();
    if (!QDir(directory).exists()) {
        QDir().mkpath(directory);
        QFile::setPermissions(directory, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                             | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                             | QFileDevice::ExeOther);
    }
    updateLogFileInfo();
}

LoggingModel::~LoggingModel()
{
    // The parent given to Initialise() deletes the model, and clearing the pointer lets later
    // callers of instance() see null instead of a dead object.
    if (m_instance == this)
        m_instance = nullptr;
}

QString LoggingModel::logFilePath()
{
    return BoardPaths::path(logFileName);
}

int LoggingModel::output(int adc)
{
    switch (m_mode) {
    case Logging:
        // save() takes the sample from this field, so it is set first.
        m_lastAdc = adc;
        save();
        return adc;
    case Playing: {
        // A trade mode set during playback ends it at once.
        if (playbackRefused()) {
            QLOG(Log::Warning | Log::Scale)
                << "LoggingModel::output - playback stopped: a trade scale replays no samples";
            setStatus(Stopped);
            return adc;
        }
        const int value = readNextDataPoint();
        if (value >= 0)
            return value;
        // The end of the log hands the engine the live sample: a sample it
        // cannot use would disturb the weighing it goes on with.
        if (m_mode != Stopped)
            setStatus(Stopped);
        return adc;
    }
    // Stopped, Paused and MemoryFull leave the live sample as it is.
    default:
        return adc;
    }
}

void LoggingModel::save()
{
    QFile file(logFilePath());
    // Read before the open creates the file: a missing log gives 0, as an empty one does, and gets
    // the header below.
    const qint64 size = file.size();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        QLOG(Log::Error | Log::Scale) << "LoggingModel::save() - ADC log file open failed: error=" << file.error();
        return;
    }
    // The size is tested before the write, so a log of exactly 10485760 bytes still takes one more
    // line and the next sample finds it too large. The file is closed first because setStatus()
    // opens it again to append the status line.
    if (size > kMaxLogSize) {
        file.close();
        if (m_mode != MemoryFull)
            setStatus(MemoryFull);
        return;
    }
    QByteArray line;
    if (size == 0)
        line = kLogHeader + '\n';
    WeighScaleFacade* scale =
        Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().weighScaleFacade() : nullptr;
    // Without a scale the column holds -1.
    m_lastZeroLevel = scale ? int(scale->getZeroLevel()) : -1;
    // Sample 51234 at zero level 200 with only a VID of A12 gives "51234,200,,A12". The commas
    // stay when an ID is empty, since playback finds the columns by position.
    line += QByteArray::number(m_lastAdc) + ',' + QByteArray::number(m_lastZeroLevel) + ',' + m_pendingEid.toUtf8()
            + ',' + m_pendingVid.toUtf8() + '\n';
    file.write(line);
    // Clearing the IDs here ties each one to a single sample; otherwise every later line would
    // repeat it.
    m_pendingEid.clear();
    m_pendingVid.clear();
    m_accumulatedTime = m_accumulatedTime.addMSecs(kSampleMilliSeconds);
    // The size is taken from the file system, so the file is closed first to flush its buffer. The
    // time is already moved on by then, because a receiver of logSizeChanged reads it too.
    file.close();
    updateLogFileSize();
}

void LoggingModel::setStatus(LoggingMode mode)
{
    // Setting the same mode again writes and signals nothing, which also ends the round trip when
    // a page switch echoes the mode it was just given.
    if (mode == m_mode)
        return;
    m_mode = mode;
    // The line first: a receiver may change the mode again, and the log
    // keeps the changes in their order, each once.
    _saveStatus(mode);
    emit loggingStatusChanged(int(mode));
}

void LoggingModel::_saveStatus(LoggingMode mode)
{
    // Starting playback leaves the file it is about to read unchanged.
    if (mode == Playing)
        return;
    QFile file(logFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        QLOG(Log::Error | Log::Scale) << "LoggingModel::_saveStatus() - ADC log file open failed: error="
                                      << file.error();
        return;
    }
    // A log begun by its first status line still starts with the header.
    QByteArray line = file.size() == 0 ? kLogHeader + '\n' : QByteArray();
    // The line holds a time and the mode's name in brackets, such as [Paused]. In English it has
    // no comma, so playback passes over it as having too few columns.
    line += QStringLiteral("%1[%2]\n")
                .arg(SystemClock::now().toString(kDateTimeFormat), loggingStatusEnumToString(mode))
                .toUtf8();
    file.write(line);
    file.close();
    updateLogFileSize();
}

bool LoggingModel::playbackRefused()
{
    const WeighScaleFacade* scale =
        Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().weighScaleFacade() : nullptr;
    // With no application or no scale there is nothing to protect, and playback is allowed.
    return scale && scale->isTradeProtected();
}

QString LoggingModel::playbackRefusedText()
{
    return QCoreApplication::translate("Settings_Service_Logging",
                                       "Playback is not possible while a Weights and Measures mode is set.",
                                       "Error message");
}

void LoggingModel::play()
{
    // The same call pauses and resumes. m_PlaybackPosition is left alone, so playback goes on at
    // the line after the last one read.
    if (m_mode == Playing) {
        setStatus(Paused);
        return;
    }
    // A trade scale weighs only what its own cell carries.
    if (playbackRefused()) {
        QLOG(Log::Warning | Log::Scale) << "LoggingModel::play - refused: a trade scale replays no samples";
        ErrorPopup::showIfPossible(playbackRefusedText());
        return;
    }
    WeighScaleFacade* scale =
        Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().weighScaleFacade() : nullptr;
    if (scale) {
        scale->zeroCurrentTime();
        QLOG(Log::System | Log::Scale) << "LoggingModel::play - Current time when start playback:"
                                       << scale->getCurrentTime();
    }
    setStatus(Playing);
}

// Returns the next recorded sample, or -1 when the log is empty, at its end or cannot be opened.
// Lines without a sample are passed over within the same call, so one call may read several lines.
int LoggingModel::readNextDataPoint()
{
    QFile file(logFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        QLOG(Log::Error | Log::Scale) << "LoggingModel::readNextDataPoint() - ADC log file open failed: error="
                                      << file.error();
        return -1;
    }
    if (file.size() <= 0) {
        if (m_mode != Stopped)
            setStatus(Stopped);
        return -1;
    }
    if (!file.seek(m_PlaybackPosition))
        QLOG(Log::Error | Log::Scale) << "LoggingModel::readNextDataPoint() - seek failed! @ " << m_PlaybackPosition;
    // The header is never replayed, neither as a sample nor as IDs.
    if (file.pos() == 0) {
        // Only a read from the very start can meet the header. If the first line is something
        // else, the seek back keeps it as data.
        const QByteArray first = file.readLine();
        if (first.trimmed() != kLogHeader)
            file.seek(0);
        m_PlaybackPosition = file.pos();
    }
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Saved before anything is emitted or returned, so the next call begins after this line
        // even if it held no sample.
        m_PlaybackPosition = file.pos();
        if (line.isEmpty())
            continue;
        // Empty parts must be kept: "51234,200,," splits into four parts, and without the empty
        // ones it would have two and be skipped.
        const QStringList parts = line.split(QLatin1Char(','), Qt::KeepEmptyParts);
        if (parts.size() < 4)
            continue;
        // Lines of five or more columns carry one extra column in front, which moves the sample
        // and both IDs one place to the right.
        const bool wide = parts.size() >= 5;
        const QString adcText = parts.at(wide ? 1 : 0);
        const QString eid = parts.at(wide ? 3 : 2);
        const QString vid = parts.at(wide ? 4 : 3);
        if (!eid.isEmpty())
            emit unlogEid(eid);
        if (!vid.isEmpty()) {
            emit unlogVidEntryStarted(AnimalTableModel::kVIDColumnName);
            emit unlogVid(AnimalTableModel::kVIDColumnName, vid);
        }
        bool ok = false;
        // The IDs have been sent by now, so a line with an unreadable number still replays them;
        // the loop then goes on to the next line without advancing the time.
        const int value = adcText.toInt(&ok);
        if (ok) {
            m_playbackTime += double(kSampleMilliSeconds) / 1000.0;
            emit logPlaybackTimeChanged(m_playbackTime);
            return value;
        }
    }
    return -1;
}

// Adds up the byte lengths of the first lines, since they vary in length and the offset cannot be
// computed. Asking for more lines than there are gives the end of the file. A missing log is
// normal and gives 0 without an error entry.
qint64 LoggingModel::calculatePosition(int lines) const
{
    QFile file(logFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        if (file.exists())
            QLOG(Log::Error | Log::Scale) << "LoggingModel::calculatePosition() - ADC log file open failed: error="
                                          << file.error();
        return 0;
    }
    qint64 position = 0;
    for (int index = 0; index < lines && !file.atEnd(); ++index)
        position += file.readLine().size();
    return position;
}

void LoggingModel::setPlaybackTime(double seconds)
{
    // Two seconds give 101 lines, the header and 100 samples. A negative time skips only the
    // header and shows as 0.
    const int lines = seconds < 0 ? 1 : calculateLineIndex(seconds);
    m_PlaybackPosition = calculatePosition(lines);
    const qint64 size = QFileInfo(logFilePath()).size();
    // A time past the end puts the position at the end of the file, and the log's total time is
    // reported in its place.
    const double time = m_PlaybackPosition < size ? qMax(0.0, seconds) : accumulatedSeconds();
    // qFuzzyCompare cannot compare usefully against zero, so both sides are shifted by one.
    if (!qFuzzyCompare(time + 1.0, m_playbackTime + 1.0)) {
        m_playbackTime = time;
        emit logPlaybackTimeChanged(m_playbackTime);
    }
}

double LoggingModel::accumulatedSeconds() const
{
    return m_accumulatedTime.hour() * 3600.0 + m_accumulatedTime.minute() * 60.0 + m_accumulatedTime.second()
           + m_accumulatedTime.msec() / 1000.0;
}

QString LoggingModel::getAccumulatedTime() const
{
    return m_accumulatedTime.toString(kTimeFormat);
}

int LoggingModel::getLogFileSize() const
{
    const QFileInfo info(logFilePath());
    return info.exists() ? int(info.size()) : 0;
}

QString LoggingModel::getLogFileSizeWithString() const
{
    return logFileSizeText(getLogFileSize());
}

QString LoggingModel::logFileSizeText(qint64 size)
{
    // A fixed locale keeps the separators the same whatever the language: 1024 gives "1,024
    // bytes", 1536 gives "1.5 KB (1,536 bytes)" and 2097152 gives "2.00 MB (2,097,152 bytes)".
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QString bytes = english.toString(size) + QStringLiteral(" bytes");
    if (size <= kOneKiB)
        return bytes;
    if (size <= kOneMiB)
        return QStringLiteral("%1 KB (%2)").arg(english.toString(double(size) / kOneKiB, 'f', 1), bytes);
    return QStringLiteral("%1 MB (%2)").arg(english.toString(double(size) / kOneMiB, 'f', 2), bytes);
}

double LoggingModel::getLogTimeSeconds() const
{
    QFile file(logFilePath());
    if (!file.exists())
        return 0;
    if (!file.open(QIODevice::ReadOnly)) {
        QLOG(Log::Error | Log::Scale) << "LoggingModel::getLogTimeSeconds() - ADC log file open failed: error="
                                      << file.error();
        return 0;
    }
    // Counted in large blocks: the page opens on a log of up to 10 MiB.
    int lines = 0;
    // True at the start so that an empty file counts no line; a last line without its line feed is
    // added after the loop.
    bool endsInLineFeed = true;
    while (!file.atEnd()) {
        const QByteArray block = file.read(1 << 16);
        lines += block.count('\n');
        if (!block.isEmpty())
            endsInLineFeed = block.endsWith('\n');
    }
    if (!endsInLineFeed)
        ++lines;
    return calculateTime(lines);
}

void LoggingModel::updateLogFileInfo()
{
    const double seconds = getLogTimeSeconds();
    // save() adds 20 ms per sample to this value, so the file needs a full count only here and not
    // for every sample.
    m_accumulatedTime = QTime(0, 0, 0, 0).addMSecs(qRound64(seconds * 1000.0));
    updateLogFileSize();
}

void LoggingModel::updateLogFileSize()
{
    const int size = getLogFileSize();
    if (size != m_logSize) {
        m_logSize = size;
        emit logSizeChanged(size);
    }
}

bool LoggingModel::deleteLogFile()
{
    // The result is judged by the size left over, so a log that never existed counts as deleted.
    // The mode stays as it is: while logging, the next sample starts a new file with its header.
    QFile::remove(logFilePath());
    if (getLogFileSize() != 0)
        return false;
    // Reset before the two calls below, because receivers of the size signal read it and
    // setPlaybackTime() falls back on it when the log is empty.
    m_accumulatedTime = QTime(0, 0, 0, 0);
    updateLogFileSize();
    m_PlaybackPosition = 0;
    setPlaybackTime(0);
    return true;
}

QString LoggingModel::loggingStatusEnumToString(LoggingMode mode)
{
    switch (mode) {
    case Stopped:
        return QCoreApplication::translate("Settings_Service_Logging", "Stopped");
    case Paused:
        return QCoreApplication::translate("Settings_Service_Logging", "Paused");
    case Playing:
        return QCoreApplication::translate("Settings_Service_Logging", "Playing");
    case Logging:
        return QCoreApplication::translate("Settings_Service_Logging", "Logging");
    case MemoryFull:
        return QCoreApplication::translate("Settings_Service_Logging", "Memory Full");
    }
    // Reached only by a number outside the enum, which the presenter's cast from int lets through.
    return QCoreApplication::translate("Settings_Service_Logging", "Unknown");
}

int LoggingModel::calculateLineIndex(double seconds)
{
    // The added one is the header: 0 s gives 1 line and 0.5 s gives 26.
    return int(seconds * kLinesPerSecond) + 1;
}

double LoggingModel::calculateTime(int lines)
{
    return qMax(0.0, double(lines) / kLinesPerSecond);
}

void LoggingModel::eh_EidReceived(const QString& eid)
{
    // Kept in any mode until the next logged sample; a second ID before then replaces the first.
    m_pendingEid = eid;
}

void LoggingModel::eh_IdReceived(const QString& field, const QString& value)
{
    if (!Singleton<QuorvelApp>::exists())
        return;
    IFieldManager* fields = Singleton<QuorvelApp>::instance().fieldManager();
    const FieldPtr found = fields ? fields->getField(field, false) : FieldPtr();
    // Entries in fields that are not IDs are dropped, and so are other ID fields, since the log
    // has columns for just these two.
    if (!found || !found->isIDType())
        return;
    if (field == AnimalTableModel::kVIDColumnName)
        m_pendingVid = value;
    else if (field == AnimalTableModel::kEIDColumnName)
        m_pendingEid = value;
}
