#pragma once

#include "windowwidgets/bubblemediator.h"

// "Entering ID will lookup another animal" beside the ID field the user
// starts to edit while another animal's record is open.
class PreIdLookupBubbleMediator : public BubbleMediator
{
    Q_OBJECT

public:
    PreIdLookupBubbleMediator(IShowBubble* view, IToolTipManagerStatus* status, QObject* parent);

    QString fieldName() const { return m_fieldName; }

protected:
    void sendShowBubbleRequest() override;
    void sendShowBubbleHelpRequest() override;
    void sendHideBubbleRequest() override;
    QString bubbleText() override;

private slots:
    void eh_preIdLookupOfAnotherAnimal(QString fieldName);
    void eh_EOA();

private:
    IShowBubble* m_view;
    QString m_fieldName;
};
