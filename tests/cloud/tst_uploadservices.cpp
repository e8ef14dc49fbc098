// The reply verdicts, transforms and constant answers of the three upload
// services.

#include "mvp/farlo/customuploadservice.h"
#include "mvp/farlo/farloservice.h"
#include "mvp/farlo/licuploadservice.h"

#include "testboard.h"

#include <QtTest>

// The farms_data rows hold a QList<FarmData>, which addColumn and QFETCH can carry only as a
// metatype. Declaring FarmData is enough, since Qt derives the list's metatype from that of its
// element.
Q_DECLARE_METATYPE(FarmData)

class TestUploadServices : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test function. secretsNotLogged reads the log back, so the logger
    // has to exist before a service can write to it.
    void initTestCase() { TestSupport::ensureLogger(); }

    // The LIC verdict is an exact match of the two characters "Ok". Another case, a trailing line
    // end or surrounding markup makes it fail, and the status plays no part: "Ok" with 500 still
    // counts as done.
    void licUpload_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("done");
        QTest::newRow("Ok") << "Ok" << 200 << true;
        QTest::newRow("Ok with 500") << "Ok" << 500 << true;
        QTest::newRow("ok") << "ok" << 200 << false;
        QTest::newRow("OK") << "OK" << 200 << false;
        // The reply is not trimmed before the match. "Ok\n" has three characters, so it fails, and
        // licUpload then expects the same three characters back as the error.
        QTest::newRow("Ok and line end") << "Ok\n" << 200 << false;
        QTest::newRow("XML Ok") << "<r>Ok</r>" << 200 << false;
    }

    void licUpload()
    {
        QFETCH(QString, reply);
        QFETCH(int, status);
        QFETCH(bool, done);
        LICUploadService service;
        // An earlier failed session's reason must not stay behind.
        QVERIFY(!service.uploadFinished(QStringLiteral("Failed before"), 200));
        QCOMPARE(service.uploadFinished(reply, status), done);
        // A pass leaves no error and a failure leaves the raw reply. For the row "OK" with 200 the
        // verdict is false and lastError() is "OK".
        QCOMPARE(service.lastError(), done ? QString() : reply);
        // These two answers ignore their arguments, so junk with 500 or 401 still passes. With
        // this service the upload reply alone can report a failure.
        QVERIFY(service.testHostReachableFinished(QStringLiteral("junk"), 500));
        QVERIFY(service.authenticateFinished(QStringLiteral("junk"), 401));
    }

    // There is no status column because customUpload passes 500 throughout: the text alone
    // decides. The match ignores case and reads the text of an XML reply, also from a child
    // element, but "Okay" shows that it is not a prefix match. The deep row is 50000 * 3 + 50000 *
    // 4 = 350000 characters of nested elements, and it must come back as the short fixed message,
    // neither exhausting the stack nor echoing the reply.
    void customUpload_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("error");
        QTest::newRow("plain OK") << "OK" << true << "";
        QTest::newRow("plain ok") << "ok" << true << "";
        QTest::newRow("XML OK") << "<?xml version=\"1.0\"?><result>OK</result>" << true << "";
        QTest::newRow("XML OK in child") << "<result><status>OK</status></result>" << true << "";
        QTest::newRow("XML Failed") << "<result>Failed</result>" << false << "Failed";
        QTest::newRow("plain Okay") << "Okay" << false << "Okay";
        // The user's address may be plain http: anyone on the way can answer.
        QTest::newRow("50000 deep") << QString(QStringLiteral("<a>").repeated(50000) + QStringLiteral("</a>").repeated(50000))
                                    << false << CustomUploadService::kUnreadableReply;
    }

    void customUpload()
    {
        QFETCH(QString, reply);
        QFETCH(bool, done);
        QFETCH(QString, error);
        CustomUploadService service;
        QVERIFY(!service.uploadFinished(QStringLiteral("Failed before"), 200));
        QCOMPARE(service.uploadFinished(reply, 500), done);
        // The empty cells become empty strings while lastError() may be a null one. QString
        // compares the two as equal, so the passing rows accept either.
        QCOMPARE(service.lastError(), error);
        QVERIFY(service.testHostReachableFinished(QString(), 0));
    }

    // This check differs from the upload verdict. It wants "ok", in either case, directly between
    // '>' and '<' and does not need well-formed XML, so "x>ok<y" passes while a bare "OK" is
    // refused, although customUpload accepts that same text.
    void customAccountCheck_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("valid");
        QTest::newRow("element OK") << "<r><status>OK</status></r>" << true;
        QTest::newRow("ok lower") << "x>ok<y" << true;
        QTest::newRow("plain OK") << "OK" << false;
    }

    void customAccountCheck()
    {
        QFETCH(QString, reply);
        QFETCH(bool, valid);
        CustomUploadService service;
        QCOMPARE(service.authenticateFinished(reply, 200), valid);
        // A refused account keeps the whole reply as its error, here "OK" itself for the last row.
        QCOMPARE(service.lastError(), valid ? QString() : reply);
    }

    void transforms_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("custom");
        QTest::addColumn<QByteArray>("farlo");
        // The comma, space and line end are bytes 2C, 20 and 0A. A space has to become %20 and not
        // '+', because plain percent-decoding, as customBodiesAreCsv does it, leaves a '+' as it
        // is.
        QTest::newRow("comma space line end") << QByteArray("a,b c\n") << QByteArray("a%2Cb%20c%0A")
                                              << QByteArray("a%2Cb%20c%0A");
        QTest::newRow("unreserved") << QByteArray("Az09-._~") << QByteArray("Az09-._~") << QByteArray("Az09-._~");
        // The explicit length 5 keeps the zero byte and "cd" in the input; without it the array
        // would end at "ab" and the row would prove nothing. Both encoders stop at the zero byte.
        QTest::newRow("zero byte") << QByteArray("ab\0cd", 5) << QByteArray("ab") << QByteArray("ab");
        // Custom reads bytes as Latin-1, the cloud client as UTF-8.
        QTest::newRow("non-ASCII") << QByteArray("\xc3\xa9") << QByteArray("%C3%83%C2%A9") << QByteArray("%C3%A9");
    }

    void transforms()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, custom);
        QFETCH(QByteArray, farlo);
        CustomUploadService customService;
        FarloService farloService(QStringLiteral("LW71"));
        LICUploadService licService;
        // In the non-ASCII row the bytes C3 A9 are two Latin-1 characters here, and each takes two
        // bytes in UTF-8, giving C3 83 C2 A9. The cloud client reads them as one character, which
        // encodes back to C3 A9.
        QCOMPARE(customService.transformHeader(input), custom);
        QCOMPARE(customService.transformRecord(input), custom);
        QCOMPARE(farloService.transformHeader(input), farlo);
        QCOMPARE(farloService.transformRecord(input), farlo);
        // LIC drops the header whatever it holds and sends records byte for byte, so in the zero
        // byte row the record keeps its five bytes.
        QCOMPARE(licService.transformHeader(input), QByteArray());
        QCOMPARE(licService.transformRecord(input), input);
    }

    void constants()
    {
        CloudServiceSettings settings;
        // A made-up base shows that the four addresses below are built from the settings and not
        // fixed in the service.
        settings.setApiBase(QStringLiteral("https://api.test"));
        FarloService farlo(QStringLiteral("LW71"), settings);
        QCOMPARE(farlo.userAgentHeader(), QStringLiteral("LW71/4.8.2.12303 (Linux)"));
        QCOMPARE(farlo.authenticateType(), 1);
        QCOMPARE(int(farlo.dataFormat()), 3);
        QCOMPARE(farlo.contentHeader(), QStringLiteral("application/x-www-form-urlencoded"));
        QCOMPARE(farlo.defaultReachableURL(), QStringLiteral("https://api.test/timeZones"));
        // The %1 has to survive in the default address, since the farm's id is filled in later,
        // for example as /farms/17/sessions/import.
        QCOMPARE(farlo.defaultUploadURL(), QStringLiteral("https://api.test/farms/%1/sessions/import"));
        QCOMPARE(farlo.defaultFarmsURL(), QStringLiteral("https://api.test/users/me/farms"));
        QCOMPARE(farlo.defaultUsersURL(), QStringLiteral("https://api.test/users/me"));
        // The check covers the shape alone: lower-case hex digits in groups of 8, 4, 4, 4 and 12.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}$"))
                    .match(farlo.clientId()).hasMatch());
        // The settings here replace just the API base, so the token address is not under api.test.
        // Its scheme and its ending are what is checked.
        QVERIFY(farlo.defaultAccountValidateURL().startsWith(QLatin1String("https://")));
        QVERIFY(farlo.defaultAccountValidateURL().endsWith(QLatin1String("/oauth2/token")));
        QVERIFY(!farlo.canEditURL() && !farlo.usesFarmName());

        LICUploadService lic;
        QCOMPARE(lic.authenticateType(), 0);
        QCOMPARE(int(lic.dataFormat()), 1);
        QVERIFY(lic.defaultUploadURL().startsWith(QLatin1String("https://")));
        QVERIFY(lic.defaultUploadURL().endsWith(QLatin1String("/v0/csv")));
        QCOMPARE(lic.contentHeader(), QStringLiteral("text/csv"));
        CustomUploadService custom;
        QCOMPARE(int(custom.dataFormat()), 0);
        QVERIFY(custom.canEditURL() && custom.usesFarmName());
        // The user enters this address, so the service offers no default, which goes with
        // canEditURL() being true.
        QVERIFY(custom.defaultUploadURL().isEmpty());
    }

    // Reachable needs status 200 exactly and a JSON object with the member numberOfElements. The
    // member's value is not looked at: 0 and null pass, while a 204 that carries the member fails.
    void farloReachable_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("reachable");
        QTest::newRow("member 0") << "{\"numberOfElements\":0}" << 200 << true;
        QTest::newRow("member null") << "{\"numberOfElements\":null}" << 200 << true;
        QTest::newRow("no member") << "{\"content\":[]}" << 200 << false;
        QTest::newRow("status 204") << "{\"numberOfElements\":1}" << 204 << false;
        QTest::newRow("not JSON") << "<html/>" << 200 << false;
    }

    void farloReachable()
    {
        QFETCH(QString, reply);
        QFETCH(int, status);
        QFETCH(bool, reachable);
        FarloService service(QStringLiteral("LW71"));
        QCOMPARE(service.testHostReachableFinished(reply, status), reachable);
    }

    // The status alone decides the verdict: 201 and 504 are done whatever the body says, and 200
    // is a failure. The error is the code, ": " and the message, so "{}" gives just ": ", the JSON
    // number 409 becomes "409: Duplicate", and a body that is not JSON is shown after "ERROR".
    void farloUpload_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("error");
        QTest::newRow("201") << "junk" << 201 << true << "";
        QTest::newRow("504") << "" << 504 << true << "";
        QTest::newRow("200 fails") << "{}" << 200 << false << ": ";
        QTest::newRow("409 number") << "{\"code\":409,\"message\":\"Duplicate\"}" << 409 << false << "409: Duplicate";
        QTest::newRow("502 not JSON") << "Bad gateway" << 502 << false << "ERROR: Bad gateway";
    }

    void farloUpload()
    {
        QFETCH(QString, reply);
        QFETCH(int, status);
        QFETCH(bool, done);
        QFETCH(QString, error);
        FarloService service(QStringLiteral("LW71"));
        // Leaves an error behind first, so that the rows expecting an empty one prove that a later
        // success clears it.
        service.uploadFinished(QStringLiteral("x"), 500);
        QCOMPARE(service.uploadFinished(reply, status), done);
        QCOMPARE(service.lastError(), error);
    }

    // An account is valid with status 200 and both tokens together. Tokens that did arrive are
    // kept even when the account is refused, as the rows "no refresh" and "both 400" show, so a
    // stored token does not mean a valid account.
    void farloAccountCheck_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("access");
        QTest::addColumn<QString>("refresh");
        QTest::newRow("both 200") << "{\"access_token\":\"a1\",\"refresh_token\":\"r1\"}" << 200 << true << "a1" << "r1";
        QTest::newRow("no refresh") << "{\"access_token\":\"a1\"}" << 200 << false << "a1" << "";
        QTest::newRow("both 400") << "{\"access_token\":\"a1\",\"refresh_token\":\"r1\"}" << 400 << false << "a1"
                                  << "r1";
        QTest::newRow("not JSON") << "denied" << 200 << false << "" << "";
    }

    void farloAccountCheck()
    {
        QFETCH(QString, reply);
        QFETCH(int, status);
        QFETCH(bool, valid);
        QFETCH(QString, access);
        QFETCH(QString, refresh);
        FarloService service(QStringLiteral("LW71"));
        QCOMPARE(service.authenticateFinished(reply, status), valid);
        QCOMPARE(service.accessToken(), access);
        QCOMPARE(service.refreshToken(), refresh);
        // The reason is a fixed text and not the reply, so "denied" does not appear in it. The
        // account page shows it without the err tags.
        QCOMPARE(service.lastError(),
                 valid ? QString() : QStringLiteral("<err>The user name or password is incorrect</err>"));
    }

    void farloFarms_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QList<FarmData>>("farms");
        // Member names match in either case, a numeric id becomes text and a missing member stays
        // empty. The entry 3 is no object but still yields a blank farm, so the result keeps the
        // array's length of three.
        QTest::newRow("Name and number id")
            << "{\"content\":[{\"id\":17,\"Name\":\"North\"},{\"name\":\"South\"},3]}"
            << QList<FarmData> {{"North", "17"}, {"South", ""}, {"", ""}};
        QTest::newRow("last of names wins") << "{\"content\":[{\"NAME\":\"A\",\"name\":\"B\",\"id\":\"x\"}]}"
                                            << QList<FarmData> {{"B", "x"}};
        QTest::newRow("no content") << "{}" << QList<FarmData> {};
        QTest::newRow("not JSON") << "nope" << QList<FarmData> {};
    }

    void farloFarms()
    {
        QFETCH(QString, reply);
        QFETCH(QList<FarmData>, farms);
        FarloService service(QStringLiteral("LW71"));
        // Fills the service with one farm first. The rows must not contain "Old", which shows that
        // a reply replaces the former list, even a reply with no farms in it.
        service.getFarmsFinished(QStringLiteral("{\"content\":[{\"id\":1,\"name\":\"Old\"}]}"));
        QCOMPARE(service.getFarmsFinished(reply), farms);
    }

    void farloDefaultFarm()
    {
        FarloService service(QStringLiteral("LW71"));
        const FarmData farm =
            service.getDefaultFarmFinished(QStringLiteral("{\"activeFarm\":{\"id\":5,\"name\":\"Home\"}}"));
        QCOMPARE(farm.name, QStringLiteral("Home"));
        QCOMPARE(farm.id, QStringLiteral("5"));
        QCOMPARE(service.defaultFarmId(), QStringLiteral("5"));
        // A reply without activeFarm gives an empty farm and also clears the remembered id, so the
        // "5" from before cannot be used for a later account.
        QCOMPARE(service.getDefaultFarmFinished(QStringLiteral("{}")), FarmData());
        QVERIFY(service.defaultFarmId().isEmpty());
    }

    void secretsNotLogged()
    {
        FarloService service(QStringLiteral("LW71"));
        // The text ends in a comma with no closing brace, so parsing fails. That takes the parser
        // into its error branch, where quoting the reply in the log would reveal the tokens.
        service.authenticateFinished(QStringLiteral("{\"access_token\":\"TopSecretA\",\"refresh_token\":\"TopSecretR\","),
                                     200);
        const QString log = TestSupport::logText();
        // Requires the parser's own log line first. Without it an empty log would pass the next
        // check too.
        QVERIFY(log.contains(QLatin1String("FarloService::_jsonParser()")));
        QVERIFY(!log.contains(QLatin1String("TopSecret")));
    }
};

// The services need an event loop at most and no widgets, so a QCoreApplication is enough and no
// display is required.
QTEST_GUILESS_MAIN(TestUploadServices)
#include "tst_uploadservices.moc"
