// Makes one example database of demonstration mode: the program's current
// schema with a few sessions of weighed animals, so that a unit switched to
// demonstration mode has something to show. Its fields carry the labels of
// the model's factory settings, as a new unit's do. Run at build time:
//   quorvel-demo-database OUTPUT MODEL_CODE
// The file is written power-safe; an existing OUTPUT is replaced.

#include "database/database.h"
#include "database/databaseschema.h"
#include "database/recorddate.h"
#include "database/sessiontablemodel.h"
#include "database/animaltablemodel.h"
#include "database/weighttablemodel.h"
#include "database/sqlutils.h"
#include "database/ifieldattributetable.h"
#include "database/sqltransaction.h"
#include "database/weightrecordwriter.h"
#include "misc/safefilewriter.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "namingservice/inamingservice.h"
#include "settings/datafieldserializer.h"
#include "settings/factorysettings.h"
#include "settings/favouritecontainer.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

struct DemoDatabaseShape
{
    int sessions;
    int animals;
};

// Smaller models get smaller examples.
DemoDatabaseShape demoDatabaseShape(int modelCode)
{
    switch (modelCode) {
    case 2: return {3, 20};
    case 1: return {4, 30};
    default: return {5, 40};
    }
}

bool demoDatabaseFill(int modelCode)
{
    const DemoDatabaseShape shape = demoDatabaseShape(modelCode);
    using A = AnimalTableModel;
    using S = SessionTableModel;
    using W = WeightTableModel;
    const QString animalInsert = QStringLiteral("INSERT INTO %1 (%2, %3, %4) VALUES (?, ?, ?)")
                                     .arg(Database::kAnimalTableName, A::kAnimalIdColumnName, A::kVIDColumnName,
                                          A::kEIDColumnName);
    for (int animal = 1; animal <= shape.animals; ++animal) {
        const QString vid = QStringLiteral("D%1").arg(animal, 3, 10, QLatin1Char('0'));
        const QString eid = QStringLiteral("982 %1").arg(qint64(91000000000) + animal, 12, 10, QLatin1Char('0'));
        if (!SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(animalInsert, animal, vid, eid)))
            return false;
    }
    // Dirty sessions: the program's start-up brings their layouts up to date.
    const QString sessionInsert = QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6) VALUES (?, ?, ?, ?, ?)")
                                      .arg(Database::kSessionTableName, S::kSessionIdColumnName,
                                           S::kSessionNameColumnName, S::kSessionStartDateColumnName,
                                           S::kSessionResolutionColumnName, S::kSessionDirtyColumnName);
    const QString weightInsert = QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6) VALUES (?, ?, ?, ?, ?)")
                                     .arg(Database::kWeightTableName, W::kAnimalIdColumnName, W::kSessionIdColumnName,
                                          W::kDateStampColumnName, W::kTimeStampColumnName, W::kWeightColumnName);
    const QDate first(2025, 3, 3);
    for (int session = 1; session <= shape.sessions; ++session) {
        const QDate day = first.addDays(28 * (session - 1));
        const qint64 midnight = recorddate::localMidnight(day);
        if (!SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(
                sessionInsert, session, QStringLiteral("Demo_%1").arg(session, 3, 10, QLatin1Char('0')), midnight,
                0.1, S::kSessionDirtyTrueStr)))
            return false;
        for (int animal = 1; animal <= shape.animals; ++animal) {
            // A steady gain with a little spread between animals.
            const double weight = 180.0 + (animal % 7) * 6.5 + (session - 1) * 21.0 + (animal % 3) * 1.2;
            const QString time = QStringLiteral("%1:%2:00")
                                     .arg(8 + animal / 30, 2, 10, QLatin1Char('0'))
                                     .arg((animal * 2) % 60, 2, 10, QLatin1Char('0'));
            if (!SqlUtils::execSqlCommand(
                    SqlUtils::parameterizedQuery(weightInsert, animal, session, midnight, time, weight)))
                return false;
        }
    }
    // Each record holds the gains the unit would have stored with it.
    SqlTransaction transaction;
    WeightRecordWriter gains;
    for (int animal = 1; animal <= shape.animals; ++animal)
        gains.noteAnimal(animal);
    return gains.finish() && transaction.commit();
}

// The model's factory settings document, as the program ships it: the
// example is the same for every language and mode, so it takes the default
// language's livestock document.
QString factoryDocument(int modelCode)
{
    const char* prefix = modelCode == 1 ? "lw72" : modelCode == 2 ? "lw71" : "lw73";
    return QStringLiteral(":/model_favourites/%1_%2_%3%4")
        .arg(QString::fromLatin1(prefix), RegionalSettingsModel::kDefaultLanguage, factorysettings::kRegionDefault,
             FavouriteContainer::kFileExtension);
}

// Gives the new fields the labels their factory definitions name. The
// program's own factory loader needs the whole program (its field manager
// and layouts), which this tool does not build, so it writes the labels only:
// the fields' other attributes are the catalogue's defaults either way.
bool writeFactoryLabels(int modelCode, const QStringList& fields, QTextStream& err)
{
    QFile file(factoryDocument(modelCode));
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file)) {
        err << "quorvel-demo-database: cannot read " << file.fileName() << "\n";
        return false;
    }
    const QDomElement dataFields = document.documentElement()
                                       .firstChildElement(QStringLiteral("Settings"))
                                       .firstChildElement(QStringLiteral("FieldLayoutSetup"))
                                       .firstChildElement(QStringLiteral("DataFields"));
    using F = IFieldAttributeTable;
    const QString update = QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                               .arg(Database::kFieldAttributeTableName, F::kLabelNameColumnName,
                                    F::kFieldNameColumnName);
    SqlTransaction transaction;
    int labelled = 0;
    for (QDomElement element = dataFields.firstChildElement(DataFieldSerializer::kDataField); !element.isNull();
         element = element.nextSiblingElement(DataFieldSerializer::kDataField)) {
        DataFieldSerializer definition;
        if (!definition.load(nullptr, element, true) || !fields.contains(definition.m_name)
            || definition.m_label.isEmpty())
            continue;
        if (!SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(update, definition.m_label, definition.m_name))) {
            transaction.rollback();
            return false;
        }
        ++labelled;
    }
    if (labelled == 0) {
        err << "quorvel-demo-database: " << file.fileName() << " labels no field\n";
        transaction.rollback();
        return false;
    }
    return transaction.commit();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = app.arguments();
    bool codeOk = false;
    const int modelCode = arguments.value(2).toInt(&codeOk);
    if (arguments.size() != 3 || !codeOk || modelCode < 1 || modelCode > 3) {
        err << "usage: quorvel-demo-database OUTPUT MODEL_CODE (1, 2 or 3)\n";
        return 64;
    }
    const QString output = QFileInfo(arguments.at(1)).absoluteFilePath();
    QTemporaryDir work;
    if (!work.isValid() || !QDir::setCurrent(work.path())) {
        err << "quorvel-demo-database: no working directory\n";
        return 1;
    }
    createT<INamingService>(&app);
    QString reason;
    bool made = Database::openConnection(&reason);
    if (made) {
        bool installed = false;
        const QStringList fields = DatabaseSchema::installOrUpgrade(&installed, &reason);
        // The statistics triggers keep each session's counts as the records
        // go in; the catalogue rows are those the program's start-up makes.
        if (installed)
            Database::createDbTriggersOnWeightTable();
        made = installed && Database::checkFieldAttributesOfAllTablesExist()
            && writeFactoryLabels(modelCode, fields, err) && demoDatabaseFill(modelCode);
    }
    Settings::clearCache();
    {
        QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    if (!made) {
        err << "quorvel-demo-database: the database was not made " << reason << "\n";
        return 1;
    }
    QFile file(work.filePath(Database::kFileName));
    if (!file.open(QIODevice::ReadOnly)) {
        err << "quorvel-demo-database: cannot read the database made\n";
        return 1;
    }
    QString error;
    if (!SafeFileWriter::write(output, file.readAll(), &error)) {
        err << "quorvel-demo-database: cannot write " << output << ": " << error << "\n";
        return 1;
    }
    return 0;
}
