/*
 * Finds the field that the live setup drafts by and answers two questions from its type; if the
 * app, setup, field name, field manager or field is missing, the answers fall back to number
 * limits and false.
 */
#include "mvp/draftingsetupsummary/draftingsetupsummaryhelpers.h"

#include "field/field.h"
#include "field/ifieldmanager.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "startup/quorvelapp.h"

namespace {

FieldPtr draftByField(DraftingSetupModel** setupOut = nullptr)
{
    if (!Singleton<QuorvelApp>::exists())
        return FieldPtr();
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    DraftingSetupModel* setup = app.draftingSetupModel();
    // Handed out before the name is checked, so the caller gets the setup even when no field is
    // found. Without an app it keeps the caller's own initial value.
    if (setupOut)
        *setupOut = setup;
    const QString name = setup ? setup->draftBy() : QString();
    if (name.isEmpty() || !app.fieldManager())
        return FieldPtr();
    return app.fieldManager()->getField(name, true);
}

} // namespace

DraftingSetupSummaryHelpers::DraftingLimitsWidgetType DraftingSetupSummaryHelpers::basicDraftingLimitWidgetType()
{
    const FieldPtr field = draftByField();
    return field && field->type() == FieldType::Date ? DateLimits : NumberLimits;
}

bool DraftingSetupSummaryHelpers::basicDraftingUIForSingleField()
{
    DraftingSetupModel* setup = nullptr;
    const FieldPtr field = draftByField(&setup);
    if (!setup || !setup->isSingleFieldDrafting() || !field)
        return false;
    return field->type() == FieldType::Numeric || field->type() == FieldType::Date;
}
