/*
 * Checks how calculated values are marked invalid and how the one mapper of the process finds them
 * by column name. HeldFeature stands in for a real calculation: it holds the text it is given and
 * counts how often its name is asked for. Tests register such features with the mapper, which
 * takes ownership of them, and look them up again by name. The mapper is a static instance shared
 * by all tests, so cleanup() deletes it after each one; features registered with it must therefore
 * be on the heap, unless their registration is refused.
 */
#include "abstractfeature/abstractfeature.h"
#include "abstractfeature/abstractfeaturemapper.h"
#include "abstractfeature/ifieldvaluemodel.h"

#include <QPointer>
#include <QtTest>

namespace {
// A calculated value holding whatever it is given.
class HeldFeature : public AbstractFeature
{
public:
    // Starts out invalid, as startsInvalid() expects.
    explicit HeldFeature(const QString& name, QObject* parent = nullptr)
        : AbstractFeature(parent)
        , m_name(name)
    {
        // Must be called in this constructor: the text lands in this class's own setValue(), which
        // a base constructor could not reach. Without it m_value would be empty, and empty text
        // counts as valid.
        setValueInvalid();
    }
    QString getFeatureName() const override
    {
        // Counts in a const method, hence the mutable member.
        ++namesGiven;
        return m_name;
    }
    // Tells nobody: the mapper learns of the new name only after its eh_fieldsChanged() has been
    // called.
    void rename(const QString& name) { m_name = name; }
    bool isUserEditable() const override { return false; }
    QString getValue() const override { return m_value; }
    // Emits on every call, also when the text stays the same, so signal counts equal the number of
    // calls.
    void setValue(const QString& value) override
    {
        m_value = value;
        emit valueChanged();
    }
    QString getUnits() const override { return QStringLiteral("kg"); }
    bool isCalculatedField() const override { return true; }
    bool isEnabled() override { return true; }

    mutable int namesGiven = 0;

private:
    QString m_name;
    QString m_value;
};
} // namespace

// The tests share nothing but the mapper's static instance.
class TestAbstractFeature : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void tellsValidValues_data();
    void tellsValidValues();
    void startsInvalid();
    void firstRegistrationWins();
    void findsFeaturesByColumn_data();
    void findsFeaturesByColumn();
    void namesTakenAgainWhenAsked();
    void oneMapperPerProcess();
    void ownsRegisteredFeatures();
    void noFieldValueModelUntilMade();
};

void TestAbstractFeature::cleanup()
{
    // Deleting null is harmless, so tests that made no mapper pass as well. The check after it
    // relies on the mapper's destructor clearing the static pointer; otherwise the next test would
    // get a dangling one.
    delete AbstractFeatureMapper::_instance;
    QVERIFY(!AbstractFeatureMapper::_instance);
}

void TestAbstractFeature::tellsValidValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("valid");

    // Only the exact marker is invalid. The other rows show that empty text and the marker in
    // small letters are ordinary values.
    QTest::newRow("invalid marker") << AbstractFeature::kInvalidValue << false;
    QTest::newRow("empty text") << "" << true;
    QTest::newRow("marker in other case") << AbstractFeature::kInvalidValue.toLower() << true;
    QTest::newRow("number") << "12.5" << true;
}

void TestAbstractFeature::tellsValidValues()
{
    QFETCH(QString, value);
    QFETCH(bool, valid);
    HeldFeature feature(QStringLiteral("weightgain"));
    feature.setValue(value);
    QCOMPARE(feature.isValueValid(), valid);
}

void TestAbstractFeature::startsInvalid()
{
    HeldFeature feature(QStringLiteral("weightgain"));
    QVERIFY(!feature.isValueValid());
    // Attached after construction, so the signal sent by the constructor is not among the two
    // counted below.
    QSignalSpy changed(&feature, &AbstractFeature::valueChanged);
    feature.setValue(QStringLiteral("3"));
    feature.setValueInvalid();
    // One from setValue() and one from setValueInvalid(), which goes through setValue() too.
    QCOMPARE(changed.count(), 2);
    // The marker is spelled out here, so a change to the constant itself fails this test.
    QCOMPARE(feature.getValue(), QStringLiteral("ABSTRACT_FEATURE_INVALID_VALUE"));
}

void TestAbstractFeature::firstRegistrationWins()
{
    AbstractFeatureMapper* mapper = AbstractFeatureMapper::instance();
    // The first is on the heap because the mapper will own it; the second is on the stack and has
    // to stay outside its ownership.
    auto* first = new HeldFeature(QStringLiteral("age"));
    HeldFeature second(QStringLiteral("age"));
    mapper->registerAbstractFeature(first);
    mapper->registerAbstractFeature(&second);
    // A null feature is ignored: the size below is still 1.
    mapper->registerAbstractFeature(nullptr);
    QCOMPARE(mapper->mapDbColumnNameToFeature(QStringLiteral("age")), first);
    QCOMPARE(mapper->features().size(), 1);
    // The second is not taken over: destroying the mapper leaves it alone.
    delete AbstractFeatureMapper::_instance;
    // Had the mapper owned the second one, it would have deleted an object on the stack just now.
    QCOMPARE(second.getFeatureName(), QStringLiteral("age"));
}

void TestAbstractFeature::findsFeaturesByColumn_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value"); // empty: no feature

    QTest::newRow("registered") << "weightgain" << "4.5";
    QTest::newRow("other registered") << "age" << "120";
    QTest::newRow("unregistered") << "weight" << "";
    QTest::newRow("case matters") << "WeightGain" << "";
}

void TestAbstractFeature::findsFeaturesByColumn()
{
    QFETCH(QString, column);
    QFETCH(QString, value);
    AbstractFeatureMapper* mapper = AbstractFeatureMapper::instance();
    auto* gain = new HeldFeature(QStringLiteral("weightgain"));
    auto* age = new HeldFeature(QStringLiteral("age"));
    gain->setValue(QStringLiteral("4.5"));
    age->setValue(QStringLiteral("120"));
    mapper->registerAbstractFeature(gain);
    mapper->registerAbstractFeature(age);
    // The keys are in alphabetical order, not in the order of registration.
    QCOMPARE(mapper->features().keys(), QStringList({"age", "weightgain"}));

    AbstractFeature* feature = mapper->mapDbColumnNameToFeature(column);
    // An empty value in the data row means that the lookup must give null.
    QCOMPARE(feature != nullptr, !value.isEmpty());
    if (feature)
        QCOMPARE(feature->getValue(), value);
}

// The fields change once for each attribute a document writes: the
// features give their names again once, when the mapper is next asked, and
// it finds them under the names they give by then.
void TestAbstractFeature::namesTakenAgainWhenAsked()
{
    AbstractFeatureMapper* mapper = AbstractFeatureMapper::instance();
    auto* timed = new HeldFeature(QStringLiteral("weighingtime"));
    mapper->registerAbstractFeature(timed);
    // Set back to zero because registering may itself have asked for the name.
    timed->namesGiven = 0;
    timed->rename(QStringLiteral("custom3"));
    for (int i = 0; i < 50; ++i)
        mapper->eh_fieldsChanged();
    // The notice alone asks for nothing, however often it comes.
    QCOMPARE(timed->namesGiven, 0);
    // This first lookup is what makes the mapper ask again; the two queries after it use the name
    // it got, which is why the count ends at 1.
    QCOMPARE(mapper->mapDbColumnNameToFeature(QStringLiteral("custom3")), timed);
    QVERIFY(!mapper->mapDbColumnNameToFeature(QStringLiteral("weighingtime")));
    QCOMPARE(mapper->nameOf(timed), QStringLiteral("custom3"));
    QCOMPARE(timed->namesGiven, 1);
}

void TestAbstractFeature::oneMapperPerProcess()
{
    QObject parent;
    AbstractFeatureMapper* mapper = AbstractFeatureMapper::instance(&parent);
    QCOMPARE(mapper->parent(), &parent);
    QObject other;
    // Asked again with another parent, instance() gives the existing mapper and leaves its parent
    // as it was.
    QCOMPARE(AbstractFeatureMapper::instance(&other), mapper);
    QCOMPARE(mapper->parent(), &parent);
    // A parent that goes takes the mapper with it.
}

void TestAbstractFeature::ownsRegisteredFeatures()
{
    QObject parent;
    // A feature made before the mapper, under the same parent, is destroyed
    // first when the parent goes.
    QPointer<HeldFeature> early = new HeldFeature(QStringLiteral("early"), &parent);
    // Made after one child and before another, so both orders of destruction under a shared parent
    // are possible.
    AbstractFeatureMapper* mapper = AbstractFeatureMapper::instance(&parent);
    QPointer<HeldFeature> late = new HeldFeature(QStringLiteral("late"), &parent);
    QPointer<HeldFeature> orphan = new HeldFeature(QStringLiteral("orphan"));
    for (HeldFeature* feature : {early.data(), late.data(), orphan.data()})
        mapper->registerAbstractFeature(feature);
    // The mapper has to forget a feature that is destroyed elsewhere; otherwise the lookup below
    // would give a dangling pointer, and its own destructor would delete the feature twice.
    delete early.data();
    QVERIFY(!mapper->mapDbColumnNameToFeature(QStringLiteral("early")));
    // Takes the remaining features with it, whether they have a parent or not. Deleting a QObject
    // also removes it from its parent, so the parent does not delete it again.
    delete mapper;
    QVERIFY(!AbstractFeatureMapper::_instance);
    QVERIFY(!late);
    QVERIFY(!orphan);
}

void TestAbstractFeature::noFieldValueModelUntilMade()
{
    // Unlike the mapper's instance(), this one does not create the object when there is none.
    QVERIFY(!IFieldValueModel::instance());
}

QTEST_GUILESS_MAIN(TestAbstractFeature)
#include "tst_abstractfeature.moc"
