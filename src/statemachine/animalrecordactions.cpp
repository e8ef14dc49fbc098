#include "statemachine/animalrecordactions.h"

#include "logging/debuglogger.h"

namespace SM {

void selectAnimalRecord(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "selectAnimalRecord: not yet";
}

void createAnimalRecord(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "createAnimalRecord: not yet";
}

void closeAnimalRecord(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "closeAnimalRecord: not yet";
}

void setToUnknownAnimal(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "setToUnknownAnimal: not yet";
}

void processUnknownID(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "processUnknownID: not yet";
}

void updateForUnknownEID(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "updateForUnknownEID: not yet";
}

void emitUnknownAnimalSignal(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "emitUnknownAnimalSignal: not yet";
}

void emitUnknownAnimalSignalIfStateMachineHasEmtpyIDName(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "emitUnknownAnimalSignalIfStateMachineHasEmtpyIDName: not yet";
}

void emitDuplicateIdSignalAndClearDuplicateIdOnDataEntryForm(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "emitDuplicateIdSignalAndClearDuplicateIdOnDataEntryForm: not yet";
}

void emitPreIdLookupOfAnotherAnimalSignal(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "emitPreIdLookupOfAnotherAnimalSignal: not yet";
}

void fixTagScreenToSelectAnimal(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "fixTagScreenToSelectAnimal: not yet";
}

void clearForm(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "clearForm: not yet";
}

void updateAnimalIdState(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "updateAnimalIdState: not yet";
}

void display(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "display: not yet";
}

void setStateMachineIDName(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "setStateMachineIDName: not yet";
}

void setDamID(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "setDamID: not yet";
}

void clearDam(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "clearDam: not yet";
}

void clearExistingDam(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "clearExistingDam: not yet";
}

void sendReassignDamConfirmation(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "sendReassignDamConfirmation: not yet";
}

void printAnimalLabel(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "printAnimalLabel: not yet";
}

} // namespace SM
