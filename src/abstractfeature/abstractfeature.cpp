/*
 * Represents "no value" as one reserved text, so validity travels through the getValue and
 * setValue that subclasses supply.
 */
#include "abstractfeature/abstractfeature.h"

AbstractFeature::AbstractFeature(QObject* parent)
    : QObject(parent)
{
}

AbstractFeature::~AbstractFeature() = default;

bool AbstractFeature::isValueValid() const
{
    return getValue() != kInvalidValue;
}

void AbstractFeature::setValueInvalid()
{
    setValue(kInvalidValue);
}
