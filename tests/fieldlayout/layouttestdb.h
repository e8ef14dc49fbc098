#pragma once

// A private unit for the field layout tests: a board with "db" carrying the
// installed schema, catalogue rows for the built-in columns the layouts use
// (labelled with their names, as the start-up checks leave them), sessions 1
// (the current one) and 2, and the application object with its catalogue,
// field manager and current-session model. Everything is gone again when it
// is destroyed.

#include "database/database.h"
#include "database/ifieldattributetable.h"
#include "drugs/drugattributetablemodel.h"
#include "features/featuresmodel.h"
#include "field/fieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/eeprom.h"
#include "platform/simulatedeeprom_sim.h"
#include "startup/quorvelapp.h"
#include "settings/settings.h"
#include "testboard.h"
#include "testsql.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

#include <memory>

class LayoutTestDb : public TestSql
{
public:
    struct Row
    {
        QString name;
        QString location;
        QString type;
        bool isId;
    };

    // The built-in columns of the record tables that the tests rely on.
    static QList<Row> builtInRows()
    {
        return {
            {"vid", "AnimalTable", "generaltype", true},
            {"eid", "AnimalTable", "generaltype", true},
            {"dob", "AnimalTable", "datetype", false},
            {"breed", "AnimalTable", "listofvaluetype", false},
            {"dameid", "AnimalTable", "relationaltype", false},
            {"damvid", "AnimalTable", "relationaltype", false},
            {"datestamp", "WeightTable", "datetype", false},
            {"timestamp", "WeightTable", "timetype", false},
            {"weight", "WeightTable", "numerictype", false},
            {"dailyweightgain", "WeightTable", "numerictype", false},
            {"fleeceweight", "WeightTable", "numerictype", false},
            {"animalnotes", "WeightTable", "generaltype", false},
            {"parentalstatus", "WeightTable", "generaltype", false},
            {"modified", "WeightTable", "generaltype", false},
            {"userstamp", "WeightTable", "generaltype", false},
            {"sessionname", "SessionTable", "generaltype", false},
            {"sessionstartdate", "SessionTable", "datetype", false},
            {"sessioncount", "SessionTable", "numerictype", false},
            {"sessionnote", "SessionTable", "generaltype", false},
        };
    }

    // model: the model record of the board EEPROM ("LW7300,1"); empty for none.
    explicit LayoutTestDb(const QString& model = QStringLiteral("LW7300,100001"))
        : m_board(std::make_unique<TestBoard>())
        , m_parent(std::make_unique<QObject>())
    {
        if (!INamingService::isActive())
            createT<INamingService>(QCoreApplication::instance());
        // The log of this unit is written under its own board root.
        Singleton<DebugLogger>::instance().openLogFile();
        if (!model.isEmpty()) {
            const QString eeprom = Eeprom::buildFileName(Eeprom::kBus, Eeprom::kAddress);
            QDir().mkpath(QFileInfo(eeprom).absolutePath());
            SimulatedEeprom::writeImage(eeprom, SimulatedEeprom::blankImage(model));
            // The security record is cached process-wide: read this unit's.
            Eeprom refreshed;
        }
        m_open = openConnection(m_board->workDir() + QStringLiteral("/") + Database::kFileName);
        if (!m_open)
            return;
        Database::Initialise(m_parent.get());
        // A test board needs no power-cut safety; it needs speed.
        exec(QStringLiteral("PRAGMA synchronous = OFF"));
        for (const Row& row : builtInRows())
            m_open = m_open && insertRow(row.name, row.location, row.type, row.name, row.isId);
        m_open = m_open
            && exec(QStringLiteral("INSERT OR IGNORE INTO SessionTable (sessionid, sessionname) VALUES (1, 'Session_001')"))
            && exec(QStringLiteral("INSERT OR IGNORE INTO SessionTable (sessionid, sessionname) VALUES (2, 'Session_002')"));
        Settings().setSetting(QString::fromLatin1(Settings::kCurrentSessionKey), QStringLiteral("1"));
        m_app = Singleton<QuorvelApp>::construct(m_parent.get());
        // The capability model reads the EEPROM written above when it is made.
        m_app->featureModel();
        CurrentSessionModel::Initialise(m_parent.get());
    }

    ~LayoutTestDb()
    {
        IFieldAttributeTable* catalogue = m_app ? m_app->fieldAttributeTable() : nullptr;
        // A test that made the drug table leaves it to the unit to end.
        if (Singleton<DrugAttributeTableModel>::exists())
            delete &Singleton<DrugAttributeTableModel>::instance();
        m_parent.reset();
        delete dynamic_cast<QObject*>(catalogue);
        closeConnection();
        m_board.reset();
    }

    // Switches user log-on on or off in the board EEPROM.
    static bool setSecurity(bool on)
    {
        const QString eeprom = Eeprom::buildFileName(Eeprom::kBus, Eeprom::kAddress);
        QFile file(eeprom);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QByteArray image = file.readAll();
        file.close();
        const QByteArray record = Eeprom::kSecurityLabel.toLatin1() + (on ? "1,1" : "1,0") + '\0';
        image.replace(Eeprom::kSecurityOffset, record.size(), record);
        const bool written = SimulatedEeprom::writeImage(eeprom, image);
        Eeprom refreshed;
        return written;
    }

    bool isOpen() const { return m_open && m_app && Database::m_instance; }
    const TestBoard& board() const { return *m_board; }
    QObject* parent() const { return m_parent.get(); }
    QuorvelApp* app() const { return m_app; }
    IFieldAttributeTable* fat() const { return m_app->fieldAttributeTable(); }
    FieldManager* manager() const { return m_app->_fieldManager(false); }
    FieldLayoutSetupModel* layouts() const { return manager()->layouts(); }

    // A catalogue row written behind the catalogue's back (before it is read),
    // replacing the one the start-up checks made.
    static bool insertRow(const QString& name, const QString& location, const QString& type, const QString& label,
                          bool isId, bool deleted = false)
    {
        QSqlQuery query;
        query.prepare(QStringLiteral("INSERT OR REPLACE INTO FieldAttributeTable (fieldname, location, fieldtype, "
                                     "labelname, isID, isDeletedFlag) VALUES (?, ?, ?, ?, ?, ?)"));
        query.addBindValue(name);
        query.addBindValue(location);
        query.addBindValue(type);
        query.addBindValue(label);
        query.addBindValue(isId ? QStringLiteral("true") : QStringLiteral("false"));
        query.addBindValue(deleted ? QStringLiteral("true") : QStringLiteral("false"));
        return query.exec();
    }
    // The debug log written so far.
    static QString logText() { return TestSupport::logText(); }

    // The field names of a layout's entries, "-" marking hidden ones.
    static QStringList names(const FieldList& list)
    {
        QStringList result;
        for (const QSharedPointer<LayoutField>& entry : list) {
            const FieldPtr field = entry->field();
            const QString name = field ? field->name() : QStringLiteral("?");
            result << (entry->visible() ? name : QLatin1Char('-') + name);
        }
        return result;
    }

private:
    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<QObject> m_parent;
    QuorvelApp* m_app = nullptr;
    bool m_open = false;
};
