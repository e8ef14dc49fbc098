/*
 * Registers a command that shows, changes or hides one full-screen cover widget, whose look is set
 * by a style sheet. The widget is shared by all calls and is reused, hidden or not.
 */
#include "productiontesting/productiontestingscreenhandler.h"

#include "logging/debuglogger.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

// Null until the first command that finds a QApplication; even a first command without a parameter
// makes the widget, which then stays hidden.
QWidget* ProductionTestingScreenHandler::fullScreenWidget = nullptr;

namespace {
const bool kProductionScreenRegistered = ScpModel::addScpCommand(
    QStringLiteral("KVSCR"), &ProductionTestingScreenHandler::screenHandler, ScpModel::WiredTransports);
} // namespace

// Judges the text alone; whether the file exists is left to screenHandler.
bool ProductionTestingScreenHandler::isPlainWorkingFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar ch : name) {
        if (ch == QLatin1Char('/') || ch == QLatin1Char('\\') || ch == QLatin1Char('"') || ch.unicode() < 0x20)
            return false;
    }
    return true;
}

ScpModel::ScpErrorCode ProductionTestingScreenHandler::screenHandler(const QString& parameters, QString& reply)
{
    Q_UNUSED(reply)
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QLOG(Log::Error | Log::Hw) << "ProductionTestingScreenHandler::screenHandler - no screen in this process";
        return ScpModel::SCP_NOT_POSSIBLE;
    }
    if (!fullScreenWidget) {
        fullScreenWidget = new QWidget;
        // Keeps keyboard focus from moving to the cover through a click or the Tab key.
        fullScreenWidget->setFocusPolicy(Qt::NoFocus);
    }
    if (parameters.isEmpty()) {
        fullScreenWidget->hide();
        return ScpModel::SCP_OK;
    }
    QString styleSheet;
    // Colours are tried first, so a picture file named "red" cannot be shown under that name.
    if (QColor::isValidColor(parameters)) {
        styleSheet = QStringLiteral("background-color: %1").arg(parameters);
    } else if (isPlainWorkingFileName(parameters)
               && QFileInfo(QDir::currentPath() + QDir::separator() + parameters).isFile()) {
        // Quoted, so that a name with blanks or brackets stays one address.
        styleSheet = QStringLiteral("background-image: url(\"%1\")").arg(parameters);
    } else {
        // A cover already on screen keeps its former look, since the style sheet is not yet set.
        return ScpModel::SCP_OUT_OF_RANGE;
    }
    fullScreenWidget->setStyleSheet(styleSheet);
    fullScreenWidget->raise();
    fullScreenWidget->showFullScreen();
    return ScpModel::SCP_OK;
}
