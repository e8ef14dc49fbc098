#pragma once

#include <QString>

// Resolves the board's absolute paths ("/mnt/nand/...", "/dev/...", "/sys/...")
// against the board root: "/" on the unit, a directory of its own on the
// simulated board and in every test. Nothing else writes an absolute path.
class BoardPaths
{
public:
    static constexpr const char* kBoardRootOption = "--board-root";

    // "/" or a directory; a relative directory is made absolute.
    static void setRoot(const QString& root);
    static QString root();
    static bool isSimulatedRoot();

    // "/mnt/nand/db" -> "<root>/mnt/nand/db". A path that is not absolute is
    // returned unchanged (it is relative to the working directory).
    static QString path(const QString& absolutePath);

    // Removes "--board-root DIR" (or "--board-root=DIR") from the command line
    // and sets the root from it. Returns false when the option has no value.
    static bool takeRootArgument(int& argc, char** argv);

private:
    static QString s_root;
};
