#pragma once

#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/sessiontablemodel.h"
#include "database/weighttablemodel.h"
#include "hardware/lcddisplay.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/boardpaths.h"
#include "startup/quorvelapp.h"
#include "security/isecuritymanager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QTemporaryDir>

// The scratch board of the record benchmarks: the board root in the
// temporary folder, the working directory in its /mnt/nand, and the logger,
// the naming service and the database set up as start-up does.
inline bool benchOpenBoard(const QTemporaryDir& work, QObject* app, QObject* parent)
{
    if (!work.isValid())
        return false;
    BoardPaths::setRoot(work.path());
    QDir().mkpath(work.path() + QStringLiteral("/mnt/nand"));
    QDir::setCurrent(work.path() + QStringLiteral("/mnt/nand"));

    Singleton<DebugLogger>::construct(nullptr);
    createT<INamingService>(app);
    // Opened as the program opens it, with the layers it puts under SQLite.
    if (!Database::openConnection())
        return false;
    Database::Initialise(parent);
    return true;
}

// Log-on switched off: the benchmark's user may do and edit everything.
class BenchOpenSecurity : public ISecurityManager
{
public:
    bool isSecurityEnabled() override { return false; }
    User currentUser() const override { return User(Role(0, 0)); }
};

// The application object, the current session and the animal, session and
// weight table models on the open board, made as start-up makes them, in
// its order; the current session is the one the settings name.
inline QuorvelApp* benchStartRecordTables(QObject* parent, ISecurityManager* security)
{
    QuorvelApp* quorvel = Singleton<QuorvelApp>::construct(parent);
    CurrentSessionModel::Initialise(parent);
    IFieldManager* fields = quorvel->fieldManager();
    AnimalTableModel::Initialise(parent, fields, quorvel->fieldAttributeTable(),
                                 Database::m_instance->m_animalTablePublisher, quorvel->featureModel());
    SessionTableModel::Initialise(fields, quorvel->featureModel(), parent);
    WeightTableModel::Initialise(parent, fields, quorvel->fieldAttributeTable(),
                                 Database::m_instance->m_weightTablePublisher, security, quorvel->featureModel());
    return quorvel;
}

// The kernel command line of the board naming the 7-inch panel, for the
// benchmarks that lay out screens at the unit's size.
inline bool benchWritePanelCommandLine()
{
    const QString path = BoardPaths::path(QString::fromLatin1(LcdDisplay::kCommandLinePath));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("console=ttyS0 lcdmodel=KYO_TCG070WVLPEANN\n") > 0;
}
