// The look and the language of the user interface: the application style
// sheet, the program's fonts and the translation of the regional language.

#include "startup/initialise.h"

#include "logging/debuglogger.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "startup/quorvelapp.h"
#include "style/applicationfonts.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTextCodec>
#include <QTranslator>

#include <memory>

namespace {
const char kInitialiseStyleSheetResource[] = ":/quorvel.qss";

// Qt does not take ownership of an installed translator, so the object has to outlive the function
// that installs it. Returning a reference lets the caller replace the pointer in place.
std::unique_ptr<QTranslator>& installedLanguageTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}
} // namespace

void Initialise::installLanguageTranslations()
{
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    QString language = app.regionalSettingsModel()->language();
    const QString country = app.regionalSettingsModel()->countryCode();
    // Set from the bare code, before the North American suffix is added below, so the default
    // locale is built from "en" and not "en_us".
    QLocale::setDefault(QLocale(language));
    // English is translated on its own for North America.
    if (app.regionalSettingsModel()->isNorthAmerica(country) && language == QLatin1String("en"))
        language += QLatin1String("_us");

    QString fileName = QStringLiteral("quorvel_%1.qm").arg(language);
    if (app.generalSetupModel()->applicationMode() == IGeneralSetupModel::APPLICATION_BANANAS) {
        // For example, North American English in bananas mode looks for "quorvel_en_us_bananas.qm"
        // and keeps "quorvel_en_us.qm" if that exact file does not exist.
        const QString bananas = QStringLiteral("quorvel_%1_bananas.qm").arg(language);
        if (QFile::exists(bananas))
            fileName = bananas;
    }

    std::unique_ptr<QTranslator>& translator = installedLanguageTranslator();
    // The old translator goes before the new file is tried, so a failed load shows the source
    // texts and not the previous language.
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
    // Qt falls back on shorter names ("quorvel_en_us.qm", "quorvel_en.qm"
    // ...) in the working directory.
    translator = std::make_unique<QTranslator>();
    if (translator->load(fileName)) {
        QCoreApplication::installTranslator(translator.get());
        QLOG(Log::System) << "Loaded translation file for language" << language;
    } else {
        QLOG(Log::System) << "Failed to load translation file for language" << language;
        // Keeps the rule that a non-null pointer means an installed translator, which the removal
        // at the next call relies on.
        translator.reset();
    }

    if (language == QLatin1String("zh") || language == QLatin1String("ja")) {
        // The locale codec applies to the whole process and governs conversions such as
        // QString::toLocal8Bit().
        if (QTextCodec::codecForLocale()->name() != "UTF-8")
            QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
        ApplicationFonts::installFacesForLanguage(language);
    }
}

void Initialise::loadStyleSheetAndFonts()
{
    // The cast gives null without a QApplication; the style sheet is then skipped, but the fonts
    // are still requested.
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    // A sheet that is already set, whoever set it, is kept.
    if (application && application->styleSheet().isEmpty()) {
        QFile file(QString::fromLatin1(kInitialiseStyleSheetResource));
        if (!file.open(QIODevice::ReadOnly))
            QLOG(Log::Error | Log::Gui) << "Initialise::loadStyleSheetAndFonts - cannot read" << file.fileName();
        application->setStyleSheet(QString::fromUtf8(file.readAll()));
        qDebug() << "Loaded style sheet" << file.fileName();
    }
    ApplicationFonts::install();
}
