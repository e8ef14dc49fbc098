/*
 * Saves a picture of the screen a short time after it is asked for. A request only starts a timer;
 * when it fires, eh_snapshot() saves the picture, shows the outcome, removes surplus files and
 * emits screenshotTaken(). Saving and removal are tied by the file names, which must sort by time.
 */
#include "mvp/screenshotmanager/screenshotmanager.h"

#include "logging/debuglogger.h"
#include "platform/systemclock.h"
#include "style/abstractstyleattributelibrary.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/infopopup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace {
const QString k_defaultImageExtension = QStringLiteral("png");
// Runs from year to second with leading zeros, so that name order is time order, as
// _deleteOldFiles() needs. Two grabs within the same second get the same name.
const QString kScreenshotStampFormat = QStringLiteral("yyyy-MM-dd_hh-mm-ss");
} // namespace

ScreenshotManager::ScreenshotManager(QObject* parent)
    : IScreenshotManager(parent)
{
}

void ScreenshotManager::makeScreenshot()
{
    // With this object as the context, a pending grab is dropped if the manager is destroyed
    // during the wait.
    QTimer::singleShot(kScreenshotDelayMs, this, &ScreenshotManager::eh_snapshot);
}

void ScreenshotManager::eh_screenshotKeyPressed()
{
    makeScreenshot();
}

QString ScreenshotManager::_getPath() const
{
    // The program runs in its data directory: the pictures go beside it.
    const QString working = QDir::currentPath();
    // mkdir() also returns false when the directory exists, so its result says nothing here; a
    // directory that is really absent shows up when the picture is saved.
    QDir(working).mkdir(k_fileDirName);
    return working + QLatin1Char('/') + k_fileDirName;
}

bool ScreenshotManager::_saveImage() const
{
    const QString stamp = SystemClock::now().toString(kScreenshotStampFormat);
    const QString path = QStringLiteral("%1/%2.%3").arg(_getPath(), stamp, k_defaultImageExtension);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        QLOG(Log::Error | Log::System) << "ScreenshotManager::_saveImage - no screen";
        return false;
    }
    const QRect geometry = screen->geometry();
    // Window id 0 stands for the whole screen.
    QPixmap picture = screen->grabWindow(0, 0, 0, geometry.width(), geometry.height());
    // A platform that cannot read its screen back (offscreen) gives the
    // program's window, which fills the unit's screen, as it is drawn.
    if (picture.isNull()) {
        QWidget* largest = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // Compares areas so that a small pop-up does not win: 800 by 480 (384000) beats 400 by
            // 300 (120000).
            if (widget->isVisible() && widget->isWindow()
                && (!largest || widget->width() * widget->height() > largest->width() * largest->height()))
                largest = widget;
        }
        if (largest)
            picture = largest->grab();
    }
    // The image format is taken from the file's extension, so it follows k_defaultImageExtension.
    if (picture.isNull() || !picture.save(path, qPrintable(QFileInfo(path).suffix()))) {
        QLOG(Log::Error | Log::System) << "ScreenshotManager::_saveImage - not saved:" << path;
        return false;
    }
    return true;
}

void ScreenshotManager::eh_snapshot()
{
    const bool saved = _saveImage();
    auto* popup = new InfoPopup(saved ? QCoreApplication::translate("Popups", "Screenshot saved")
                                      : QCoreApplication::translate("Popups", "Failed to take screenshot"),
                                kScreenshotPopupMs, true);
    popup->setIcon(QIcon(saved ? QStringLiteral(":/images/tick_icon_33x33px.png")
                               : QStringLiteral(":/images/yellow_alert_icon_48x48px.png")));
    if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::currentStyleAttributeLibrary.data())
        popup->setStyleSheet(saved ? style->infoPopupDialogStyleSheet() : style->warningPopupDialogStyleSheet());
    // Comes after the save, so that the new picture counts among those kept.
    _deleteOldFiles();
    emit screenshotTaken(saved);
}

void ScreenshotManager::_deleteOldFiles() const
{
    // The names are time stamps: by name in reverse, the newest come first.
    const QDir directory(_getPath());
    const QStringList pictures = directory.entryList({QStringLiteral("*.%1").arg(k_defaultImageExtension)},
                                                     QDir::Files, QDir::Name | QDir::Reversed);
    // With 23 pictures, indexes 20 to 22 are removed, which are the three oldest.
    for (int i = kScreenshotsKept; i < pictures.size(); ++i) {
        if (!QFile::remove(directory.filePath(pictures.at(i))))
            QLOG(Log::System) << QStringLiteral("Failed to remove file:%1").arg(pictures.at(i));
    }
}
