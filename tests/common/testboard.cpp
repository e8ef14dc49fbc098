/*
 * Sets up a temporary directory tree as a board's file system and takes it down again. The
 * constructor turns process-wide state, the BoardPaths root and the current directory, towards the
 * tree, and the destructor turns it back. Helpers that take a board path go through path(), so
 * their files land inside the tree.
 */
#include "testboard.h"

#include "programchecks.h"

#include "logging/debuglogger.h"
#include "platform/boardpaths.h"
#include "platform/systemclock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TestBoard::TestBoard()
    : m_root(QDir::tempPath() + QStringLiteral("/quorvel-test-XXXXXX"))
    , m_previousDir(QDir::currentPath())
{
    BoardPaths::setRoot(m_root.path());
    QDir().mkpath(workDir());
    QDir().mkpath(path(QStringLiteral("/tmp")));
    QDir::setCurrent(workDir());
    // Comes after setRoot() and the directories, so a logger constructed here starts with the
    // board already in place.
    TestSupport::ensureLogger();
}

TestBoard::~TestBoard()
{
    // Runs first: the checks need the board's root and files, and m_root removes the tree only
    // after this body ends.
    if (ProgramChecks::programRanOn(*this))
        ProgramChecks::runOn(*this);
    QDir::setCurrent(m_previousDir);
    // The root becomes "/" and not an earlier board's root, so boards with overlapping lifetimes
    // would disturb each other.
    BoardPaths::setRoot(QStringLiteral("/"));
}

QString TestBoard::path(const QString& boardPath) const
{
    // Plain concatenation: boardPath must begin with a slash, as "tmp" would name a sibling,
    // "<root>tmp".
    return m_root.path() + boardPath;
}

QString TestBoard::workDir() const
{
    return path(QStringLiteral("/mnt/nand"));
}

bool TestBoard::writeFile(const QString& boardPath, const QByteArray& contents) const
{
    const QString file = path(boardPath);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(contents) == contents.size();
}

bool TestBoard::setClock(const QDateTime& to, QString* error) const
{
    struct timeval time {};
    // Whole seconds only: 12:00:05.700 sets 12:00:05, as tv_usec stays zero.
    time.tv_sec = time_t(to.toSecsSinceEpoch());
    return SystemClock::setTimeOfDay(time, error);
}

void TestBoard::waiveCheck(const QString& check, const QString& why)
{
    m_waivedChecks.insert(check, why);
}

bool TestBoard::isLongTurnExpected(const QString& description) const
{
    // Case-sensitive substring match, so an empty expected text would match every description.
    for (const QString& expected : m_expectedLongTurns) {
        if (description.contains(expected))
            return true;
    }
    return false;
}

bool TestBoard::finishFirstTimeWizard() const
{
    return TestSupport::writeFinishedWizardSettings(workDir());
}

bool TestSupport::writeFinishedWizardSettings(const QString& workDir)
{
    // Only the general setup's element: the program restores what the
    // document holds and keeps its defaults for everything else, as on a
    // fresh board; its next save writes the whole document.
    static const QByteArray kDocument = "<Korvath-Quorvel-Settings>\n"
                                        " <Header>\n"
                                        "  <Name>Current</Name>\n"
                                        "  <Version>1</Version>\n"
                                        " </Header>\n"
                                        " <Settings>\n"
                                        "  <GeneralSettings version=\"1\">\n"
                                        "   <finishedFirstTimeSetupWizard>true</finishedFirstTimeSetupWizard>\n"
                                        "  </GeneralSettings>\n"
                                        " </Settings>\n"
                                        "</Korvath-Quorvel-Settings>\n";
    QDir().mkpath(workDir);
    QFile file(workDir + QStringLiteral("/settings_current.kvfav"));
    // The exists() test comes before open(), because WriteOnly alone would truncate a document
    // already there.
    if (file.exists() || !file.open(QIODevice::WriteOnly))
        return false;
    return file.write(kDocument) == kDocument.size();
}

void TestSupport::ensureLogger()
{
    // One logger serves the whole process; a second board finds it and constructs none.
    if (!Singleton<DebugLogger>::exists())
        Singleton<DebugLogger>::construct(nullptr);
}

QString TestSupport::logText()
{
    QFile file(Singleton<DebugLogger>::instance().logFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}
