/*
 * Translates a draft direction between stored code, enumeration type, shown text, icon and
 * automatic drafter code. For arrows, stop and none, directionStringList() is the link: a type is
 * an index into it. Pens have no type and are handled as strings, by the number test and the pen
 * map. The two lookups that start from a stored value first reduce it to its code with
 * DraftingModel::direction(). Success flags are optional, so they are written through
 * setDirectionFlag(), which accepts null.
 */
#include "drafting/direction.h"

#include "drafting/draftingmodel.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "startup/quorvelapp.h"

#include <QColor>
#include <QCoreApplication>

namespace {

bool isArrow(Direction::DirectionType type)
{
    // Relies on the five arrows standing together in the enumeration, Top (1) to TopRight (5),
    // with Blank and Stop outside them.
    return type >= Direction::Top && type <= Direction::TopRight;
}

bool isKnownType(Direction::DirectionType type)
{
    // Guards the at() call in mapDirectionTypeToString(), which needs an index from 0 to 6.
    return type >= Direction::Blank && type <= Direction::Stop;
}

void setDirectionFlag(bool* flag, bool value)
{
    if (flag)
        *flag = value;
}

} // namespace

QString Direction::kStopForView()
{
    return QCoreApplication::translate("WeighScreen_Drafting", "Stop");
}

QStringList Direction::directionStringList()
{
    // The order must match DirectionType: TopLeft is 4 and "-4" stands at index 4.
    // mapStringToDirectionType() casts the index back, so a new entry has to be added in both
    // places.
    return {kBlankForDB, kTop, kLeft, kRight, kTopLeft, kTopRight, kStopForDB};
}

QString Direction::mapDirectionTypeToString(DirectionType type, bool forView)
{
    if (!isKnownType(type))
        return QString();
    // Only Blank and Stop differ for the view; an arrow gives its stored code either way, Top for
    // example "-1".
    if (forView && type == Blank)
        return kBlankForView;
    if (forView && type == Stop)
        return kStopForView();
    return directionStringList().at(type);
}

Direction::DirectionType Direction::mapStringToDirectionType(const QString& value, bool* ok)
{
    // A pen code such as "3" is not in the list and gives Blank with ok false, while "0" gives
    // Blank with ok true; only the flag tells them apart.
    const int index = directionStringList().indexOf(DraftingModel::direction(value));
    setDirectionFlag(ok, index >= 0);
    return index >= 0 ? static_cast<DirectionType>(index) : Blank;
}

QString Direction::mapDirectionTypeToText(DirectionType type)
{
    switch (type) {
    case Top:
        return QCoreApplication::translate("WeighScreen_Drafting", "TOP");
    case Left:
        return QCoreApplication::translate("WeighScreen_Drafting", "LEFT");
    case Right:
        return QCoreApplication::translate("WeighScreen_Drafting", "RIGHT");
    case TopLeft:
        return QCoreApplication::translate("WeighScreen_Drafting", "TOP LEFT");
    case TopRight:
        return QCoreApplication::translate("WeighScreen_Drafting", "TOP RIGHT");
    case Stop:
        return QCoreApplication::translate("WeighScreen_Drafting", "STOP");
    default:
        return QString();
    }
}

bool Direction::isStringValidPenNumberStringOrStopString(const QString& value, bool* isStop)
{
    bool isNumber = false;
    const int pen = value.toInt(&isNumber, 10);
    // Any number is settled by the pen range alone: "9" passes, while "0" and the arrow code "-1"
    // are refused with isStop false.
    if (isNumber) {
        setDirectionFlag(isStop, false);
        return pen >= kFirstPen && pen <= kLastPen;
    }
    // The comparison is case-sensitive, so "s" is not a stop.
    const bool stop = value == kStopForDB;
    setDirectionFlag(isStop, stop);
    return stop;
}

IconFactory::IconType Direction::mapDirectionTypeToIconType(DirectionType type, bool* ok)
{
    // The flag comes from isArrow() and not from the switch, so a new arrow needs both a case
    // below and a place in that range.
    setDirectionFlag(ok, isArrow(type));
    switch (type) {
    case Top:
        return IconFactory::ArrowUp;
    case Left:
        return IconFactory::ArrowLeft;
    case Right:
        return IconFactory::ArrowRight;
    case TopLeft:
        return IconFactory::ArrowTopLeft;
    case TopRight:
        return IconFactory::ArrowTopRight;
    default:
        return IconFactory::NoIcon;
    }
}

QIcon Direction::mapDirectionTypeToIcon(DirectionType type, int size, const QColor& colour)
{
    bool ok = false;
    const IconFactory::IconType iconType = mapDirectionTypeToIconType(type, &ok);
    // Blank, Stop and unknown types end here, so only arrow types reach the icon factory.
    if (!ok)
        return QIcon();
    return IconFactory::createArrowIconInstance(iconType, size, false, colour);
}

QString Direction::mapDirectionTypeToIconPath(DirectionType type)
{
    switch (type) {
    case Top:
        return QStringLiteral(":/images/upArrow.png");
    case Left:
        return QStringLiteral(":/images/leftArrow.png");
    case Right:
        return QStringLiteral(":/images/rightArrow.png");
    case TopLeft:
        return QStringLiteral(":/images/topLeftArrow.png");
    case TopRight:
        return QStringLiteral(":/images/topRightArrow.png");
    default:
        return QString();
    }
}

QString Direction::mapIconTypeToDirectionString(IconFactory::IconType type)
{
    switch (type) {
    case IconFactory::ArrowUp:
        return kTop;
    // There is no direction type for a downward arrow: "down" is not a stored code, and
    // mapStringToDirectionType() has no entry for it.
    case IconFactory::ArrowDown:
        return QStringLiteral("down");
    case IconFactory::ArrowLeft:
        return kLeft;
    case IconFactory::ArrowRight:
        return kRight;
    case IconFactory::ArrowTopLeft:
        return kTopLeft;
    case IconFactory::ArrowTopRight:
        return kTopRight;
    default:
        return QStringLiteral("Unknown Icon type");
    }
}

QMap<QString, QString> Direction::arrowDirectionStringToAutoDrafterStringMap()
{
    // An arrow's drafter code is its stored code without the minus sign, "-4" becoming "4". Codes
    // "1" to "5" therefore also name pens, and the code alone does not tell which is meant.
    return {
        {kTop, kTopAutoDrafter},
        {kLeft, kLeftAutoDrafter},
        {kRight, kRightAutoDrafter},
        {kTopLeft, kTopLeftAutoDrafter},
        {kTopRight, kTopRightAutoDrafter},
    };
}

QMap<QString, QString> Direction::penNumberDirectionStringToAutoDrafterStringMap()
{
    // Pens keep their number, so each key equals its value; the map form lets the lookups below
    // treat pens and arrows alike.
    QMap<QString, QString> map;
    for (int pen = kFirstPen; pen <= kLastPen; ++pen)
        map.insert(QString::number(pen), QString::number(pen));
    return map;
}

QString Direction::mapStringToAutoDrafterString(const QString& value, bool* ok)
{
    const QString code = DraftingModel::direction(value);
    // Stored arrows are negative and stored pens positive, so no key is in both maps: the order of
    // the search does not matter and the drafting setup need not be asked.
    for (const QMap<QString, QString>& map :
         {arrowDirectionStringToAutoDrafterStringMap(), penNumberDirectionStringToAutoDrafterStringMap()}) {
        const auto it = map.constFind(code);
        if (it != map.constEnd()) {
            setDirectionFlag(ok, true);
            return it.value();
        }
    }
    setDirectionFlag(ok, false);
    return QString();
}

QString Direction::mapAutoDrafterStringToDirectionString(const QString& code, bool* ok)
{
    // In this direction the setup must decide: "2" is the left arrow "-2" when arrows are used and
    // pen "2" otherwise.
    const bool usesArrows = QuorvelApp::instance().draftingSetupModel()->usesArrows();
    return mapAutoDrafterStringToDirectionString(code, usesArrows, ok);
}

QString Direction::mapAutoDrafterStringToDirectionString(const QString& code, bool usesArrows, bool* ok)
{
    const QMap<QString, QString> map =
        usesArrows ? arrowDirectionStringToAutoDrafterStringMap() : penNumberDirectionStringToAutoDrafterStringMap();
    // Searches by value, which is unique within each map, so at most one key fits. With arrows,
    // "6" to "9" find nothing; with pens they are valid.
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (it.value() == code) {
            setDirectionFlag(ok, true);
            return it.key();
        }
    }
    setDirectionFlag(ok, false);
    return QString();
}
