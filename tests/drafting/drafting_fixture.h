/*
 * Builds a temporary database, field catalogue and application object for drafting tests, and
 * supplies fakes for the values that conditions read. Fixture's constructor opens the SQL
 * connection, writes the catalogue rows, and then builds the table model, the field manager over
 * it and the application. Its destructor takes these down again and closes the connection last.
 * The fakes keep their state in public fields: a test writes a field and the code under test reads
 * it back through the normal interface. The database and the application are process-wide
 * instances, so one Fixture should be alive at a time.
 */
#pragma once

// A private board with a fresh "db", a field catalogue holding the fields the
// drafting tests use (one per field type), a field manager over it and the
// application object; plus the test doubles of the live values that draft
// conditions read.

#include "abstractfeature/abstractfeature.h"
#include "abstractfeature/ifieldvaluemodel.h"
#include "database/database.h"
#include "database/fieldattributetablemodel.h"
#include "database/ifieldattributetable.h"
#include "field/fieldmanager.h"
#include "mvp/liveweight/iliveweightmodel.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "settings/settings.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"

#include "testboard.h"
#include "testsql.h"
#include "teststatemachine.h"

#include <QMap>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

namespace draftingtest {

// Field names by type.
inline const QString kWeight = QStringLiteral("weight");
// The DailyGain fake below reports this same name, so the catalogue row and the fake feature refer
// to one field.
inline const QString kDailyGain = QStringLiteral("dailyweightgain");
inline const QString kNote = QStringLiteral("wtf1_note");
inline const QString kScore = QStringLiteral("wtf2_score");
inline const QString kGrade = QStringLiteral("wtf3_grade");
inline const QString kChecked = QStringLiteral("wtf4_checked");
inline const QString kTimeTaken = QStringLiteral("wtf5_time");
inline const QString kBreed = QStringLiteral("atf1_breed");
// The relational field; the constructor ties it to kBreed, which has a catalogue row of its own.
inline const QString kDamBreed = QStringLiteral("atf2_dambreed");

// The condition operators as the rule tables show them.
inline const QString kLess = QStringLiteral("(Less than)");
// The brackets, capitals and spaces are part of the operator text, so a condition has to be given
// the whole string.
inline const QString kGreater = QStringLiteral("(Greater than)");
inline const QString kEquals = QStringLiteral("(Equals to)");
inline const QString kNotEquals = QStringLiteral("(Not equals to)");
inline const QString kContains = QStringLiteral("(Contains)");

class Fixture
{
public:
    Fixture()
    {
        m_open = TestSql::openConnection(m_board.workDir() + QStringLiteral("/") + Database::kFileName);
        // Created even when the connection failed, because the application object below is
        // constructed with it in either case.
        m_parent = std::make_unique<QObject>();
        if (m_open)
            Database::Initialise(m_parent.get());
        using F = IFieldAttributeTable;
        // These calls are not guarded by m_open. Without a connection each one logs a warning and
        // the constructor carries on, so a test learns of the failure from isOpen().
        addRow(kWeight, Database::kWeightTableName, F::kNumericFieldType, QStringLiteral("Weight"));
        addRow(kDailyGain, Database::kWeightTableName, F::kNumericFieldType, QStringLiteral("Daily Gain"));
        addRow(kNote, Database::kWeightTableName, F::kGeneralFieldType, QStringLiteral("Note"));
        addRow(kScore, Database::kWeightTableName, F::kNumericPositiveFieldType, QStringLiteral("Score"));
        addRow(kGrade, Database::kWeightTableName, F::kListOfValueType, QStringLiteral("Grade"));
        addRow(kChecked, Database::kWeightTableName, F::kDateFieldType, QStringLiteral("Checked"));
        addRow(kTimeTaken, Database::kWeightTableName, F::kTimeFieldType, QStringLiteral("Time Taken"));
        addRow(kBreed, Database::kAnimalTableName, F::kGeneralFieldType, QStringLiteral("Breed"));
        addRow(kDamBreed, Database::kAnimalTableName, F::kRelationalFieldType, QStringLiteral("Dam Breed"));
        setBaseField(kDamBreed, kBreed);
        // Built after the rows and the base field settings are stored, so nothing read during
        // construction can miss them. The manager gets a bare pointer to the table model, which
        // must therefore outlive it.
        m_fat = std::make_unique<FieldAttributeTableModel>(nullptr);
        m_fieldManager = std::make_unique<FieldManager>(nullptr, m_fat.get());
        m_app = Singleton<QuorvelApp>::construct(m_parent.get());
    }

    ~Fixture()
    {
        // The order matters: objects under m_parent go first, then the field manager, then the
        // table model it points to. The connection closes last, after everything that might still
        // query it.
        m_parent.reset();
        m_fieldManager.reset();
        m_fat.reset();
        delete Database::m_instance;
        TestSql::closeConnection();
    }

    // An open connection alone is not enough, as the Database instance must exist too. The
    // constructor cannot return a failure, so check this before using the rest.
    bool isOpen() const { return m_open && Database::m_instance; }
    IFieldManager* fieldManager() const { return m_fieldManager.get(); }
    QuorvelApp* app() const { return m_app; }
    const TestBoard& board() const { return m_board; }

    // Gives a field another label, as a user does on the field setup screen.
    static bool relabel(const QString& name, const QString& label)
    {
        // Names of tables and columns are put in with arg() because SQL placeholders can stand
        // only for values. A true result means the statement ran, not that a row changed: an
        // unknown field name updates nothing and still gives true.
        QSqlQuery query;
        query.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                          .arg(Database::kFieldAttributeTableName, IFieldAttributeTable::kLabelNameColumnName,
                               IFieldAttributeTable::kFieldNameColumnName));
        query.addBindValue(label);
        query.addBindValue(name);
        return query.exec();
    }

private:
    // As the schema upgrades keep a relational field's base field.
    static void setBaseField(const QString& relational, const QString& base)
    {
        // The link is kept as two settings keyed by the field name. For kDamBreed they are
        // "atf2_dambreed_baseField" = "atf1_breed" and "atf2_dambreed_relationship" = "Dam".
        Settings settings;
        settings.setSetting(relational + QStringLiteral("_baseField"), base);
        settings.setSetting(relational + QStringLiteral("_relationship"), QStringLiteral("Dam"));
    }

    static void addRow(const QString& name, const QString& location, const QString& type, const QString& label)
    {
        using F = IFieldAttributeTable;
        QSqlQuery query;
        // The replace form lets a row that clashes on a unique key be overwritten instead of
        // failing.
        query.prepare(QStringLiteral("INSERT OR REPLACE INTO %1 (%2, %3, %4, %5, %6, %7) VALUES (?, ?, ?, ?, ?, ?)")
                          .arg(Database::kFieldAttributeTableName, F::kFieldNameColumnName, F::kLabelNameColumnName,
                               F::kLocationColumnName, F::kFieldTypeColumnName, F::kIsIDColumnName,
                               F::kIsDeletedFlagColumnName));
        // Binding is by position, so this list must keep the order of the columns above: name,
        // label, location, type, then the ID and deleted flags, both false. Swapping two entries
        // would still run, but would store values in the wrong columns.
        for (const QString& value : {name, label, location, type, F::kFalseStr, F::kFalseStr})
            query.addBindValue(value);
        if (!query.exec())
            qWarning() << "draftingtest::Fixture - catalogue row not written" << name << query.lastError().text();
    }

    // Declared first, so it is destroyed last: the directory holding the database file outlives
    // the connection that the destructor closes.
    TestBoard m_board;
    bool m_open = false;
    std::unique_ptr<QObject> m_parent;
    std::unique_ptr<FieldAttributeTableModel> m_fat;
    std::unique_ptr<FieldManager> m_fieldManager;
    // Not deleted through this pointer; the application was constructed with m_parent, which the
    // destructor resets first.
    QuorvelApp* m_app = nullptr;
};

// The values of the record being weighed, by column.
class FieldValues : public IFieldValueModel
{
public:
    // The three record ids are ignored, so one map serves any record. A column that was not set
    // gives a null string.
    QString getFieldValue(const QString& column, qint64, qint64, qint64) const override
    {
        ++calls;
        return values.value(column);
    }

    QMap<QString, QString> values;
    // Counts lookups so that a test can tell whether a value was fetched; mutable because the
    // getter is const.
    mutable int calls = 0;
};

class LiveWeight : public ILiveWeightModel
{
public:
    void resetDamping() override {}
    // QString::number keeps six significant digits, so 123.4567 reads as "123.457" here while
    // weightAsDouble() returns it in full.
    QString weight() override { return QString::number(value); }
    double weightAsDouble() const override { return value; }
    bool isStable() override { return stable; }
    // Valid whatever the value, zero included; a test can vary only the value and the stability.
    bool isValidWeight() override { return true; }
    qint32 grossAtoDCounts() const override { return 0; }
    qint32 refGrossAtoDCounts() const override { return 0; }
    quint64 weighingTime() const override { return 0; }

    double value = 0;
    bool stable = true;
};

class DailyGain : public AbstractFeature
{
public:
    QString getFeatureName() const override { return kDailyGain; }
    bool isUserEditable() const override { return false; }
    QString getValue() const override { return value; }
    void setValue(const QString& text) override { value = text; }
    QString getUnits() const override { return QStringLiteral("kg/day"); }
    bool isCalculatedField() const override { return true; }
    bool isEnabled() override { return true; }

    // Starts invalid, so a test has to set a gain before a condition can see a usable one.
    QString value = kInvalidValue;
};

// The session state machine as far as drafting asks it, with one active state
// name; registers in the naming service for its lifetime.
class StateMachine : public TestStateMachine
{
public:
    // Matches the whole name of one state; an enclosing state is not reported as active as well.
    bool isInState(const QString& name) const override { return name == activeState; }

    QString activeState;
};

} // namespace draftingtest
