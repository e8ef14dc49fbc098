#pragma once

// A language installed in a screen test as the program's start-up installs
// it (its compiled translation beside the program, its faces), and English
// put back for the next row. English is offered only while its translation
// file is installed.

#include "hardware/lcddisplay.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "startup/initialise.h"
#include "startup/quorvelapp.h"

#include <QFile>
#include <QString>
#include <QTest>

namespace screenslanguage {

inline bool copyTranslation(const QString& language)
{
    const QString name = QStringLiteral("quorvel_%1.qm").arg(language);
    return QFile::copy(qEnvironmentVariable("QUORVEL_TEST_BINARY_DIR") + QStringLiteral("/translations/") + name,
                       name);
}

// False when the translation is missing or the language did not take.
inline bool install(const QString& language)
{
    QFile::remove(QStringLiteral("quorvel_%1.qm").arg(language));
    if (!copyTranslation(language))
        return false;
    RegionalSettingsModel* regional = Singleton<QuorvelApp>::instance().regionalSettingsModel();
    regional->setLanguage(language);
    Initialise::installLanguageTranslations();
    return regional->language() == language;
}

inline void restoreEnglish()
{
    if (!QFile::exists(QStringLiteral("quorvel_en.qm")))
        copyTranslation(QStringLiteral("en"));
    Singleton<QuorvelApp>::instance().regionalSettingsModel()->setLanguage(QStringLiteral("en"));
    Initialise::installLanguageTranslations();
}

// A row of "panel" and "language" for each panel size and each language the
// unit offers, so that a check of every text runs where the farmer reads it.
inline void addPanelAndLanguageRows()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("language");
    for (int panel : {int(LcdDisplay::Screen800by480), int(LcdDisplay::Screen1024by600)}) {
        const char* size = panel == LcdDisplay::Screen800by480 ? "800x480" : "1024x600";
        for (const char* code : {"en", "pt", "es", "fr", "de", "nl", "hu", "zh", "ja"})
            QTest::addRow("%s %s", size, code) << panel << QString::fromLatin1(code);
    }
}

} // namespace screenslanguage
