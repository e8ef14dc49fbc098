/*
 * Holds the one pointer through which callers reach the current field value model, cleared when
 * that object is destroyed.
 */
#include "abstractfeature/ifieldvaluemodel.h"

IFieldValueModel* IFieldValueModel::s_instance = nullptr;

IFieldValueModel::~IFieldValueModel()
{
    if (s_instance == this)
        s_instance = nullptr;
}

IFieldValueModel* IFieldValueModel::instance()
{
    return s_instance;
}

void IFieldValueModel::setInstance(IFieldValueModel* model)
{
    s_instance = model;
}
