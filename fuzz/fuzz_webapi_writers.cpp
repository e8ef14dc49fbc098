// libFuzzer target: documents a client writes through the web API, through
// the program's server and handler chain on the program's start-up objects
// and database: a session's PUT and merge, the treatment writers (PUT,
// POST and merge) and the trait writers (PUT, POST and merge). The first
// byte chooses the request, the rest is its body.
//
// What a document adds is removed again (the sessions, animals, records,
// treatments and drugs it made), so that one input's writes do not pile up
// under the next one's; changed values of what was there stay.

#include "database/sqlutils.h"
#include "drugs/drugmanager.h"
#include "fuzzwebapi.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace {
ADSWebServer* g_fuzzWritersServer = nullptr;

struct FuzzWritersRequest
{
    const char* method;
    const char* target;
};

const FuzzWritersRequest kFuzzWritersRequests[] = {
    {"PUT", "/sessions/1"},
    {"PUT", "/sessions/2"},
    {"POST", "/merge/sessions/1"},
    {"POST", "/sessions"},
    {"PUT", "/treatments"},
    {"POST", "/treatments"},
    {"PUT", "/treatments/Drench"},
    {"POST", "/merge/treatments"},
    {"POST", "/merge/treatments/Drench"},
    {"PUT", "/traits"},
    {"POST", "/traits"},
    {"PUT", "/traits/Breed"},
    {"POST", "/merge/traits"},
    {"POST", "/merge/traits/Breed"},
};

// The tables whose new rows go again after each input, with their keys.
const char* const kFuzzWritersTables[][2] = {
    {"TreatmentTable", "treatmentid"}, {"WeightTable", "weightid"}, {"SessionTable", "sessionid"},
    {"AnimalTable", "animalid"},       {"DrugAttributeTable", "drugid"},
};

QList<QVariant> fuzzWritersKeys(const char* const table[2])
{
    return SqlUtils::execSqlSingleColQuery(
        QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(table[1]), QLatin1String(table[0])));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    QObject* program = FuzzFixture::program(argc, argv, "fuzz_webapi_writers");
    g_fuzzWritersServer = FuzzWebApi::server(program, "fuzz_webapi_writers");
    // Something for the writers to find: two sessions with an animal's
    // record each, and a drug.
    const QStringList fixture{
        QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname, sessionstartdate, sessionstarttime, "
                       "sessiondirty) VALUES (1, 'Fuzz', 1709208000, '08:00:00', 'false')"),
        QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname, sessionstartdate, sessionstarttime, "
                       "sessiondirty) VALUES (2, 'Other', 1709294400, '08:00:00', 'false')"),
        QStringLiteral("INSERT INTO AnimalTable (animalid, eid, vid) VALUES (1, 'E1', 'T1')"),
        QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, datestamp, timestamp, weight, groupcount) "
                       "VALUES (1, 1, 1709208000, '12:00:00', 310.5, 1)"),
        QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, datestamp, timestamp, weight, groupcount) "
                       "VALUES (1, 2, 1709294400, '12:00:00', 320.5, 1)"),
    };
    for (const QString& statement : fixture)
        SqlUtils::execSqlCommand(statement);
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    Drug drug = app.drugManager()->newDrug();
    drug.setDrugName(QStringLiteral("Drench"));
    drug.setUnits(QStringLiteral("ml"));
    drug.setDosage(2.5);
    app.drugManager()->saveDrug(drug);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    constexpr size_t kRequests = sizeof(kFuzzWritersRequests) / sizeof(kFuzzWritersRequests[0]);
    const FuzzWritersRequest& request = kFuzzWritersRequests[data[0] % kRequests];
    const QByteArray body(reinterpret_cast<const char*>(data + 1), int(size - 1));
    QList<QList<QVariant>> before;
    for (const auto& table : kFuzzWritersTables)
        before << fuzzWritersKeys(table);
    const QByteArray raw = QByteArray(request.method) + ' ' + request.target
                           + " HTTP/1.1\r\nHost: unit\r\nContent-Type: application/xml\r\nContent-Length: "
                           + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    (void)FuzzWebApi::run(g_fuzzWritersServer, raw);
    int index = 0;
    for (const auto& table : kFuzzWritersTables) {
        const QString deletion =
            QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QLatin1String(table[0]), QLatin1String(table[1]));
        for (const QVariant& key : fuzzWritersKeys(table)) {
            if (!before.at(index).contains(key))
                SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(deletion, key));
        }
        ++index;
    }
    return 0;
}
