/*
 * Keeps the two places for attached forms and the field list of each, and passes signals between
 * those forms and the rest of the program. Attaching fills a place, connects the form both ways
 * and then hands it its list; lists set while a place is empty wait here for the next form.
 * Requests about a field are routed by looking it up in the first list and then in the second. A
 * received EID is remembered until a feature update carries the same value, which starts a timer
 * that moves the focus to a blank field. Forms are held as plain pointers, so one must be detached
 * before it is destroyed.
 */
#include "weighingscreen/dataentrypresenterfacade.h"
#include "weighingscreen/dataentrypresenter.h"

#include "abstractfeature/abstractfeature.h"
#include "abstractfeature/abstractfeaturemapper.h"
#include "contextaction/abstractcontextaction.h"
#include "contextaction/movedataentryformfieldcontextaction.h"
#include "contextaction/removedataentryformfieldcontextaction.h"
#include "database/animaltablemodel.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "serialport/electronicidportmodel.h"

#include <QDebug>

DataEntryPresenterFacade* DataEntryPresenterFacade::m_instance = nullptr;

void DataEntryPresenterFacade::Initialise(QObject* parent)
{
    QV_ASSERT(m_instance == nullptr);
    // The pointer is set after the constructor has returned, so instance() still gives null to
    // anything the constructor calls.
    m_instance = new DataEntryPresenterFacade(parent);
}

DataEntryPresenterFacade::DataEntryPresenterFacade(QObject* parent)
    : QObject(parent)
{
    m_moveUpAction.reset(new MoveDataEntryFormFieldContextAction(true, this));
    m_moveDownAction.reset(new MoveDataEntryFormFieldContextAction(false, this));
    m_removeAction.reset(new RemoveDataEntryFormFieldContextAction(this));
    // An interval of zero with a single shot runs the slot once, when control is back in the event
    // loop, and not inside the update that started the timer.
    m_focusTimer.setInterval(0);
    m_focusTimer.setSingleShot(true);
    connect(&m_focusTimer, &QTimer::timeout, this, &DataEntryPresenterFacade::eh_timerForSetFocusToFirstBlankField);
    if (ElectronicIDPortModel* eids = ElectronicIDPortModel::instance())
        connect(eids, &ElectronicIDPortModel::eidReceived, this, &DataEntryPresenterFacade::eh_eidReceived);
    // The naming service has to exist before the facade is made and must outlive it, since the
    // destructor unbinds the name there.
    QV_ASSERT(INamingService::instance() != 0);
    INamingService::instance()->bind(this, Name());
}

DataEntryPresenterFacade::~DataEntryPresenterFacade()
{
    QV_ASSERT(INamingService::instance() != 0);
    INamingService::instance()->unbind(Name());
    // The constructor is public, so this object need not be the one Initialise made; another
    // facade's pointer is left alone.
    if (m_instance == this)
        m_instance = nullptr;
}

void DataEntryPresenterFacade::connectPresenter(DataEntryPresenter* p)
{
    // With &= the connect on the right runs even after an earlier one has failed, so a failure
    // does not stop the later connections; the assert at the end reports it.
    bool ok = true;
    // Most of the eh_ slots named here are private in the presenter; the facade can take their
    // addresses because it is declared a friend.
    ok &= bool(connect(this, &DataEntryPresenterFacade::featuresUpdated, p, &DataEntryPresenter::eh_featuresUpdated));
    ok &= bool(connect(this, &DataEntryPresenterFacade::featuresAvailabilityChanged, p,
                       &DataEntryPresenter::eh_featuresAvailabilityChanged));
    ok &= bool(
        connect(this, &DataEntryPresenterFacade::sessionRowUpdated, p, &DataEntryPresenter::eh_sessionRowUpdated));
    ok &= bool(connect(this, &DataEntryPresenterFacade::currentSessionIdChanged, p,
                       &DataEntryPresenter::eh_currentSessionIdChanged));
    ok &= bool(connect(this, &DataEntryPresenterFacade::endOfAnimal, p, &DataEntryPresenter::eh_endOfAnimal));
    ok &= bool(connect(this, &DataEntryPresenterFacade::preEOADueToIDEntryStarted, p,
                       &DataEntryPresenter::eh_avoidJumpToFirstIdFieldBeforeEOA));
    ok &= bool(connect(this, &DataEntryPresenterFacade::clearForm, p, &DataEntryPresenter::eh_clearForm));
    ok &= bool(connect(p, &DataEntryPresenter::zero, this, &DataEntryPresenterFacade::zero));
    ok &= bool(connect(p, &DataEntryPresenter::userEditStarted, this, &DataEntryPresenterFacade::userEditStarted));
    ok &= bool(connect(p, &DataEntryPresenter::userData, this, &DataEntryPresenterFacade::userData));
    // The map is read once per attachment: a feature that joins the mapper later is not connected
    // to this form until the form is attached again.
    const QMap<QString, AbstractFeature*> features = AbstractFeatureMapper::instance()->features();
    for (AbstractFeature* feature : features) {
        if (feature)
            ok &= bool(connect(feature, &AbstractFeature::valueChanged, p, &DataEntryPresenter::eh_featureValueChanged));
    }
    // The simulated weight and platform keys go straight to the live weight model, whereas
    // disconnectLoadbar is re-emitted by the facade in both branches.
    if (LiveWeightModel* model = LiveWeightModel::_instance) {
        ok &= bool(connect(p, &DataEntryPresenter::animalOntoPlatform, model, &LiveWeightModel::eh_nextAnimalOntoPlatform));
        ok &= bool(connect(p, &DataEntryPresenter::disconnectLoadbar, this, &DataEntryPresenterFacade::disconnectLoadbar));
        ok &= bool(connect(p, &DataEntryPresenter::animalOffPlatform, model, &LiveWeightModel::eh_animalOffPlatform));
        ok &= bool(connect(p, &DataEntryPresenter::simulateMovement, model, &LiveWeightModel::eh_simulateMovement));
        ok &= bool(
            connect(p, &DataEntryPresenter::simulateWeightChanged, model, &LiveWeightModel::eh_simulateWeightChanged));
    } else {
        // A form built without the live weight (tests of the form alone).
        ok &= bool(connect(p, &DataEntryPresenter::disconnectLoadbar, this, &DataEntryPresenterFacade::disconnectLoadbar));
    }
    ok &= bool(connect(p, &DataEntryPresenter::RR, this, &DataEntryPresenterFacade::RR));
    ok &= bool(connect(p, &DataEntryPresenter::RH, this, &DataEntryPresenterFacade::RH));
    ok &= bool(connect(p, &DataEntryPresenter::RD, this, &DataEntryPresenterFacade::RD));
    ok &= bool(connect(p, &DataEntryPresenter::RIO, this, &DataEntryPresenterFacade::RIO));
    ok &= bool(connect(p, &DataEntryPresenter::RIOx, this, &DataEntryPresenterFacade::RIOx));
    ok &= bool(connect(this, &DataEntryPresenterFacade::animalIDStateChanged, p,
                       &DataEntryPresenter::eh_animalIDStateChanged));
    ok &= bool(connect(this, &DataEntryPresenterFacade::reassignDamConfirmationReceived, p,
                       &DataEntryPresenter::eh_reassignDamConfirmationReceived));
    QV_ASSERT(ok);
}

// The link from the first form to the second is not cut here; the detach methods do that, as they
// know which other form is attached.
void DataEntryPresenterFacade::disconnectPresenter(DataEntryPresenter* p)
{
    // Every connection connectPresenter made: a form kept for a later visit is attached again then, and a
    // connection left would be doubled.
    disconnect(p, nullptr, this, nullptr);
    // A null signal and a null slot match every connection between the two objects, so another
    // signal wired between facade and presenter needs no line here. Other senders, such as the
    // features below, need a disconnect of their own.
    disconnect(this, nullptr, p, nullptr);
    const QMap<QString, AbstractFeature*> features = AbstractFeatureMapper::instance()->features();
    for (AbstractFeature* feature : features) {
        if (feature)
            disconnect(feature, &AbstractFeature::valueChanged, p, &DataEntryPresenter::eh_featureValueChanged);
    }
    if (LiveWeightModel* model = LiveWeightModel::_instance)
        disconnect(p, nullptr, model, nullptr);
}

void DataEntryPresenterFacade::connectFormChain()
{
    // Called after either form is attached, since they may come in any order; nothing happens
    // until both places are filled.
    if (m_firstPresenter && m_secondPresenter) {
        // The unique connection lets this run again for the same pair without the focus request
        // being delivered twice.
        connect(m_firstPresenter, &DataEntryPresenter::changeFocusToAnotherFormRequest, m_secondPresenter,
                &DataEntryPresenter::eh_changeFocusToThisFormRequested, Qt::UniqueConnection);
    }
}

void DataEntryPresenterFacade::attachDataEntryPresenter(DataEntryPresenter* presenter)
{
    if (!presenter)
        return;
    // Each form takes its own place, whatever the order it is built or
    // placed in (a page built ahead of its screen is attached on its own).
    if (!m_firstPresenter && presenter->showsMainForm()) {
        // The place is filled first because connectFormChain reads it, and the list comes last, so
        // that signals sent while the form builds its rows already have their receivers.
        m_firstPresenter = presenter;
        connectPresenter(presenter);
        connectFormChain();
        presenter->showFieldList(m_firstFieldList, false);
    } else if (!m_secondPresenter) {
        // A second form arriving while both places are empty lands here and leaves the first place
        // free for the main form.
        m_secondPresenter = presenter;
        connectPresenter(presenter);
        connectFormChain();
        // The flag given to updateFieldLists is not stored, so it is derived here: a list of three
        // fields starts at the top, an empty list does not.
        presenter->showFieldList(m_secondFieldList, !m_secondFieldList.isEmpty());
    } else {
        qDebug() << "DataEntryPresenterFacade::attachDataEntryPresenter - both presenters are not NULL";
    }
}

void DataEntryPresenterFacade::detachDataEntryPresenter(DataEntryPresenter* presenter)
{
    if (!presenter)
        return;
    if (presenter == m_firstPresenter) {
        disconnectPresenter(presenter);
        // The departing form is the sender of the focus link, so the link is cut from its side; in
        // the branch below it is the receiver and the first form is the sender.
        if (m_secondPresenter)
            disconnect(presenter, nullptr, m_secondPresenter, nullptr);
        // The field list stays, and the next main form to be attached is shown from it.
        m_firstPresenter = nullptr;
    } else if (presenter == m_secondPresenter) {
        disconnectPresenter(presenter);
        if (m_firstPresenter)
            disconnect(m_firstPresenter, nullptr, presenter, nullptr);
        m_secondPresenter = nullptr;
    } else {
        qDebug() << "DataEntryPresenterFacade::detachDataEntryPresenter - presenter is not being attached";
    }
}

void DataEntryPresenterFacade::detachAllDataEntryPresenters()
{
    if (m_firstPresenter) {
        disconnectPresenter(m_firstPresenter);
        if (m_secondPresenter)
            disconnect(m_firstPresenter, nullptr, m_secondPresenter, nullptr);
        m_firstPresenter = nullptr;
    }
    // No focus link is left to cut: if there was a first form, the block above removed it while
    // both pointers were still set.
    if (m_secondPresenter) {
        disconnectPresenter(m_secondPresenter);
        m_secondPresenter = nullptr;
    }
}

void DataEntryPresenterFacade::updateFieldLists(const QList<QSharedPointer<Field> >& first,
                                                const QList<QSharedPointer<Field> >& second, bool secondStartsAtTop)
{
    // Both lists are stored before either form rebuilds, so a lookup by field made during the
    // rebuild already sees the new lists.
    m_firstFieldList = first;
    m_secondFieldList = second;
    if (m_firstPresenter)
        m_firstPresenter->updateFieldList(first, false);
    if (m_secondPresenter)
        m_secondPresenter->updateFieldList(second, secondStartsAtTop);
}

QList<QSharedPointer<Field> > DataEntryPresenterFacade::getAllFieldsShownOnDataEntryForm() const
{
    return m_firstFieldList + m_secondFieldList;
}

bool DataEntryPresenterFacade::isFieldEditing(QSharedPointer<Field> field) const
{
    // A field present in both lists is answered for by the first form alone, and the answer is
    // false when that form is not attached.
    if (m_firstFieldList.contains(field))
        return m_firstPresenter ? m_firstPresenter->isFieldEditing(field) : false;
    if (m_secondFieldList.contains(field))
        return m_secondPresenter ? m_secondPresenter->isFieldEditing(field) : false;
    return false;
}

QList<QSharedPointer<AbstractContextAction> > DataEntryPresenterFacade::availableActions() const
{
    QList<QSharedPointer<AbstractContextAction> > actions;
    for (const QSharedPointer<AbstractContextAction>& action : {m_moveUpAction, m_moveDownAction, m_removeAction}) {
        // An entry whose action() yields null does not apply at the moment and is left out.
        if (action && action->action())
            actions << action;
    }
    return actions;
}

void DataEntryPresenterFacade::fieldLists(QList<QSharedPointer<Field> >* first,
                                          QList<QSharedPointer<Field> >* second) const
{
    if (first)
        *first = m_firstFieldList;
    if (second)
        *second = m_secondFieldList;
}

QSharedPointer<Field> DataEntryPresenterFacade::fieldOfCurrFocusEditor(bool* found) const
{
    // The result is tracked in a local because callers may pass null for found.
    bool isFound = false;
    QSharedPointer<Field> field;
    if (m_firstPresenter) {
        field = m_firstPresenter->fieldOfCurrFocusField(&isFound);
        if (!isFound && m_secondPresenter)
            field = m_secondPresenter->fieldOfCurrFocusField(&isFound);
    }
    if (found)
        *found = isFound;
    return field;
}

void DataEntryPresenterFacade::setFocusToField(QSharedPointer<Field> field)
{
    // Attachment is part of the test, so a field in both lists falls through to the second form
    // when the first is missing. A field in neither list is ignored.
    if (m_firstPresenter && m_firstFieldList.contains(field))
        m_firstPresenter->setFieldFocus(field);
    else if (m_secondPresenter && m_secondFieldList.contains(field))
        m_secondPresenter->setFieldFocus(field);
}

void DataEntryPresenterFacade::showBubble(const QString& fieldName, const QString& text, const QColor& colour)
{
    // The lists hold field objects, so the name is first resolved through the field manager.
    // Without a running application the field stays null and the request ends in the debug log.
    QSharedPointer<Field> field;
    if (Singleton<QuorvelApp>::exists())
        field = Singleton<QuorvelApp>::instance().fieldManager()->getField(fieldName, true);
    if (field && m_firstPresenter && m_firstFieldList.contains(field))
        m_firstPresenter->showBubble(fieldName, text, colour);
    else if (field && m_secondPresenter && m_secondFieldList.contains(field))
        m_secondPresenter->showBubble(fieldName, text, colour);
    else
        QLOG(Log::Debug | Log::Gui) << "DataEntryPresenterFacade::showBubble - cannot find" << fieldName << text;
}

void DataEntryPresenterFacade::hideBubble()
{
    // Which form shows the bubble is not recorded, so both are told to hide it.
    if (m_firstPresenter)
        m_firstPresenter->hideBubble();
    if (m_secondPresenter)
        m_secondPresenter->hideBubble();
}

void DataEntryPresenterFacade::eh_eidReceived(QString eid)
{
    // A new EID replaces one still waiting for its update; the earlier one can then no longer
    // trigger the focus move.
    m_pendingEid = eid;
    if (m_firstPresenter)
        m_firstPresenter->eh_avoidJumpToFirstIdFieldBeforeEOA();
    if (m_secondPresenter)
        m_secondPresenter->eh_avoidJumpToFirstIdFieldBeforeEOA();
}

void DataEntryPresenterFacade::eh_featuresUpdated(AVMap values)
{
    // Relayed before the EID check, so the forms are sent the new values ahead of the search for a
    // blank field.
    emit featuresUpdated(values);
    // With "A1" pending, an update without the EID column or with "A2" leaves it pending, while
    // one with "A1" goes on to start the timer. The isEmpty test keeps an update with an empty EID
    // from matching when nothing is pending.
    const QString eidColumn = AnimalTableModel::kEIDColumnName;
    if (!values.contains(eidColumn) || m_pendingEid.isEmpty() || values.value(eidColumn) != QVariant(m_pendingEid))
        return;
    // Cleared at the first match, so later updates for the same animal do not move the focus away
    // from where the user is working.
    m_pendingEid.clear();
    if (m_firstPresenter)
        m_firstPresenter->enableJumpToFirstIdField();
    if (m_secondPresenter)
        m_secondPresenter->enableJumpToFirstIdField();
    if (!m_focusTimer.isActive())
        m_focusTimer.start();
}

void DataEntryPresenterFacade::eh_featureAvailabilityChanged(AVMap values)
{
    emit featuresAvailabilityChanged(values);
}

void DataEntryPresenterFacade::eh_timerForSetFocusToFirstBlankField()
{
    // The second form is tried when the first is not attached or reports that it did not set the
    // focus.
    if (m_firstPresenter && m_firstPresenter->setFocusToFirstBlankFieldInEnterKeyJumpRegion())
        return;
    if (m_secondPresenter)
        m_secondPresenter->setFocusToFirstBlankFieldInEnterKeyJumpRegion();
}
