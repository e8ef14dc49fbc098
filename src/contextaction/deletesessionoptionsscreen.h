#pragma once

#include "contextaction/confirmationwidget.h"
#include "layoutstrategy/abstractlayoutstrategy.h"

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

// The options page: the question and a note below it, as a confirmation
// shows them, on a page type of its own.
class DeleteSessionOptionsWidget : public ConfirmationWidget
{
    Q_OBJECT

public:
    using ConfirmationWidget::ConfirmationWidget;

    PageType pageType() const override { return DeleteSessionOptionsPage; }
};
