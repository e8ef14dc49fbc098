/*
 * Declares a mediator that remembers one duplicate, its cell and value, and answers the base
 * class's show, help and hide requests through the table view.
 */
#pragma once

#include "weighingscreen/duplicateidbubblemediator.h"

class AnimalListModel;
class IShowBubbleInTable;

// The red notice at the all-animals list's cell whose new ID another animal
// holds already.
class AnimalListDuplicateIdBubbleMediator : public DuplicateIdBubbleMediator
{
    Q_OBJECT

public:
    AnimalListDuplicateIdBubbleMediator(IShowBubbleInTable* view, AnimalListModel* model,
                                        IToolTipManagerStatus* status, QObject* parent);

protected:
    void sendShowBubbleRequest() override;
    void sendShowBubbleHelpRequest() override;
    void sendHideBubbleRequest() override;
    QString duplicateValue() const override { return m_value; }

private slots:
    void eh_animalListDuplicateIdEmitted(int row, int column, QString columnName, QString value);

private:
    // Not owned. It may be null, and the requests then do nothing.
    IShowBubbleInTable* m_view;
    // Row and column stay -1 until the first duplicate arrives.
    int m_row = -1;
    int m_column = -1;
    QString m_value;
};
