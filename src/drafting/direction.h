#pragma once

#include "windowwidgets/iconfactory.h"

#include <QIcon>
#include <QMap>
#include <QString>
#include <QStringList>

class QColor;

// How a draft direction is written: the codes stored with weight records and
// in drafting setups, the texts and icons shown for them, and the codes an
// automatic drafter exchanges. Arrows are "-1" to "-5", pens "1" to "9", stop
// "S" and none "0". Static only: never instantiated.
class Direction
{
public:
    Direction() = delete;

    // The pens of an automatic drafter are numbered from 1 to 9.
    static constexpr int kFirstPen = 1;
    static constexpr int kLastPen = 9;

    enum DirectionType {
        Blank = 0,
        Top = 1,
        Left = 2,
        Right = 3,
        TopLeft = 4,
        TopRight = 5,
        Stop = 6,
    };

    static inline const QString kBlankForDB = QStringLiteral("0");
    static inline const QString kBlankForView = QStringLiteral("");
    static inline const QString kTop = QStringLiteral("-1");
    static inline const QString kLeft = QStringLiteral("-2");
    static inline const QString kRight = QStringLiteral("-3");
    static inline const QString kTopLeft = QStringLiteral("-4");
    static inline const QString kTopRight = QStringLiteral("-5");
    static inline const QString kStopForDB = QStringLiteral("S");
    static inline const QString kTopAutoDrafter = QStringLiteral("1");
    static inline const QString kLeftAutoDrafter = QStringLiteral("2");
    static inline const QString kRightAutoDrafter = QStringLiteral("3");
    static inline const QString kTopLeftAutoDrafter = QStringLiteral("4");
    static inline const QString kTopRightAutoDrafter = QStringLiteral("5");

    // The translated "Stop", in the current language.
    static QString kStopForView();

    // The stored codes, indexed by DirectionType.
    static QStringList directionStringList();
    // The stored code; with forView, Blank is empty and Stop the shown text.
    // A value outside the enumeration gives a null string.
    static QString mapDirectionTypeToString(DirectionType type, bool forView);
    // The type of the value's code; Blank with ok false for anything that is
    // no arrow, stop or "0" (pen numbers included).
    static DirectionType mapStringToDirectionType(const QString& value, bool* ok = nullptr);
    // "TOP", "LEFT" ... translated; empty for Blank and unknown values.
    static QString mapDirectionTypeToText(DirectionType type);
    // True for the pens "1" to "9" and for "S"; isStop tells which. The value
    // is taken as given: callers pass the code alone.
    static bool isStringValidPenNumberStringOrStopString(const QString& value, bool* isStop = nullptr);

    static IconFactory::IconType mapDirectionTypeToIconType(DirectionType type, bool* ok = nullptr);
    // The drawn arrow (thick tail) for the five arrows, else a null icon.
    static QIcon mapDirectionTypeToIcon(DirectionType type, int size, const QColor& colour);
    static QString mapDirectionTypeToIconPath(DirectionType type);
    static QString mapIconTypeToDirectionString(IconFactory::IconType type);

    static QMap<QString, QString> arrowDirectionStringToAutoDrafterStringMap();
    static QMap<QString, QString> penNumberDirectionStringToAutoDrafterStringMap();

    // The automatic drafter's code of a stored value (label allowed); null
    // with ok false for stop, none and anything else without a code.
    static QString mapStringToAutoDrafterString(const QString& value, bool* ok = nullptr);
    // The stored code of an automatic drafter's code under the live drafting
    // setup (arrows or pens); null with ok false when there is none.
    static QString mapAutoDrafterStringToDirectionString(const QString& code, bool* ok = nullptr);
    // The same for a setup that uses arrows (true) or pens (false).
    static QString mapAutoDrafterStringToDirectionString(const QString& code, bool usesArrows, bool* ok);
};
