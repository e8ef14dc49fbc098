#pragma once

#include "contextaction/abstractuichangeablepresenter.h"
#include "contextaction/iconfirmationview.h"
#include "layoutstrategy/abstractlayoutstrategy.h"
#include "windowwidgets/basepage.h"

class QLabel;

// The screen that asks whether a session goes alone or with its animals. It
// keeps its texts and keys, so they are shown again when the confirmation
// screen above it is left with Cancel.
class DeleteSessionOptionsLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    DeleteSessionOptionsLayoutStrategy(const QString& title, const QString& mainMsg, const QString& auxMsg,
                                       const QList<QSharedPointer<AbstractContextAction>>& keys);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
    bool isSKListWide() const override { return true; }

private:
    QString m_title;
    QString m_mainMsg;
    QString m_auxMsg;
    QList<QSharedPointer<AbstractContextAction>> m_keys;
};

class DeleteSessionOptionsPresenter;

// The options page: the question and a note below it.
class DeleteSessionOptionsWidget : public BasePage, public IConfirmationView
{
    Q_OBJECT

public:
    explicit DeleteSessionOptionsWidget(QWidget* parent);

    PageType pageType() const override { return DeleteSessionOptionsPage; }
    void setMainMsg(const QString& message) override;
    void setAuxMsg(const QString& message) override;
    // Nothing of this page goes into mementos.
    QList<QWidget*> findAllObjectsToSave() const override { return {}; }

    QString mainMsg() const;
    QString auxMsg() const;

private:
    QLabel* m_mainLabel;
    QLabel* m_auxLabel;
    DeleteSessionOptionsPresenter* m_presenter;
};

// The options page's presenter: messages to the page, title and keys to the
// main window.
class DeleteSessionOptionsPresenter : public AbstractUiChangeablePresenter
{
    Q_OBJECT

public:
    DeleteSessionOptionsPresenter(IConfirmationView* view, QObject* parent);

    void changeTitle(const QString& title) override;
    void changeMsg(const QString& message) override;
    void changeAuxMsg(const QString& message) override;
    void changeSoftKeyActions(const QList<QSharedPointer<AbstractContextAction>>& actions) override;

private:
    IConfirmationView* m_view;
};
