#pragma once

#include "statemachine/isessionstatemachine.h"
#include "weighingscreen/idlookuppresenter.h"

class Field;
class IAnimalDetailsView;
class PreIdLookupBubbleMediator;

// Shows the animal-level fields of the animal the state machine holds and
// passes every edit to the state machine as entered data; it never writes
// the animal record itself.
class AnimalDetailsPresenter : public IdLookupPresenter
{
    Q_OBJECT

public:
    AnimalDetailsPresenter(IAnimalDetailsView* view, IdLookupView* lookupView, QObject* parent);

    QList<QSharedPointer<AbstractContextAction>> availableActions() const override;

    void formValueChangedFromView(const QString& column, const QString& value);
    void formDataEntryStarted(const QString& column);
    // The animal fields the heading does not show, in form order.
    QList<QSharedPointer<Field>> fieldsNotInViewHeader() const;
    void initializeView();
    void clearAllFields();

private slots:
    void eh_unknownAnimal();
    void eh_animalRecordOpened(qint64 animalId);
    void eh_endOfAnimal();
    void eh_clearForm();
    void eh_animalIDStateChanged();

private:
    IAnimalDetailsView* m_view;
    QList<QSharedPointer<Field>> m_fields;
    QSharedPointer<AbstractContextAction> m_fieldSetupAction;
    PreIdLookupBubbleMediator* m_bubbleMediator = nullptr;
};
