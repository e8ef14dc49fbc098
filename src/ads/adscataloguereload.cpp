/*
 * Runs the row writes of one document as a unit and brings the in-memory catalogues back in line
 * with the database when that unit is undone. The transaction is open before the work callback
 * runs, and the callback's code chooses between commit and rollback. Both failure paths roll back
 * first and reload second, because a reload inside the open transaction could read the refused
 * rows back in.
 */
#include "ads/adscataloguereload.h"

#include "database/database.h"
#include "database/idatabasetable.h"
#include "database/sqltransaction.h"
#include "drugs/idrugmanager.h"
#include "field/fieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "logging/debuglogger.h"
#include "misc/cast.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"

void AdsCatalogueReload::reloadAfterRollback()
{
    QLOG(Log::Info | Log::Scp) << "AdsCatalogueReload::reloadAfterRollback - reading the catalogues again";
    // A rolled-back custom field takes its column with it.
    if (INamingService::isActive()) {
        auto* database = asserting_cast<Database*>(INamingService::instance()->resolve(QStringLiteral("Database")));
        if (database) {
            for (const QString& name : {Database::kAnimalTableName, Database::kWeightTableName}) {
                if (IDatabaseTable* table = database->findTable(name))
                    table->reInitFieldNameList();
            }
        }
    }
    QuorvelApp& app = QuorvelApp::instance();
    FieldManager* fields = app._fieldManager(false);
    fields->reloadFromCatalogue();
    fields->layouts()->reloadFromTable();
    app.drugManager()->refresh();
}

int AdsCatalogueReload::runDocumentTransaction(const char* method, int failureCode, const std::function<int()>& work)
{
    SqlTransaction transaction;
    // The work has not run yet, so there is nothing to roll back or reload.
    if (transaction.beginFailed()) {
        QLOG(Log::Error | Log::Scp) << method << "- no transaction, nothing written";
        return failureCode;
    }
    const int code = work();
    // Work's own code reaches the caller unchanged: a 2 comes back as 2, not as failureCode.
    if (code != 0) {
        transaction.rollback();
        reloadAfterRollback();
        return code;
    }
    if (!transaction.commit()) {
        QLOG(Log::Error | Log::Scp) << method << "- commit failed, rolled back";
        transaction.rollback();
        reloadAfterRollback();
        return failureCode;
    }
    return 0;
}
