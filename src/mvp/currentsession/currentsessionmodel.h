#pragma once

#include "misc/weightunits.h"

#include <QObject>
#include <QString>

// Keeps the id of the current session (the one the weighing screen records
// into) across restarts, switches it (new session, reopened session), names
// new sessions from a persistent counter and, whenever the current session
// changes, brings the session screens' layouts into line with the data-entry
// form.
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

    // Adds a session with the name (and the note, when there is one), makes
    // it current with the weighing resolution and the layouts of
    // layoutSessionId (-1: the current ones). Returns its id, or -1 when the
    // session table refuses it; then nothing changes.
    qint64 createNewSessionAndSetToCurrentSession(const QString& name, const QString& note, qint64 layoutSessionId);
    // Makes an existing session current again with its stored layouts and
    // its copy of the drafting setup.
    void reopenSession(qint64 id);
    // The name offered for the next new session: the prefix and the counter.
    QString defaultNewSessionName();
    // Advances the counter (999 wraps to 001) when the name is the offered one.
    void changeDefaultNewSessionNumberCounterIfNeeded(const QString& name);
    // True when the current session holds no record.
    bool isEmpty() const;

    // The unit of the current session's weights.
    units::weight::WeightUnits currentSessionWeightUnits() const { return m_currentSessionUnits; }
    // Why a weight cannot be recorded into the current session: its weights
    // are in another unit than the live weight's (a unit change whose new
    // session could not be made). Empty when it can.
    QString weightUnitsRefusal() const;
    // Why the session cannot be made current: its weights are in another
    // unit than the one in force. Empty when it can.
    static QString reopenUnitsRefusal(qint64 sessionId);

    // A change of the unit in force from before to now, written in one
    // transaction before anything of it is announced: every session that
    // names no unit is given before; the current session, when it holds
    // weights in another unit, ends for a new one in now that becomes
    // current, else takes now. False (*reason says why) when it could not be
    // written whole: then nothing of it was. While it is prepared, a change
    // of the unit in force (to now, or back) writes nothing more.
    bool prepareWeightUnitsChange(units::weight::WeightUnits before, units::weight::WeightUnits now,
                                  QString* reason);
    // kept: announces the prepared change (the new current session and the
    // message); else undoes it in the database (the new session goes, the
    // session before is current again with its unit).
    void completeWeightUnitsChange(bool kept);
    // Tells that a change of the unit in force was refused, and why
    // (weightUnitsNotChanged with "Weight units not changed: " and the reason).
    void announceWeightUnitsNotChanged(const QString& reason);

signals:
    void currentSessionIdChanged();
    // The weight unit changed while the current session held records: that
    // session keeps its weights in its own unit, and recording goes on in a
    // new one. The text says so; newSessionId is -1 when no new session
    // could be made (recording is refused then).
    void sessionEndedByWeightUnits(const QString& text, qint64 newSessionId);
    // A change of the unit in force could not be written; the unit stays.
    void weightUnitsNotChanged(const QString& text);

public slots:
    // Stores the weighing resolution (0.5 while the engine has none) in the
    // current session.
    void eh_sessionResolutionChanged();
    // The unit in force changed (or is first known after start-up): sessions
    // that name no unit get the one they were weighed in; the current
    // session, when it holds records in another unit, is ended for a new
    // one, else takes the new unit (prepareWeightUnitsChange). A change that
    // cannot be written puts the unit in force back, and says so
    // (weightUnitsNotChanged).
    void eh_weightUnitsChanged();

private:
    QString genDefaultNewSessionName() const;
    void _validateAndSaveFieldLayouts(qint64 sessionId);
    void _validateAndSaveFieldLayout(const QString& layoutName, qint64 sessionId);

    static constexpr double kFallbackSessionResolution = 0.5;
    static constexpr int kSessionCounterWrap = 1000;
    static constexpr int kSessionCounterDigits = 3;

    void readCurrentSessionUnits();
    static units::weight::WeightUnits unitsInForce();

    qint64 m_currentSessionId = -1;
    QString m_defaultNewSessionName;
    units::weight::WeightUnits m_currentSessionUnits = units::weight::Kilograms;
    // The unit in force at the last eh_weightUnitsChanged(); none before it.
    bool m_unitsKnown = false;
    units::weight::WeightUnits m_knownUnits = units::weight::Kilograms;
    // A unit change written and not yet announced or undone.
    struct PendingUnits
    {
        bool active = false;
        units::weight::WeightUnits before = units::weight::Kilograms;
        units::weight::WeightUnits now = units::weight::Kilograms;
        qint64 previousSessionId = -1;
        // The session made for the new unit, -1: none.
        qint64 newSessionId = -1;
        QString name;
        units::weight::WeightUnits endedUnits = units::weight::Kilograms;
        // The empty current session that took the new unit, -1: none.
        qint64 relabelledSessionId = -1;
        units::weight::WeightUnits relabelledUnits = units::weight::Kilograms;
    };
    PendingUnits m_pendingUnits;
};
