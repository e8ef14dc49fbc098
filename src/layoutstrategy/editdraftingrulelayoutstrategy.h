#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The editor of one drafting rule, by its place in the rule list; its page
// sets the keys.
class EditDraftingRuleLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    EditDraftingRuleLayoutStrategy(IMainLayoutWindow* window, int ruleIndex, QObject* parent = nullptr);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
    bool isSKListWide() const override { return true; }

    int ruleIndex() const { return m_ruleIndex; }
    void setRuleIndex(int index) { m_ruleIndex = index; }

private:
    int m_ruleIndex;
};
