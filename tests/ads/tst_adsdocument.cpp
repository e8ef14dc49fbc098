// QUORVEL_TEST_TIMEZONES
#include "ads/adsdocument.h"
#include "mvp/regionalsettings/iregionalsettingsmodel.h"

#include "ads_fixture.h"
#include "testboard.h"

#include <QtTest>

namespace {
// A document writer that only uses the envelope.
class FrameOnlyDocument : public ADSDocument
{
public:
    // The tests call the two writeOut methods directly, so no document is expected from here.
    QString asXML() override { return QString(); }
    // A fixed UTC time makes the header predictable: writesReplies expects 2015-06-04T01:41:22Z
    // whatever the time zone of the run.
    QDateTime _currentDateTime() override { return QDateTime(QDate(2015, 6, 4), QTime(1, 41, 22), Qt::UTC); }
};

// Regional settings of a test: a chosen date format and its list.
class FrameRegionalSettings : public IRegionalSettingsModel
{
public:
    // Set directly by readsDates: customDateFormat() hands out the chosen format and
    // supportedDateFormats() the list.
    QString format;
    QStringList formats;
    QString isoToCustomDate(const QString&) const override { return QString(); }
    QString customToISODate(const QString&) const override { return QString(); }
    QString isoToCustomTime(const QString&) const override { return QString(); }
    QStringList supportedLanguages() const override { return {}; }
    QString weightUnitsStr() const override { return QStringLiteral("kg"); }
    QString language() const override { return QStringLiteral("en"); }
    QString countryCode() const override { return QString(); }
    QStringList supportedDateFormats() const override { return formats; }
    QString customDateFormat() const override { return format; }
    QString timeFormat() const override { return QStringLiteral("hh:mm"); }
    bool showTime24() const override { return true; }
    units::weight::WeightUnits weightUnits() const override { return units::weight::WeightUnits(); }
    void setLanguage(const QString&) override {}
    void setCountryCode(const QString&) override {}
    void setDateFormat(const QString&) override {}
    void setTime24(bool) override {}
    void setWeightUnits(units::weight::WeightUnits) override {}
    bool isNorthAmerica(const QString&) const override { return false; }
};
} // namespace

class TestAdsDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void writesReplies_data();
    void writesReplies();
    void keepsTextWellFormed_data();
    void keepsTextWellFormed();
    void readsDates_data();
    void readsDates();

private:
    // A member, so that the board made in initTestCase lives on through all the test functions.
    std::unique_ptr<TestBoard> m_board;
};

void TestAdsDocument::initTestCase()
{
    m_board = std::make_unique<TestBoard>();
    TestSupport::ensureLogger();
}

void TestAdsDocument::writesReplies_data()
{
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("children");

    // Child names in document order; the comparison below fails on a changed order as well as on a
    // missing element.
    const QStringList summary {"ads:success", "ads:responseSummary"};
    const QStringList failure {"ads:success", "ads:returnCode", "ads:returnMessage"};
    QTest::newRow("success, none changed") << true << "ads:sessionsResponse" << 0 << "" << "" << summary;
    QTest::newRow("success, three") << true << "ads:traitsResponse" << 3 << "" << "" << summary;
    QTest::newRow("failure") << false << "ads:animalsResponse" << 0 << "3004" << "Animal not found" << failure;
    QTest::newRow("failure, empty message") << false << "ads:response" << 0 << "1001" << "" << failure;
    // Written unescaped, this message would break the parse or read back changed, and both are
    // checked.
    QTest::newRow("failure, markup in message")
        << false << "ads:treatmentsResponse" << 0 << "5001" << "a <b> & \"c\" ]]>" << failure;
}

void TestAdsDocument::writesReplies()
{
    QFETCH(bool, success);
    QFETCH(QString, tag);
    QFETCH(int, count);
    QFETCH(QString, code);
    QFETCH(QString, message);
    QFETCH(QStringList, children);

    FrameOnlyDocument writer;
    // One table serves both writers: code and message are not passed on for a success row, nor is
    // count for a failure row.
    const QString xml = success ? writer.writeOutSuccessResponse(tag, count)
                                : writer.writeOutFailureResponse(tag, code, message);
    QVERIFY2(AdsTest::startsWithDeclarationAndRoot(xml), qPrintable(xml.left(80)));
    QString error;
    // The parser's error is checked before the tree is used, so a malformed document is reported
    // as such and not as a wrong element name.
    const AdsTest::Node body = AdsTest::parse(xml, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(body.name, QStringLiteral("ads:body"));
    QCOMPARE(body.attributes.value("xmlns:ads"), ADSDocument::kNamespaceURI);
    QCOMPARE(body.attributes.value("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    QCOMPARE(body.childNames(), (QStringList {"ads:header", tag}));
    QCOMPARE(body.at("ads:header/ads:createdBy").text, QStringLiteral("Quorvel"));
    QCOMPARE(body.at("ads:header/ads:dateTimeCreated").text, QStringLiteral("2015-06-04T01:41:22Z"));

    const AdsTest::Node response = body.child(tag);
    QCOMPARE(response.childNames(), children);
    QCOMPARE(response.child("ads:success").text, success ? QStringLiteral("true") : QStringLiteral("false"));
    if (success) {
        QCOMPARE(response.at("ads:responseSummary/ads:numberSucceeded").text, QString::number(count));
        QCOMPARE(response.at("ads:responseSummary/ads:numberFailed").text, QStringLiteral("0"));
    } else {
        QCOMPARE(response.child("ads:returnCode").text, code);
        QCOMPARE(response.child("ads:returnMessage").text, message);
    }
    const QString problems = AdsTest::schemaProblems(xml);
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

void TestAdsDocument::keepsTextWellFormed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readBack");

    // The literal &amp; has to come back as the same five characters, which needs its ampersand
    // escaped in turn.
    QTest::newRow("markup") << "<a href=\"x\">&amp; ]]> 'q'" << "<a href=\"x\">&amp; ]]> 'q'";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Mère — 牛 🐄") << QString::fromUtf8("Mère — 牛 🐄");
    // Tab and line feed are control characters that XML 1.0 allows, unlike those in the next row,
    // so they have to survive.
    QTest::newRow("tab and line feed kept") << "a\tb\nc" << "a\tb\nc";
    // The literal is split because a hex escape takes in every hex digit that follows: "\x01b"
    // would be the single character 0x1b.
    QTest::newRow("controls dropped") << QString::fromUtf8("a\x01" "b\x1f" "c\x0b") << "abc";
    // 0xD800 is the first half of a surrogate pair; without its second half it stands for no
    // character.
    QTest::newRow("unpaired surrogate dropped") << QString("x") + QChar(0xD800) + "y" << "xy";
    QTest::newRow("non-characters dropped") << QString("x") + QChar(0xFFFE) + QChar(0xFFFF) + "y" << "xy";
}

void TestAdsDocument::keepsTextWellFormed()
{
    QFETCH(QString, text);
    QFETCH(QString, readBack);

    FrameOnlyDocument writer;
    // The text goes in as code and as message, so both have to be cleaned for the document to
    // parse, though just the message is read back.
    const QString xml = writer.writeOutFailureResponse(ADSDocument::kResponse, text, text);
    QString error;
    const AdsTest::Node body = AdsTest::parse(xml, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(body.at("ads:response/ads:returnMessage").text, readBack);
    const QString problems = AdsTest::schemaProblems(xml);
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

void TestAdsDocument::readsDates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("regionalFormat");
    QTest::addColumn<QDateTime>("expected");

    // A QDateTime built without a zone is in local time, so a text without a time of day is
    // expected as local midnight.
    const QDateTime june4(QDate(2015, 6, 4), QTime(0, 0));
    QTest::newRow("ISO date") << "2015-06-04" << "" << june4;
    QTest::newRow("ISO date and time") << "2015-06-04T10:20:57" << "" << QDateTime(QDate(2015, 6, 4), QTime(10, 20, 57));
    QTest::newRow("ISO before 1970 kept") << "1965-03-01" << "" << QDateTime(QDate(1965, 3, 1), QTime(0, 0));
    QTest::newRow("day first") << "04/06/2015" << "" << june4;
    QTest::newRow("compact") << "20150604" << "" << june4;
    // Without regional settings the text is read day first and gives 6 April; the next row reads
    // the same text with MM/dd/yyyy and gets 4 June.
    QTest::newRow("month first without regional") << "06/04/2015" << "" << QDateTime(QDate(2015, 4, 6), QTime(0, 0));
    QTest::newRow("regional format first") << "06/04/2015" << "MM/dd/yyyy" << june4;
    // A year before 1970 read by a pattern moves on by a century, 1965 + 100 = 2065, while 1970
    // itself stays. The ISO row above keeps its 1965.
    QTest::newRow("1965 by pattern is 2065") << "01/03/1965" << "" << QDateTime(QDate(2065, 3, 1), QTime(0, 0));
    QTest::newRow("1970 by pattern kept") << "01/03/1970" << "" << QDateTime(QDate(1970, 3, 1), QTime(0, 0));
    // Qt reads yy as 19yy by default, so 65 is first 1965 and then becomes 2065 by the same shift
    // of a century.
    QTest::newRow("two-digit year by regional") << "01-03-65" << "dd-MM-yy" << QDateTime(QDate(2065, 3, 1), QTime(0, 0));
    QTest::newRow("unreadable") << "next Tuesday" << "MM/dd/yyyy" << QDateTime();
    QTest::newRow("empty") << "" << "" << QDateTime();
}

void TestAdsDocument::readsDates()
{
    QFETCH(QString, text);
    QFETCH(QString, regionalFormat);
    QFETCH(QDateTime, expected);

    FrameRegionalSettings regional;
    regional.format = regionalFormat;
    regional.formats = QStringList {QStringLiteral("dd-MM-yy")};
    // A row without a regional format passes a null pointer, not settings with an empty format, so
    // the reader has to work without settings.
    const QDateTime read = InterOpUtils::getDateFromAnyFormats(text, regionalFormat.isEmpty() ? nullptr : &regional);
    // Validity is compared on its own first: for unreadable and empty text an invalid result is
    // the whole expectation.
    QCOMPARE(read.isValid(), expected.isValid());
    if (expected.isValid())
        QCOMPARE(read, expected);
}

QTEST_GUILESS_MAIN(TestAdsDocument)
#include "tst_adsdocument.moc"
