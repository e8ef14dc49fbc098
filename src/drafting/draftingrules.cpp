/*
 * Answers which direction an animal is drafted to by trying the rules in list order, and converts
 * those rules to and from a table of strings. Going out, asVectorVector() merges the conditions of
 * the rules into shared columns, one per field name. Coming in, operator= checks the table's
 * shape, turns header names into fields and hands both to addRulesFromRows(), which builds one
 * rule per row. The draft value sits in the last column in both directions.
 */
#include "drafting/draftingrules.h"

#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"

namespace {

constexpr int kDefaultRuleCount = 3;
const QString kArrowMarker = QStringLiteral("Arrow");
const QString kPenMarker = QStringLiteral("Pen");
const char* const kTooComplicated =
    "This drafting table cannot be converted to a VecVecStr because it is too complicated";

// A row too short to have the column counts as empty there, because value() gives a default string
// out of range. With no rule rows the answer is true.
bool columnEmptyInRuleRows(const DraftingRules::RuleTable& table, int column)
{
    for (int row = DraftingRules::kFirstRuleRow; row < table.size(); ++row) {
        if (!table.at(row).value(column).isEmpty())
            return false;
    }
    return true;
}

} // namespace

DraftingRules::DraftingRules(IFieldManager* fieldManager)
    : m_fieldManager(fieldManager)
{
    for (int i = 0; i < kDefaultRuleCount; ++i)
        m_rules << newDraftRule();
}

DraftRule DraftingRules::newDraftRule() const
{
    return DraftRule(m_fieldManager);
}

QString DraftingRules::draftDirection(IFieldValueModel* fieldValues, ILiveWeightModel* liveWeight,
                                      AbstractFeature* dailyGain, long long animalId, long long weightId,
                                      long long sessionId) const
{
    // A rule that holds but has no draft value does not stop the search.
    for (const DraftRule& rule : m_rules) {
        // A rule that fails gives a null string and one that holds without a draft value gives "",
        // so isEmpty() passes over both.
        const QString direction = rule.draftDirection(fieldValues, liveWeight, dailyGain, animalId, weightId, sessionId);
        if (!direction.isEmpty())
            return direction;
    }
    return QString();
}

DraftingRules::RuleTable DraftingRules::asVectorVector(bool arrows) const
{
    QLOG(Log::Info | Log::Sys) << "The method VecVecStr() on DraftingRules is deprecated";
    RuleTable table(kFirstRuleRow + m_rules.size(), QVector<QString>(kTableColumns));
    QStringList criteria;
    for (int i = 0; i < m_rules.size(); ++i) {
        const DraftRule& rule = m_rules.at(i);
        QVector<QString>& row = table[kFirstRuleRow + i];
        // The row was created with the table and stays blank here, so rule i is still found at row
        // 2 + i.
        if (rule.conditions().size() > kMaxCriteria) {
            QLOG(Log::Warning | Log::Sys) << kTooComplicated;
            continue;
        }
        for (const DraftCondition& condition : rule.conditions()) {
            if (!condition.field())
                continue;
            const QString name = condition.field()->name();
            // Columns are given out in the order in which names first appear. If rule one uses A
            // and B and rule two uses B and C, then A, B and C take columns 0, 1 and 2, and rule
            // two leaves column 0 empty.
            int column = criteria.indexOf(name);
            if (column < 0 && criteria.size() >= kMaxCriteria) {
                QLOG(Log::Warning | Log::Sys) << kTooComplicated;
                continue;
            }
            if (column < 0) {
                criteria << name;
                column = criteria.size() - 1;
            }
            table[0][column] = name;
            // A blank operator leaves in place what an earlier rule wrote for the column.
            if (!condition.operatorText().isEmpty())
                table[1][column] = condition.operatorText();
            row[column] = condition.value().isNull() ? QString() : condition.value().toString();
        }
        row[kTableColumns - 1] = rule.draftValue();
    }
    table[0][kTableColumns - 1] = arrows ? kArrowMarker : kPenMarker;
    return table;
}

DraftingRules& DraftingRules::operator=(const RuleTable& table)
{
    // Clearing comes first, so each early return below leaves no rules at all, not the previous
    // ones.
    m_rules.clear();
    // A table needs at least its header and operator rows.
    if (table.size() < kFirstRuleRow)
        return *this;

    const QVector<QString>& header = table.at(0);
    const QVector<QString> operators = table.at(1);
    if (operators.isEmpty() || header.size() > operators.size())
        return *this;
    // Row lengths are checked before a rule is built, so one bad row cannot leave half a rule
    // list. addRulesFromRows() relies on this when it indexes rows by operator column.
    for (int row = kFirstRuleRow; row < table.size(); ++row) {
        if (table.at(row).size() != operators.size()) {
            QLOG(Log::Warning | Log::Sys) << "DraftingRules::operator= - rule row" << row
                                          << "does not match the operator row; no rules";
            return *this;
        }
    }

    // The last column holds the draft values and names no field.
    const int directionColumn = operators.size() - 1;
    QVector<FieldPtr> fields(operators.size());
    for (int column = 0; column < header.size() && column < directionColumn; ++column) {
        if (!header.at(column).isEmpty() && m_fieldManager)
            fields[column] = m_fieldManager->getField(header.at(column), false);
    }

    // A header whose column is empty in every rule row belongs to the next
    // column without a field of its own. It never moves into the direction
    // column, whose cells are draft values, not criteria.
    for (int column = 0; column + 1 < directionColumn; ++column) {
        if (fields.at(column) && !fields.at(column + 1) && columnEmptyInRuleRows(table, column)) {
            fields[column + 1] = fields.at(column);
            fields[column].clear();
        }
    }

    addRulesFromRows(table, fields, operators);
    return *this;
}

void DraftingRules::addRulesFromRows(const RuleTable& table, const QVector<FieldPtr>& fields,
                                     const QVector<QString>& operators)
{
    const int lastRow = table.size() - 1;
    for (int r = kFirstRuleRow; r <= lastRow; ++r) {
        const QVector<QString>& row = table.at(r);
        DraftRule rule = newDraftRule();
        // A new rule brings a blank condition, which must go so that the rule holds just what its
        // row says. A row without criterion values becomes a rule without conditions, which holds
        // for any animal.
        rule.conditions().clear();
        rule.fromDraftValue(row.last());
        for (int column = 0; column < fields.size(); ++column) {
            const FieldPtr& field = fields.at(column);
            if (!field)
                continue;
            if (!row.at(column).isEmpty()) {
                DraftCondition condition = rule.newDraftCondition();
                condition.setField(field);
                condition.setOperatorText(operators.at(column));
                condition.setValue(QVariant(row.at(column)));
                rule.conditions() << condition;
            } else if (r != lastRow) {
                QLOG(Log::System) << "operator=" << "value is Empty" << "ruleTable i=" << r << "field index=" << column
                                  << "field= " << field->longLabel() << "Operator=" << operators.at(column);
            }
        }
        m_rules << rule;
    }
}
