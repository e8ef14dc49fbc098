#pragma once

#include "scp/scpmodel.h"

// The commands every engine answers on its own: the three reply switches
// ("ZA", "ZE", "ZC"), the identity queries ("ZN", "VW") and two commands that
// are accepted and ignored ("SEDR", "SFSG").
class ScpBuiltInCommands
{
public:
    static constexpr const char* kProtocolVersion = "2.1e";
    static constexpr const char* kDeviceNumber = "3000";

    // Registers the seven commands in order; names already present are refused.
    static void registerAll();

    static ScpModel::ScpErrorCode acknowledgeHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode errorRepliesHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode carriageReturnHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode deviceNumberHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode versionHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode ignoredHandler(const QString& parameters, QString& reply);

private:
    static ScpModel::ScpErrorCode switchHandler(bool* setting, const QString& parameters, QString& reply);
};
