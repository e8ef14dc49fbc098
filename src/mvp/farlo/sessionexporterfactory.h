#pragma once

#include "mvp/farlo/icsvexporter.h"
#include "mvp/farlo/iuploadservice.h"

#include <QSharedPointer>

#include <memory>

class IRegionalSettingsModel;
class IWeightRecordingHistoryModel;

// The session exporter that writes a service's data format: the JSON
// document for the cloud service (format 3), the CSV records for the LIC
// (format 1) and custom (format 0) endpoints; null, with the reason logged,
// for a format that no exporter writes.
std::unique_ptr<ICSVExporter> createSessionExporter(QSharedPointer<IUploadService> service,
                                                    IWeightRecordingHistoryModel* model,
                                                    IRegionalSettingsModel* regionalSettings);
