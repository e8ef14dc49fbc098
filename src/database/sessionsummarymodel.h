#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class AbstractSessionStatModel;

// The values behind the session summary for one session at a time: its
// statistics columns, its draft counts and its note, with a signal for each
// change the SessionTable publisher or the draft statistics announce. The
// draft statistics models of every session shown are held until the model
// goes, so going back to a session reuses its model.
class SessionSummaryModel : public QObject
{
    Q_OBJECT

public:
    explicit SessionSummaryModel(QObject* parent);
    ~SessionSummaryModel() override;

    QStringList sessionStatItemsListOfThisModel() const { return m_sessionStatItems; }
    // Empty while no session is shown.
    QStringList draftStatItemsListOfThisModel() const;
    qint64 sessionIdOfThisModel() const { return m_sessionId; }
    void setSessionIdOfThisModel(qint64 sessionId);
    QString sessionNoteOfThisModel() const;
    // The text shown for a statistics or draft item; empty without a session.
    QString statValueOfThisModel(const QString& item) const;
    // Writes the note of the shown session; nothing while none is shown.
    void setSessionNoteOfThisModel(const QString& note);
    int precision() const { return m_precision; }

signals:
    void sessionIdOfThisModelChanged();
    void sessionNoteOfThisModelChanged();
    void statValueOfThisModelChanged(QString item);
    void statItemListOfThisModelChanged();
    void sessionNameChanged(qint64 sessionId, QString name);
    void sessionDateChanged(qint64 sessionId, QString date);
    void newSessionCreated(qint64 sessionId, QString name, QString date);

private slots:
    void eh_sessionRowUpdated(qint64 sessionId, QList<QString> columns);
    void eh_sessionRowInserted(qint64 sessionId);
    void eh_statItemNameListChanged();
    void eh_statItemValueChanged(QList<QString> names);

private:
    // The session's start date as the selector shows it.
    static QString startDateText(qint64 sessionId);

    qint64 m_sessionId = -1;
    QStringList m_sessionStatItems;
    QStringList m_draftStatItems;
    QMap<QString, QString> m_columnTypes;
    QMap<qint64, AbstractSessionStatModel*> m_statModels;
    AbstractSessionStatModel* m_draftStatModel = nullptr;
    int m_precision = 1;
};
