#pragma once

#include <QString>

class QUrl;
class QWidget;

// The web view of the help pages as the help page uses it. It lives in a
// library of its own, loaded when the first help page opens
// (HelpWebViewLoader).
class IHelpWebView
{
public:
    virtual ~IHelpWebView() = default;

    // The view itself, for the page's layout and focus.
    virtual QWidget* widget() = 0;
    virtual void load(const QUrl& url) = 0;
    // Goes back one page; false when there is nowhere to go back to.
    virtual bool canProcessEscKey() = 0;
    // The folder the view stays in: that of the first local page loaded.
    virtual QString rootFolder() const = 0;
};
