#pragma once

#include "scp/scpmodel.h"

#include <QString>

// "KVEEPROM": reads bytes of an EEPROM as text ("bus,address,offset,length")
// or writes a text there followed by a zero byte ("...,length,text"). Bus and
// address are decimal (80 is the board EEPROM at 0x50).
class ProductionEEPROMScpHandler
{
public:
    static constexpr int kReadFields = 4;
    static constexpr int kWriteFields = 5;
    static constexpr int kMaxBus = 255;
    static constexpr int kMaxAddress = 255;

    ProductionEEPROMScpHandler() = default;

    static ScpModel::ScpErrorCode eepromsHandler(const QString& parameters, QString& reply);
};
