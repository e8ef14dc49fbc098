#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/session/session.h"

#include "contextaction/actionobject.h"
#include "contextaction/cleardamcontextaction.h"
#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "database/ifieldattributetable.h"
#include "database/sessiontablemodel.h"
#include "database/sqlrefusal.h"
#include "database/sqltransaction.h"
#include "database/storagespace.h"
#include "database/weighttablemodel.h"
#include "field/field.h"
#include "field/fieldmanager.h"
#include "field/relationalfield.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/fieldlist.h"
#include "fieldlayout/layoutfield.h"
#include "logging/debuglogger.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "mvp/weighingsetup/weighingsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "settings/settings.h"
#include "statemachine/isessionstatemachine.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSet>

CurrentSessionModel* CurrentSessionModel::_instance = nullptr;

QString CurrentSessionModel::kDefaultNewSessionNameStartStr()
{
    return QCoreApplication::translate("SessionScreen", "Session_", "Session prefix");
}

void CurrentSessionModel::Initialise(QObject* parent)
{
    QV_ASSERT(_instance == nullptr);
    _instance = new CurrentSessionModel(parent);
}

CurrentSessionModel::CurrentSessionModel(QObject* parent)
    : QObject(parent)
{
    const QString stored = Settings().getSetting(QString::fromLatin1(Settings::kCurrentSessionKey)).toString();
    bool ok = false;
    const qint64 id = stored.toLongLong(&ok);
    // The start-up checks keep the key valid; a damaged value leaves no
    // current session rather than stopping the program.
    if (ok)
        m_currentSessionId = id;
    else
        QLOG(Log::Error | Log::Data) << "CurrentSessionModel::CurrentSessionModel - no current session in" << stored;
    m_defaultNewSessionName = genDefaultNewSessionName();
    readCurrentSessionUnits();
    if (INamingService::isActive())
        INamingService::instance()->bind(this);
}

CurrentSessionModel::~CurrentSessionModel()
{
    if (INamingService::isActive())
        INamingService::instance()->unbind(this);
    if (_instance == this)
        _instance = nullptr;
}

void CurrentSessionModel::setCurrentSessionId(qint64 id)
{
    if (id == m_currentSessionId)
        return;
    if (!Settings().setSetting(QString::fromLatin1(Settings::kCurrentSessionKey), QString::number(id)))
        QLOG(Log::Error | Log::Data) << "CurrentSessionModel::setCurrentSessionId - cannot store" << id;
    m_currentSessionId = id;
    readCurrentSessionUnits();
    emit currentSessionIdChanged();
    if (!Singleton<QuorvelApp>::exists())
        return;
    // Auto-increment numbering starts afresh in every session.
    Singleton<QuorvelApp>::instance().fieldAttributeTable()->clearAllAutoIncFields();
    // The dam chosen for offspring pairing belongs to the session left; it is
    // cleared through the command, so only a user allowed to unset a dam does.
    // With no dam chosen there is nothing to clear and no user to ask.
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    if (!machine || machine->getDamID() < 0)
        return;
    ClearDamContextAction clearDam;
    if (ActionObject* action = clearDam.action())
        action->activate(QAction::Trigger);
}

qint64 CurrentSessionModel::createNewSessionAndSetToCurrentSession(const QString& name, const QString& note,
                                                                   qint64 layoutSessionId)
{
    SessionTableModel* sessions = SessionTableModel::_instance;
    if (!sessions) {
        QLOG(Log::Error | Log::Data)
            << "CurrentSessionModel::createNewSessionAndSetToCurrentSession - no session table";
        return -1;
    }
    const qint64 newSessionId = sessions->addSessionRecord(name);
    if (newSessionId == -1) {
        qDebug() << "CurrentSessionModel::createNewSessionAndSetToCurrentSession - newSessionID == -1";
        return -1;
    }
    if (!note.isEmpty() && !sessions->updateSessionRow(newSessionId, SessionTableModel::kSessionNoteColumnName, note))
        qDebug() << "CurrentSessionModel::createNewSessionAndSetToCurrentSession - cannot add session note";
    // Its weights will be in the unit in force.
    sessions->setSessionWeightUnits(newSessionId, unitsInForce());
    // The new session starts with the live drafting setup as its stored copy,
    // and that copy follows every later change of the setup.
    Session::newCurrent(newSessionId, nullptr);
    setCurrentSessionId(newSessionId);
    eh_sessionResolutionChanged();
    changeDefaultNewSessionNumberCounterIfNeeded(name);
    _validateAndSaveFieldLayouts(layoutSessionId);
    return newSessionId;
}

void CurrentSessionModel::reopenSession(qint64 id)
{
    setCurrentSessionId(id);
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    app._fieldManager(false)->layouts()->restoreLayouts(id);
    _validateAndSaveFieldLayouts(-1);

    // The drafting setup the session was weighed with comes back with it.
    const SessionTableModel* sessions = SessionTableModel::_instance;
    const QString environment =
        sessions ? sessions->getOneField(id, SessionTableModel::kSessionEnvColumnName).toString() : QString();
    if (!app.draftingSetupModel()->fromXML(environment))
        QLOG(Log::System) << "reopenSession" << "failed " << id;
}

QString CurrentSessionModel::genDefaultNewSessionName() const
{
    return kDefaultNewSessionNameStartStr()
        + Settings().getSetting(QString::fromLatin1(Settings::kNewSessionDefaultNumberCounter)).toString();
}

QString CurrentSessionModel::defaultNewSessionName()
{
    m_defaultNewSessionName = genDefaultNewSessionName();
    return m_defaultNewSessionName;
}

void CurrentSessionModel::changeDefaultNewSessionNumberCounterIfNeeded(const QString& name)
{
    // Only a kept offer uses up its number.
    if (name != m_defaultNewSessionName)
        return;
    const QString key = QString::fromLatin1(Settings::kNewSessionDefaultNumberCounter);
    Settings settings;
    bool ok = false;
    const int counter = settings.getSetting(key).toString().toInt(&ok);
    if (!ok) {
        QLOG(Log::Error | Log::Data)
            << "CurrentSessionModel::changeDefaultNewSessionNumberCounterIfNeeded - invalid conversion";
        return;
    }
    int next = counter + 1;
    if (next >= kSessionCounterWrap)
        next = 1;
    if (!settings.setSetting(key, QStringLiteral("%1").arg(next, kSessionCounterDigits, 10, QLatin1Char('0'))))
        QLOG(Log::Error | Log::Data)
            << "CurrentSessionModel::changeDefaultNewSessionNumberCounterIfNeeded - cannot store" << next;
    m_defaultNewSessionName = genDefaultNewSessionName();
}

bool CurrentSessionModel::isEmpty() const
{
    const SessionTableModel* sessions = SessionTableModel::_instance;
    if (!sessions)
        return true;
    return sessions->getOneField(m_currentSessionId, SessionTableModel::kSessionCountColumnName).toLongLong() == 0;
}

void CurrentSessionModel::eh_sessionResolutionChanged()
{
    SessionTableModel* sessions = SessionTableModel::_instance;
    if (!sessions || !Singleton<QuorvelApp>::exists())
        return;
    double resolution = Singleton<QuorvelApp>::instance().weighingSetupModel()->currentResolution();
    if (resolution <= 0)
        resolution = kFallbackSessionResolution;
    const double stored =
        sessions->getOneField(m_currentSessionId, SessionTableModel::kSessionResolutionColumnName).toDouble();
    if (stored > 0 && stored == resolution)
        return;
    if (!sessions->updateSessionRow(m_currentSessionId, SessionTableModel::kSessionResolutionColumnName, resolution))
        QLOG(Log::Error | Log::Data) << "CurrentSessionModel::eh_sessionResolutionChanged - cannot store" << resolution
                                     << "in session" << m_currentSessionId;
}

units::weight::WeightUnits CurrentSessionModel::unitsInForce()
{
    if (Singleton<QuorvelApp>::exists() && Singleton<QuorvelApp>::instance().regionalSettingsModel())
        return Singleton<QuorvelApp>::instance().regionalSettingsModel()->weightUnits();
    return units::weight::Kilograms;
}

void CurrentSessionModel::readCurrentSessionUnits()
{
    m_currentSessionUnits =
        m_currentSessionId == -1 ? unitsInForce() : SessionTableModel::sessionWeightUnits(m_currentSessionId);
}

QString CurrentSessionModel::weightUnitsRefusal() const
{
    if (m_currentSessionId == -1 || m_currentSessionUnits == unitsInForce())
        return QString();
    return QCoreApplication::translate("Session_NewSession",
                                       "this session's weights are in %1; start a new session", "Popup")
        .arg(units::weight::unitsLabel(m_currentSessionUnits));
}

QString CurrentSessionModel::reopenUnitsRefusal(qint64 sessionId)
{
    const units::weight::WeightUnits units = SessionTableModel::sessionWeightUnits(sessionId);
    if (units == unitsInForce())
        return QString();
    return QCoreApplication::translate("Session_NewSession",
                                       "Session weighed in %1: set the weight units to %1 to reopen it", "Popup")
        .arg(units::weight::unitsLabel(units));
}

void CurrentSessionModel::eh_weightUnitsChanged()
{
    if (!SessionTableModel::_instance)
        return;
    const units::weight::WeightUnits now = unitsInForce();
    // The setup screen's change (or its undoing) was written beforehand.
    if (m_pendingUnits.active) {
        m_unitsKnown = true;
        m_knownUnits = now;
        return;
    }
    // A session that names no unit was weighed in the unit in force until
    // now (at the first call: the one the settings were restored with).
    const units::weight::WeightUnits before = m_unitsKnown ? m_knownUnits : now;
    m_unitsKnown = true;
    m_knownUnits = now;
    QString reason;
    if (prepareWeightUnitsChange(before, now, &reason)) {
        completeWeightUnitsChange(true);
        return;
    }
    if (before == now)
        return; // logged; recording into the session is refused (weightUnitsRefusal)
    // The unit in force stays what the sessions were written for.
    m_knownUnits = before;
    if (Singleton<QuorvelApp>::exists() && Singleton<QuorvelApp>::instance().regionalSettingsModel())
        Singleton<QuorvelApp>::instance().regionalSettingsModel()->setWeightUnits(before);
    announceWeightUnitsNotChanged(reason);
}

void CurrentSessionModel::announceWeightUnitsNotChanged(const QString& reason)
{
    const QString text =
        QCoreApplication::translate("Session_NewSession", "Weight units not changed: %1", "Popup").arg(reason);
    QLOG(Log::System | Log::Data) << "CurrentSessionModel::announceWeightUnitsNotChanged -" << text;
    emit weightUnitsNotChanged(text);
}

bool CurrentSessionModel::prepareWeightUnitsChange(units::weight::WeightUnits before, units::weight::WeightUnits now,
                                                   QString* reason)
{
    m_pendingUnits = PendingUnits();
    SessionTableModel* sessions = SessionTableModel::_instance;
    if (!sessions) {
        *reason = QCoreApplication::translate("Storage", "the database refused the change", "Reason");
        return false;
    }
    PendingUnits change;
    change.before = before;
    change.now = now;
    change.previousSessionId = m_currentSessionId;
    // The sessions' units, the current session's end and the new session
    // are written together or not at all: a unit change that could write
    // only some of them would leave weights read in the other unit.
    SqlRefusal::clear();
    SqlTransaction transaction;
    bool ok = !transaction.beginFailed();
    // While the unit stays, a session that names no unit reads as weighed in
    // the unit in force, so nothing needs writing: stamping every old session
    // at each start cost one commit per session in the first turn after the
    // repair (seconds on a full database at the unit's speed).
    ok = ok && (before == now || sessions->stampSessionsWithoutWeightUnits(before));
    const units::weight::WeightUnits current =
        m_currentSessionId == -1 ? now : SessionTableModel::sessionWeightUnits(m_currentSessionId);
    if (ok && m_currentSessionId != -1 && current != now) {
        if (isEmpty()) {
            // Nothing weighed yet: the session is weighed in the new unit.
            change.relabelledSessionId = m_currentSessionId;
            change.relabelledUnits = current;
            ok = sessions->setSessionWeightUnits(m_currentSessionId, now);
        } else {
            // Weights already recorded stay as weighed, in their own unit; the
            // session's recording ends there and goes on in a new session.
            change.endedUnits = current;
            change.name = defaultNewSessionName();
            change.newSessionId = sessions->addSessionRecord(change.name);
            ok = change.newSessionId != -1 && sessions->setSessionWeightUnits(change.newSessionId, now)
                && Settings().setSetting(QString::fromLatin1(Settings::kCurrentSessionKey),
                                         QString::number(change.newSessionId));
        }
    }
    ok = ok && transaction.commit();
    if (!ok) {
        transaction.rollback();
        Settings::clearCache();
        if (change.newSessionId != -1 && Database::m_instance) {
            // Listeners were told of a session the rollback took back.
            Database::m_instance->m_sessionTablePublisher->raiseRowAboutToDelete(change.newSessionId);
            Database::m_instance->m_sessionTablePublisher->raiseRowDeleted(change.newSessionId);
        }
        *reason = StorageSpace::refusalReason(SqlRefusal::last());
        QLOG(Log::Error | Log::Data) << "CurrentSessionModel::prepareWeightUnitsChange - nothing of the change to"
                                     << units::weight::unitsLabel(now) << "was written:" << *reason;
        readCurrentSessionUnits();
        return false;
    }
    change.active = true;
    m_pendingUnits = change;
    return true;
}

void CurrentSessionModel::completeWeightUnitsChange(bool kept)
{
    if (!m_pendingUnits.active)
        return;
    const PendingUnits change = m_pendingUnits;
    m_pendingUnits = PendingUnits();
    SessionTableModel* sessions = SessionTableModel::_instance;
    if (!kept) {
        // The settings kept the old unit: so do the sessions. Stamps of the
        // old unit stay; they say what those sessions already read as.
        SqlTransaction transaction;
        bool ok = sessions != nullptr;
        if (ok && change.newSessionId != -1)
            ok = Settings().setSetting(QString::fromLatin1(Settings::kCurrentSessionKey),
                                       QString::number(change.previousSessionId))
                && sessions->deleteSessionRecord(change.newSessionId);
        if (ok && change.relabelledSessionId != -1)
            ok = sessions->setSessionWeightUnits(change.relabelledSessionId, change.relabelledUnits);
        const bool undone = ok && transaction.commit();
        if (undone && change.newSessionId != -1 && Database::m_instance) {
            Database::m_instance->m_sessionTablePublisher->raiseRowAboutToDelete(change.newSessionId);
            Database::m_instance->m_sessionTablePublisher->raiseRowDeleted(change.newSessionId);
        }
        if (!undone) {
            transaction.rollback();
            Settings::clearCache();
            // Recording into the current session is refused while its unit
            // differs from the one in force (weightUnitsRefusal).
            QLOG(Log::Error | Log::Data) << "CurrentSessionModel::completeWeightUnitsChange - the sessions' change to"
                                         << units::weight::unitsLabel(change.now) << "could not be undone";
        }
        readCurrentSessionUnits();
        return;
    }
    if (change.newSessionId == -1) {
        readCurrentSessionUnits();
        return;
    }
    const QString ended = sessions->getSessionName(change.previousSessionId);
    // The new session starts with the live drafting setup as its stored copy,
    // as a session made on the session screen does.
    Session::newCurrent(change.newSessionId, nullptr);
    setCurrentSessionId(change.newSessionId);
    eh_sessionResolutionChanged();
    changeDefaultNewSessionNumberCounterIfNeeded(change.name);
    _validateAndSaveFieldLayouts(-1);
    const QString oldUnits = units::weight::unitsLabel(change.endedUnits);
    const QString newUnits = units::weight::unitsLabel(change.now);
    QLOG(Log::System | Log::Data) << "CurrentSessionModel::completeWeightUnitsChange - session" << ended << "keeps"
                                  << oldUnits << "; recording goes on in session" << change.newSessionId;
    emit sessionEndedByWeightUnits(QCoreApplication::translate("Session_NewSession",
                                                               "Weight units are now %1: session \"%2\" keeps its "
                                                               "weights in %3, new records go into session \"%4\"",
                                                               "Popup")
                                       .arg(newUnits, ended, oldUnits, sessions->getSessionName(change.newSessionId)),
                                   change.newSessionId);
}

void CurrentSessionModel::_validateAndSaveFieldLayouts(qint64 sessionId)
{
    _validateAndSaveFieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, sessionId);
    _validateAndSaveFieldLayout(FieldLayoutSetupModel::kDamModeSessionAnimals, sessionId);
}

void CurrentSessionModel::_validateAndSaveFieldLayout(const QString& layoutName, qint64 sessionId)
{
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    FieldManager* fieldManager = app._fieldManager(false);
    FieldLayoutSetupModel* layouts = fieldManager->layouts();
    const bool offspringPairing =
        app.recordingSetupModel()->weightRecording() == IRecordingSetupModel::WeightRecordingOffspringPairing;

    FieldList entries = layouts->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, sessionId).onlyVisible();
    entries.removeDeletedFields();
    if (offspringPairing) {
        if (const QSharedPointer<LayoutField> weight = entries.field(WeightTableModel::kWeightColumnName, true))
            weight->setVisible(true);
    }

    FieldList target = layouts->fieldLayout(layoutName, sessionId);
    if (offspringPairing) {
        const FieldPtr parental = fieldManager->getField(WeightTableModel::kParentalStatusColumnName, false);
        if (const QSharedPointer<LayoutField> entry = parental ? target.field(parental, true) : nullptr) {
            entry->setVisible(true);
            target.toFront(entry);
        }
    }

    // The session screens show what the form shows (session columns aside).
    QSet<QString> shown;
    for (const QSharedPointer<LayoutField>& entry : entries) {
        const FieldPtr field = entry->field();
        const QString name = field ? field->name() : entry->name();
        const QSharedPointer<LayoutField> found = target.field(name, false);
        if (!found)
            continue;
        const FieldPtr foundField = found->field();
        if (!foundField || foundField->location() != FieldLocation::SessionTable)
            found->setVisible(true);
        shown.insert(name);
    }
    for (const QSharedPointer<LayoutField>& entry : target) {
        const FieldPtr field = entry->field();
        QString key = field ? field->name() : entry->name();
        if (field && field->type() == FieldType::Relational) {
            const QSharedPointer<RelationalField> relational = qSharedPointerDynamicCast<RelationalField>(field);
            if (relational && relational->baseField())
                key = relational->baseField()->dbColumn();
        }
        if (key == WeightTableModel::kParentalStatusColumnName)
            continue;
        if (!shown.contains(key))
            entry->setVisible(false);
    }

    const QSharedPointer<LayoutField> draftArrow = entries.field(fieldnames::kDraftArrow, false);
    if ((draftArrow && draftArrow->visible()) || app.draftingSetupModel()->isDraftingEnabled()) {
        const QSharedPointer<LayoutField> direction =
            target.field(WeightTableModel::kDraftDirectionColumnName, true);
        if (direction)
            direction->setVisible(true);
    }

    layouts->setFieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, entries, -1);
    layouts->setFieldLayout(layoutName, target, -1);
}
