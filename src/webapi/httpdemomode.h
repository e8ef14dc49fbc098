#pragma once

#include "webapi/adshandler.h"

#include <QString>

class IFeaturesModel;
class IPowerSavings;

// "/demomode": on a confirmed POST copies the example database of the unit's
// model to "newdb" beside the program and reboots; the launcher puts "newdb"
// in place of the database before the next start. Every record is lost.
class HttpDemoMode : public ADSHandler
{
    Q_OBJECT

public:
    static inline const QString kConfirmation = QStringLiteral("confirmation");
    static inline const QString kConfirmationValue = QStringLiteral("yes");
    // Board paths: the program's directory holds "model_demo" and "newdb".
    static constexpr const char* kExampleDirectory = "/mnt/nand/model_demo";
    static constexpr const char* kNewDatabase = "/mnt/nand/newdb";

    HttpDemoMode(QObject* parent, IPowerSavings* powerManagement, IFeaturesModel* indicatorFeatures);
    // Makes the resource in the chain with the application's features model;
    // null (logged) when the power savings or the application are missing.
    static HttpDemoMode* createInChain(QObject* chain, IPowerSavings* powerManagement);

    QString requestPathStem() const override { return QStringLiteral("/demomode"); }
    bool handlePostRequest(Pillow::HttpConnection* connection) override;
    HttpAccessRule accessRule(const QByteArray& method, const QString& path) const override;

    // The example file of a model code; empty for a model without one.
    static QString exampleFileName(int modelCode);

private:
    IPowerSavings* m_powerManagement;
    IFeaturesModel* m_indicatorFeatures;
};
