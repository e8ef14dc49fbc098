#pragma once

#include "mvp/screenshotmanager/iscreenshotmanager.h"

#include <QString>

// Takes screenshots into the "screenshots" directory of the working
// directory, named after the local time of the grab, reports each outcome in
// a short pop-up and keeps only the newest pictures.
class ScreenshotManager : public IScreenshotManager
{
    Q_OBJECT

public:
    // The wait between the request and the grab, so that a menu that asked
    // for it has closed.
    static constexpr int kScreenshotDelayMs = 300;
    static constexpr int kScreenshotPopupMs = 2000;
    static constexpr int kScreenshotsKept = 20;

    explicit ScreenshotManager(QObject* parent);

    void makeScreenshot() override;

public slots:
    void eh_screenshotKeyPressed() override;

signals:
    // After each grab, with the outcome; for the tests.
    void screenshotTaken(bool saved);

private slots:
    void eh_snapshot();

private:
    QString _getPath() const;
    bool _saveImage() const;
    void _deleteOldFiles() const;
};
