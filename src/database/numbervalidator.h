#pragma once

#include "database/datavalidator.h"

// Numbers: digits, one decimal point and, unless positive only, a leading minus.
class NumberValidator : public DataValidator
{
    Q_OBJECT

public:
    NumberValidator(bool positiveOnly, QObject* parent = nullptr);

    QString validate(const QString& text, bool typing) override;
    bool positiveOnly() const { return m_positiveOnly; }

private:
    const bool m_positiveOnly;
};
