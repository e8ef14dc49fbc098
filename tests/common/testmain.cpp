// The main of every test executable: runs the test named by the first argument
// with the remaining arguments (see testmain.h).
#include "testmain.h"
#undef main

#include "programchecks.h"

#include "misc/loopturnrecorder.h"
#include "platform/fontresolution.h"

#include <QByteArray>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {
using QuorvelTestMains = std::map<std::string, int (*)(int, char**)>;

// Filled during static initialisation, so constructed on first use.
QuorvelTestMains& quorvelTestMains()
{
    static QuorvelTestMains mains;
    return mains;
}

// "/dir/tst_subject.cpp" -> "subject"
std::string quorvelTestSubject(const char* file)
{
    std::string name(file);
    const std::size_t slash = name.find_last_of('/');
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    if (name.compare(0, 4, "tst_") == 0)
        name.erase(0, 4);
    const std::size_t dot = name.find('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

int (*quorvelFindTest(const char* subject))(int, char**)
{
    if (!subject)
        return nullptr;
    const auto found = quorvelTestMains().find(subject);
    return found == quorvelTestMains().end() ? nullptr : found->second;
}
} // namespace

int QuorvelTestMain::add(const char* file, int (*run)(int, char**))
{
    quorvelTestMains()[quorvelTestSubject(file)] = run;
    return 0;
}

namespace {
// A test passes only when the checks of the boards the program ran on held,
// those that ran after its last test function included.
int quorvelTestResult(int result)
{
    return result == 0 && ProgramChecks::faultedOutsideTests() ? 1 : result;
}
} // namespace

int main(int argc, char** argv)
{
    // Text is measured and laid out as the program draws it.
    FontResolution::useUnitResolution();
    // Every program a test starts notes its event loop's long turns on its
    // board, where the board's checks read them (common/programchecks.h):
    // those of 200 ms and longer, or of the check's bound when it is set
    // lower, which would otherwise judge turns that nobody noted.
    setenv(LoopTurnRecorder::kThresholdVariable,
           QByteArray::number(std::min(200, ProgramChecks::loopBoundMs())).constData(), 0);
    if (argc >= 2) {
        if (const auto run = quorvelFindTest(argv[1])) {
            // A test that starts its own program again, with arguments of its
            // own, reaches itself through the environment.
            setenv("QUORVEL_TEST_SUBJECT", argv[1], 1);
            argv[1] = argv[0];
            return quorvelTestResult(run(argc - 1, argv + 1));
        }
    }
    if (const auto run = quorvelFindTest(std::getenv("QUORVEL_TEST_SUBJECT")))
        return quorvelTestResult(run(argc, argv));

    std::fprintf(stderr, "usage: %s SUBJECT [QtTest options...]\nsubjects:", argc > 0 ? argv[0] : "test");
    for (const auto& entry : quorvelTestMains())
        std::fprintf(stderr, " %s", entry.first.c_str());
    std::fprintf(stderr, "\n");
    return 2;
}
