#pragma once

#include "windowwidgets/ishowbubble.h"

#include <QObject>
#include <QRect>
#include <QSharedPointer>

class AbstractContextAction;
class Bubble;
class QEvent;
class QHelpEvent;

// Answers the help key: the focused widget's help text in a speech bubble,
// and on a second press (or where there is no help text) the help manual.
// Moving the focus removes the bubble. Bound as "ToolTipManager".
class ToolTipManager : public QObject, public IToolTipManagerStatus
{
    Q_OBJECT

public:
    // A tool-tip event at this global position is the help key's request
    // for a widget's help text; no pointer can produce it.
    static constexpr int kHelpEventMarker = -32768;

    explicit ToolTipManager(QObject* parent);
    ~ToolTipManager() override;

    bool isToolTipVisible() const override;

    void helpKeyPressed();
    // Both hide the bubble; true when it was shown.
    bool escKeyPressed();
    bool otherKeyPressed();
    // Whether the object is the open help browser's web view.
    bool isThisHelpBrowser(const QObject* object) const;

    // A new help request at (0, 0); the caller posts it and the queue owns it.
    static QHelpEvent* createHelpEvent();
    // True for a tool-tip event at the marker position; false for null.
    static bool isCustomHelpEvent(const QEvent* event);

    Bubble* bubble() const { return m_bubble; }

public slots:
    // An empty text asks for the manual instead.
    void showHelpToolTipRequest(const QRect& target, const QString& text);
    void showHelpManualRequest();

private slots:
    void eh_focusChanged();

private:
    Bubble* m_bubble;
    QSharedPointer<AbstractContextAction> m_helpManualAction;
};
