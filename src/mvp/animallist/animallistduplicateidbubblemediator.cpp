/*
 * Turns a duplicate ID refused by the model into a bubble at its cell. The slot stores the cell
 * and the value and calls the base class's showBubble(); the request overrides then pass the text
 * on to the view at the stored cell.
 */
#include "mvp/animallist/animallistduplicateidbubblemediator.h"

#include "mvp/animallist/animallistmodel.h"
#include "windowwidgets/bubble.h"
#include "windowwidgets/ishowbubble.h"

#include <QColor>

AnimalListDuplicateIdBubbleMediator::AnimalListDuplicateIdBubbleMediator(IShowBubbleInTable* view,
                                                                         AnimalListModel* model,
                                                                         IToolTipManagerStatus* status,
                                                                         QObject* parent)
    : DuplicateIdBubbleMediator(status, parent)
    , m_view(view)
{
    // Without a model no signal is connected, and the mediator stays idle.
    if (model)
        connect(model, &AnimalListModel::duplicateId, this,
                &AnimalListDuplicateIdBubbleMediator::eh_animalListDuplicateIdEmitted);
}

void AnimalListDuplicateIdBubbleMediator::eh_animalListDuplicateIdEmitted(int row, int column, QString columnName,
                                                                         QString value)
{
    Q_UNUSED(columnName)
    m_row = row;
    m_column = column;
    m_value = value;
    // Comes after the three assignments, because the request overrides and duplicateValue() read
    // the members, not the signal's arguments.
    showBubble();
}

void AnimalListDuplicateIdBubbleMediator::sendShowBubbleRequest()
{
    if (m_view)
        m_view->showBubble(m_row, m_column, bubbleText(), QColor(Qt::red));
}

void AnimalListDuplicateIdBubbleMediator::sendShowBubbleHelpRequest()
{
    if (m_view)
        m_view->showBubble(m_row, m_column, bubbleHelpText(), Bubble::kHelpColour);
}

void AnimalListDuplicateIdBubbleMediator::sendHideBubbleRequest()
{
    if (m_view)
        m_view->hideBubble();
}
