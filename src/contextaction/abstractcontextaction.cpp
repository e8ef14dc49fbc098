#include "contextaction/abstractcontextaction.h"

#include "contextaction/actionobject.h"
#include "logging/debuglogger.h"
#include "startup/quorvelapp.h"
#include "security/isecuritymanager.h"

#include <QCoreApplication>

AbstractContextAction::AbstractContextAction(OptionCategory category, Role::Permission permission, QObject* parent)
    : QObject(parent)
    , m_optionCategory(category)
    , m_permission(permission)
{
}

AbstractContextAction::~AbstractContextAction() = default;

ActionObject* AbstractContextAction::action() const
{
    // Nothing required passes for everyone, so the actions that fill soft-key
    // slots need no security manager.
    if (m_permission != Role::NoPermission) {
        ISecurityManager* security = Singleton<QuorvelApp>::instance().securityManager();
        if (security->isSecurityEnabled() && !security->currentUser().role().hasPermission(m_permission))
            return nullptr;
    }
    return actionImpl();
}

QString AbstractContextAction::optionCategoryStr() const
{
    switch (m_optionCategory) {
    case FieldNameOptionCategory: return fieldNameOptionCategoryStr();
    case TableOptionCategory: return kTableOptionCategoryStr();
    case AnimalColumnOptionCategory: return kAnimalColumnOptionCategoryStr();
    case AnimalRowOptionCategory: return kAnimalRowOptionCategoryStr();
    case SessionColumnOptionCategory: return kSessionColumnOptionCategoryStr();
    case SessionRowOptionCategory: return kSessionRowOptionCategoryStr();
    case OtherOptionCategory: return kOtherOptionCategoryStr();
    case NoOptionCategory:
    case UntitledOptionCategory: break;
    }
    return QString();
}

QString AbstractContextAction::fieldNameOptionCategoryStr() const
{
    return QCoreApplication::translate("Menu", "Options for selected item", "Placeholder Item");
}

AbstractContextAction* AbstractContextAction::appendExtraDesc(const QString& description,
                                                              AbstractContextAction* action)
{
    QV_ASSERT(action);
    if (action)
        action->m_extraDescription = description;
    return action;
}

QString AbstractContextAction::kTableOptionCategoryStr()
{
    return QCoreApplication::translate("Menu", "Table options", "Header");
}

QString AbstractContextAction::kAnimalColumnOptionCategoryStr()
{
    return QCoreApplication::translate("Menu", "Column options", "Header");
}

QString AbstractContextAction::kAnimalRowOptionCategoryStr()
{
    return QCoreApplication::translate("Menu", "Animal (row) options", "Header");
}

QString AbstractContextAction::kSessionColumnOptionCategoryStr()
{
    return kAnimalColumnOptionCategoryStr();
}

QString AbstractContextAction::kSessionRowOptionCategoryStr()
{
    return QCoreApplication::translate("Menu", "Session (row) options", "Header");
}

QString AbstractContextAction::kOtherOptionCategoryStr()
{
    return QCoreApplication::translate("Menu", "Shortcuts", "Header");
}
