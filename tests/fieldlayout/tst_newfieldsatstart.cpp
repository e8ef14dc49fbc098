// Fields flagged as new in the catalogue (schema upgrades create them so)
// join the record layouts at start-up: hidden, at the end, once.

#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "startup/initialise.h"

#include "layouttestdb.h"

#include <QFile>
#include <QtTest>

namespace {

using Model = FieldLayoutSetupModel;

QStringList layoutNames(LayoutTestDb& db, const QString& key)
{
    return LayoutTestDb::names(db.layouts()->fieldLayout(key, -1));
}

void storeLayout(LayoutTestDb& db, const QString& key, const QStringList& names)
{
    FieldList list(key, -1);
    for (const QString& name : names)
        list.append(QSharedPointer<LayoutField>::create(name, true, db.fat(), db.manager()));
    db.layouts()->setFieldLayout(key, list, -1);
}

int globalRows(const QString& key)
{
    return LayoutTestDb::value(QStringLiteral("SELECT count(*) FROM FieldLayoutTable WHERE sessionid IS NULL AND "
                                              "layoutkey = ?"),
                               {key})
        .toInt();
}

} // namespace

class TestNewFieldsAtStart : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nothingFlaggedChangesNothing();
    void flaggedFieldsEndHiddenAtTheEnd();
    void fieldsTheProgramMakesKeepTheLayouts();

private:
    // Flags exactly these fields as new, behind the catalogue's back.
    void flag(const QStringList& names);
    QString settingsFile() const { return m_db->board().workDir() + QStringLiteral("/settings_current.kvfav"); }

    std::unique_ptr<LayoutTestDb> m_db;
};

void TestNewFieldsAtStart::init()
{
    m_db = std::make_unique<LayoutTestDb>();
    QVERIFY(m_db->isOpen());
}

void TestNewFieldsAtStart::cleanup()
{
    m_db.reset();
}

void TestNewFieldsAtStart::flag(const QStringList& names)
{
    QVERIFY(LayoutTestDb::exec(QStringLiteral("UPDATE FieldAttributeTable SET isNewFieldFlag = 'false'")));
    for (const QString& name : names)
        QVERIFY(LayoutTestDb::exec(
            QStringLiteral("UPDATE FieldAttributeTable SET isNewFieldFlag = 'true' WHERE fieldname = ?"), {name}));
    m_db->fat()->clearCache();
}

void TestNewFieldsAtStart::nothingFlaggedChangesNothing()
{
    flag({});
    storeLayout(*m_db, Model::kDataEntryFormFieldLayout, {"weight", "fleeceweight"});
    const QStringList form = layoutNames(*m_db, Model::kDataEntryFormFieldLayout);
    m_db->layouts()->fieldLayout(Model::kAnimalHistory, -1);
    QVERIFY(globalRows(Model::kAnimalHistory) > 0);

    Initialise::checkXMLForExternallyCreatedFields(m_db->layouts());
    QCOMPARE(layoutNames(*m_db, Model::kDataEntryFormFieldLayout), form);
    QVERIFY(globalRows(Model::kAnimalHistory) > 0);
    QVERIFY(!QFile::exists(settingsFile()));
}

void TestNewFieldsAtStart::flaggedFieldsEndHiddenAtTheEnd()
{
    // The form shows the fleece weight; the table has neither new field.
    storeLayout(*m_db, Model::kDataEntryFormFieldLayout, {"weight", "fleeceweight", "animalnotes"});
    storeLayout(*m_db, Model::kDataTableFieldLayout, {"weight", "animalnotes", "datestamp", "timestamp"});
    for (const QString& key : {Model::kAllAnimalHistory, Model::kAllSessionsList, Model::kAnimalHistory}) {
        m_db->layouts()->fieldLayout(key, -1);
        QVERIFY(globalRows(key) > 0);
    }
    flag({"fleeceweight", "dailyweightgain"});

    Initialise::checkXMLForExternallyCreatedFields(m_db->layouts());

    // Ascending by name, hidden, after everything that was there.
    QCOMPARE(layoutNames(*m_db, Model::kDataEntryFormFieldLayout),
             (QStringList{"weight", "animalnotes", "-dailyweightgain", "-fleeceweight"}));
    QCOMPARE(layoutNames(*m_db, Model::kDataTableFieldLayout),
             (QStringList{"weight", "animalnotes", "datestamp", "timestamp", "-dailyweightgain", "-fleeceweight"}));
    // The current session's stored layout (its shown fields) no longer shows
    // the fleece weight.
    QCOMPARE(LayoutTestDb::column(QStringLiteral("SELECT columnname || ':' || isvisible FROM FieldLayoutTable WHERE "
                                                 "sessionid = 1 AND layoutkey = ? ORDER BY fieldorder"),
                                  {Model::kDataEntryFormFieldLayout}),
             (QStringList{"weight:1", "animalnotes:1"}));
    for (const QString& key : {Model::kAllAnimalHistory, Model::kAllSessionsList, Model::kAnimalHistory})
        QCOMPARE(globalRows(key), 0);
    QVERIFY(QFile::exists(settingsFile()));
    QCOMPARE(LayoutTestDb::value(QStringLiteral("SELECT count(*) FROM FieldAttributeTable WHERE isNewFieldFlag = "
                                                "'true'"))
                 .toInt(),
             0);
    QVERIFY(m_db->fat()->getAllNewFields().isEmpty());

    // A second start finds nothing to do.
    QFile::remove(settingsFile());
    Initialise::checkXMLForExternallyCreatedFields(m_db->layouts());
    QVERIFY(!QFile::exists(settingsFile()));
}

// A field whose catalogue row the program writes itself after a start (the
// history's "Treatments" column on a new database) is not new at the next
// start: the user's history and list columns stay as they are.
void TestNewFieldsAtStart::fieldsTheProgramMakesKeepTheLayouts()
{
    storeLayout(*m_db, Model::kDataEntryFormFieldLayout, {"weight", "animalnotes"});
    for (const QString& key : {Model::kAllAnimalHistory, Model::kAllSessionsList, Model::kAnimalHistory}) {
        m_db->layouts()->fieldLayout(key, -1);
        QVERIFY(globalRows(key) > 0);
    }
    // The first start placed every new field and cleared the flags.
    flag({});
    QVERIFY(LayoutTestDb::exec(QStringLiteral("DELETE FROM FieldAttributeTable WHERE fieldname = ?"),
                               {fieldnames::kTreatments}));
    m_db->fat()->clearCache();
    QVERIFY(m_db->fat()->setAttribute(fieldnames::kTreatments, IFieldAttributeTable::kLabelNameColumnName,
                                      fieldnames::kTreatments));
    QCOMPARE(LayoutTestDb::value(QStringLiteral("SELECT count(*) FROM FieldAttributeTable WHERE fieldname = ?"),
                                 {fieldnames::kTreatments})
                 .toInt(),
             1);
    // The next start reads the catalogue afresh.
    m_db->fat()->clearCache();
    QVERIFY(m_db->fat()->getAllNewFields().isEmpty());

    Initialise::checkXMLForExternallyCreatedFields(m_db->layouts());
    for (const QString& key : {Model::kAllAnimalHistory, Model::kAllSessionsList, Model::kAnimalHistory})
        QVERIFY2(globalRows(key) > 0, qPrintable(key));
    QCOMPARE(layoutNames(*m_db, Model::kDataEntryFormFieldLayout), (QStringList{"weight", "animalnotes"}));
    QVERIFY(!QFile::exists(settingsFile()));
}

QTEST_MAIN(TestNewFieldsAtStart)
#include "tst_newfieldsatstart.moc"
