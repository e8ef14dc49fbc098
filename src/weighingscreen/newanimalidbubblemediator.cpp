#include "weighingscreen/newanimalidbubblemediator.h"

#include "database/animaltablemodel.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/fieldlist.h"
#include "namingsevice/inamingservice.h"
#include "quorvelapp.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "windowwidgets/bubble.h"

#include <QColor>
#include <QCoreApplication>

NewAnimalIdBubbleMediator::NewAnimalIdBubbleMediator(IShowBubble* view, IToolTipManagerStatus* status,
                                                     QObject* parent)
    : BubbleMediator(status, parent)
    , m_view(view)
{
    SM::StateMachineSignaller* signaller = nullptr;
    if (INamingService::isActive()) {
        if (auto* machine = dynamic_cast<SM::ISessionStateMachine*>(
                INamingService::instance()->resolve(SM::ISessionStateMachine::Name())))
            signaller = machine->getSignaller();
    }
    if (signaller) {
        connect(signaller, &SM::StateMachineSignaller::unknownAnimal, this,
                &NewAnimalIdBubbleMediator::eh_unknownAnimal);
        connect(signaller, &SM::StateMachineSignaller::newAnimal, this, &NewAnimalIdBubbleMediator::eh_newAnimal);
        connect(signaller, &SM::StateMachineSignaller::endOfAnimal, this, &NewAnimalIdBubbleMediator::eh_EOA);
    }
    // The key listener passes it every key by this name.
    if (INamingService::isActive())
        INamingService::instance()->bind(this, QStringLiteral("NewAnimalIdBubbleMediator"));
}

NewAnimalIdBubbleMediator::~NewAnimalIdBubbleMediator()
{
    if (INamingService::isActive())
        INamingService::instance()->unbind(this);
}

QList<QString> NewAnimalIdBubbleMediator::priorityIdFieldNames(const AVMap& data)
{
    IFieldManager* fields = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().fieldManager() : nullptr;
    QList<QString> ids;
    if (fields) {
        for (auto it = data.cbegin(); it != data.cend(); ++it) {
            const FieldPtr field = fields->getField(it.key(), true);
            if (field && field->isIDType())
                ids << it.key();
        }
    }
    QList<QString> ordered;
    // The form's order first, then the record's other IDs, VID and EID last.
    if (fields && fields->layouts()) {
        const FieldList layout =
            fields->layouts()->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1).onlyVisible();
        for (const QSharedPointer<LayoutField>& entry : layout) {
            if (entry && ids.contains(entry->name()) && !ordered.contains(entry->name()))
                ordered << entry->name();
        }
    }
    for (const QString& name : qAsConst(ids)) {
        if (!ordered.contains(name))
            ordered << name;
    }
    for (const QString& name : {AnimalTableModel::kVIDColumnName, AnimalTableModel::kEIDColumnName}) {
        if (!ordered.contains(name))
            ordered << name;
    }
    return ordered;
}

void NewAnimalIdBubbleMediator::parseInfoAndRequestToShowBubble(const AVMap& data)
{
    for (const QString& name : priorityIdFieldNames(data)) {
        if (data.contains(name) && !data.value(name).toString().isEmpty()) {
            m_fieldName = name;
            showBubble();
            return;
        }
    }
}

void NewAnimalIdBubbleMediator::eh_unknownAnimal(AVMap data)
{
    parseInfoAndRequestToShowBubble(data);
}

void NewAnimalIdBubbleMediator::eh_newAnimal(AVMap data)
{
    parseInfoAndRequestToShowBubble(data);
}

void NewAnimalIdBubbleMediator::eh_EOA()
{
    hideBubble();
}

void NewAnimalIdBubbleMediator::sendShowBubbleRequest()
{
    if (m_view)
        m_view->showBubble(m_fieldName, bubbleText(), Bubble::kHelpColour);
}

void NewAnimalIdBubbleMediator::sendShowBubbleHelpRequest()
{
}

void NewAnimalIdBubbleMediator::sendHideBubbleRequest()
{
    if (m_view)
        m_view->hideBubble();
}

QString NewAnimalIdBubbleMediator::bubbleText()
{
    return QCoreApplication::translate("Bubbles", "This is a new animal", "Bubble Text");
}
