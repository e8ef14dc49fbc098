#include "windowwidgets/helpbrowserwidget.h"

#include "customwidgets/customwebview.h"
#include "logging/telemetrylogger.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "settings/factorysettings.h"
#include "windowwidgets/helpbrowserpresenter.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QVBoxLayout>

HelpBrowserWidget::HelpBrowserWidget(QWidget* parent)
    : BasePage(parent)
    , m_webView(new CustomWebView(this))
{
    m_webView->load(QUrl::fromLocalFile(QFileInfo(startPage()).absoluteFilePath()));
    // The page is a scroll area; the web view scrolls by itself and fills
    // the area's one widget.
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_webView);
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
        m_webView->setFocus(Qt::OtherFocusReason);
}

bool HelpBrowserWidget::isThisWebView(const QObject* object) const
{
    return object && qobject_cast<const QWebView*>(object) && object == m_webView;
}
