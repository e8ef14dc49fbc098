#pragma once

#include "windowwidgets/basepage.h"
#include "windowwidgets/ihelpbrowserview.h"

class HelpBrowserPresenter;
class IHelpWebView;

// The help manual's page: the manual's start page for the regional
// language (and country, when that manual exists) in a web view filling
// the page, or "Unavailable" when the view cannot be had.
class HelpBrowserWidget : public BasePage, public IHelpBrowserView
{
    Q_OBJECT

public:
    explicit HelpBrowserWidget(QWidget* parent);

    PageType pageType() const override { return HelpBrowserPage; }
    void setChildWidgetFocus() override;
    bool isThisWebView(const QObject* object) const override;

    // The manual's start page, relative to the working directory.
    static QString startPage();
    // Null when the help view library could not be loaded.
    IHelpWebView* webView() const { return m_webView; }

private:
    IHelpWebView* m_webView;
    HelpBrowserPresenter* m_presenter;
};
