/*
 * Answers questions about the weighing screen by asking the current screen and the data-entry
 * facade, afresh on each call and without keeping state.
 */
#include "weighingscreen/weighingscreensession.h"

#include "field/field.h"
#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "weighingscreen/dataentrypresenterfacade.h"

bool WeighingScreenSession::isWeighingScreenActive() const
{
    return IsOnScreen<WeighingScreenLayoutStrategy>();
}

QStringList WeighingScreenSession::fieldsShownOnDataEntryForm() const
{
    QStringList names;
    // Without a facade the list is simply empty, and null fields are left out, so the result can
    // be shorter than the facade's list.
    if (DataEntryPresenterFacade* facade = DataEntryPresenterFacade::instance()) {
        for (const QSharedPointer<Field>& field : facade->getAllFieldsShownOnDataEntryForm()) {
            if (field)
                names << field->name();
        }
    }
    return names;
}

bool WeighingScreenSession::isFieldBeingEdited() const
{
    DataEntryPresenterFacade* facade = DataEntryPresenterFacade::instance();
    // With no facade there is no form that could be editing.
    if (!facade)
        return false;
    for (const QSharedPointer<Field>& field : facade->getAllFieldsShownOnDataEntryForm()) {
        if (facade->isFieldEditing(field))
            return true;
    }
    return false;
}
