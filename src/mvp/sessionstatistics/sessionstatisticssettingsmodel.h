/*
 * Declares the store behind the statistics reports: a map from report name to configuration,
 * reached through getters and setters that take the report name, and through save and load for the
 * settings document. Shorter setters serve the default report. A listener learns from a signal
 * which kind of setting changed and then reads the value back through the getter.
 */
#pragma once

#include "mvp/sessionstatistics/isessionstatisticssettingsmodel.h"
#include "settings/extendedattributes.h"
#include "settings/favouriteclient.h"

#include <QMap>
#include <QObject>

// The stored setup of every statistics report, one settings client of the
// application. User favourites carry field labels in place of field names,
// so that a favourite loads on a unit whose field names differ.
class SessionStatisticsSettingsModel : public QObject, public FavouriteClient, public ISessionStatisticsSettingsModel
{
    Q_OBJECT

public:
    // Besides being the target of the short setters, this is the map key under which a document of
    // the first format is loaded. It is also written to documents as a report name.
    static inline const QString kDefaultReportName = QStringLiteral("Default");
    static inline const QString kRootNode = QStringLiteral("SessionStatisticsSettings");
    // load compares this for equality and reads a document with any other number as the first
    // format. Raising it therefore needs a branch in load for documents that carry 1.
    static constexpr int kVersion = 1;

    // One report's settings. A default-constructed one is what the getters read from for a report
    // that isn't in the map, with Average as its statistic.
    struct ReportConfiguration
    {
        ExtendedAttributes<QString> groupBy1;
        ExtendedAttributes<QString> groupBy2;
        ExtendedAttributes<QString> dataField;
        ExtendedAttributes<QStringList> additionalFields;
        ExtendedAttributes<sessionstatisticsview::CulmativeStatistic> culmativeStatistic {
            sessionstatisticsview::Average};
    };

    explicit SessionStatisticsSettingsModel(QObject* parent);
    ~SessionStatisticsSettingsModel() override;

    // "average", "total"; empty for any other value.
    static QString toString(sessionstatisticsview::CulmativeStatistic statistic);
    // True, with the value set, for exactly "average" or "total".
    static bool fromString(QString text, sessionstatisticsview::CulmativeStatistic& statistic);

    QString rootNode() const override { return kRootNode; }
    // Merges the document into the present reports and doesn't use the container. With isFavourite
    // set, field texts are taken as labels first.
    bool load(FavouriteContainer* container, QDomNode node, bool isFavourite) override;
    bool save(QDomNode parent, QDomDocument document, bool isFavourite) override;

    QString groupBy1(const QString& report) const override;
    QString groupBy2(const QString& report) const override;
    QString dataField(const QString& report) const override;
    QStringList additionalFields(const QString& report) const override;
    sessionstatisticsview::CulmativeStatistic culmativeStatistic(const QString& report) const override;

public slots:
    void setGroupBy1(const QString& field, const QString& report) override;
    void setGroupBy2(const QString& field, const QString& report) override;
    void setDataField(const QString& field, const QString& report) override;
    void setAdditionalFields(const QStringList& fields, const QString& report) override;
    void setCulmativeStatistic(sessionstatisticsview::CulmativeStatistic statistic, const QString& report) override;
    // The same for the report "Default".
    void setGroupBy1(const QString& field) { setGroupBy1(field, kDefaultReportName); }
    // These overloads share their names with the two-argument slots, so a connect by member
    // pointer has to pick one, for example with qOverload.
    void setGroupBy2(const QString& field) { setGroupBy2(field, kDefaultReportName); }
    void setDataField(const QString& field) { setDataField(field, kDefaultReportName); }
    void setAdditionalFields(const QStringList& fields) { setAdditionalFields(fields, kDefaultReportName); }
    void setCulmativeStatistic(sessionstatisticsview::CulmativeStatistic statistic)
    {
        setCulmativeStatistic(statistic, kDefaultReportName);
    }

signals:
    // The signals carry neither the report nor the new value, so a listener showing one report
    // must read it again and may find it unchanged. They come from the setters, not from load.
    void groupBy1Changed();
    void groupBy2Changed();
    void dataFieldChanged();
    void additionalFieldsChanged();
    void culmativeStatisticChanged();

private:
    void readReport(const QDomElement& element, const QString& report, bool isFavourite);
    static QString labelOfField(const QString& name);
    static QString nameOfLabel(const QString& label);

    // Keyed by report name. An entry appears through a setter or a successful load, and goes when
    // a loaded setup for it is rejected.
    QMap<QString, ReportConfiguration> m_reports;
};
