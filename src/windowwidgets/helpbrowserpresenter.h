#pragma once

#include <QObject>

class IHelpBrowserView;

// Present while the help browser is open: bound as "HelpBrowserPresenter",
// which tells the rest of the program not to open a second one.
class HelpBrowserPresenter : public QObject
{
    Q_OBJECT

public:
    HelpBrowserPresenter(IHelpBrowserView* view, QObject* parent);
    ~HelpBrowserPresenter() override;

    bool isThisHelpBrowser(const QObject* object) const;

private:
    IHelpBrowserView* m_view;
};
