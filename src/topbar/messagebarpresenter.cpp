/*
 * Decides what the top bar shows and writes it to the view. Messages are posted to the mediator
 * once, in the constructor, and judge their own visibility; screen titles are posted later on a
 * port of their own. Weight, record and screen changes all lead to initialiseView(), which asks
 * the mediator for the message to show and passes it through updateMessage() to
 * eh_newMessageReceived(). That last step remembers the text and category shown and skips
 * rewriting them when they are unchanged. A separate timer keeps the home screen's clock current.
 */
#include "topbar/messagebarpresenter.h"

#include "layoutstrategy/abstractlayoutstrategy.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "logging/debuglogger.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/systemclock.h"
#include "startup/quorvelapp.h"
#include "topbar/imessagebarview.h"
#include "topbar/imessagemediator.h"
#include "topbar/topbarmessages.h"
#include "weighingscreen/recordannunciatormodel.h"
#include "weighingscreen/weighingscreencheck.h"
#include "windowwidgets/imainwindowforsettingdefaultfocus.h"

#include <QCoreApplication>

MessageBarPresenter::MessageBarPresenter(IMessageBarView* view, IMainWindowForSettingDefaultFocus* mainWindow,
                                         QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("MessageBarPresenter"));
    // The main window is required and used without further checks, also in the destructor, so it
    // must outlive this presenter. The view may be null and is checked before use.
    QV_ASSERT(m_mainWindow);
    // Without a weight model only the record annunciator is connected, in the else branch; without
    // either, the bar changes only through direct calls and the date timer.
    if (LiveWeightModel* model = LiveWeightModel::_instance) {
        bool ok = bool(connect(model, &LiveWeightModel::stableChanged, this, &MessageBarPresenter::eh_stableChanged));
        QV_ASSERT(ok);
        if (RecordAnnunciatorModel* annunciator = RecordAnnunciatorModel::instance()) {
            ok = bool(connect(annunciator, &RecordAnnunciatorModel::recordAnnunicatorRecordStatusChanged, this,
                              &MessageBarPresenter::eh_recordAnnunciatorRecordStatusChanged));
            QV_ASSERT(ok);
        }
        ok = bool(connect(model, &LiveWeightModel::leftZero, this, &MessageBarPresenter::eh_leftZero));
        QV_ASSERT(ok);
        ok = bool(connect(model, &LiveWeightModel::returnToZero, this, &MessageBarPresenter::eh_returnToZero));
        QV_ASSERT(ok);
    } else if (RecordAnnunciatorModel* annunciator = RecordAnnunciatorModel::instance()) {
        const bool ok = bool(connect(annunciator, &RecordAnnunciatorModel::recordAnnunicatorRecordStatusChanged, this,
                                     &MessageBarPresenter::eh_recordAnnunciatorRecordStatusChanged));
        QV_ASSERT(ok);
    }
    // m_mediator is still null here, so attaching must not call back into initialiseView(), which
    // uses it unchecked.
    m_mainWindow->attachMessageBarPresenterToMainWindow(this);
    if (m_view)
        m_view->setRecordedAnnunciator(false, QString());
    m_dateTimer.setInterval(kDateTimerMs);
    connect(&m_dateTimer, &QTimer::timeout, this, &MessageBarPresenter::eh_dateTimeout);
    m_dateTimer.start();
    if (INamingService::isActive())
        INamingService::instance()->bind(this, QStringLiteral("MessageBarPresenter"));
    // Made without a parent, so its lifetime rests with the shared pointer.
    m_mediator = QSharedPointer<IMessageMediator>(createT<IMessageMediator>(nullptr));
    // Reserved for screen titles, so that setSimpleTitle() posts them on a stream apart from the
    // messages below.
    m_titlePort = m_mediator->createPort();
    // The weighing messages, in this order: among equal priorities the
    // earlier one wins.
    m_mediator->post(QSharedPointer<ITopBarMessage>(new LoadPlatformMsg));
    m_mediator->post(QSharedPointer<ITopBarMessage>(new PressRecordMsg));
    m_mediator->post(QSharedPointer<ITopBarMessage>(new RecordedMsg));
    // Below the recorded confirmation, above the weighing hints.
    m_mediator->post(QSharedPointer<ITopBarMessage>(new LowStorageMsg));
    // A refused record key press, above the weighing hints of its priority.
    m_mediator->post(QSharedPointer<ITopBarMessage>(new RecordRefusedMsg));
    m_mediator->post(QSharedPointer<ITopBarMessage>(new UnstableMsg));
    m_mediator->post(QSharedPointer<ITopBarMessage>(new AWRMsg));
    m_mediator->post(QSharedPointer<ITopBarMessage>(
        new WeighingPausedMsg(QCoreApplication::translate("WeighScreen", "Weighing Paused", "Message bar"), 2,
                              MessageCategory::Red, ITopBarMessage::CentreRightOfIconBar,
                              QIcon(QStringLiteral(":/images/yellow_alert_icon_48x48px.png")))));
}

MessageBarPresenter::~MessageBarPresenter()
{
    // Detached first, so the main window no longer holds a presenter that is being destroyed.
    m_mainWindow->detachMessageBarPresenterFromMainWindow(this);
    // Another presenter may have taken the name since; its binding must stay.
    if (INamingService::isActive() && INamingService::instance()->resolve(QStringLiteral("MessageBarPresenter")) == this)
        INamingService::instance()->unbind(QStringLiteral("MessageBarPresenter"));
    // Released here, while the presenter's other members still exist.
    m_mediator.reset();
}

void MessageBarPresenter::setSimpleTitle(const QString& title, HAlign align, const QIcon& icon)
{
    // Priority 0 lets a visible message of higher priority cover the title. Nothing is drawn by
    // this call itself; the text reaches the view when initialiseView() next asks the mediator.
    m_mediator->post(QSharedPointer<ITopBarMessage>(
                         new ScreenTitleMsg(title, 0, MessageCategory::Normal, fromMessageBarAlign(align), icon)),
                     m_titlePort);
}

void MessageBarPresenter::setSimpleTitle(const QString& title)
{
    setSimpleTitle(title, Left, QIcon());
}

void MessageBarPresenter::updateMessage(const QString& text, MessageCategory::Category category, HAlign align,
                                        const QIcon& icon)
{
    eh_newMessageReceived(text, category, align, icon);
}

void MessageBarPresenter::updateMessage(const QString& text, MessageCategory::Category category, const QIcon& icon)
{
    // Without an alignment given, the text goes right of the icon bar.
    updateMessage(text, category, CentreRightOfIconBar, icon);
}

void MessageBarPresenter::updateMessage(const QString& text, MessageCategory::Category category)
{
    updateMessage(text, category, QIcon());
}

void MessageBarPresenter::initialiseView()
{
    if (m_view) {
        // Switched off at each refresh; nothing in this class switches it on.
        m_view->setStableAnnunciator(false);
        const bool home = IsOnScreen<HomeScreenLayoutStrategy>();
        // Set once: hiding it first and showing it again laid the bar out
        // and painted it again at every weight change and record.
        m_view->setIconBarVisible(home || isOnWeighingScreen());
        m_view->setDateTimeLabelVisible(home);
        // The clock shows on the home screen only; reading it looks up the
        // time zone's file, and the bar is set again at each weight and record.
        if (home)
            updateDateAndTime(SystemClock::now());
    }
    // Asked anew each time, because a message's visibility depends on the moment and is not stored
    // here.
    const QSharedPointer<ITopBarMessage> message = m_mediator->get();
    if (message) {
        const QString text = message->text();
        const MessageCategory::Category category = message->cat();
        const HAlign align = fromTopBarMsgAlign(message->align());
        updateMessage(text, category, align, message->icon());
    } else {
        // With nothing visible, an empty text clears the old message and brings back the normal
        // colours.
        updateMessage(QString(), MessageCategory::Normal, QIcon());
    }
}

void MessageBarPresenter::mainWindowLayoutStrategyChanged()
{
    initialiseView();
}

void MessageBarPresenter::eh_mediatorUpdated()
{
    // When the main window says a refresh of the bar follows, setting it here as well would do the
    // work twice.
    if (m_mainWindow->topBarRefreshFollows())
        return;
    initialiseView();
}

void MessageBarPresenter::eh_newMessageReceived(const QString& text, MessageCategory::Category category,
                                                HAlign align, const QIcon& icon)
{
    if (!m_view)
        return;
    // Skips clearing and rebuilding when the text is the same, as refreshes come with each weight
    // change. The flag makes the first call write even an empty text, which would otherwise equal
    // the still empty m_lastText.
    if (!m_hasLastText || text != m_lastText) {
        m_lastText = text;
        m_hasLastText = true;
        // Moved before clearing, so the focus is not left on a message whose content is about to
        // go.
        if (m_view->mainMessageHasFocus())
            m_mainWindow->setFocusToThisMainWindow();
        m_view->clearMainMessage();
        QString rest = text;
        static const QString kOpen = QStringLiteral("<a>");
        static const QString kClose = QStringLiteral("</a>");
        // Splits the text at its links. \"Press <a>Record</a> now\" has the opening tag at 6 and
        // the closing one at 15, so \"Press \" is appended as text, the 15 - 6 - 3 = 6 characters
        // of \"Record\" as a link, and \" now\" is left for the next round, where no tag is found
        // and the loop ends.
        for (;;) {
            const int open = rest.indexOf(kOpen);
            if (open < 0)
                break;
            const int close = rest.indexOf(kClose, open);
            // An opening tag without a closing one ends the search, and the remainder is shown as
            // plain text, tag included.
            if (close < 0)
                break;
            m_view->appendStrToMainMessage(rest.left(open));
            m_view->appendHyperlinkToMainMessage(rest.mid(open + kOpen.size(), close - open - kOpen.size()));
            rest = rest.mid(close + kClose.size());
        }
        if (!rest.isEmpty())
            m_view->appendStrToMainMessage(rest);
    }
    // An empty message takes the normal colours whatever category came with it, so no coloured bar
    // stays up without text.
    const MessageCategory::Category shown = text.isEmpty() ? MessageCategory::Normal : category;
    // Compared apart from the text, since the same text may return in another category. The flag
    // forces the first write, as above.
    if (!m_hasLastCategory || shown != m_lastCategory) {
        m_lastCategory = shown;
        m_hasLastCategory = true;
        m_view->setMainMessageCategory(shown);
    }
    // Alignment and icon are not remembered, so they are passed to the view on each call.
    m_view->setMainMessageAlignment(align);
    m_view->setMainMessageFrontIcon(icon);
}

void MessageBarPresenter::eh_stableChanged(double weight, bool stable)
{
    // The values are not needed: the signal only says that something changed, and the messages
    // judge their visibility when the mediator is asked.
    Q_UNUSED(weight)
    Q_UNUSED(stable)
    initialiseView();
}

void MessageBarPresenter::eh_recordAnnunciatorRecordStatusChanged(bool recorded, AVMap values)
{
    Q_UNUSED(recorded)
    Q_UNUSED(values)
    initialiseView();
}

void MessageBarPresenter::eh_leftZero()
{
    initialiseView();
}

void MessageBarPresenter::eh_returnToZero()
{
    initialiseView();
}

void MessageBarPresenter::eh_dateTimeout()
{
    // Whenever the minute shown is not the clock's, not only at second 0: a
    // tick that comes late (a busy turn) or a clock set anew would otherwise
    // leave the wrong time up for a minute.
    const QDateTime now = SystemClock::now();
    // Compares whole minutes since the epoch: seconds 120 to 179 all give 2, and second 180 gives
    // 3 and a new text. Inequality rather than \"greater\" also catches a clock set back.
    if (now.toSecsSinceEpoch() / 60 != m_shownMinute)
        updateDateAndTime(now);
}

void MessageBarPresenter::updateDateAndTime(const QDateTime& dateTime)
{
    // Leaves m_shownMinute alone when it returns here, so away from the home screen the timer
    // simply tries again at each tick.
    if (!m_view || !IsOnScreen<HomeScreenLayoutStrategy>())
        return;
    QString pattern;
    // The app object may not exist yet or any more; the pattern then stays empty and the default
    // below applies.
    if (Singleton<QuorvelApp>::exists()) {
        IRegionalSettingsModel* regional = Singleton<QuorvelApp>::instance().regionalSettingsModel();
        // Read at each update, so a changed format appears with the next minute or the next
        // refresh on the home screen.
        pattern = regional->timeFormat() + QStringLiteral("  ") + regional->customDateFormat();
    }
    // The joined pattern holds at least the two separating spaces, so it must be trimmed before
    // the test for empty.
    if (pattern.trimmed().isEmpty())
        pattern = QStringLiteral("hh:mm  dd/MM/yyyy");
    m_view->setCurrentDateAndTimeStrToDisplay(dateTime.toString(pattern));
    // Recorded only after the view has the new text, so it stands for what is really on display.
    m_shownMinute = dateTime.toSecsSinceEpoch() / 60;
}

MessageBarPresenter::HAlign MessageBarPresenter::fromTopBarMsgAlign(ITopBarMessage::HAlign align)
{
    // The presenter and the messages have separate alignment enums, so values are mapped by name,
    // not cast; a new alignment needs a case here and in fromMessageBarAlign().
    switch (align) {
    case ITopBarMessage::Left:
        return Left;
    case ITopBarMessage::Centre:
        return Centre;
    case ITopBarMessage::CentreRightOfIconBar:
        return CentreRightOfIconBar;
    }
    // Reached only by a value outside the enum's names; it is logged and shown right of the icon
    // bar, so the message still appears.
    QLOG(Log::Error | Log::Gui) << "MessageBarPresenter::fromTopBarMsgAlign - unknown alignment" << int(align);
    return CentreRightOfIconBar;
}

ITopBarMessage::HAlign MessageBarPresenter::fromMessageBarAlign(HAlign align)
{
    // The reverse mapping, used when a title is posted; initialiseView() later turns the result
    // back with fromTopBarMsgAlign().
    switch (align) {
    case Left:
        return ITopBarMessage::Left;
    case Centre:
        return ITopBarMessage::Centre;
    case CentreRightOfIconBar:
        return ITopBarMessage::CentreRightOfIconBar;
    }
    QLOG(Log::Error | Log::Gui) << "MessageBarPresenter::fromMessageBarAlign - unknown alignment" << int(align);
    return ITopBarMessage::CentreRightOfIconBar;
}
