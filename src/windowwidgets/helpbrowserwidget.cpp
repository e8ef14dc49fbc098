#include "windowwidgets/helpbrowserwidget.h"

#include "customwidgets/helpwebviewloader.h"
#include "customwidgets/ihelpwebview.h"
#include "logging/telemetrylogger.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "settings/factorysettings.h"
#include "windowwidgets/helpbrowserpresenter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

HelpBrowserWidget::HelpBrowserWidget(QWidget* parent)
    : BasePage(parent)
    , m_webView(HelpWebViewLoader::create(this))
{
    // The page is a scroll area; the web view scrolls by itself and fills
    // the area's one widget.
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (m_webView) {
        m_webView->load(QUrl::fromLocalFile(QFileInfo(startPage()).absoluteFilePath()));
        layout->addWidget(m_webView->widget());
    } else {
        // The reason is in the log.
        auto* missing = new QLabel(QCoreApplication::translate("Settings_Connections", "Unavailable"), body);
        missing->setAlignment(Qt::AlignCenter);
        missing->setWordWrap(true);
        layout->addWidget(missing);
    }
    setWidgetResizable(true);
    setWidget(body);
    m_presenter = new HelpBrowserPresenter(this, this);
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"), QStringLiteral("help browser loaded"));
}

QString HelpBrowserWidget::startPage()
{
    const QString preferred = factorysettings::preferredHelpFileName();
    if (QFile::exists(preferred))
        return preferred;
    const QString fallback = factorysettings::fallbackHelpFileName();
    if (QFile::exists(fallback))
        return fallback;
    // The manual is written in English only: a language without a manual of
    // its own reads that one rather than an empty page.
    return factorysettings::kHelpPagePattern.arg(RegionalSettingsModel::kDefaultLanguage);
}

void HelpBrowserWidget::setChildWidgetFocus()
{
    if (m_webView)
        m_webView->widget()->setFocus(Qt::OtherFocusReason);
}

bool HelpBrowserWidget::isThisWebView(const QObject* object) const
{
    return object && m_webView && object == m_webView->widget();
}
