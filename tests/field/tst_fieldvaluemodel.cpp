// Which value a column has now: the first source that knows it, in the order
// live weight, calculated feature, animal record (or the record being
// entered), weight record, session.

#include "../database/models_fixture.h"

#include "abstractfeature/abstractfeature.h"
#include "abstractfeature/abstractfeaturemapper.h"
#include "abstractfeature/fieldvaluemodel.h"
#include "mvp/liveweight/iliveweightmodel.h"

#include <QtTest>

#include <memory>

namespace {
// A feature whose value the test sets directly. It starts out invalid and hands back exactly the
// text it was given, so a row can make it valid or invalid at will.
class ValueFeature : public AbstractFeature
{
public:
    explicit ValueFeature(const QString& name)
        : AbstractFeature(nullptr)
        , m_name(name)
    {
        setValueInvalid();
    }
    QString getFeatureName() const override { return m_name; }
    bool isUserEditable() const override { return false; }
    QString getValue() const override { return m_value; }
    void setValue(const QString& value) override { m_value = value; }
    QString getUnits() const override { return QString(); }
    bool isCalculatedField() const override { return true; }
    bool isEnabled() override { return true; }

private:
    QString m_name;
    QString m_value;
};

// A scale reading controlled through its two public members. isValidWeight() is fixed at true, so
// stability alone decides whether the weight is shown.
class ScaleWeight : public ILiveWeightModel
{
public:
    void resetDamping() override {}
    QString weight() override { return text; }
    double weightAsDouble() const override { return text.toDouble(); }
    bool isStable() override { return stable; }
    bool isValidWeight() override { return true; }
    qint32 grossAtoDCounts() const override { return 0; }
    qint32 refGrossAtoDCounts() const override { return 0; }
    quint64 weighingTime() const override { return 0; }

    QString text = QStringLiteral("123.4");
    bool stable = true;
};
} // namespace

class TestFieldValueModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void firstSourceThatKnowsTheColumn_data();
    void firstSourceThatKnowsTheColumn();
    void noLiveWeightYet();

private:
    std::unique_ptr<ModelsFixture> m_fixture;
    // Held by value, so it outlives the model that is given its address in initTestCase() and
    // deleted in cleanupTestCase().
    ScaleWeight m_scale;
    ValueFeature* m_gain = nullptr;
    qint64 m_animal = -1;
    qint64 m_record = -1;
};

// Runs once for all rows. The sources are given different values for the same column, so that a
// result tells which source it came from: breed is Angus in the record and Hereford in the entry,
// and the weight is 99.5 in the record and 123.4 on the scale.
void TestFieldValueModel::initTestCase()
{
    TestSupport::ensureLogger();
    m_fixture = std::make_unique<ModelsFixture>();
    QVERIFY(m_fixture->isOpen());
    m_gain = new ValueFeature(QStringLiteral("dailyweightgain"));
    AbstractFeatureMapper::instance(m_fixture->db().parent())->registerAbstractFeature(m_gain);
    m_animal = ModelsFixture::addAnimal(QStringLiteral("982 000000000001"), QStringLiteral("Angus"));
    m_record = ModelsFixture::addRecord(m_animal, 1, 99.5);
    // The stored gain of 1.5 is there to be hidden: no row expects it, because the registered
    // feature answers for that column first.
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE WeightTable SET animalnotes = 'lame', dailyweightgain = 1.5 "
                                         "WHERE weightid = ?"),
                          {m_record}));
    auto* machine = dynamic_cast<TestStateMachine*>(m_fixture->signaller()->machine());
    // Stands for the animal being entered; it is used when no animal id is given.
    machine->data.insert(QStringLiteral("breed"), QStringLiteral("Hereford"));
    QVERIFY(FieldValueModel::Initialise(nullptr, &m_scale));
    QCOMPARE(IFieldValueModel::instance(), FieldValueModel::_instance);
}

void TestFieldValueModel::cleanupTestCase()
{
    // The model goes before the fixture whose data it reads. Its destructor must also clear the
    // static pointer, or the next check would see a dangling instance.
    delete FieldValueModel::_instance;
    QVERIFY(!IFieldValueModel::instance());
    m_fixture.reset();
}

// The first source that knows a column ends the search, even when it has nothing to show. A moving
// scale gives an empty text rather than the recorded 99.5, and an invalid feature gives an empty
// text rather than the stored 1.5 or the invalid marker itself.
void TestFieldValueModel::firstSourceThatKnowsTheColumn_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("stable");
    QTest::addColumn<QString>("gain");
    // True passes the ids of the stored animal and weight record; false passes -1 for both,
    // meaning that neither exists yet.
    QTest::addColumn<bool>("ofRecords");
    QTest::addColumn<QString>("value");
    const QString invalid = AbstractFeature::kInvalidValue;
    QTest::newRow("stable weight from the scale") << "weight" << true << "2" << true << "123.4";
    QTest::newRow("moving weight, not the record's") << "weight" << false << "2" << true << "";
    QTest::newRow("feature before the weight record") << "dailyweightgain" << true << "2.5" << true << "2.5";
    QTest::newRow("invalid feature, not the record's") << "dailyweightgain" << true << invalid << true << "";
    QTest::newRow("animal record") << "breed" << true << "2" << true << "Angus";
    QTest::newRow("animal being entered") << "breed" << true << "2" << false << "Hereford";
    QTest::newRow("weight record") << "animalnotes" << true << "2" << true << "lame";
    QTest::newRow("no weight record") << "animalnotes" << true << "2" << false << "";
    QTest::newRow("session") << "sessionname" << true << "2" << true << "Session_001";
    QTest::newRow("unknown column") << "nosuchcolumn" << true << "2" << true << "";
}

void TestFieldValueModel::firstSourceThatKnowsTheColumn()
{
    QFETCH(QString, column);
    QFETCH(bool, stable);
    QFETCH(QString, gain);
    QFETCH(bool, ofRecords);
    QFETCH(QString, value);
    // The scale and the feature are shared by all rows, so both are set each time; otherwise a row
    // would inherit the state of the one before.
    m_scale.stable = stable;
    m_gain->setValue(gain);
    const qint64 animal = ofRecords ? m_animal : -1;
    const qint64 record = ofRecords ? m_record : -1;
    // The session id is 1 in every row, so session columns can be found even without an animal or
    // a weight record.
    QCOMPARE(IFieldValueModel::instance()->getFieldValue(column, animal, record, 1), value);
}

void TestFieldValueModel::noLiveWeightYet()
{
    // A second model, built directly with no scale. It still owns the weight column: the answer is
    // empty, not the 99.5 of the record, until a scale is set.
    FieldValueModel model(nullptr, nullptr, AbstractFeatureMapper::instance(), m_fixture->animals,
                          m_fixture->weights, m_fixture->sessions);
    QCOMPARE(model.getFieldValue(QStringLiteral("weight"), m_animal, m_record, 1), QString());
    model.setLiveWeightModel(&m_scale);
    // The data rows change this flag, so the test sets it itself instead of relying on the last
    // row.
    m_scale.stable = true;
    QCOMPARE(model.getFieldValue(QStringLiteral("weight"), m_animal, m_record, 1), QStringLiteral("123.4"));
    // Not the instance: destroying it leaves the one instance alone.
    QCOMPARE(IFieldValueModel::instance(), FieldValueModel::_instance);
}

QTEST_MAIN(TestFieldValueModel)
#include "tst_fieldvaluemodel.moc"
