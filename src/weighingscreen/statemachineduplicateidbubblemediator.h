#pragma once

#include "weighingscreen/duplicateidbubblemediator.h"

// The duplicate-ID notice beside the weighing screen's field whose entered
// ID the state machine found on another animal.
class StateMachineDuplicateIdBubbleMediator : public DuplicateIdBubbleMediator
{
    Q_OBJECT

public:
    StateMachineDuplicateIdBubbleMediator(IShowBubble* view, IToolTipManagerStatus* status, QObject* parent);

    QString fieldName() const { return m_fieldName; }

protected:
    void sendShowBubbleRequest() override;
    void sendShowBubbleHelpRequest() override;
    void sendHideBubbleRequest() override;
    QString duplicateValue() const override { return m_value; }

private slots:
    void eh_duplicateId(QString fieldName, QString value);
    void eh_EOA();

private:
    IShowBubble* m_view;
    QString m_fieldName;
    QString m_value;
};
