#pragma once

#include <QObject>

// Saves a picture of the whole screen on request.
class IScreenshotManager : public QObject
{
    Q_OBJECT

public:
    static inline const QString k_fileDirName = QStringLiteral("screenshots");

    using QObject::QObject;
    ~IScreenshotManager() override = default;

    // Schedules a screenshot and returns at once.
    virtual void makeScreenshot() = 0;

public slots:
    // The Print key.
    virtual void eh_screenshotKeyPressed() = 0;
};
