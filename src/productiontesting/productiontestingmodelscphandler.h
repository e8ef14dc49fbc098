#pragma once

#include "scp/scpmodel.h"

#include <QString>

// "KVMODEL" writes the board EEPROM's model record (with a parameter) or
// reports it; "KVCHECKMODEL" reports the model the features model makes of
// the record, or "Unknown".
class ProductionTestingModelScpHandler
{
public:
    ProductionTestingModelScpHandler() = default;

    static ScpModel::ScpErrorCode modelHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode checkModelHandler(const QString& parameters, QString& reply);
};
