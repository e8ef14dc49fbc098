#pragma once

#include <QObject>

// Keeps the id of the current session (the one the weighing screen records
// into) across restarts. So far the id and its switching; creating and
// reopening sessions and the default session names join with the weighing
// screen.
class CurrentSessionModel : public QObject
{
    Q_OBJECT

public:
    static CurrentSessionModel* _instance;

    // The translated prefix of default session names ("Session_").
    static QString kDefaultNewSessionNameStartStr();

    // Makes the one instance; a second call is a programming error.
    static void Initialise(QObject* parent);

    explicit CurrentSessionModel(QObject* parent);
    ~CurrentSessionModel() override;

    qint64 currentSessionId() const { return m_currentSessionId; }
    // Stores the id in the settings store and announces it; an unchanged id
    // does nothing.
    void setCurrentSessionId(qint64 id);

signals:
    void currentSessionIdChanged();

private:
    qint64 m_currentSessionId = -1;
};
