#pragma once

#include <QSharedPointer>

class AbstractConfirmationTextGenerator;

// A command whose confirmation texts can be replaced.
class IConfirmationTextGeneratorChangeable
{
public:
    virtual ~IConfirmationTextGeneratorChangeable() = default;
    virtual void changeConfirmationTextGenerator(const QSharedPointer<AbstractConfirmationTextGenerator>& generator) = 0;
};
