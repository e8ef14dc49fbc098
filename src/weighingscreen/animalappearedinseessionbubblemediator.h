#pragma once

#include "windowwidgets/bubblemediator.h"

// "This animal already recorded in the session" beside the ID field that
// named an animal the session has a record of already.
class AnimalAppearedInSeessionBubbleMediator : public BubbleMediator
{
    Q_OBJECT

public:
    AnimalAppearedInSeessionBubbleMediator(IShowBubble* view, IToolTipManagerStatus* status, QObject* parent);

    QString fieldName() const { return m_fieldName; }

protected:
    void sendShowBubbleRequest() override;
    void sendShowBubbleHelpRequest() override;
    void sendHideBubbleRequest() override;
    QString bubbleText() override;

private slots:
    void eh_animalExistsInCurrentSession(QString fieldName, QString id);
    void eh_EOA();

private:
    IShowBubble* m_view;
    QString m_fieldName;
};
