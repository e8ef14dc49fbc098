#pragma once

#include "customwidgets/customlineedit.h"

#include <QList>
#include <QMap>
#include <QString>

class IdLookupPresenter;

// A heading of ID editors through which an animal is looked up.
class IdLookupView
{
public:
    virtual ~IdLookupView() = default;
    virtual void setIDFieldIDState(CustomLineEdit::IDState state) = 0;
    virtual QList<QString> idNameList() const = 0;
    virtual void setIdFieldValues(const QMap<QString, QString>& values) = 0;
    virtual void registerPresenter(IdLookupPresenter* presenter) = 0;
};
