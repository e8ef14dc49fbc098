#pragma once

#include <QMap>
#include <QString>

// Static helpers of the drafting setup screens. So far the translation of
// directions between arrows and pen numbers when a setup is switched from
// one to the other.
class DraftingPresenterHelper
{
public:
    DraftingPresenterHelper() = delete;

    // "-1" to "-5" to the pens "1" to "5".
    static QMap<QString, QString> arrowToPenNumberMap();
    // The pen of an arrow; "1" for anything else (a pen, "S"). Only the code
    // of a labelled direction is translated: "-3 (Heavy)" gives "3 (Heavy)".
    static QString translateArrowToValidPenNumberString(const QString& arrow);
    // The arrow of a pen; "-1" for anything else (pens 6 to 9, "S"). Only the
    // code of a labelled direction is translated: "3 ()" gives "-3 ()".
    static QString translatePenNumberToValidArrowString(const QString& pen);
};
