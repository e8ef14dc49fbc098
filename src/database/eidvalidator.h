#pragma once

#include "database/datavalidator.h"

// Electronic ID text: drops "/" and "." that readers and users sometimes add.
class EIDValidator : public DataValidator
{
    Q_OBJECT

public:
    explicit EIDValidator(QObject* parent = nullptr);

    QString validate(const QString& text, bool typing) override;
};
