#pragma once

// The program's own web server on a free loopback port, with the services the
// running program hands it, for the tests that weigh by keys and talk to the
// unit over HTTP beside it.

#include "powermanagement/powersavings.h"
#include "startup/quorvelapp.h"
#include "webapi/adswebserver.h"

#include <QHostAddress>

#include <memory>

inline std::unique_ptr<ADSWebServer> startProgramWebServer()
{
    ADSWebServer::Services services;
    services.securityManager = Singleton<QuorvelApp>::instance().securityManager();
    services.powerSavings = Singleton<QuorvelApp>::instance().powerSavings();
    return std::make_unique<ADSWebServer>(nullptr, QHostAddress::LocalHost, 0, services);
}
