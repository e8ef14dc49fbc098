#pragma once

#include <QByteArray>
#include <QString>

// A settings document holding nothing but the application mode: a unit set
// up for a mode before its database was made.
inline QByteArray applicationModeSettingsDocument(const QString& mode)
{
    return QStringLiteral("<Korvath-Quorvel-Settings>\n"
                          " <Header><Version>1</Version></Header>\n"
                          " <Settings>\n"
                          "  <GeneralSettings version=\"1\"><applicationMode>%1</applicationMode>"
                          "</GeneralSettings>\n"
                          " </Settings>\n"
                          "</Korvath-Quorvel-Settings>\n")
        .arg(mode)
        .toUtf8();
}
