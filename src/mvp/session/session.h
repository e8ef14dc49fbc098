#pragma once

#include "drafting/idraftingconfiguration.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

class DraftingSetupModelWithoutSaving;

// The drafting answers of one recording session: from the live drafting
// setup for the current session, from the copy stored with the session
// ("sessionenv") for any other, read once per object. The one long-lived
// object (newCurrent) keeps the current session's stored copy in step with
// every change of the live setup.
class Session : public QObject
{
    Q_OBJECT

public:
    Session(qint64 id, QObject* parent);
    ~Session() override;

    // Makes the long-lived object for the session, replacing the previous
    // one, and writes the live drafting setup into the session at once. A
    // null parent means the main window.
    static void newCurrent(qint64 id, QObject* parent);

    qint64 id() const { return _ID; }
    bool isCurrentSession() const;
    QString getSessionEnv() const;
    // Writes the live drafting setup into the session's environment.
    void setSessionEnv() const;

    bool isDraftingEnabled() const;
    IDraftingConfiguration::DraftMode draftingMode() const;
    bool usesArrows() const;
    bool noEIDEnabled() const;
    QString noEIDDirection() const;
    bool isDraftingUsingRuleTable() const;
    int nWayDrafting() const;
    // i in 0 .. nWayDrafting() - 1.
    QString nThRangeDirection(int i) const;
    QString nThRangeDirectionAndLabel(int i) const;
    QString nThRangeLabel(int i) const;
    QVector<QVector<QString>> draftingRuleTable() const;
    QList<QString> draftingRuleTableDirectionList() const;

    // Fills the cache of a session that is not current on first use.
    class SystemStateRAII
    {
    public:
        explicit SystemStateRAII(const Session* session);
        virtual ~SystemStateRAII();

    private:
        const Session* m_session;
    };

private slots:
    void eh_draftingCriteriaChanged();
    // The long-lived object follows the current session, so that a reopened
    // session's stored copy is never overwritten with another's setup.
    void eh_currentSessionIdChanged();

private:
    qint64 _ID;
    DraftingSetupModelWithoutSaving* m_config = nullptr;

    struct Cache
    {
        bool valid = false;
        bool draftingEnabled = false;
        IDraftingConfiguration::DraftMode draftMode = IDraftingConfiguration::DraftMode(0);
        bool usesArrows = false;
        QString noIdDirection;
        bool usesRuleTable = false;
        bool noIdEnabled = false;
        int ways = 0;
        QVector<QString> rangeDirections;
        QVector<QVector<QString>> ruleTable;
        QList<QString> ruleTableDirections;
    };
    mutable Cache m_cache;
};
