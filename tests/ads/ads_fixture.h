/*
 * Builds a complete database and application environment for one test, offers helpers that fill
 * it, and reads produced documents back as a tree. A test asks UnitHolder for a Unit, whose
 * constructor opens the database and then makes the application object and the table models on top
 * of it. The add helpers return new ids, or -1 on failure, and those ids feed later calls: an
 * animal and a session make a record, and a record and a drug make a treatment. Since the models
 * are reached through process-wide instances, one Unit must be gone before the next is made.
 */
#pragma once

// A private unit for the animal data document tests: a board with "db" of the
// installed schema, the application object with its field catalogue, field
// manager, layouts, drug catalogue and the record tables, filled through those
// classes. Also reads documents back (QXmlStreamReader) and checks them with
// xmllint against the schema in the resources.

#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/ifieldattributetable.h"
#include "database/recorddate.h"
#include "database/sessioncreation.h"
#include "database/sessiontablemodel.h"
#include "database/weighttablemodel.h"
#include "drugs/drugattributetablemodel.h"
#include "drugs/drugmanager.h"
#include "drugs/treatmenttablemodel.h"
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
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace AdsTest {

// One element of a document read back: attributes, own text, child elements.
struct Node
{
    // The qualified name with its prefix, such as "ads:name"; lookups compare it literally.
    QString name;
    QMap<QString, QString> attributes;
    QString text;
    QList<Node> children;

    // Elements read by parse have a name, so an empty name marks the node that stands for "not
    // found".
    bool isNull() const { return name.isEmpty(); }
    // The first child of that name; a null node when there is none.
    Node child(const QString& childName) const
    {
        for (const Node& node : children) {
            if (node.name == childName)
                return node;
        }
        return Node();
    }
    // Direct children only, in document order; empty when none has the name.
    QList<Node> all(const QString& childName) const
    {
        QList<Node> result;
        for (const Node& node : children) {
            if (node.name == childName)
                result.append(node);
        }
        return result;
    }
    // Follows "a/b/c" from this node, first matches only.
    Node at(const QString& path) const
    {
        Node node = *this;
        // A missing step gives a null node, which has no children, so the remaining steps stay
        // null and the caller needs to test only the result. An empty path splits into one empty
        // part and also ends in a null node.
        for (const QString& part : path.split(QLatin1Char('/')))
            node = node.child(part);
        return node;
    }
    // Keeps document order and repeats, so a test can compare the exact sequence of elements.
    QStringList childNames() const
    {
        QStringList names;
        for (const Node& node : children)
            names << node.name;
        return names;
    }
    // The name/value pairs of the children named pairName.
    QMap<QString, QString> pairs(const QString& pairName) const
    {
        // The map sorts by name and keeps the last value of a repeated name, so neither order nor
        // duplicates can be checked through it.
        QMap<QString, QString> result;
        for (const Node& node : all(pairName))
            result.insert(node.child(QStringLiteral("ads:name")).text, node.child(QStringLiteral("ads:value")).text);
        return result;
    }
};

// The document's root, read with QXmlStreamReader; error holds the reader's
// complaint when the text is not well-formed.
inline Node parse(const QString& xml, QString* error = nullptr)
{
    QXmlStreamReader reader(xml);
    // Holds the elements that are open at the moment, outermost first. An element is copied into
    // its parent only at its end tag, when its own children are complete. For <a><b/></a> the
    // stack grows to a, b; b's end moves it into a, and a's end leaves the stack empty and makes a
    // the root.
    QList<Node> stack;
    Node root;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            Node node;
            node.name = reader.qualifiedName().toString();
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                node.attributes.insert(attribute.qualifiedName().toString(), attribute.value().toString());
            // The reader reports namespace declarations apart from ordinary attributes, so they
            // are added here under "xmlns:" and the prefix. A default namespace has an empty
            // prefix and is stored as plain "xmlns:".
            for (const QXmlStreamNamespaceDeclaration& declaration : reader.namespaceDeclarations())
                node.attributes.insert(QStringLiteral("xmlns:") + declaration.prefix().toString(),
                                       declaration.namespaceUri().toString());
            stack.append(node);
        } else if (reader.isCharacters() && !stack.isEmpty()) {
            // Appends, because the reader may deliver the text of one element in several pieces,
            // for instance around a child element.
            stack.last().text += reader.text().toString();
        } else if (reader.isEndElement() && !stack.isEmpty()) {
            Node node = stack.takeLast();
            // Indentation between child elements is not text.
            if (!node.children.isEmpty() && node.text.trimmed().isEmpty())
                node.text.clear();
            if (stack.isEmpty())
                root = node;
            else
                stack.last().children.append(node);
        }
    }
    if (error)
        *error = reader.hasError() ? reader.errorString() : QString();
    // An error after some complete elements still gives a null node, so a caller never works on
    // part of a document.
    return reader.hasError() ? Node() : root;
}

// Runs "xmllint --noout --schema" with the resources' schema; empty when the
// document validates, else xmllint's complaint.
inline QString schemaProblems(const QString& xml)
{
    // Both statics last for the whole run: the schema is copied out of the resources once, and the
    // copy stays on disk until the temporary file object is destroyed at exit. The path is set
    // only after a successful copy, so a failed attempt is repeated on the next call.
    static QString schemaPath;
    static QTemporaryFile schemaCopy(QDir::tempPath() + QStringLiteral("/ads-schema-XXXXXX.xsd"));
    if (schemaPath.isEmpty()) {
        QFile resource(QStringLiteral(":/ads/schema.xsd"));
        if (!resource.open(QIODevice::ReadOnly) || !schemaCopy.open())
            return QStringLiteral("schema resource missing");
        schemaCopy.write(resource.readAll());
        // xmllint is another process and sees only what has reached the file, so buffered data has
        // to be flushed before it starts. The same holds for the document below.
        schemaCopy.flush();
        schemaPath = schemaCopy.fileName();
    }
    QTemporaryFile document(QDir::tempPath() + QStringLiteral("/ads-document-XXXXXX.xml"));
    if (!document.open())
        return QStringLiteral("no temporary file");
    document.write(xml.toUtf8());
    document.flush();
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"), schemaPath,
                                           document.fileName()});
    // Reached when the program cannot be started as well as when it runs for more than 30 seconds.
    if (!lint.waitForFinished(30000))
        return QStringLiteral("xmllint did not run (package libxml2-utils)");
    if (lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0)
        return QString();
    return QString::fromUtf8(lint.readAllStandardError());
}

// The declaration and the root's start tag on the first line.
inline bool startsWithDeclarationAndRoot(const QString& xml)
{
    // The space after the root's name is part of the match, so a root without attributes,
    // "<ads:body>", does not pass.
    return xml.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><ads:body "));
}

// Owns the board, the parent object and, through the destructor, the process-wide table models.
// When the database cannot be opened the constructor stops early and leaves m_app null, so a test
// should check isOpen() before using the helpers.
class Unit : public TestSql
{
public:
    Unit()
        : m_board(std::make_unique<TestBoard>())
        , m_parent(std::make_unique<QObject>())
    {
        // Made only when none is active, and given the application object instead of m_parent, so
        // tearing down a unit does not take it along.
        if (!INamingService::isActive())
            createT<INamingService>(QCoreApplication::instance());
        Singleton<DebugLogger>::instance().openLogFile();
        const QString eeprom = Eeprom::buildFileName(Eeprom::kBus, Eeprom::kAddress);
        QDir().mkpath(QFileInfo(eeprom).absolutePath());
        // The image's directory has to exist before the image can be written, hence the mkpath
        // above.
        SimulatedEeprom::writeImage(eeprom, SimulatedEeprom::blankImage(QStringLiteral("LW7300,100001")));
        Eeprom refreshed;
        m_open = openConnection(m_board->workDir() + QStringLiteral("/") + Database::kFileName);
        if (!m_open)
            return;
        Database::Initialise(m_parent.get());
        // SQLite then does not wait for the disk after each write. That risks the file only on a
        // power or system failure, which does not matter for a database that lasts one test.
        exec(QStringLiteral("PRAGMA synchronous = OFF"));
        // Start-up makes a current session; each test brings its own.
        exec(QStringLiteral("DELETE FROM SessionTable"));
        for (const QStringList& row : builtInRows())
            m_open = m_open && setCatalogueRow(row.at(0), row.at(1), row.at(2), row.at(3), row.at(4) == "id");
        // From here on the objects depend on one another: the animal, session and weight models
        // take the field manager and the feature model from the application object, so it must
        // exist first.
        m_app = Singleton<QuorvelApp>::construct(m_parent.get());
        m_app->featureModel();
        CurrentSessionModel::Initialise(m_parent.get());
        QuorvelApp& app = *m_app;
        AnimalTableModel::Initialise(m_parent.get(), app.fieldManager(), app.fieldAttributeTable(),
                                     Database::m_instance->m_animalTablePublisher, app.featureModel());
        SessionTableModel::Initialise(app.fieldManager(), app.featureModel(), m_parent.get());
        WeightTableModel::Initialise(m_parent.get(), app.fieldManager(), app.fieldAttributeTable(),
                                     Database::m_instance->m_weightTablePublisher, nullptr, app.featureModel());
        Singleton<DrugAttributeTableModel>::construct(m_parent.get());
        Singleton<TreatmentTableModel>::construct(m_parent.get());
    }

    ~Unit()
    {
        // Fetched while m_app can still be asked; the catalogue itself is deleted only after the
        // models and m_parent's children, which were handed it or objects that use it.
        IFieldAttributeTable* catalogue = m_app ? m_app->fieldAttributeTable() : nullptr;
        delete WeightTableModel::_instance;
        delete SessionTableModel::_instance;
        delete AnimalTableModel::m_instance;
        // The early return in the constructor leaves these two unmade, so their existence is
        // tested before instance() is called.
        if (Singleton<TreatmentTableModel>::exists())
            delete &Singleton<TreatmentTableModel>::instance();
        if (Singleton<DrugAttributeTableModel>::exists())
            delete &Singleton<DrugAttributeTableModel>::instance();
        m_parent.reset();
        // The interface pointer is cast across to the object's QObject base, so that QObject's
        // virtual destructor runs. Without a catalogue the cast gives null and the delete does
        // nothing.
        delete dynamic_cast<QObject*>(catalogue);
        // The connection closes after the last model is gone and before the board is released,
        // because the database file lies in the board's work directory.
        closeConnection();
        m_board.reset();
    }

    // name, location, type, label, "id" for an ID field.
    static QList<QStringList> builtInRows()
    {
        // Each row has five entries, which the constructor reads by position; a shorter row would
        // fail at row.at(4).
        return {
            {"eid", "AnimalTable", "generaltype", "EID", "id"},
            {"vid", "AnimalTable", "generaltype", "VID", "id"},
            {"dob", "AnimalTable", "datetype", "DOB", ""},
            {"breed", "AnimalTable", "listofvaluetype", "Breed", ""},
            {"weight", "WeightTable", "numerictype", "Weight", ""},
            {"draftdirection", "WeightTable", "listofvaluetype", "Draft", ""},
            {"datestamp", "WeightTable", "datetype", "Date", ""},
            {"timestamp", "WeightTable", "timetype", "Time", ""},
            {"animalnotes", "WeightTable", "generaltype", "Notes", ""},
            {"sessionname", "SessionTable", "generaltype", "Session", ""},
        };
    }

    // Replaces a row that clashes on a unique key instead of failing, so it can also change an
    // entry that exists. Flags are stored as the texts 'true' and 'false', not as numbers.
    static bool setCatalogueRow(const QString& name, const QString& location, const QString& type,
                                const QString& label, bool isId)
    {
        return exec(QStringLiteral("INSERT OR REPLACE INTO FieldAttributeTable (fieldname, location, fieldtype, "
                                   "labelname, isID, isDeletedFlag, maxinputlen) VALUES (?, ?, ?, ?, ?, 'false', 8)"),
                    {name, location, type, label, isId ? QStringLiteral("true") : QStringLiteral("false")});
    }

    // The fields() and drugs() accessors dereference m_app and need this to be true. A failed
    // catalogue row also makes it false, though the models were still built.
    bool isOpen() const { return m_open && m_app && Database::m_instance && AnimalTableModel::m_instance; }
    QuorvelApp* app() const { return m_app; }
    FieldManager* fields() const { return m_app->_fieldManager(false); }
    DrugManager* drugs() const { return m_app->_drugManager(); }

    // A custom field made as the setup screens make it.
    FieldPtr addField(FieldLocation location, const QString& label, FieldType type = FieldType::General)
    {
        // A null result passes through to the caller. For General no type is set, so the field
        // keeps what addField gave it.
        FieldPtr field = fields()->addField(location, label);
        if (field && type != FieldType::General)
            field->setType(type);
        return field;
    }

    // Shows the fields, in this order, in the session's data table.
    void showInDataTable(qint64 sessionId, const QStringList& names)
    {
        FieldLayoutSetupModel* layouts = fields()->layouts();
        FieldList list(FieldLayoutSetupModel::kDataTableFieldLayout, sessionId);
        for (const QString& name : names) {
            // A leading minus puts the field into the layout but hides it: {"eid", "-breed"} gives
            // a visible eid followed by a hidden breed, looked up without the minus.
            const bool visible = !name.startsWith(QLatin1Char('-'));
            list.append(QSharedPointer<LayoutField>::create(visible ? name : name.mid(1), visible,
                                                            m_app->fieldAttributeTable(), fields()));
        }
        layouts->setFieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, list, sessionId);
    }

    // A session starting on the local day (no date: none) at the time text.
    qint64 addSession(const QString& name, const QDate& start = QDate(), const QString& startTime = QString())
    {
        // The number is used up even when the session cannot be made, so a later call never tries
        // the same id again. The first session gets 1.
        const qint64 id = ++m_lastSession;
        if (!CreateOneSessionInSessionTable(id, start.isValid(), QDateTime(start, QTime(12, 0)), QString(), 0.01))
            return -1;
        AVMap values {{SessionTableModel::kSessionNameColumnName, name}};
        if (!startTime.isEmpty())
            values.insert(SessionTableModel::kSessionStartTimeColumnName, startTime);
        // The name is written in a second step, after the row exists; if that update fails the
        // result is -1.
        return SessionTableModel::_instance->updateSessionRow(id, values) ? id : -1;
    }

    // With an empty map the record stays as addAnimalRecord made it, which gives a test an animal
    // without any values.
    qint64 addAnimal(const AVMap& values)
    {
        const qint64 id = AnimalTableModel::m_instance->addAnimalRecord();
        if (id < 0 || (!values.isEmpty() && !AnimalTableModel::m_instance->updateAnimalRow(id, values)))
            return -1;
        return id;
    }

    // A weight record on the local day at the time text, with further values.
    qint64 addRecord(qint64 animalId, qint64 sessionId, const QDate& day, const QString& time, AVMap values = {})
    {
        // The first record of a session stamps its start and every record its
        // end with the clock; the tests keep the times they gave.
        const QString times = QStringLiteral("sessionstartdate, sessionstarttime, sessionenddate, sessionendtime");
        // The replace turns the column list into one expression, quote(sessionstartdate) || ',' ||
        // quote(sessionstarttime) and so on, which yields a single text such as
        // 1577836800,'08:00',NULL,NULL. quote() writes a missing value as the word NULL; a bare
        // NULL would make the whole concatenation NULL. This has to run before the record is
        // added, since adding it changes these columns.
        const QStringList kept = column(QStringLiteral("SELECT quote(%1) FROM SessionTable WHERE sessionid = ?")
                                            .arg(QString(times).replace(", ", ") || ',' || quote(")),
                                        {sessionId})
                                     .value(0)
                                     .split(',');
        const qint64 id = WeightTableModel::_instance->addWeightRecordWithoutWeight(animalId, sessionId);
        // The day and time arguments win over entries for the same columns in the passed values.
        // The map is a copy, so the caller's own stays unchanged.
        values.insert(WeightTableModel::kDateStampColumnName, recorddate::localMidnight(day));
        values.insert(WeightTableModel::kTimeStampColumnName, time);
        // Anything but four parts is refused: an unknown session yields a single empty part, and a
        // comma inside a stored value would yield five.
        if (id < 0 || !WeightTableModel::_instance->updateWeightRow(id, values) || kept.size() != 4)
            return -1;
        // The quoted values are SQL literals of the session's own columns.
        if (!exec(QStringLiteral("UPDATE SessionTable SET sessionstartdate = %1, sessionstarttime = %2, "
                                 "sessionenddate = %3, sessionendtime = %4 WHERE sessionid = ?")
                      .arg(kept.at(0), kept.at(1), kept.at(2), kept.at(3)),
                  {sessionId}))
            return -1;
        return id;
    }

    // Only name, units, dosage, pro rata flag and the two withholding periods can be chosen; the
    // type is the same for each drug. A failed save gives the null drug.
    Drug addDrug(const QString& name, const QString& units, bool proRata, int withholdingDays = 0,
                 int exportDays = 0, double dosage = 2.5)
    {
        Drug drug = drugs()->newDrug();
        drug.setDrugName(name);
        drug.setDrugType(QStringLiteral("Drench"));
        drug.setUnits(units);
        drug.setProRata(proRata);
        drug.setDosage(dosage);
        drug.setDomesticSlaughterWithholdingDays(withholdingDays);
        drug.setExportSlaughterWithholdingDays(exportDays);
        return drugs()->saveDrug(drug) ? drug : Drug::null();
    }

    // Unix times: 0 for none.
    qint64 addTreatment(qint64 weightId, qint64 drugId, const QString& batch, double dose, qint64 expiry = 0,
                        qint64 withholding = 0, qint64 exportDate = 0)
    {
        using T = TreatmentTableModel;
        TreatmentTableModel& table = Singleton<TreatmentTableModel>::instance();
        const qint64 id = table.addRecord();
        // Session and animal are read from the weight record rather than passed in, so a treatment
        // cannot disagree with the record it belongs to. The record must therefore exist before
        // this call.
        const AVMap values {
            {T::kSessionIdColumnName, WeightTableModel::_instance->sessionIdInWeightTable(weightId)},
            {T::kAnimalIdColumnName, WeightTableModel::_instance->animalIdInWeightTable(weightId)},
            {T::kWeightIdColumnName, weightId},
            {T::kDrugIdColumnName, drugId},
            {T::kDrugBatchColumnName, batch},
            {T::kDrugDosageColumnName, dose},
            {T::kDrugExpiryColumnName, expiry},
            {T::kDomesticSlaughterWithholdingDateColumnName, withholding},
            {T::kExportSlaughterWithholdingDateColumnName, exportDate},
        };
        return id >= 0 && table.updateRow(id, values) ? id : -1;
    }

    // Many plain rows at once, past the table classes (their checks would
    // take seconds per thousand): sessions with start days, animals with EIDs.
    bool addBareSessions(int count)
    {
        // One transaction around the loop spares SQLite a commit per row, which is what makes
        // large counts quick.
        QSqlDatabase::database().transaction();
        bool ok = true;
        for (int i = 0; i < count && ok; ++i) {
            const qint64 id = ++m_lastSession;
            // Start days run on from 1 January 2020, one per session: i = 0 gives that day and i =
            // 31 gives 1 February. Ids come from the same counter as addSession, so the two can be
            // mixed. The first failure ends the loop; the rows before it are still committed, but
            // the result is false.
            ok = exec(QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname, sessionstartdate, "
                                     "sessiondirty) VALUES (?, ?, ?, 'false')"),
                      {id, QStringLiteral("Bulk %1").arg(id),
                       recorddate::localMidnight(QDate(2020, 1, 1).addDays(i))});
        }
        return QSqlDatabase::database().commit() && ok;
    }
    QList<qint64> addBareAnimals(int count)
    {
        QList<qint64> ids;
        QSqlDatabase::database().transaction();
        QSqlQuery query;
        // Prepared once and executed per row with a new value, which saves parsing the statement
        // each time.
        query.prepare(QStringLiteral("INSERT INTO AnimalTable (eid) VALUES (?)"));
        for (int i = 0; i < count; ++i) {
            // Pads the number to twelve digits, so i = 7 becomes "982 000000000007" and the EIDs
            // within one call differ. The numbering restarts at 0 on the next call.
            query.addBindValue(QStringLiteral("982 %1").arg(i, 12, 10, QLatin1Char('0')));
            // A failed insert ends the loop, so the caller notices it by a list shorter than
            // count.
            if (!query.exec())
                break;
            ids << query.lastInsertId().toLongLong();
        }
        QSqlDatabase::database().commit();
        return ids;
    }

private:
    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<QObject> m_parent;
    QuorvelApp* m_app = nullptr;
    bool m_open = false;
    // The last session id handed out, shared by addSession and addBareSessions.
    qint64 m_lastSession = 0;
};

// The unit of a test: made afresh for every row, except that the rows of a
// test function that only reads share one (made for its first row).
class UnitHolder
{
public:
    // True when the unit is new (the caller fills it).
    bool prepare(const QStringList& readOnlyFunctions)
    {
        const QString function = QString::fromLatin1(QTest::currentTestFunction());
        // Reuse needs all three: a unit exists, the function is the one it was made for, and that
        // function is listed. Rows of a listed function after the first therefore see whatever the
        // first row's setup left, and must not write.
        if (m_unit && function == m_function && readOnlyFunctions.contains(function))
            return false;
        // The old unit has to be destroyed before the new one is constructed. With the assignment
        // alone, the new unit would be built first and the old destructor would then delete the
        // models that the new one had just installed.
        m_unit.reset();
        m_unit = std::make_unique<Unit>();
        m_function = function;
        return true;
    }
    // Drops the unit at once; the next prepare() makes a new one even within a listed function.
    void reset() { m_unit.reset(); }
    Unit* get() const { return m_unit.get(); }
    // Null before the first prepare() and after reset(), so neither this nor the dereference below
    // may be used then.
    Unit* operator->() const { return m_unit.get(); }
    Unit& operator*() const { return *m_unit; }

private:
    std::unique_ptr<Unit> m_unit;
    QString m_function;
};

} // namespace AdsTest
