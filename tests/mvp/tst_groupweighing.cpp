// The group weighing feature: the count it follows from the form and the
// state machine, and whether the form shows its field.

#include "../fieldlayout/layouttestdb.h"

#include "fieldlayout/fieldlist.h"
#include "fieldlayout/layoutfield.h"
#include "mvp/features/groupweighingmodel.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Checks the group weighing model against a layout database: the count it takes from data entry
// and feature updates, and whether it is enabled. Qt Test runs the slots in the order they are
// declared, and they share one model that is not reset between them. The first test therefore has
// to stay first, as it expects the untouched count of 1.
class TestGroupWeighing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void followsTheFormAndTheMachine();
    void countBelowOneCountsAsOne_data();
    void countBelowOneCountsAsOne();
    void enabledWhileTheFormShowsTheField();

private:
    std::unique_ptr<LayoutTestDb> m_db;
    // Not owned here: the model goes away with the database in cleanupTestCase(), so this pointer
    // must not be used after that.
    GroupWeighingModel* m_model = nullptr;
};

void TestGroupWeighing::initTestCase()
{
    m_db = std::make_unique<LayoutTestDb>();
    QVERIFY(m_db->isOpen());
    QVERIFY(LayoutTestDb::insertRow("groupcount", "WeightTable", "numerictype", "groupcount", false));
    m_model = GroupWeighingModel::instance(m_db->parent());
    // Asking again without a parent must give the object created above, not a second one.
    QCOMPARE(GroupWeighingModel::instance(), m_model);
}

void TestGroupWeighing::cleanupTestCase()
{
    m_db.reset();
    QVERIFY(!GroupWeighingModel::m_instance);
}

void TestGroupWeighing::followsTheFormAndTheMachine()
{
    QCOMPARE(m_model->getValue(), QStringLiteral("1"));
    QCOMPARE(m_model->getFeatureName(), QStringLiteral("groupcount"));
    QSignalSpy changed(m_model, &GroupWeighingModel::groupCountChanged);
    // A direct setValue() leaves the count at 1; the count changes through the two handlers below.
    m_model->setValue(QStringLiteral("7"));
    QCOMPARE(m_model->getValue(), QStringLiteral("1"));
    // Three entries give one signal: 1 to 4 is a change, the second 4 repeats it, and weight is
    // another field.
    m_model->eh_DataEntry(QStringLiteral("groupcount"), QStringLiteral("4"));
    m_model->eh_DataEntry(QStringLiteral("groupcount"), QStringLiteral("4"));
    m_model->eh_DataEntry(QStringLiteral("weight"), QStringLiteral("5"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_model->getValue(), QStringLiteral("4"));
    // The machine's update announces the count even when it is unchanged.
    m_model->eh_featuresUpdated(AVMap {{"eid", "982"}, {"groupcount", "4"}});
    QCOMPARE(changed.count(), 2);
    // An update that does not carry groupcount announces nothing.
    m_model->eh_featuresUpdated(AVMap {{"weight", "5"}});
    QCOMPARE(changed.count(), 2);
}

void TestGroupWeighing::countBelowOneCountsAsOne_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("count");
    QTest::newRow("three") << "3" << 3;
    QTest::newRow("one") << "1" << 1;
    QTest::newRow("zero") << "0" << 1;
    QTest::newRow("negative") << "-2" << 1;
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("no number") << "x" << 1;
}

void TestGroupWeighing::countBelowOneCountsAsOne()
{
    QFETCH(QString, value);
    QFETCH(int, count);
    m_model->eh_DataEntry(QStringLiteral("groupcount"), value);
    QCOMPARE(m_model->groupCount(), count);
}

void TestGroupWeighing::enabledWhileTheFormShowsTheField()
{
    IFieldLayoutSetupModel* layouts = m_db->layouts();
    for (bool visible : {true, false}) {
        FieldList form = layouts->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1);
        form.field(QStringLiteral("groupcount"), true)->setVisible(visible);
        layouts->setFieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, form, -1);
        // Read straight after the layout is stored, without running the event loop, so the model
        // has to follow at once.
        QCOMPARE(m_model->isEnabled(), visible);
    }
}

QTEST_MAIN(TestGroupWeighing)
#include "tst_groupweighing.moc"
