#include "customwidgets/helpwebviewloader.h"

#include "customwidgets/ihelpwebview.h"
#include "logging/debuglogger.h"

#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

namespace {
constexpr const char* kHelpWebViewLibrary = "libquorvelhelp.so";
constexpr const char* kHelpWebViewEntry = "quorvelCreateHelpWebView";
using HelpWebViewFactory = IHelpWebView* (*)(QWidget*);
} // namespace

QString HelpWebViewLoader::libraryPath()
{
    // Beside the library this code is in, wherever the program was started
    // from (the tests start from other folders).
    Dl_info info {};
    if (::dladdr(reinterpret_cast<void*>(&HelpWebViewLoader::libraryPath), &info) == 0 || !info.dli_fname)
        return QString::fromLatin1(kHelpWebViewLibrary);
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath() + QLatin1Char('/')
        + QLatin1String(kHelpWebViewLibrary);
}

IHelpWebView* HelpWebViewLoader::create(QWidget* parent, QString* error)
{
    // Kept loaded until the process ends: views made from it may live on.
    static QLibrary library;
    if (!library.isLoaded())
        library.setFileName(libraryPath());
    const auto factory = reinterpret_cast<HelpWebViewFactory>(library.resolve(kHelpWebViewEntry));
    if (!factory) {
        const QString reason = library.errorString();
        QLOG(Log::Error | Log::Win) << "HelpWebViewLoader::create - no help view:" << reason;
        if (error)
            *error = reason;
        return nullptr;
    }
    return factory(parent);
}
