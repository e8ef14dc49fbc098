/*
 * Shares statistics models between users, holding each one with a user count under session id,
 * type and instance name. A request creates the model or raises its count, and each successful
 * request needs one release with the same session id; the last release deletes the model.
 * Questions about a stat item are answered by splitting its name, turning the class part into a
 * type recorded by an earlier request, and passing the question to the model found.
 */
#include "abstractsessionstatmodel/abstractsessionstatmodellocator.h"

#include "abstractsessionstatmodel/sessiondraftstatmodel.h"
#include "abstractsessionstatmodel/sessionfieldstatmodel.h"

AbstractSessionStatModelLocator::AbstractSessionStatModelLocator(QObject* parent)
    : QObject(parent)
{
}

AbstractSessionStatModelLocator::~AbstractSessionStatModelLocator() = default;

QString AbstractSessionStatModelLocator::genInstanceName(StatModelType type, const QString& fieldName,
                                                         const QString& filter)
{
    // An empty field name with filter "F" gives "defaultF"; field "a" without a filter gives "a".
    // A type outside the enumeration gives an empty name, and the request then makes no model.
    switch (type) {
    case DraftStatistics:
        return QStringLiteral("draftstat");
    case FieldStatistics:
        return (fieldName.isEmpty() ? QStringLiteral("default") : fieldName) + filter;
    }
    return QString();
}

AbstractSessionStatModel* AbstractSessionStatModelLocator::requestAbstractSessionStatModel(qint64 sessionId,
                                                                                           StatModelType type,
                                                                                           const QString& fieldName,
                                                                                           const QString& filter)
{
    // AbstractSessionStatModel turns a negative id into -1 and blanks the instance name, so such a
    // model could not be found again under the key used here.
    if (sessionId < 0)
        return nullptr;
    // The index operators create missing session and type levels, which is why the path that makes
    // no model has to remove them again.
    QMap<QString, Value>& instances = m_models[sessionId][type];
    const QString instance = genInstanceName(type, fieldName, filter);
    auto it = instances.find(instance);
    if (it != instances.end()) {
        // An existing model is shared, and the new user is counted so that another user's release
        // does not delete it.
        ++it->users;
        return it->model;
    }

    AbstractSessionStatModel* model = nullptr;
    switch (type) {
    case DraftStatistics:
        model = new SessionDraftStatModel(sessionId, instance, this);
        break;
    case FieldStatistics:
        model = new SessionFieldStatModel(sessionId, instance, fieldName, filter, this);
        break;
    }
    if (!model) {
        // No entries are left behind for a type that makes no model.
        m_models[sessionId].remove(type);
        if (m_models[sessionId].isEmpty())
            m_models.remove(sessionId);
        return nullptr;
    }
    instances.insert(instance, Value{model, 1});
    // Stat item names start with the class name, so searchForModel needs this entry to get from a
    // name to a type. It stays after the model is released.
    m_typeOfClass.insert(QString::fromLatin1(model->metaObject()->className()), type);
    return model;
}

void AbstractSessionStatModelLocator::releaseAbstractSessionStatModel(qint64 sessionId,
                                                                      AbstractSessionStatModel* model)
{
    if (!model || sessionId < 0)
        return;
    // An unrecorded class falls back to DraftStatistics; the pointer comparison below then keeps
    // it from releasing somebody else's entry.
    const StatModelType type =
        m_typeOfClass.value(QString::fromLatin1(model->metaObject()->className()), DraftStatistics);
    auto session = m_models.find(sessionId);
    if (session == m_models.end())
        return;
    auto types = session->find(type);
    if (types == session->end())
        return;
    auto instance = types->find(model->instanceName());
    // The instance name alone is not enough: the entry must hold this very model, otherwise
    // nothing is counted down.
    if (instance == types->end() || instance->model != model)
        return;
    // After two requests the count is 2: the first release leaves 1 and returns, the second
    // reaches 0 and goes on to delete.
    if (--instance->users > 0)
        return;
    // From here the pointer is dead for the caller too, so the clean-up below works only with
    // iterators.
    delete model;
    types->erase(instance);
    // Goes from the inner level outwards, because each iterator points into the map held by the
    // next level. Emptied levels are removed so that finished sessions leave no entries.
    if (types->isEmpty())
        session->erase(types);
    if (session->isEmpty())
        m_models.erase(session);
}

AbstractSessionStatModel* AbstractSessionStatModelLocator::searchForModel(const QString& statItemName) const
{
    QString className;
    qint64 sessionId = -1;
    QString instanceName;
    // "C_12_draftstat_x" gives class "C", session 12 and instance "draftstat"; the item is not
    // needed to find the model. A name without exactly four parts gives an empty class and ends at
    // the next test.
    AbstractSessionStatModel::splitStatItemNameToComponentNames(statItemName, &className, &sessionId,
                                                                &instanceName, nullptr);
    const auto type = m_typeOfClass.constFind(className);
    if (type == m_typeOfClass.constEnd())
        return nullptr;
    // An unreadable session part arrives as -1, which is not a key because requests refuse
    // negative ids.
    const auto session = m_models.constFind(sessionId);
    if (session == m_models.constEnd())
        return nullptr;
    const auto types = session->constFind(type.value());
    if (types == session->constEnd())
        return nullptr;
    const auto instance = types->constFind(instanceName);
    return instance == types->constEnd() ? nullptr : instance->model;
}

QString AbstractSessionStatModelLocator::statItemLabelNameAndIconType(const QString& statItemName, bool* hasIcon,
                                                                      IconFactory::IconType* iconType) const
{
    // When no model matches, the label is empty and neither hasIcon nor iconType is written, so
    // the caller's initial values remain.
    if (const AbstractSessionStatModel* model = searchForModel(statItemName))
        return model->statItemLabelNameAndIconType(statItemName, hasIcon, iconType);
    return QString();
}

int AbstractSessionStatModelLocator::statItemFieldType(const QString& statItemName, bool* ok) const
{
    if (const AbstractSessionStatModel* model = searchForModel(statItemName))
        return model->statItemFieldType(statItemName, ok);
    // Here an unmatched name does write the flag, if one was given; -1 is returned along with it.
    if (ok)
        *ok = false;
    return -1;
}

int AbstractSessionStatModelLocator::statItemMaxNumOfDisplayChars(const QString& statItemName, bool* ok) const
{
    // The full name is passed on, not just its item part, and the model found reports through ok
    // whether it has such an item.
    if (const AbstractSessionStatModel* model = searchForModel(statItemName))
        return model->statItemMaxNumOfDisplayChars(statItemName, ok);
    if (ok)
        *ok = false;
    return -1;
}
