// The parts of the setup models and the current-session model that the
// field layouts and factory settings rely on.

#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"

#include "../fieldlayout/layouttestdb.h"

#include <QSignalSpy>
#include <QtTest>

class TestSetupModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void regionalConversions_data();
    void regionalConversions();
    void countryChanges();
    void weightFieldOfWeighingType_data();
    void weightFieldOfWeighingType();
    void currentSessionIsKept();
};

void TestSetupModels::initTestCase()
{
    TestSupport::ensureLogger();
}

void TestSetupModels::regionalConversions_data()
{
    QTest::addColumn<bool>("time24");
    QTest::addColumn<QString>("isoDate");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("isoTime");
    QTest::addColumn<QString>("time");

    QTest::newRow("12-hour") << false << "2021-03-04" << "04/03/2021" << "14:05:00" << "02:05 pm";
    QTest::newRow("24-hour") << true << "2021-12-31" << "31/12/2021" << "14:05:00" << "14:05";
    QTest::newRow("empty") << false << "" << "" << "" << "";
    QTest::newRow("no such date or time") << false << "2021-02-30" << "" << "25:00:00" << "";
}

void TestSetupModels::regionalConversions()
{
    QFETCH(bool, time24);
    QFETCH(QString, isoDate);
    QFETCH(QString, date);
    QFETCH(QString, isoTime);
    QFETCH(QString, time);

    QLocale::setDefault(QLocale::c());
    RegionalSettingsModel model(nullptr);
    model.setTime24(time24);
    QCOMPARE(model.isoToCustomDate(isoDate), date);
    QCOMPARE(model.isoToCustomTime(isoTime).toLower(), time);
}

void TestSetupModels::countryChanges()
{
    RegionalSettingsModel model(nullptr);
    QCOMPARE(model.language(), QStringLiteral("en"));
    QCOMPARE(model.countryCode(), QStringLiteral("nz"));
    QSignalSpy country(&model, &RegionalSettingsModel::countryCodeChanged);
    QSignalSpy language(&model, &RegionalSettingsModel::langaugeChanged);
    model.setCountryCode(QStringLiteral("us"));
    QCOMPARE(country.count(), 1);
    QCOMPARE(language.count(), 1);
    model.setCountryCode(QStringLiteral("ca"));
    QCOMPARE(country.count(), 2);
    QCOMPARE(language.count(), 1);
    model.setCountryCode(QStringLiteral("ca"));
    QCOMPARE(country.count(), 2);
}

void TestSetupModels::weightFieldOfWeighingType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("field");
    QTest::newRow("live") << 0 << "weight";
    QTest::newRow("fleece") << 1 << "fleeceweight";
    QTest::newRow("velvet") << 2 << "velvetweight";
}

void TestSetupModels::weightFieldOfWeighingType()
{
    QFETCH(int, type);
    QFETCH(QString, field);
    RecordingSetupModel model(nullptr);
    QSignalSpy updated(&model, &RecordingSetupModel::weightRecordingTypeUpdated);
    model.setWeightRecordingType(static_cast<IRecordingSetupModel::WeightRecordingType>(type));
    QCOMPARE(model.weightRecordingFieldName(), field);
    QCOMPARE(updated.count(), 1);
}

void TestSetupModels::currentSessionIsKept()
{
    LayoutTestDb db;
    QVERIFY(db.isOpen());
    CurrentSessionModel* model = CurrentSessionModel::_instance;
    QCOMPARE(model->currentSessionId(), qint64(1));
    QVERIFY(db.fat()->setAttribute(QStringLiteral("vid"), IFieldAttributeTable::kIsAutoIncColumnName,
                                   IFieldAttributeTable::kTrueStr));

    QSignalSpy changed(model, &CurrentSessionModel::currentSessionIdChanged);
    model->setCurrentSessionId(2);
    model->setCurrentSessionId(2);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(Settings().getSetting(QString::fromLatin1(Settings::kCurrentSessionKey)).toString(), QStringLiteral("2"));
    QVERIFY(!db.fat()->isAutoIncField(QStringLiteral("vid")));
    QCOMPARE(INamingService::instance()->resolve(QStringLiteral("CurrentSessionModel")), model);
}

QTEST_MAIN(TestSetupModels)
#include "tst_setupmodels.moc"
