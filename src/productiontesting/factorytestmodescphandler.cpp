#include "productiontesting/factorytestmodescphandler.h"

bool FactoryTestModeScpHandler::m_testModeEnabled = false;
