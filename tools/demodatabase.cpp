// Makes one example database of demonstration mode: the program's current
// schema with a few sessions of weighed animals, so that a unit switched to
// demonstration mode has something to show. Run at build time:
//   quorvel-demo-database OUTPUT MODEL_CODE
// The file is written power-safe; an existing OUTPUT is replaced.

#include "database/database.h"
#include "database/databaseschema.h"
#include "database/recorddate.h"
#include "database/sessiontablemodel.h"
#include "database/animaltablemodel.h"
#include "database/weighttablemodel.h"
#include "database/sqlutils.h"
#include "misc/safefilewriter.h"
#include "namingsevice/inamingservice.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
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
    return true;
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
        DatabaseSchema::installOrUpgrade(&installed);
        // The statistics triggers keep each session's counts as the records go in.
        if (installed)
            Database::createDbTriggersOnWeightTable();
        made = installed && demoDatabaseFill(modelCode);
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
