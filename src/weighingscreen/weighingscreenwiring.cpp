/*
 * Connects the weighing screen to the session state machine through one static session object,
 * which outlives its registration.
 */
#include "weighingscreen/weighingscreenwiring.h"
#include "weighingscreen/dataentrypresenterfacade.h"
#include "weighingscreen/weighingscreensession.h"

namespace {

WeighingScreenSession g_weighingScreenSession;

} // namespace

void WeighingScreenWiring::initialise(QObject* parent)
{
    DataEntryPresenterFacade::Initialise(parent);
    SM::ISessionScreen::setInstance(&g_weighingScreenSession);
}

void WeighingScreenWiring::release()
{
    // Another screen object registered in the meantime, as a test may do, is left in place.
    if (SM::ISessionScreen::registered() == &g_weighingScreenSession)
        SM::ISessionScreen::setInstance(nullptr);
}
