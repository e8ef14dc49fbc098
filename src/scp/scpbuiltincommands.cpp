#include "scp/scpbuiltincommands.h"

void ScpBuiltInCommands::registerAll()
{
    ScpModel::addScpCommand(QStringLiteral("ZA"), &ScpBuiltInCommands::acknowledgeHandler);
    ScpModel::addScpCommand(QStringLiteral("ZE"), &ScpBuiltInCommands::errorRepliesHandler);
    ScpModel::addScpCommand(QStringLiteral("ZC"), &ScpBuiltInCommands::carriageReturnHandler);
    ScpModel::addScpCommand(QStringLiteral("ZN"), &ScpBuiltInCommands::deviceNumberHandler);
    ScpModel::addScpCommand(QStringLiteral("VW"), &ScpBuiltInCommands::versionHandler);
    ScpModel::addScpCommand(QStringLiteral("SEDR"), &ScpBuiltInCommands::ignoredHandler);
    ScpModel::addScpCommand(QStringLiteral("SFSG"), &ScpBuiltInCommands::ignoredHandler);
}

// No parameter or an unknown single character: report the switch; "0" or "1":
// set it without reply text; longer parameters change nothing.
ScpModel::ScpErrorCode ScpBuiltInCommands::switchHandler(bool* setting, const QString& parameters, QString& reply)
{
    if (parameters.size() > 1)
        return ScpModel::SCP_OK;
    if (parameters == QLatin1String("0") || parameters == QLatin1String("1")) {
        *setting = parameters == QLatin1String("1");
        return ScpModel::SCP_OK;
    }
    reply += *setting ? QLatin1Char('1') : QLatin1Char('0');
    return ScpModel::SCP_OK;
}

ScpModel::ScpErrorCode ScpBuiltInCommands::acknowledgeHandler(const QString& parameters, QString& reply)
{
    return switchHandler(&ScpModel::acknowledgeEnabled, parameters, reply);
}

ScpModel::ScpErrorCode ScpBuiltInCommands::errorRepliesHandler(const QString& parameters, QString& reply)
{
    return switchHandler(&ScpModel::exceptionMessagesEnabled, parameters, reply);
}

ScpModel::ScpErrorCode ScpBuiltInCommands::carriageReturnHandler(const QString& parameters, QString& reply)
{
    return switchHandler(&ScpModel::carriageReturnEnabled, parameters, reply);
}

ScpModel::ScpErrorCode ScpBuiltInCommands::deviceNumberHandler(const QString& parameters, QString& reply)
{
    const ScpModel::ScpErrorCode check = ScpModel::expectingNoParameter(parameters);
    if (check != ScpModel::SCP_OK)
        return check;
    reply += QLatin1String(kDeviceNumber);
    return ScpModel::SCP_OK;
}

ScpModel::ScpErrorCode ScpBuiltInCommands::versionHandler(const QString& parameters, QString& reply)
{
    const ScpModel::ScpErrorCode check = ScpModel::expectingNoParameter(parameters);
    if (check != ScpModel::SCP_OK)
        return check;
    reply += QLatin1String(kProtocolVersion);
    return ScpModel::SCP_OK;
}

ScpModel::ScpErrorCode ScpBuiltInCommands::ignoredHandler(const QString& parameters, QString& reply)
{
    Q_UNUSED(parameters)
    reply = QString();
    return ScpModel::SCP_OK;
}
