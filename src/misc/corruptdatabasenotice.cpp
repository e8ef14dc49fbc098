#include "misc/corruptdatabasenotice.h"

#include "logging/debuglogger.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>

namespace {

// Ends the notice's event loop at the first key press anywhere in the program.
class AnyKeyFilter : public QObject
{
public:
    explicit AnyKeyFilter(QEventLoop* loop)
        : m_loop(loop)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            m_loop->quit();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop* m_loop;
};

bool platformHasKeys()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace

QString CorruptDatabaseNotice::text()
{
    return QCoreApplication::translate(
        "Popups", "The database is corrupted.\n\nPress any key to restart and revert to factory defaults.", "Popup");
}

void CorruptDatabaseNotice::exec()
{
    // SYSTEM, not CRITICAL: an abort set holding CRITICAL would end the
    // program here and take away the exit code of the factory reset.
    QLOG(Log::System | Log::Db) << "CorruptDatabaseNotice::exec -" << text();
    if (!platformHasKeys())
        return;

    const AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    QLabel label(text());
    label.setWindowFlags(Qt::FramelessWindowHint);
    label.setAlignment(Qt::AlignCenter);
    label.setWordWrap(true);
    label.setFont(FontFactory::current()->addingFieldDialogFieldFont());
    label.setStyleSheet(style->messageBarBgColourStyleSheetForRedMessage());
    label.resize(style->screenWidth(), style->screenHeight());
    label.show();
    label.activateWindow();
    label.setFocus();

    QEventLoop loop;
    AnyKeyFilter filter(&loop);
    QCoreApplication::instance()->installEventFilter(&filter);
    loop.exec();
    QCoreApplication::instance()->removeEventFilter(&filter);
}
