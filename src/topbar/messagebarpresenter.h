#pragma once

#include "database/idatabasetable.h"
#include "topbar/imessagebarpresenterformainwindow.h"
#include "topbar/itopbarmessage.h"

#include <QDateTime>
#include <QObject>
#include <QSharedPointer>
#include <QTimer>

class IMainWindowForSettingDefaultFocus;
class IMessageBarView;
class IMessageMediator;

// Presents the top bar: owns the message mediator, gives the screens their
// title through a port of its own, writes the message to show into the
// view, and keeps the home screen's clock. Bound as "MessageBarPresenter".
class MessageBarPresenter : public QObject, public IMessageBarPresenterForMainWindow
{
    Q_OBJECT

public:
    enum HAlign {
        Left = 0,
        Centre = 1,
        CentreRightOfIconBar = 2,
    };

    static constexpr int kDateTimerMs = 1000;

    MessageBarPresenter(IMessageBarView* view, IMainWindowForSettingDefaultFocus* mainWindow, QObject* parent);
    ~MessageBarPresenter() override;

    void setSimpleTitle(const QString& title, HAlign align, const QIcon& icon);
    void setSimpleTitle(const QString& title);
    void updateMessage(const QString& text, MessageCategory::Category category, HAlign align, const QIcon& icon);
    void updateMessage(const QString& text, MessageCategory::Category category, const QIcon& icon);
    void updateMessage(const QString& text, MessageCategory::Category category);
    void initialiseView();
    void mainWindowLayoutStrategyChanged() override;
    void updateDateAndTime(const QDateTime& dateTime);

    IMessageMediator* mediator() const { return m_mediator.data(); }

    static HAlign fromTopBarMsgAlign(ITopBarMessage::HAlign align);
    static ITopBarMessage::HAlign fromMessageBarAlign(HAlign align);

public slots:
    void eh_mediatorUpdated();

private slots:
    void eh_newMessageReceived(const QString& text, MessageCategory::Category category, HAlign align,
                               const QIcon& icon);
    void eh_dateTimeout();
    void eh_stableChanged(double weight, bool stable);
    void eh_recordAnnunciatorRecordStatusChanged(bool recorded, AVMap values);
    void eh_leftZero();
    void eh_returnToZero();

private:
    IMessageBarView* m_view;
    IMainWindowForSettingDefaultFocus* m_mainWindow;
    QString m_lastText;
    bool m_hasLastText = false;
    MessageCategory::Category m_lastCategory = MessageCategory::Normal;
    bool m_hasLastCategory = false;
    QTimer m_dateTimer;
    // The minute the clock label shows, in minutes since the epoch.
    qint64 m_shownMinute = -1;
    QSharedPointer<IMessageMediator> m_mediator;
    int m_titlePort = -1;
};
