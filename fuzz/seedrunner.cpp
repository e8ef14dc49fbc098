// Runs a fuzz target's seed corpus through the target's own entry points
// (LLVMFuzzerInitialize, then LLVMFuzzerTestOneInput once per file), without
// libFuzzer: the ordinary build links each target with this main and runs it
// as a test, so that every input a fuzz run found stays handled.
//
//   <target>_seeds DIR_OR_FILE...
//
// A crash, an assertion or a sanitizer report ends the process and fails
// the test. Each seed's time is printed, not judged: a hang runs into the
// test's time-out, and a busy machine is no finding.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv)
{
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(arg).isDir()) {
            const QDir dir(arg);
            for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
                files << dir.filePath(name);
        } else {
            files << arg;
        }
    }
    if (files.isEmpty()) {
        std::fprintf(stderr, "seed runner: no seed files in the arguments\n");
        return 1;
    }
    // The targets' scratch boards live for the process and it leaves past
    // their destructors: they are made in a folder of this run's own, taken
    // away at the end, so that runs leave nothing in the temporary folder.
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fprintf(stderr, "seed runner: no scratch folder: %s\n", qPrintable(scratch.errorString()));
        return 1;
    }
    qputenv("TMPDIR", QFile::encodeName(scratch.path()));
    int fuzzArgc = 1;
    char** fuzzArgv = argv;
    LLVMFuzzerInitialize(&fuzzArgc, &fuzzArgv);
    int failed = 0;
    for (const QString& path : qAsConst(files)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "FAIL  %s: cannot be read\n", qPrintable(path));
            ++failed;
            continue;
        }
        const QByteArray bytes = file.readAll();
        QElapsedTimer timer;
        timer.start();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
        std::printf("PASS  %s (%lld ms)\n", qPrintable(QFileInfo(path).fileName()),
                    static_cast<long long>(timer.elapsed()));
        std::fflush(stdout);
    }
    std::printf("seeds: %d passed, %d failed\n", int(files.size()) - failed, failed);
    std::fflush(stdout);
    // The targets keep their fixtures for the life of the process, as under
    // libFuzzer: leave without running their destructors.
    scratch.remove();
    std::_Exit(failed == 0 ? 0 : 1);
}
