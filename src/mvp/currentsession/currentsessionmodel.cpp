#include "mvp/currentsession/currentsessionmodel.h"

#include "database/ifieldattributetable.h"
#include "logging/debuglogger.h"
#include "namingsevice/inamingservice.h"
#include "quorvelapp.h"
#include "settings/settings.h"

#include <QCoreApplication>

CurrentSessionModel* CurrentSessionModel::_instance = nullptr;

QString CurrentSessionModel::kDefaultNewSessionNameStartStr()
{
    return QCoreApplication::translate("SessionScreen", "Session_", "Session prefix");
}

void CurrentSessionModel::Initialise(QObject* parent)
{
    QV_ASSERT(_instance == nullptr);
    _instance = new CurrentSessionModel(parent);
}

CurrentSessionModel::CurrentSessionModel(QObject* parent)
    : QObject(parent)
{
    const QString stored = Settings().getSetting(QString::fromLatin1(Settings::kCurrentSessionKey)).toString();
    bool ok = false;
    const qint64 id = stored.toLongLong(&ok);
    // The start-up checks keep the key valid; a damaged value leaves no
    // current session rather than stopping the program.
    if (ok)
        m_currentSessionId = id;
    else
        QLOG(Log::Error | Log::Data) << "CurrentSessionModel::CurrentSessionModel - no current session in" << stored;
    if (INamingService::isActive())
        INamingService::instance()->bind(this);
}

CurrentSessionModel::~CurrentSessionModel()
{
    if (INamingService::isActive())
        INamingService::instance()->unbind(this);
    if (_instance == this)
        _instance = nullptr;
}

void CurrentSessionModel::setCurrentSessionId(qint64 id)
{
    if (id == m_currentSessionId)
        return;
    if (!Settings().setSetting(QString::fromLatin1(Settings::kCurrentSessionKey), QString::number(id)))
        QLOG(Log::Error | Log::Data) << "CurrentSessionModel::setCurrentSessionId - cannot store" << id;
    m_currentSessionId = id;
    emit currentSessionIdChanged();
    // Auto-increment numbering starts afresh in every session.
    if (Singleton<QuorvelApp>::exists())
        Singleton<QuorvelApp>::instance().fieldAttributeTable()->clearAllAutoIncFields();
}
