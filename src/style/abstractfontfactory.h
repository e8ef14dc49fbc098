#pragma once

#include "style/fontname.h"

#include <QFont>
#include <QObject>

// The fonts of the user interface by role, for one screen size. So far the
// roles the table models ask for.
class AbstractFontFactory : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~AbstractFontFactory() override;

    // Column headers of the record tables.
    virtual QFont dataTableHeaderFont() const = 0;

    // The face of the weight in the interface language (Noto faces three
    // points smaller for Japanese and Chinese, Roboto otherwise).
    static QFont getFont(fontname::FontWeight weight, int pointSize);
};
