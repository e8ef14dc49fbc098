// libFuzzer target: the web API's reading requests through the program's
// server and handler chain, on the program's start-up objects and database:
// the resources' paths with their ids, the query values (fromDate, toDate,
// count, limit, fromEvent, userName ...) and the Basic credentials the
// access control decodes. Nothing that writes is sent, so every input meets
// the same database.
//
// The first byte chooses the method (GET, HEAD, OPTIONS); the rest up to
// the first line feed is the request target (any bytes: what a request line
// cannot hold is percent-encoded), and what follows, when there is any, is
// the value of an Authorization header.

#include "fuzzwebapi.h"

#include <cstddef>
#include <cstdint>

namespace {
ADSWebServer* g_fuzzRoutingServer = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    QObject* program = FuzzFixture::program(argc, argv, "fuzz_webapi_routing");
    g_fuzzRoutingServer = FuzzWebApi::server(program, "fuzz_webapi_routing");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const QByteArray kMethods[] = {"GET", "HEAD", "OPTIONS"};
    const QByteArray method = kMethods[data[0] % 3];
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), int(size - 1));
    const int lineEnd = rest.indexOf('\n');
    QByteArray raw = method + ' ' + FuzzWebApi::target(lineEnd < 0 ? rest : rest.left(lineEnd))
                     + " HTTP/1.1\r\nHost: unit\r\n";
    if (lineEnd >= 0) {
        QByteArray authorization = rest.mid(lineEnd + 1);
        authorization.replace('\r', ' ').replace('\n', ' ');
        raw += "Authorization: " + authorization + "\r\n";
    }
    (void)FuzzWebApi::run(g_fuzzRoutingServer, raw + "\r\n");
    return 0;
}
