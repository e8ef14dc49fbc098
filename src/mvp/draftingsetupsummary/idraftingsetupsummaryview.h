#pragma once

#include <QString>

// The drafting setup summary as its presenter sees it.
class IDraftingSetupSummaryView
{
public:
    // Which form of the setup the rules panel shows.
    enum DraftingRules {
        RangeRules = 0,
        MultiCriteriaRules = 1,
        SingleFieldRules = 2,
        RuleListRules = 3,
        NoRules = 4,
    };

    virtual ~IDraftingSetupSummaryView() = default;
    virtual void setSummaryMsg(const QString& text) = 0;
    virtual void showArrowOrPenNumber(bool arrows) = 0;
    virtual void showDraftingRules(DraftingRules kind) = 0;
    virtual void showSoftKeys(bool shown) = 0;
    virtual void setTitle(const QString& title) = 0;
};
