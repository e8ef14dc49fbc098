/*
 * Picks the exporter class from the data format that the service reports and hands the service
 * over to it.
 */
#include "mvp/farlo/sessionexporterfactory.h"

#include "logging/debuglogger.h"
#include "mvp/farlo/csvexporter.h"
#include "mvp/farlo/jsonexporter.h"

std::unique_ptr<ICSVExporter> createSessionExporter(QSharedPointer<IUploadService> service,
                                                    IWeightRecordingHistoryModel* model,
                                                    IRegionalSettingsModel* regionalSettings)
{
    // Both are needed by any exporter, so a missing one is refused here. The regional settings are
    // not checked and may reach the exporter as null.
    if (!service || !model) {
        QLOG(Log::Error | Log::Data) << "createSessionExporter - no service or no history model";
        return nullptr;
    }
    const ICSVExporter::Format format = service->dataFormat();
    switch (format) {
    case ICSVExporter::CloudJsonDocument:
        return std::make_unique<JSONExporter>(std::move(service), model, regionalSettings);
    // The LIC and custom endpoints take CSV lines: the JSON document would
    // reach them cut off after its rows opener.
    case ICSVExporter::ZyphCsvRecords:
    case ICSVExporter::LicRecords: return std::make_unique<CSVExporter>(std::move(service), model, regionalSettings);
    default: break;
    }
    // Reached only for a format outside the cases above; the caller has to check for null.
    QLOG(Log::Error | Log::Data) << "createSessionExporter - no exporter writes data format" << int(format);
    return nullptr;
}
