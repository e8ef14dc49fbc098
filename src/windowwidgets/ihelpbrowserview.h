#pragma once

class QObject;

// The help browser's page as its presenter sees it.
class IHelpBrowserView
{
public:
    virtual ~IHelpBrowserView() = default;
    virtual bool isThisWebView(const QObject* object) const = 0;
};
