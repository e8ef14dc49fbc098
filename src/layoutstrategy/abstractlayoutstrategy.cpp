#include "layoutstrategy/abstractlayoutstrategy.h"

#include "contextaction/abstractcontextaction.h"
#include "namingservice/inamingservice.h"
#include "windowwidgets/imainlayoutwindow.h"
#include "windowwidgets/mainwindow.h"

AbstractLayoutStrategy::AbstractLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : QObject(parent)
    , m_window(window)
{
}

AbstractLayoutStrategy::~AbstractLayoutStrategy() = default;

bool AbstractLayoutStrategy::isSKListWide() const
{
    return false;
}

void AbstractLayoutStrategy::layoutStrategyPopped()
{
}

void AbstractLayoutStrategy::layoutStrategyBuried(QSharedPointer<AbstractLayoutStrategy> next)
{
    Q_UNUSED(next)
}

QString AbstractLayoutStrategy::screenName() const
{
    const QString name = QString::fromLatin1(metaObject()->className());
    const int separator = name.lastIndexOf(QLatin1String("::"));
    return separator < 0 ? name : name.mid(separator + 2);
}

void AbstractLayoutStrategy::setTopBarTitle(const QString& title) const
{
    if (m_window)
        m_window->setTopBarTitle(title);
}

void AbstractLayoutStrategy::setSoftKeyActions(const QList<QSharedPointer<AbstractContextAction>>& actions) const
{
    if (m_window)
        m_window->setSoftKeyActions(actions, true);
}

QSharedPointer<AbstractLayoutStrategy> GetCurrentLayoutStrategy()
{
    if (!INamingService::isActive())
        return {};
    auto* window = qobject_cast<MainWindow*>(INamingService::instance()->resolve(QStringLiteral("MainWindow")));
    return window ? window->currentLayoutStrategy() : QSharedPointer<AbstractLayoutStrategy>();
}
