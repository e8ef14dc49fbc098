#pragma once

#include "database/idatabasetable.h"
#include "windowwidgets/bubblemediator.h"

// "This is a new animal" beside the record's first ID field with a value,
// when the state machine opens a new or unknown animal.
class NewAnimalIdBubbleMediator : public BubbleMediator
{
    Q_OBJECT

public:
    NewAnimalIdBubbleMediator(IShowBubble* view, IToolTipManagerStatus* status, QObject* parent);
    ~NewAnimalIdBubbleMediator() override;

    void parseInfoAndRequestToShowBubble(const AVMap& data);
    QString fieldName() const { return m_fieldName; }

protected:
    void sendShowBubbleRequest() override;
    void sendShowBubbleHelpRequest() override;
    void sendHideBubbleRequest() override;
    QString bubbleText() override;

private slots:
    void eh_unknownAnimal(AVMap data);
    void eh_newAnimal(AVMap data);
    void eh_EOA();

private:
    IShowBubble* m_view;
    QString m_fieldName;
};
