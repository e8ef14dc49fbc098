#pragma once

#include "database/datavalidator.h"

// Session and favourite names: a "/" would break file names and paths built from them.
class NameValidator : public DataValidator
{
    Q_OBJECT

public:
    explicit NameValidator(QObject* parent = nullptr);

    QString validate(const QString& text, bool typing) override;
};
