#pragma once

#include "drafting/draftrule.h"

#include <QList>
#include <QString>
#include <QVector>

// The ordered draft rules of a drafting setup: the first rule whose
// conditions all hold and whose draft value is not empty gives the
// direction. Also converts the rules to and from the rule table the setup
// screens exchange: row 0 the criterion names and "Arrow" or "Pen", row 1 the
// operators, then one row per rule with its values and its draft value last.
class DraftingRules
{
public:
    using RuleTable = QVector<QVector<QString>>;

    static constexpr int kTableColumns = 5;
    static constexpr int kMaxCriteria = 4;
    static constexpr int kFirstRuleRow = 2;

    // Three blank rules.
    explicit DraftingRules(IFieldManager* fieldManager);

    // A new rule on the field manager, not added.
    DraftRule newDraftRule() const;

    // The direction for the animal; a null string when no rule gives one.
    QString draftDirection(IFieldValueModel* fieldValues, ILiveWeightModel* liveWeight, AbstractFeature* dailyGain,
                           long long animalId, long long weightId, long long sessionId) const;

    // The rule table; rules with more than four conditions and fields beyond
    // the fourth are left out (and logged).
    RuleTable asVectorVector(bool arrows) const;
    // Replaces every rule by the rules of a table.
    DraftingRules& operator=(const RuleTable& table);

    QList<DraftRule>& rules() { return m_rules; }
    const QList<DraftRule>& rules() const { return m_rules; }
    IFieldManager* fieldManager() const { return m_fieldManager; }

private:
    void addRulesFromRows(const RuleTable& table, const QVector<FieldPtr>& fields, const QVector<QString>& operators);

    QList<DraftRule> m_rules;
    IFieldManager* m_fieldManager;
};
