#pragma once

#include "windowwidgets/ishowbubble.h"

#include <QList>
#include <QString>

// What the animal summary presenter drives: the notes editor, five rows of
// label, value and units, and the weight curve.
class IAnimalSummaryView : public IShowBubble
{
public:
    virtual void setNotes(const QString& text) = 0;
    virtual void clearNotes() = 0;
    virtual void enableNotes() = 0;
    virtual void disableNotes() = 0;
    virtual void setFieldValue(int index, const QString& text) = 0;
    virtual void setFieldLabel(int index, const QString& text) = 0;
    // The unit shown beside the row's value.
    virtual void setFieldUnits(int index, const QString& text) = 0;
    virtual void resizeFieldLabels() = 0;
    virtual void createFormFieldList(const QList<QString>& columns, int count) = 0;
    virtual void setPlot(qint64 animalId) = 0;
    virtual void setInitialFocus() = 0;
};
