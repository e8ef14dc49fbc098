#pragma once

#include "security/role.h"

#include <QObject>
#include <QString>

class ActionObject;

// The command behind a soft key or a context-menu entry. It owns one action
// object (what the user sees), decides whether it is offered at all (the
// logged-on user's permission, checked on every action() call, and whether it
// applies now), which group of the context menu lists it, the description the
// soft-key bar shows with it and whether its highlight is momentary.
// Consumers hold context actions through QSharedPointer and use action() only.
class AbstractContextAction : public QObject
{
    Q_OBJECT

public:
    // The groups of the context menu, listed lowest first.
    enum OptionCategory {
        NoOptionCategory = 0,
        UntitledOptionCategory = 1,
        FieldNameOptionCategory = 2,
        TableOptionCategory = 3,
        AnimalColumnOptionCategory = 4,
        AnimalRowOptionCategory = 5,
        SessionColumnOptionCategory = 6,
        SessionRowOptionCategory = 7,
        OtherOptionCategory = 8,
    };

    AbstractContextAction(OptionCategory category, Role::Permission permission, QObject* parent = nullptr);
    ~AbstractContextAction() override;

    // The menu heading of the action's category; empty for the untitled ones.
    virtual QString optionCategoryStr() const;
    // The action object, or null when the action does not apply now.
    virtual ActionObject* actionImpl() const = 0;
    // The heading of the field-name category.
    virtual QString fieldNameOptionCategoryStr() const;

    // The action object when the logged-on user may use the action (with
    // security on, the role must hold the required permission) and the action
    // applies; null otherwise. Evaluated anew on every call.
    ActionObject* action() const;

    OptionCategory optionCategory() const { return m_optionCategory; }
    void setOptionCategory(OptionCategory category) { m_optionCategory = category; }
    bool isMomentary() const { return m_momentary; }
    // The soft-key bar clears a momentary key's highlight soon after the press.
    void setMomentary(bool momentary) { m_momentary = momentary; }
    Role::Permission permission() const { return m_permission; }
    void setPermission(Role::Permission permission) { m_permission = permission; }
    // The second text of a soft key.
    QString extraDescription() const { return m_extraDescription; }

    // Replaces the action's extra description (the old text is not kept) and
    // returns the action, which must not be null.
    static AbstractContextAction* appendExtraDesc(const QString& description, AbstractContextAction* action);

    static QString kTableOptionCategoryStr();
    static QString kAnimalColumnOptionCategoryStr();
    static QString kAnimalRowOptionCategoryStr();
    static QString kSessionColumnOptionCategoryStr();
    static QString kSessionRowOptionCategoryStr();
    static QString kOtherOptionCategoryStr();

private:
    QString m_extraDescription;
    OptionCategory m_optionCategory;
    bool m_momentary = false;
    Role::Permission m_permission;
};
