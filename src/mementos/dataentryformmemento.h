#pragma once

#include "mementos/abstractbasepagememento.h"

#include <QString>

// The name of the data-entry form's field whose editor had the focus.
class DataEntryFormMemento : public AbstractBasePageMemento
{
    Q_OBJECT

public:
    explicit DataEntryFormMemento(const QString& focusedFieldName, QObject* parent = nullptr)
        : AbstractBasePageMemento(parent)
        , m_focusedFieldName(focusedFieldName)
    {
    }

    QString focusedFieldName() const { return m_focusedFieldName; }

private:
    QString m_focusedFieldName;
};
