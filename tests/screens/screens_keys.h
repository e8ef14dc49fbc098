#pragma once

// Reading a screen as a user sees it: the five soft keys as one text and the
// title as shown; and a window that records what a screen asks of it.

#include "contextaction/abstractcontextaction.h"
#include "contextaction/actionobject.h"
#include "topbar/messagebarwidget.h"
#include "topbar/messagewithhyperlinkswidget.h"
#include "topbar/topbarwidget.h"
#include "windowwidgets/imainlayoutwindow.h"
#include "windowwidgets/mainwindow.h"
#include "windowwidgets/softkeymenumanager.h"

#include <QStringList>
#include <QVariant>

// One key: "" an empty place, its text otherwise, marked "*" when it is the
// shown screen's key (highlight 1), "+" when it completes the task
// (highlight 2), "~" when greyed; "!" a key the user may not use.
inline QString screensKeyText(const QSharedPointer<AbstractContextAction>& key)
{
    ActionObject* object = key ? key->action() : nullptr;
    if (!object)
        return QStringLiteral("!");
    if (!object->isVisible())
        return QString();
    QString text = object->text();
    if (object->colorHighlight() == ActionObject::PrimaryColorHighlight)
        text += QLatin1Char('*');
    if (object->colorHighlight() == ActionObject::SecondaryColorHighlight)
        text += QLatin1Char('+');
    if (!object->isEnabled())
        text += QLatin1Char('~');
    return text;
}

inline QString screensKeysText(const QList<QSharedPointer<AbstractContextAction>>& keys)
{
    QStringList texts;
    for (const QSharedPointer<AbstractContextAction>& key : keys)
        texts << screensKeyText(key);
    return texts.join(QLatin1Char('|'));
}

inline QString screensShownKeys(const MainWindow* window)
{
    return screensKeysText(window->softKeyMenuManager()->contextActionList());
}

// The title's parts as shown, run together, blanks simplified.
// The title as the screen gave it; one too long for the bar is shown
// shortened (tst_barsfit checks how).
inline QString screensShownTitle(const MainWindow* window)
{
    QString title;
    for (const QWidget* part : window->topBar()->messageBar()->mainMessage()->parts())
        title += part->property(MessageWithHyperLinksWidget::kFullTextProperty).toString();
    return title.simplified();
}

// Records what a screen asks of its window, and nothing else.
class ScreensRecordingWindow : public IMainLayoutWindow
{
public:
    struct Placement
    {
        BasePage::PageType type;
        BasePageLocation location;
        bool focus;
        QVariant data;
    };

    int layoutAreaHeight() const override { return 400; }
    int layoutAreaWidth() const override { return 600; }
    int windowHorizontalMargin() const override { return 2; }
    int horizontalSeparationLineHeight() const override { return 2; }
    void placeBasePage(BasePage::PageType type, BasePageLocation location, bool setFocus,
                       const QVariant& argument) override
    {
        placements.append({type, location, setFocus, argument});
    }
    void setTopBarTitle(const QString& text) override
    {
        title = text;
        ++titles;
    }
    void setSoftKeyActions(const QList<QSharedPointer<AbstractContextAction>>& actions, bool primary) override
    {
        if (primary) {
            keys = actions;
            ++keyLists;
        }
    }
    void setSoftKeyWidth(int, int, bool) override {}

    QList<Placement> placements;
    QString title;
    int titles = 0;
    QList<QSharedPointer<AbstractContextAction>> keys;
    int keyLists = 0;
};
