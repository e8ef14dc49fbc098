/*
 * Builds the surroundings a SerialPortManager needs and takes them down again in a fixed order.
 * The constructor opens the database, adds the catalogue rows, then builds the application object,
 * the EID relay, the regional settings and the wired lines; a failure on the way ends up in
 * isOpen(). environment() hands these objects to a manager together with callbacks that use the
 * public saves and sessionRow, so a test steers and observes the manager through those two. Qt
 * objects hang on one parent object, which goes before the connection and the board.
 */
#pragma once

// A private board for the port manager's tests: a "db" with the schema and the
// catalogue rows of a few fields, the application object (field manager and
// layouts), the EID relay, bridged wired lines under "<root>/sim", and a
// manager whose saves and session row the test controls.

#include "database/database.h"
#include "database/ifieldattributetable.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "field/ifieldmanager.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "platform/simulatedserialports_sim.h"
#include "startup/quorvelapp.h"
#include "serialport/electronicidportmodel.h"
#include "serialport/serialportmanager.h"
#include "testboard.h"
#include "testsql.h"

#include <QSqlQuery>
#include <QVariant>

#include <memory>

// Values of one row for insertRow(). isId is stored as the table's own true or false string, not
// as a number.
struct CatalogueRow {
    QString name;
    QString label;
    QString location;
    QString type;
    bool isId;
};

class PortManagerFixture
{
public:
    // eid and vid (animal IDs) and weight, which the installed catalogue
    // already holds, and two user-defined animal fields.
    static QList<CatalogueRow> defaultRows()
    {
        using F = IFieldAttributeTable;
        return {
            {"eid", "EID", Database::kAnimalTableName, F::kGeneralFieldType, true},
            {"vid", "VID", Database::kAnimalTableName, F::kGeneralFieldType, true},
            {"weight", "Weight", Database::kWeightTableName, F::kNumericFieldType, false},
            {"atf0001", "Tag date", Database::kAnimalTableName, F::kDateFieldType, false},
            {"atf0002", "Paddock", Database::kAnimalTableName, F::kGeneralFieldType, false},
        };
    }

    explicit PortManagerFixture(const QList<CatalogueRow>& rows = defaultRows())
        : m_board(std::make_unique<TestBoard>())
        , m_parent(std::make_unique<QObject>())
    {
        // The database file lies in the board's work directory, so m_board has to exist first.
        m_open = TestSql::openConnection(m_board->workDir() + QStringLiteral("/") + Database::kFileName);
        if (m_open)
            Database::Initialise(m_parent.get());
        // insertRow() stands left of the && so that it runs for the remaining rows even after a
        // failure, while m_open stays false once it was false. The rows go in before the
        // application object is built, so they are there for whatever it reads on starting.
        for (const CatalogueRow& row : rows)
            m_open = insertRow(row) && m_open;
        m_app = Singleton<QuorvelApp>::construct(m_parent.get());
        ElectronicIDPortModel::Initialise(m_parent.get());
        m_regional = new RegionalSettingsModel(m_parent.get());
        m_lines = std::make_unique<SimulatedSerialPorts>();
        for (const char* name : {"ttySP1", "ttySP0", "ttyGS0"})
            m_open = m_lines->addDevice(QString::fromLatin1(name)) && m_open;
    }

    ~PortManagerFixture()
    {
        // The pointer is fetched while m_app can still be asked. The parent goes first, then the
        // catalogue; the lines, the connection and the board outlast the objects that were built
        // on them.
        IFieldAttributeTable* catalogue = m_app->fieldAttributeTable();
        m_parent.reset();
        delete catalogue;
        m_lines.reset();
        TestSql::closeConnection();
        m_board.reset();
    }

    bool isOpen() const { return m_open; }
    QObject* parent() const { return m_parent.get(); }
    IFieldManager* fieldManager() const { return m_app->fieldManager(); }
    IFieldLayoutSetupModel* layouts() const { return fieldManager()->layouts(); }
    RegionalSettingsModel* regional() const { return m_regional; }
    static QString farEnd(const QString& device) { return SimulatedSerialPorts::simPath(device); }

    // The callbacks capture this, so a manager must not call them after the fixture is gone.
    // sessionRow is read at each call: a test may change it after the manager was made.
    SerialPortManager::Environment environment()
    {
        SerialPortManager::Environment environment;
        environment.fieldManager = fieldManager();
        environment.fieldAttributes = m_app->fieldAttributeTable();
        environment.regionalSettings = m_regional;
        environment.saveCurrentSettings = [this] {
            ++saves;
            return true;
        };
        environment.currentSessionRow = [this] { return sessionRow; };
        return environment;
    }

    // A manager owned by the fixture's parent object.
    SerialPortManager* makeManager() { return new SerialPortManager(m_parent.get(), environment()); }

    // Shows exactly these fields, in the data-entry layout's own order.
    void showOnDataEntryForm(const QStringList& names)
    {
        const FieldList form = layouts()->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1);
        for (const QSharedPointer<LayoutField>& entry : form) {
            if (entry && entry->field())
                layouts()->setFieldVisible(entry->field()->name(), names.contains(entry->field()->name()));
        }
        // The loop above reaches only fields that already have an entry in the layout; this one
        // also asks for names without one.
        for (const QString& name : names)
            layouts()->setFieldVisible(name, true);
    }

    // The visible fields of the data-entry layout, in order.
    QStringList dataEntryFormFields() const
    {
        QStringList names;
        const FieldList form = layouts()->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1);
        for (const QSharedPointer<LayoutField>& entry : form) {
            if (entry && entry->visible() && entry->field())
                names.append(entry->field()->name());
        }
        return names;
    }

    // Counts the manager's save requests. The callback reports success each time.
    int saves = 0;
    AVMap sessionRow;

private:
    static bool insertRow(const CatalogueRow& row)
    {
        using F = IFieldAttributeTable;
        QSqlQuery query;
        // Table and column names cannot be bound, so they are put into the text. A row that breaks
        // a uniqueness rule is skipped and exec() still returns true.
        query.prepare(QStringLiteral("INSERT OR IGNORE INTO %1 (%2, %3, %4, %5, %6, %7) VALUES (?, ?, ?, ?, ?, ?)")
                          .arg(Database::kFieldAttributeTableName, F::kFieldNameColumnName, F::kLabelNameColumnName,
                               F::kLocationColumnName, F::kFieldTypeColumnName, F::kIsIDColumnName,
                               F::kIsDeletedFlagColumnName));
        // The order must match the column list above; the last value marks the row as not deleted.
        for (const QString& value : {row.name, row.label, row.location, row.type,
                                     row.isId ? F::kTrueStr : F::kFalseStr, F::kFalseStr})
            query.addBindValue(value);
        return query.exec();
    }

    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<QObject> m_parent;
    QuorvelApp* m_app = nullptr;
    RegionalSettingsModel* m_regional = nullptr;
    std::unique_ptr<SimulatedSerialPorts> m_lines;
    bool m_open = false;
};
