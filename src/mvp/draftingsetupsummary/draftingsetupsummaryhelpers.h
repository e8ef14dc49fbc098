#pragma once

// What the drafting summaries decide from the live drafting setup.
namespace DraftingSetupSummaryHelpers {

enum DraftingLimitsWidgetType { NumberLimits = 0, DateLimits = 1 };

// Dates when the setup drafts by a date field, numbers otherwise.
DraftingLimitsWidgetType basicDraftingLimitWidgetType();
// True when single-field drafting is by a numeric or date field: such a
// setup is edited as ranges rather than value by value.
bool basicDraftingUIForSingleField();

} // namespace DraftingSetupSummaryHelpers
