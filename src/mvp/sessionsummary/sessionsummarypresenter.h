/*
 * Declares the link between a view that reports what the user did and a model that reports what
 * changed: the public methods serve the view, the private slots the model. Filling the view can
 * call back into the presenter, so initialiseView is a separate call, made once the view holds its
 * presenter.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QSharedPointer>

class AbstractContextAction;
class Field;
class ISessionSummaryView;
class SessionSummaryModel;

// Shows one session's statistics and note, follows the database's changes
// and writes the note when the user changed it.
class SessionSummaryPresenter : public QObject
{
    Q_OBJECT

public:
    SessionSummaryPresenter(ISessionSummaryView* view, QObject* parent);

    void initialiseView();
    void sessionIdChangedFromView(qint64 sessionId);
    // Only the note is written.
    void itemValueChangedFromView(const QString& column, const QString& value);
    QList<QSharedPointer<AbstractContextAction>> availableActions() const;

    SessionSummaryModel* model() const { return m_statModel; }

private slots:
    void eh_sessionIdOfThisModelChanged();
    void eh_sessionNameChanged(qint64 sessionId, QString name);
    void eh_sessionNoteOfThisModelChanged();
    void eh_sessionStatValueOfThisModelChanged(QString item);
    void eh_sessionStatItemListOfThisModelChanged();
    void eh_sessionDateChanged(qint64 sessionId, QString date);
    void eh_newSessionCreated(qint64 sessionId, QString name, QString date);

private:
    QList<QSharedPointer<Field>> fieldsOf(const QStringList& names) const;
    void showAllValues();

    // Not owned; SessionSummaryWidget passes itself as both view and parent.
    ISessionSummaryView* m_view;
    SessionSummaryModel* m_statModel;
};
