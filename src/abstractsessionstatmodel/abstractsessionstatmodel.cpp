/*
 * Builds and takes apart the names under which session statistics are published. A name carries
 * class, session id and instance, so it leads back to the model that produced it; the locator
 * relies on this through the static split. Building and splitting must therefore keep the same
 * separator and order of parts.
 */
#include "abstractsessionstatmodel/abstractsessionstatmodel.h"

#include <QStringList>

AbstractSessionStatModel::AbstractSessionStatModel(qint64 sessionId, const QString& instanceName, QObject* parent)
    : QObject(parent)
    , m_sessionId(sessionId < 0 ? -1 : sessionId)
    , m_instanceName(sessionId < 0 ? QString() : instanceName)
{
}

AbstractSessionStatModel::~AbstractSessionStatModel() = default;

QString AbstractSessionStatModel::genStatItemPrefix() const
{
    // metaObject() is virtual, so this is the concrete class once construction has finished. Class
    // C, session 12 and instance "draftstat" give "C_12_draftstat_". The instance name is inserted
    // last, so a percent sign in it is not taken for a placeholder.
    return QStringLiteral("%1_%2_%3_")
        .arg(QString::fromLatin1(metaObject()->className()))
        .arg(m_sessionId)
        .arg(m_instanceName);
}

QString AbstractSessionStatModel::genStatItemName(const QString& item) const
{
    return genStatItemPrefix() + item;
}

QString AbstractSessionStatModel::itemNameOfStatItemName(const QString& statItemName) const
{
    QString item = statItemName;
    // A name without this prefix comes back unchanged.
    return item.remove(genStatItemPrefix(), Qt::CaseSensitive);
}

QVariant AbstractSessionStatModel::statItemValueUsingItemComponentName(const QString& item) const
{
    return statItemValue(genStatItemName(item));
}

void AbstractSessionStatModel::splitStatItemNameToComponentNames(const QString& statItemName, QString* className,
                                                                 qint64* sessionId, QString* instanceName,
                                                                 QString* itemName)
{
    static constexpr int kStatItemNameParts = 4;
    // Empty parts are kept so that an empty instance still counts: "C_5__x" splits into "C", 5, ""
    // and "x".
    const QStringList parts = statItemName.split(QLatin1Char('_'), Qt::KeepEmptyParts);
    QString splitClass;
    qint64 splitSession = -1;
    QString splitInstance;
    QString splitItem;
    if (parts.size() == kStatItemNameParts) {
        splitClass = parts.at(0);
        bool ok = false;
        const qint64 id = parts.at(1).toLongLong(&ok, 10);
        splitSession = ok ? id : -1;
        splitInstance = parts.at(2);
        splitItem = parts.at(3);
    }
    if (className)
        *className = splitClass;
    if (sessionId)
        *sessionId = splitSession;
    if (instanceName)
        *instanceName = splitInstance;
    if (itemName)
        *itemName = splitItem;
}
