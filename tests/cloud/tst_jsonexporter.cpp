// QUORVEL_TEST_TIMEZONES
// The cloud service's session document read from recorded sessions through
// the upload payload: its members and their JSON types, escapes, sessions of
// no, one and three records, reads of one byte against large reads, progress
// and the start time in UTC whatever the unit's zone.

#include "exporttestsessions.h"

#include "misc/buildinfo.h"
#include "mvp/farlo/farloservice.h"
#include "mvp/farlo/jsonexporter.h"
#include "mvp/farlo/licuploadservice.h"
#include "mvp/farlo/sessionexportfields.h"
#include "mvp/farlo/uploadpayload.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

namespace {
// 2021-03-05 06:30:00 UTC: a different day or hour in either test zone.
constexpr qint64 kJsonTestStart = 1614925800;
// The start is a whole number of seconds, so the six fraction digits are zeros; the closing Z
// marks UTC.
const char* const kJsonTestStartText = "2021-03-05T06:30:00.000000Z";
// Holds a double quote, a backslash and a letter outside ASCII, so that one name needs three kinds
// of escape in the document.
const QString kJsonTestName = QStringLiteral("Pen \"3\", Ng\u0101 \\ x");
// The comma must pass through as it is, while the quotes and the line feed need escapes inside a
// JSON string.
const QString kJsonTestNote = QStringLiteral("Smith, J \"big\"\nsecond");

// Gives an empty object when the bytes don't parse. The error text is filled in on success too, so
// callers must test the object for emptiness, not the text.
QJsonObject jsonTestParse(const QByteArray& bytes, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    *error = parseError.errorString() + QStringLiteral(" at %1 in:\n").arg(parseError.offset) + QString::fromUtf8(bytes);
    return parseError.error == QJsonParseError::NoError ? document.object() : QJsonObject();
}
} // namespace

// Each test that reads a document makes its own exporter over the shared model and service, so no
// read position carries over from one test to the next.
class TestJsonExporter : public QObject
{
    Q_OBJECT

private slots:
    // The exporters only read: one unit with its sessions serves every test.
    void initTestCase()
    {
        TestSupport::ensureLogger();
        m_sessions = std::make_unique<ExportTestSessions>();
        QVERIFY(m_sessions->isOpen());
        using R = ExportTestSessions::Record;
        const QDate day(2021, 3, 5);
        // Written oldest first; the history model gives them newest first.
        QVERIFY(m_sessions->addSession(11, kJsonTestName, kJsonTestStart,
                                       {R{"982000000000011", 312.4, day, "7:05:03 pm", kJsonTestNote, "Angus"},
                                        R{"982000000000012", 300, day, "12:00:00 am", QString(), QString()},
                                        R{QString(), QVariant(), QDate(), "7:05 pm", "\u00e9", "Angus, cross"}}));
        // Sessions 12 and 13 are the edge cases beside session 11: a single row, which needs no
        // separator, and no rows at all.
        QVERIFY(m_sessions->addSession(12, "One", kJsonTestStart, {R{"982000000000021", 250, day, "8:00:00", "", ""}}));
        QVERIFY(m_sessions->addSession(13, "None", kJsonTestStart, {}));
        m_service = QSharedPointer<IUploadService>(new FarloService(QStringLiteral("LW71")));
    }

    void cleanupTestCase()
    {
        m_service.reset();
        m_sessions.reset();
    }

    // Checks the same bytes twice: first as raw text, because a parser would accept other spacing
    // or unescaped letters, then as parsed JSON for members, types and values.
    void documentOfThreeRecords()
    {
        JSONExporter exporter(m_service, m_sessions->model.get(), m_sessions->models().regional());
        FarloPayload payload;
        // The content is set and the session chosen before the payload is opened, since opening
        // the payload is what opens the exporter.
        payload.setContent(&exporter);
        QVERIFY(exporter.exportSession(11));
        QSignalSpy progress(&exporter, &ICSVExporter::progress);
        QVERIFY(payload.open(QIODevice::ReadOnly));
        qint64 last = 0;
        // Reads of up to 65536 bytes; the result of the final read lands in last, where -1 means
        // the end was reported and 0 would mean just an empty read.
        const QByteArray bytes = ExportTestSessions::readToEnd(payload, 1 << 16, &last);
        QCOMPARE(last, qint64(-1));

        // The joints of the pieces, and nothing but ASCII.
        QVERIFY2(bytes.startsWith(QByteArray("{ \"CreatedAt\" : \"") + kJsonTestStartText + "\", "), bytes.constData());
        QVERIFY2(bytes.contains("\" ,\n\"Session\":{ \"CreatedAt\" : "), bytes.constData());
        QVERIFY2(bytes.contains(" } ,\n\"Headers\":[ { \"DataType\" : "), bytes.constData());
        QVERIFY2(bytes.contains(" } ],\n\"Rows\": [\n[ \""), bytes.constData());
        // From the inside out this closes the last cell and its row, the Rows array, the Session
        // object and the unit object.
        QVERIFY2(bytes.endsWith("\" ]\n]\n}\n}"), bytes.constData());
        QVERIFY(std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return uchar(c) < 0x80; }));
        QVERIFY2(bytes.contains("\"FileName\" : \"Pen \\\"3\\\", Ng\\u0101 \\\\ x\""), bytes.constData());
        QVERIFY2(bytes.contains("\"Smith, J \\\"big\\\"\\nsecond\""), bytes.constData());

        QString error;
        const QJsonObject unit = jsonTestParse(bytes, &error);
        QVERIFY2(!unit.isEmpty(), qPrintable(error));
        const QString version = BuildInfo::fullVersion();
        const QString model = m_sessions->models().db().app()->featureModel()->modelName();
        QVERIFY(!model.isEmpty());
        // QJsonObject gives its keys sorted, so this list is alphabetical whatever the order in
        // the document, and an extra or a missing member fails the comparison.
        QCOMPARE(unit.keys(), (QStringList{"CreatedAt", "Session", "SoftwareSerialNumber", "SoftwareVersion",
                                           "UploaderDeviceModel", "UploaderOSVersion"}));
        QCOMPARE(unit.value("CreatedAt").toString(), QString::fromLatin1(kJsonTestStartText));
        QCOMPARE(unit.value("SoftwareSerialNumber").toString(), ExportTestSessions::mac());
        QCOMPARE(unit.value("SoftwareVersion").toString(), version);
        QCOMPARE(version, QStringLiteral("%1.%2").arg(BuildInfo::kVersion, BuildInfo::kBuildNumber));
        QCOMPARE(unit.value("UploaderDeviceModel").toString(), model);
        QCOMPARE(unit.value("UploaderOSVersion").toString(), version);

        const QJsonObject session = unit.value("Session").toObject();
        QCOMPARE(session.keys(), (QStringList{"CreatedAt", "Headers", "Latitude", "Longitude", "Meta", "Rows"}));
        QCOMPARE(session.value("CreatedAt").toString(), QString::fromLatin1(kJsonTestStartText));
        // A missing member would read as undefined, for which isNull() is false, so Latitude and
        // Longitude must be present with the value null.
        QVERIFY(session.value("Latitude").isNull());
        QVERIFY(session.value("Longitude").isNull());
        const QJsonObject meta = session.value("Meta").toObject();
        QCOMPARE(meta.keys(), (QStringList{"DeviceFirmwareVersion", "DeviceModel", "DeviceSerialNumber", "EndTimestamp",
                                           "FileIndex", "FileName", "NumberOfRecords", "StartTimestamp"}));
        QCOMPARE(meta.value("DeviceFirmwareVersion").toString(), version);
        QCOMPARE(meta.value("DeviceModel").toString(), model);
        QCOMPARE(meta.value("DeviceSerialNumber").toString(), ExportTestSessions::mac());
        QVERIFY(meta.value("EndTimestamp").isNull());
        // QJsonValue has one number type, so even a whole number answers to isDouble(); a quoted
        // "11" would fail here.
        QVERIFY(meta.value("FileIndex").isDouble());
        QCOMPARE(meta.value("FileIndex").toInt(), 11);
        QCOMPARE(meta.value("FileName").toString(), kJsonTestName);
        QVERIFY(meta.value("NumberOfRecords").isDouble());
        QCOMPARE(meta.value("NumberOfRecords").toInt(), 3);
        QCOMPARE(meta.value("StartTimestamp").toString(), QString::fromLatin1(kJsonTestStartText));

        // One header per column after the weight identifier, in column order.
        const QList<FieldPtr> fields = m_sessions->model->fields();
        // The loop below pairs header i with field i + 1, which holds only while the weight
        // identifier is the first column.
        QCOMPARE(fields.first()->name(), QStringLiteral("weightid"));
        // FieldId and DataType expected for each column, looked up by name so that the test
        // doesn't depend on the order of the columns. A new exported column needs an entry here,
        // or the contains() check fails.
        const QMap<QString, QPair<QString, int>> codes = {
            {"eid", {"F_1", 1}},      {"weight", {"DW2", 2}},      {"datestamp", {"RD4", 4}},
            {"timestamp", {"RT4", 5}}, {"animalnotes", {"C_1", 1}}, {"breed", {"F_3", 3}}};
        const QJsonArray headers = session.value("Headers").toArray();
        QCOMPARE(headers.size(), fields.size() - 1);
        QStringList columns;
        for (int i = 0; i < headers.size(); ++i) {
            const FieldPtr field = fields.at(i + 1);
            const QJsonObject header = headers.at(i).toObject();
            QCOMPARE(header.keys(), (QStringList{"DataType", "FieldId", "IsId", "UserReadableName"}));
            QVERIFY2(codes.contains(field->name()), qPrintable(field->name()));
            QCOMPARE(header.value("FieldId").toString(), codes.value(field->name()).first);
            // The default of -1 is in none of the entries, so a missing or non-numeric DataType
            // can't match.
            QCOMPARE(header.value("DataType").toInt(-1), codes.value(field->name()).second);
            // toBool() gives false for a missing member, which would pass for all columns but eid;
            // the type check rules that out.
            QVERIFY(header.value("IsId").isBool());
            QCOMPARE(header.value("IsId").toBool(), field->name() == QLatin1String("eid"));
            // The weights' name says the unit the session was weighed in.
            QCOMPARE(header.value("UserReadableName").toString(),
                     field->name() == QLatin1String("weight") ? field->longLabel() + QStringLiteral(" (kg)")
                                                               : field->longLabel());
            // Collected in header order, which is also the order of the cells in a row, so that
            // cells can be found by column name.
            columns << field->name();
        }

        // Newest record first; one string per column; time cells cleaned up.
        const QJsonArray rows = session.value("Rows").toArray();
        QCOMPARE(rows.size(), 3);
        // A name that isn't in columns gives index -1 and so an undefined value. The marker text
        // keeps such a cell, or a null or a number, from passing for an empty string.
        const auto cell = [&rows, &columns](int row, const char* column) {
            const QJsonValue value = rows.at(row).toArray().at(columns.indexOf(QLatin1String(column)));
            return value.isString() ? value.toString() : QStringLiteral("<not a string>");
        };
        // Holds for empty values too: the newest record has no identifier, weight or date, yet its
        // row keeps a string in each of those places and stays aligned with the headers.
        for (const QJsonValue& row : rows) {
            QCOMPARE(row.toArray().size(), columns.size());
            for (const QJsonValue& value : row.toArray())
                QVERIFY(value.isString());
        }
        // Row 0 is the record added last. Its time "7:05 pm" has no seconds, so the cell below is
        // empty instead of holding a guessed time.
        QCOMPARE(cell(0, "eid"), QString());
        QCOMPARE(cell(0, "timestamp"), QString());
        QCOMPARE(cell(0, "animalnotes"), QStringLiteral("\u00e9"));
        QCOMPARE(cell(0, "breed"), QStringLiteral("Angus, cross"));
        // Twelve at night on the 12-hour clock is hour 0, so "12:00:00 am" becomes 00:00:00.
        QCOMPARE(cell(1, "timestamp"), QStringLiteral("00:00:00"));
        QCOMPARE(cell(2, "eid"), QStringLiteral("982000000000011"));
        QCOMPARE(cell(2, "timestamp"), QStringLiteral("19:05:03"));
        // The parsed note equals the original, line feed and quotes included, so the escapes lose
        // nothing.
        QCOMPARE(cell(2, "animalnotes"), kJsonTestNote);
        QCOMPARE(cell(2, "weight"), QStringLiteral("312.4"));
        QCOMPARE(cell(2, "datestamp"), QStringLiteral("2021-03-05"));

        // One signal per row with a zero-based index and the total: (0, 3), (1, 3), (2, 3). The
        // last one is not (3, 3).
        QCOMPARE(progress.size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(progress.at(i), (QList<QVariant>{qint64(i), qint64(3)}));
    }

    // The ending column is a piece of text the document must contain; it is the very end of the
    // document only for the session without records.
    void recordCounts_data()
    {
        QTest::addColumn<qint64>("session");
        QTest::addColumn<int>("records");
        QTest::addColumn<QByteArray>("ending");
        // Without rows the array is opened and closed on one line, so no line feed stands between
        // the brackets.
        QTest::newRow("none: the header ends the document") << qint64(13) << 0 << QByteArray(" ],\n\"Rows\": []\n}\n}");
        QTest::newRow("one: its row ends with a line feed") << qint64(12) << 1 << QByteArray(" ],\n\"Rows\": [\n[ \"");
        // This text joins the end of one row to the start of the next, so it can appear only when
        // there are at least two rows.
        QTest::newRow("three: rows joined by comma and line feed") << qint64(11) << 3 << QByteArray("\" ],\n[ \"");
    }

    // Reads the exporter directly, without a payload around it, for each number of records.
    void recordCounts()
    {
        QFETCH(qint64, session);
        QFETCH(int, records);
        QFETCH(QByteArray, ending);
        JSONExporter exporter(m_service, m_sessions->model.get(), m_sessions->models().regional());
        QSignalSpy progress(&exporter, &ICSVExporter::progress);
        QVERIFY(exporter.exportSession(session));
        // The count is known as soon as the session is chosen, before the exporter is opened or
        // read.
        QCOMPARE(exporter.recordCount(), qint64(records));
        QVERIFY(exporter.open(QIODevice::ReadOnly));
        qint64 last = 0;
        const QByteArray bytes = ExportTestSessions::readToEnd(exporter, 4096, &last);
        QCOMPARE(last, qint64(-1));
        QVERIFY2(bytes.contains(ending), bytes.constData());
        if (records > 0)
            QVERIFY2(bytes.endsWith("\" ]\n]\n}\n}"), bytes.constData());
        else
            QVERIFY(bytes.endsWith(ending));
        QString error;
        const QJsonObject session_ = jsonTestParse(bytes, &error).value("Session").toObject();
        QVERIFY2(!session_.isEmpty(), qPrintable(error));
        QCOMPARE(session_.value("Rows").toArray().size(), records);
        // With the usual default of 0 a missing NumberOfRecords would pass for the empty session;
        // -1 makes it fail.
        QCOMPARE(session_.value("Meta").toObject().value("NumberOfRecords").toInt(-1), records);
        QCOMPARE(progress.size(), records);
        // The end stays the end.
        char byte = 0;
        // A further read must report the end again with -1; a 0 here would leave a reader that
        // waits for -1 looping.
        QCOMPARE(exporter.read(&byte, 1), qint64(-1));
    }

    // The exporter is reused for every session: a read one byte at a time
    // gives the bytes of large reads, also after another session's export.
    void oneByteReadsGiveTheSameBytes_data()
    {
        QTest::addColumn<qint64>("session");
        QTest::newRow("three records") << qint64(11);
        QTest::newRow("no records") << qint64(13);
    }

    // One exporter runs the session under test, then session 12, then the first session again.
    // Anything left over from an earlier run, such as a read position or a half-sent piece, would
    // make the two results differ.
    void oneByteReadsGiveTheSameBytes()
    {
        QFETCH(qint64, session);
        JSONExporter exporter(m_service, m_sessions->model.get(), m_sessions->models().regional());
        QVERIFY(exporter.exportSession(session));
        // Without Unbuffered, QIODevice reads ahead in large blocks into its own buffer, and the
        // exporter would not be asked for single bytes.
        QVERIFY(exporter.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        qint64 last = 0;
        const QByteArray single = ExportTestSessions::readToEnd(exporter, 1, &last);
        QCOMPARE(last, qint64(-1));
        exporter.close();

        QVERIFY(exporter.exportSession(12));
        QVERIFY(exporter.open(QIODevice::ReadOnly));
        const QByteArray other = exporter.readAll();
        exporter.close();
        // Shows that the export in between really was session 12, so the exporter had to change
        // its content and change it back.
        QVERIFY(other.contains("\"FileIndex\" : 12,"));

        QVERIFY(exporter.exportSession(session));
        QVERIFY(exporter.open(QIODevice::ReadOnly));
        const QByteArray large = ExportTestSessions::readToEnd(exporter, 1 << 20);
        // Two empty results would compare equal, so the comparison below needs this first.
        QVERIFY(!single.isEmpty());
        QCOMPARE(single, large);
    }

    // An empty expected time means the cell is refused. Afternoon hours gain twelve, as 7 pm gives
    // 19, except noon, which stays 12, while 12 am becomes 00.
    void cleanUpTime_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("time");
        QTest::newRow("pm") << "7:05:03 pm" << "19:05:03";
        QTest::newRow("p.m.") << "7:05:03 p.m." << "19:05:03";
        QTest::newRow("upper-case AM") << "07:05:03 AM" << "07:05:03";
        QTest::newRow("midnight am") << "12:00:00 am" << "00:00:00";
        QTest::newRow("noon pm") << "12:00:00 pm" << "12:00:00";
        QTest::newRow("24-hour") << "19:05:03" << "19:05:03";
        QTest::newRow("one-digit hour") << "7:05:03" << "07:05:03";
        QTest::newRow("no seconds") << "7:05 pm" << "";
        QTest::newRow("hour past 23") << "25:00:00" << "";
        QTest::newRow("empty") << "" << "";
    }

    void cleanUpTime()
    {
        QFETCH(QString, cell);
        QFETCH(QString, time);
        QCOMPARE(SessionExportFields::cleanUpTimeString(cell), time);
    }

    // Times of every hour and edge minute, in both clocks, read as the
    // date-time parser reads them.
    void cleanUpTimeAgreesWithTheParser()
    {
        // 25 hours, 5 minute endings, 5 suffixes and 2 spellings of the hour make 1250 cells.
        // Hours 0 and 24 lie at the edges of the 24-hour clock, and 0 and 13 just outside the
        // 12-hour one.
        for (int hour = 0; hour <= 24; ++hour) {
            // Besides valid times these hold a minute of 60, seconds of one digit and a trailing
            // letter, to compare refusals as well as results.
            for (const char* minutes : {":00:00", ":59:59", ":60:00", ":05:5", ":05:03x"}) {
                for (const char* suffix : {"", " am", " pm", " p.m.", "am"}) {
                    const QString hourNumber = QString::number(hour);
                    // From 10 on both spellings are the same text; below 10 they differ, as "7"
                    // and "07".
                    for (const QString& hourText : {hourNumber, hourNumber.rightJustified(2, QLatin1Char('0'))}) {
                        const QString cell = hourText + QLatin1String(minutes) + QLatin1String(suffix);
                        // Brings the suffix to the form the parser's pattern knows: " p.m."
                        // becomes " pm".
                        QString cleaned = cell.toLower();
                        cleaned.remove(QLatin1Char('.'));
                        const bool twelveHour =
                            cleaned.contains(QLatin1String("am")) || cleaned.contains(QLatin1String("pm"));
                        // The expected value comes from QTime, not from a list, so the suffix
                        // without a space is also judged by what the parser makes of it.
                        const QTime parsed = QTime::fromString(
                            cleaned, twelveHour ? QStringLiteral("h:mm:ss ap") : QStringLiteral("h:mm:ss"));
                        QCOMPARE(SessionExportFields::cleanUpTimeString(cell),
                                 parsed.isValid() ? parsed.toString(QStringLiteral("hh:mm:ss")) : QString());
                    }
                }
            }
        }
    }

    // For the cloud service's sessions the start time is written in UTC, so
    // the text is the same in every zone the test runs in.
    void startTimeIsUtc()
    {
        // 1614925800 seconds are 18691 whole days and 23400 seconds, and 23400 seconds are 06:30.
        QCOMPARE(JSONExporter::startTimeText(kJsonTestStart), QString::fromLatin1(kJsonTestStartText));
        // Zero counts as a real time, the epoch itself, and not as a missing start.
        QCOMPARE(JSONExporter::startTimeText(0), QStringLiteral("1970-01-01T00:00:00.000000Z"));
    }

    // Only the cloud document has rows; for another format the stream ends
    // after the rows opener instead of giving empty reads for ever.
    void otherFormatEndsAfterTheHeader()
    {
        JSONExporter exporter(QSharedPointer<IUploadService>(new LICUploadService), m_sessions->model.get(),
                              m_sessions->models().regional());
        QSignalSpy progress(&exporter, &ICSVExporter::progress);
        // Session 11 has three records, so the missing rows come from the format and not from an
        // empty session.
        QVERIFY(exporter.exportSession(11));
        QVERIFY(exporter.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        qint64 last = 0;
        // Reads of seven bytes make it likely that a read stops inside a piece, and the end must
        // still come as -1.
        const QByteArray bytes = ExportTestSessions::readToEnd(exporter, 7, &last);
        QCOMPARE(last, qint64(-1));
        QVERIFY2(bytes.endsWith(" ],\n\"Rows\": [\n"), bytes.constData());
        QCOMPARE(progress.size(), 0);
    }

    void writesAreRefused()
    {
        JSONExporter exporter(m_service, m_sessions->model.get(), m_sessions->models().regional());
        QVERIFY(exporter.exportSession(12));
        // Opened for writing too, because QIODevice itself refuses a write on a read-only device
        // and the exporter's own refusal would go untested.
        QVERIFY(exporter.open(QIODevice::ReadWrite));
        QCOMPARE(exporter.write("x", 1), qint64(-1));
        // No session 0 was added, so the export fails, and the count of session 12 must not
        // survive the failure: it goes from 1 to 0.
        QVERIFY(!exporter.exportSession(0));
        QCOMPARE(exporter.recordCount(), qint64(0));
    }

private:
    // The exporters get a plain pointer to the model in here, so this must outlive each of them.
    std::unique_ptr<ExportTestSessions> m_sessions;
    QSharedPointer<IUploadService> m_service;
};

QTEST_GUILESS_MAIN(TestJsonExporter)
#include "tst_jsonexporter.moc"
