// QUORVEL_TEST_TIMEZONES
// The CSV lines of recorded sessions in the ZYPHCSV and LIC layouts: the five
// header lines, records, quoting (read back by a strict RFC 4180 reader), the
// services' transforms, reads of one byte against large reads, progress, and
// the exporter that each service's data format gets.

#include "exporttestsessions.h"

#include "field/ifieldmanager.h"
#include "mvp/farlo/csvexporter.h"
#include "mvp/farlo/customuploadservice.h"
#include "mvp/farlo/farloservice.h"
#include "mvp/farlo/jsonexporter.h"
#include "mvp/farlo/licuploadservice.h"
#include "mvp/farlo/sessionexporterfactory.h"
#include "mvp/farlo/sessionexportfields.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// The ZYPHCSV layout with the lines as the exporter writes them.
class CsvTestPlainService : public CustomUploadService
{
public:
    QByteArray transformHeader(const QByteArray& header) override { return header; }
    QByteArray transformRecord(const QByteArray& record) override { return record; }
};

// Records of a session whose data table shows no weight (the unit's data
// table always shows one): identifier and date only.
class CsvTestNoWeightModel : public IWeightRecordingHistoryModel
{
public:
    explicit CsvTestNoWeightModel(IFieldManager* fields)
        : m_fields{fields->getField(QStringLiteral("weightid"), true), fields->getField(QStringLiteral("eid"), false),
                   fields->getField(QStringLiteral("datestamp"), false)}
    {
    }
    qint64 sessionIdOfThisModel() const override { return m_session; }
    void setSessionIdOfThisModel(qint64 sessionId) override { m_session = sessionId; }
    void sort(int, Qt::SortOrder) override {}
    int search(const QString&) override { return 0; }
    void setColumnNamesAndSql() override {}
    QVariant data(int row, int column) const override
    {
        const QStringList cells = {QString::number(row + 1), QStringLiteral("98200000000004%1").arg(row + 1),
                                   QStringLiteral("2021-03-05")};
        return row < 2 ? QVariant(cells.value(column)) : QVariant();
    }
    bool hasSessionIdDefinedForEachRow(int, qint64*) const override { return true; }
    bool hasValues(const QString&) const override { return true; }
    qint64 animalIdOfThisRow(int row) const override { return row + 1; }
    qint64 weightIdOfThisRow(int row) const override { return row + 1; }
    QString sessionName() const override { return QStringLiteral("No weight"); }
    QDate sessionDate() const override { return QDate(2021, 3, 5); }
    QStringList headerColumn() const override { return {"weightid", "eid", "datestamp"}; }
    QList<FieldPtr> fields() const override { return m_fields; }
    qint64 rowCount() const override { return 2; }
    bool ensureLoaded(int rows) override { return rows <= 2; }

private:
    QList<FieldPtr> m_fields;
    qint64 m_session = -1;
};

// A data format that no exporter writes.
class CsvTestUnusedFormatService : public CustomUploadService
{
public:
    ICSVExporter::Format dataFormat() const override { return ICSVExporter::UnusedFormat; }
};

// 0 ZYPHCSV lines as written, 1 LIC, 2 custom, 3 the cloud service, 4 a
// format that no exporter writes.
QSharedPointer<IUploadService> csvTestService(int kind)
{
    switch (kind) {
    case 0: return QSharedPointer<IUploadService>(new CsvTestPlainService);
    case 1: return QSharedPointer<IUploadService>(new LICUploadService);
    case 2: return QSharedPointer<IUploadService>(new CustomUploadService);
    case 3: return QSharedPointer<IUploadService>(new FarloService(QStringLiteral("LW71")));
    default: return QSharedPointer<IUploadService>(new CsvTestUnusedFormatService);
    }
}

const QString kCsvTestName = QStringLiteral("Yard, \"B\"");
const QString kCsvTestNotesLabel = QStringLiteral("Notes, \"free\"");
const QString kCsvTestQuotedNote = QStringLiteral("say \"hi\"\nbye");

// Rows of CSV text read strictly as RFC 4180 has it (records ended by a line
// feed or CRLF, fields in double quotes may hold commas, line breaks and
// doubled quotes, a quote anywhere else is an error); one row "<unreadable>"
// and the reason when the text breaks the rules.
QList<QStringList> csvTestReadRows(const QByteArray& bytes)
{
    const QString text = QString::fromUtf8(bytes);
    const auto refuse = [](const QString& reason, int at) {
        return QList<QStringList>{{QStringLiteral("<unreadable>"), QStringLiteral("%1 at %2").arg(reason).arg(at)}};
    };
    QList<QStringList> rows;
    QStringList row;
    int i = 0;
    while (i < text.size()) {
        QString field;
        if (text.at(i) == QLatin1Char('"')) {
            for (++i;; ++i) {
                if (i >= text.size())
                    return refuse(QStringLiteral("unclosed quote"), i);
                if (text.at(i) == QLatin1Char('"')) {
                    if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text.at(i);
            }
        } else {
            while (i < text.size() && text.at(i) != QLatin1Char(',') && text.at(i) != QLatin1Char('\n')
                   && text.at(i) != QLatin1Char('\r')) {
                if (text.at(i) == QLatin1Char('"'))
                    return refuse(QStringLiteral("quote inside an unquoted field"), i);
                field += text.at(i++);
            }
        }
        row << field;
        if (i >= text.size())
            return refuse(QStringLiteral("last record without a line end"), i);
        if (text.at(i) == QLatin1Char(',')) {
            ++i;
            continue;
        }
        if (text.at(i) == QLatin1Char('\r'))
            ++i;
        if (i >= text.size() || text.at(i) != QLatin1Char('\n'))
            return refuse(QStringLiteral("text after a closing quote"), i);
        ++i;
        rows << row;
        row.clear();
    }
    return rows;
}
} // namespace

class TestCsvExporter : public QObject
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
        const qint64 start = ExportTestSessions::midnight(day) + 8 * 3600;
        // Written oldest first; the history model gives them newest first.
        QVERIFY(m_sessions->addSession(21, kCsvTestName, start,
                                       {R{"982000000000031", 312.4, day, "7:05:03 pm", "Smith, J", "Angus"},
                                        R{"98200,0000032", 300, day.addDays(1), "", kCsvTestQuotedNote, ""},
                                        R{"", QVariant(), QDate(), "07:00:00 AM", "\u00e9", "Angus, cross"}}));
        QVERIFY(m_sessions->addSession(22, "Empty", start, {}));
        IFieldManager* fields = m_sessions->fieldManager();
        fields->getField(QStringLiteral("eid"), false)->setDuplicatesAllowed(true);
        fields->getField(QStringLiteral("animalnotes"), false)->setLabel(kCsvTestNotesLabel);
    }

    void cleanupTestCase() { m_sessions.reset(); }

    void zyphHeaderAndRecords()
    {
        CSVExporter exporter(csvTestService(0), m_sessions->model.get(), m_sessions->models().regional());
        QSignalSpy progress(&exporter, &ICSVExporter::progress);
        QVERIFY(exporter.exportSession(21));
        QVERIFY(exporter.open(QIODevice::ReadOnly));
        qint64 last = 0;
        const QByteArray bytes = ExportTestSessions::readToEnd(exporter, 1 << 16, &last);
        QCOMPARE(last, qint64(-1));

        // What each shown field writes: descriptor, then the values of the
        // records newest first.
        struct Column
        {
            QString descriptor;
            QStringList values;
        };
        const auto number = [this](const char* name) {
            return QString::number(m_sessions->fieldManager()->getField(QLatin1String(name), false)->maxInputLength());
        };
        const QMap<QString, Column> columns = {
            {"eid", {"F_1eid(" + number("eid") + ")DupisID", {"", "98200_0000032", "982000000000031"}}},
            {"weight", {"DW2weight(" + number("weight") + ")notID", {"", "300", "312.4"}}},
            {"datestamp", {"RD4datestamp(yyyy-MM-dd)notID", {"", "2021-03-06", "2021-03-05"}}},
            {"timestamp", {"RT4timestamp(HH:mm:ss)notID", {"07:00:00", "", "19:05:03"}}},
            {"animalnotes",
             {"\"C_1Notes, \"\"free\"\"(" + number("animalnotes") + ")notID\"",
              {"\u00e9", "\"say \"\"hi\"\"\nbye\"", "Smith_ J"}}},
            {"breed", {"F_3breed(" + number("breed") + ")notID", {"Angus_ cross", "", "Angus"}}},
        };
        QStringList descriptors;
        QStringList labels;
        QList<QStringList> records = {{}, {}, {}};
        const QList<FieldPtr> fields = m_sessions->model->fields();
        QCOMPARE(fields.size(), columns.size() + 1);
        for (const FieldPtr& field : fields.mid(1)) {
            QVERIFY2(columns.contains(field->name()), qPrintable(field->name()));
            descriptors << columns.value(field->name()).descriptor;
            // The weights' label names the unit the session was weighed in.
            labels << CSVExporter::csvValue(field->name() == QLatin1String("weight")
                                                ? field->longLabel() + QStringLiteral(" (kg)")
                                                : field->longLabel());
            for (int record = 0; record < 3; ++record)
                records[record] << columns.value(field->name()).values.at(record);
        }
        QByteArray expected = "FileNo:21\n\"Name:Yard, \"\"B\"\"\"\nDate:2021-03-05\n" + descriptors.join(',').toUtf8()
            + '\n' + labels.join(',').toUtf8() + '\n';
        for (const QStringList& record : records)
            expected += record.join(',').toUtf8() + '\n';
        QCOMPARE(bytes, expected);

        QCOMPARE(progress.size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(progress.at(i), (QList<QVariant>{qint64(i), qint64(3)}));

        const QList<QStringList> rows = csvTestReadRows(bytes);
        QCOMPARE(rows.size(), 8);
        QCOMPARE(rows.at(0), QStringList{"FileNo:21"});
        QCOMPARE(rows.at(1), QStringList{"Name:" + kCsvTestName});
        QCOMPARE(rows.at(2), QStringList{"Date:2021-03-05"});
        int notes = -1;
        for (int column = 1; column < fields.size(); ++column) {
            if (fields.at(column)->name() == QLatin1String("animalnotes"))
                notes = column - 1;
        }
        QVERIFY(notes >= 0);
        for (int row = 3; row < rows.size(); ++row)
            QCOMPARE(rows.at(row).size(), columns.size());
        QCOMPARE(rows.at(4).at(notes), kCsvTestNotesLabel);
        QCOMPARE(rows.at(5).at(notes), QStringLiteral("\u00e9"));
        QCOMPARE(rows.at(6).at(notes), kCsvTestQuotedNote);
    }

    // The custom endpoint gets every line percent-encoded: the header as one
    // piece, then each record.
    void customServicePercentEncodes()
    {
        CSVExporter plain(QSharedPointer<IUploadService>(new CsvTestPlainService), m_sessions->model.get(),
                          m_sessions->models().regional());
        QVERIFY(plain.exportSession(21));
        QVERIFY(plain.open(QIODevice::ReadOnly));
        const QByteArray lines = plain.readAll();

        CSVExporter exporter(QSharedPointer<IUploadService>(new CustomUploadService), m_sessions->model.get(),
                             m_sessions->models().regional());
        QVERIFY(exporter.exportSession(21));
        QVERIFY(exporter.open(QIODevice::ReadOnly));
        const QByteArray bytes = exporter.readAll();
        QVERIFY(bytes.startsWith("FileNo%3A21%0A%22Name%3AYard%2C%20%22%22B%22%22%22%0ADate%3A2021-03-05%0A"));
        QVERIFY(!bytes.contains(',') && !bytes.contains('\n') && !bytes.contains('"'));
        // The service reads the bytes as Latin-1 before encoding them.
        QCOMPARE(QString::fromUtf8(QByteArray::fromPercentEncoding(bytes)).toLatin1(), lines);
    }

    void licRecords_data()
    {
        QTest::addColumn<qint64>("session");
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<int>("rows");
        QTest::newRow("three records, no header")
            << qint64(21) << QByteArray(",,0.0\n\"98200,0000032\",06/03/2021,300.0\n982000000000031,05/03/2021,312.4\n")
            << 3;
        QTest::newRow("no records: nothing at all") << qint64(22) << QByteArray() << 0;
    }

    void licRecords()
    {
        QFETCH(qint64, session);
        QFETCH(QByteArray, lines);
        QFETCH(int, rows);
        CSVExporter exporter(QSharedPointer<IUploadService>(new LICUploadService), m_sessions->model.get(),
                             m_sessions->models().regional());
        QSignalSpy progress(&exporter, &ICSVExporter::progress);
        QVERIFY(exporter.exportSession(session));
        QVERIFY(exporter.open(QIODevice::ReadOnly));
        qint64 last = 0;
        const QByteArray bytes = ExportTestSessions::readToEnd(exporter, 1 << 16, &last);
        QCOMPARE(last, qint64(-1));
        QCOMPARE(bytes, lines);
        QCOMPARE(progress.size(), rows);
        const QList<QStringList> read = csvTestReadRows(bytes);
        QCOMPARE(read.size(), rows);
        for (const QStringList& row : read)
            QCOMPARE(row.size(), 3);
        if (session == 21)
            QCOMPARE(read.at(1).at(0), QStringLiteral("98200,0000032"));
    }

    void licWithoutWeightField()
    {
        CsvTestNoWeightModel model(m_sessions->fieldManager());
        CSVExporter exporter(csvTestService(1), &model, m_sessions->models().regional());
        QVERIFY(exporter.exportSession(5));
        QVERIFY(exporter.open(QIODevice::ReadOnly));
        QCOMPARE(exporter.readAll(), QByteArray("982000000000041,05/03/2021,0.0\n982000000000042,05/03/2021,0.0\n"));
    }

    void oneByteReadsGiveTheSameBytes_data()
    {
        QTest::addColumn<int>("service");
        QTest::addColumn<qint64>("session");
        QTest::addColumn<int>("lines");
        QTest::newRow("ZYPHCSV") << 0 << qint64(21) << 9;
        QTest::newRow("ZYPHCSV, header alone") << 0 << qint64(22) << 5;
        QTest::newRow("LIC") << 1 << qint64(21) << 3;
        QTest::newRow("LIC, nothing") << 1 << qint64(22) << 0;
        QTest::newRow("custom") << 2 << qint64(21) << 0;
    }

    void oneByteReadsGiveTheSameBytes()
    {
        QFETCH(int, service);
        QFETCH(qint64, session);
        QFETCH(int, lines);
        CSVExporter exporter(csvTestService(service), m_sessions->model.get(), m_sessions->models().regional());
        QVERIFY(exporter.exportSession(session));
        QVERIFY(exporter.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        qint64 last = 0;
        const QByteArray single = ExportTestSessions::readToEnd(exporter, 1, &last);
        QCOMPARE(last, qint64(-1));
        exporter.close();
        QVERIFY(exporter.exportSession(session));
        QVERIFY(exporter.open(QIODevice::ReadOnly));
        const QByteArray large = ExportTestSessions::readToEnd(exporter, 1 << 20);
        QCOMPARE(single, large);
        QCOMPARE(int(single.count('\n')), lines);
    }

    void exporterForEachFormat_data()
    {
        QTest::addColumn<int>("service");
        QTest::addColumn<QString>("exporter");
        QTest::newRow("cloud service: JSON document") << 3 << "JSONExporter";
        QTest::newRow("LIC: CSV records") << 1 << "CSVExporter";
        QTest::newRow("custom: CSV records") << 2 << "CSVExporter";
        QTest::newRow("unused format: none") << 4 << "";
    }

    void exporterForEachFormat()
    {
        QFETCH(int, service);
        QFETCH(QString, exporter);
        const std::unique_ptr<ICSVExporter> made =
            createSessionExporter(csvTestService(service), m_sessions->model.get(), m_sessions->models().regional());
        QCOMPARE(made ? QString::fromLatin1(made->metaObject()->className()) : QString(), exporter);
        if (!made)
            return;
        // What it writes ends.
        QVERIFY(made->exportSession(21));
        QVERIFY(made->open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        qint64 last = 0;
        QVERIFY(!ExportTestSessions::readToEnd(*made, 512, &last).isEmpty());
        QCOMPARE(last, qint64(-1));
    }

    void writesAreRefused()
    {
        CSVExporter exporter(QSharedPointer<IUploadService>(new LICUploadService), m_sessions->model.get(),
                             m_sessions->models().regional());
        QVERIFY(exporter.exportSession(21));
        QVERIFY(exporter.open(QIODevice::ReadWrite));
        QCOMPARE(exporter.write("x", 1), qint64(-1));
        QCOMPARE(exporter.metadata(), QString());
    }

    void csvValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "Angus" << "Angus";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("comma") << "a,b" << "\"a,b\"";
        QTest::newRow("quote") << "say \"hi\"" << "\"say \"\"hi\"\"\"";
        QTest::newRow("line feed") << "a\nb" << "\"a\nb\"";
        QTest::newRow("carriage return") << "a\rb" << "\"a\rb\"";
    }

    void csvValues()
    {
        QFETCH(QString, text);
        QFETCH(QString, value);
        QCOMPARE(CSVExporter::csvValue(text), value);
        // The reader of these tests takes it back.
        QCOMPARE(csvTestReadRows(value.toUtf8() + "\n"), (QList<QStringList>{{text}}));
    }

private:
    std::unique_ptr<ExportTestSessions> m_sessions;
};

QTEST_GUILESS_MAIN(TestCsvExporter)
#include "tst_csvexporter.moc"
