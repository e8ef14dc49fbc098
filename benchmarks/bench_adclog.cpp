// The ADC log's cost in the weighing engine's sample path and on the
// logging page: the longest and mean time that one sample spends in the
// log's hook while passing, while logging and while playing back (the
// engine's tick grows by that much), and the time the page takes to open
// on a full (10 MiB) log: counting its lines and building the page.
//
//   bench_adclog [--samples N] [--log-mib M]
//
// Run by hand for the figures; the tests run it once at a tiny size.

#include "mvp/logging/loggingmodel.h"
#include "mvp/logging/loggingwidget.h"
#include "platform/boardpaths.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

struct SampleTimes {
    double longestUs = 0;
    double meanUs = 0;
};

SampleTimes timeSamples(LoggingModel* model, int samples)
{
    SampleTimes times;
    double total = 0;
    QElapsedTimer timer;
    for (int sample = 0; sample < samples; ++sample) {
        timer.start();
        model->output(7536 + (sample % 100));
        const double us = timer.nsecsElapsed() / 1000.0;
        total += us;
        times.longestUs = std::max(times.longestUs, us);
    }
    times.meanUs = samples > 0 ? total / samples : 0;
    return times;
}

void writeFullLog(qint64 bytes)
{
    QDir().mkpath(QFileInfo(LoggingModel::logFilePath()).absolutePath());
    QFile file(LoggingModel::logFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QByteArray block = "ADC,Zero Level,EID,VID\n";
    qint64 written = 0;
    int line = 0;
    QByteArray chunk;
    while (written < bytes) {
        chunk += QByteArray::number(7536 + (line++ % 500)) + ",7536,,\n";
        if (chunk.size() > 65536 || written + chunk.size() >= bytes) {
            file.write(block + chunk);
            written += block.size() + chunk.size();
            block.clear();
            chunk.clear();
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    int samples = 5000;
    double logMiB = 10.0;
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args.at(i) == QLatin1String("--samples"))
            samples = args.at(i + 1).toInt();
        else if (args.at(i) == QLatin1String("--log-mib"))
            logMiB = args.at(i + 1).toDouble();
    }
    QTemporaryDir work;
    if (!work.isValid())
        return 1;
    BoardPaths::setRoot(work.path());
    QDir().mkpath(work.path() + QStringLiteral("/mnt/nand"));
    QDir::setCurrent(work.path() + QStringLiteral("/mnt/nand"));

    QObject parent;
    LoggingModel::Initialise(&parent);
    LoggingModel* model = LoggingModel::instance();

    const SampleTimes passing = timeSamples(model, samples);
    model->setStatus(LoggingModel::Logging);
    const SampleTimes logging = timeSamples(model, samples);
    model->setStatus(LoggingModel::Paused);
    model->setPlaybackTime(0);
    model->play();
    const SampleTimes playing = timeSamples(model, samples);
    std::printf("samples %d: passing longest %.1f us mean %.1f us; logging longest %.1f us mean %.1f us; "
                "playing longest %.1f us mean %.1f us\n",
                samples, passing.longestUs, passing.meanUs, logging.longestUs, logging.meanUs, playing.longestUs,
                playing.meanUs);

    // The page on a full log.
    model->setStatus(LoggingModel::Stopped);
    writeFullLog(qint64(logMiB * 1048576.0));
    Singleton<QuorvelApp>::construct(&parent);
    FontFactory::Initialise(&parent);
    StyleAttributeLibrary::Initialise(&parent);
    QElapsedTimer timer;
    timer.start();
    model->updateLogFileInfo();
    const double countMs = timer.nsecsElapsed() / 1e6;
    timer.start();
    {
        LoggingWidget page(nullptr);
        page.resize(800, 400);
        page.show();
        QCoreApplication::processEvents();
        std::printf("log of %lld bytes (%s): counting its lines %.1f ms, opening the page %.1f ms\n",
                    static_cast<long long>(model->getLogFileSize()), qPrintable(page.sizeLabel()->text()), countMs,
                    timer.nsecsElapsed() / 1e6);
    }
    return 0;
}
