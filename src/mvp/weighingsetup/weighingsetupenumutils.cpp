/*
 * Turns weighing setup values into the texts shown on the setup screen. Four of the conversions
 * look the value up in a table whose positions are the enumeration values, and one shared helper
 * checks the range and translates at the moment of the call. Tolerances and the resolution list
 * come from the setup model instead of a table here.
 */
#include "mvp/weighingsetup/weighingsetupenumutils.h"

#include "startup/quorvelapp.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

// Must equal the context written in the QT_TRANSLATE_NOOP entries below: the macro only marks a
// text for extraction, and the lookup at run time goes by this name.
const char* const kWeighingTextContext = "Settings_Weigh";
const char* const kWeighingTextDisambiguation = "Dropdown";

// Null entries hold the places of values 0 and 4, which have no text. Removing them would shift
// the later texts: "Averaging" has to stay at position 5.
const char* const kWeighingDampSystemTexts[] = {nullptr,
                                                QT_TRANSLATE_NOOP("Settings_Weigh", "Damp3 (Cattle)"),
                                                QT_TRANSLATE_NOOP("Settings_Weigh", "Damp3 (Sheep)"),
                                                QT_TRANSLATE_NOOP("Settings_Weigh", "Fixed Weighing Time"),
                                                nullptr,
                                                QT_TRANSLATE_NOOP("Settings_Weigh", "Averaging"),
                                                QT_TRANSLATE_NOOP("Settings_Weigh", "In Motion(Banana)"),
                                                QT_TRANSLATE_NOOP("Settings_Weigh", "Vuda4 (Cattle)"),
                                                QT_TRANSLATE_NOOP("Settings_Weigh", "Vuda4 (Sheep)")};
const char* const kWeighingWeighTimeTexts[] = {
    QT_TRANSLATE_NOOP("Settings_Weigh", "0.1s"), QT_TRANSLATE_NOOP("Settings_Weigh", "0.3s"),
    QT_TRANSLATE_NOOP("Settings_Weigh", "0.5s"), QT_TRANSLATE_NOOP("Settings_Weigh", "1s"),
    QT_TRANSLATE_NOOP("Settings_Weigh", "1.5s"), QT_TRANSLATE_NOOP("Settings_Weigh", "2s"),
    QT_TRANSLATE_NOOP("Settings_Weigh", "2.5s"), QT_TRANSLATE_NOOP("Settings_Weigh", "3s"),
    QT_TRANSLATE_NOOP("Settings_Weigh", "4s"),   QT_TRANSLATE_NOOP("Settings_Weigh", "5s"),
    QT_TRANSLATE_NOOP("Settings_Weigh", "7s"),   QT_TRANSLATE_NOOP("Settings_Weigh", "10s")};
const char* const kWeighingAutoZeroTrackTexts[] = {QT_TRANSLATE_NOOP("Settings_Weigh", "Off"),
                                                   QT_TRANSLATE_NOOP("Settings_Weigh", "On Net"),
                                                   QT_TRANSLATE_NOOP("Settings_Weigh", "On Gross")};
const char* const kWeighingLoadBarTypeTexts[] = {
    QT_TRANSLATE_NOOP("Settings_Weigh", "Korvath"),
    QT_TRANSLATE_NOOP("Settings_Weigh", "Gallagher 2000 kg"),
    QT_TRANSLATE_NOOP("Settings_Weigh", "Gallagher HD 3500 kg"),
    QT_TRANSLATE_NOOP("Settings_Weigh", "Iconix 2000 kg"),
    QT_TRANSLATE_NOOP("Settings_Weigh", "Iconix HD 3000 kg"),
    QT_TRANSLATE_NOOP("Settings_Weigh", "Digi-Star 3300 lb"),
    QT_TRANSLATE_NOOP("Settings_Weigh", "Digi-Star HD 6600 lb"),
    QT_TRANSLATE_NOOP("Settings_Weigh", "Te Pari DR3 Drafter 1000 kg"),
    QT_TRANSLATE_NOOP("Settings_Weigh", "Te Pari HD Bars/Cells 4000 kg"),
    QT_TRANSLATE_NOOP("Settings_Weigh", "Te Pari Cattle Drafter 2000 kg"),
    QT_TRANSLATE_NOOP("Settings_Weigh", "Te Pari 600mm 2000 kg"),
    QT_TRANSLATE_NOOP("Settings_Weigh", "Te Pari Overhead Cells 6800 kg")};

// N is deduced from the array itself, so the bound follows the table when an entry is added. The
// function name serves the log line alone.
template <size_t N>
QString weighingTextOf(const char* const (&texts)[N], int value, const char* function)
{
    // The bounds are tested before the entry is read. Damping value 4 passes them but meets a null
    // entry, so it ends in the same empty string as value 9, which lies past the table.
    if (value < 0 || value >= int(N) || !texts[value]) {
        qDebug() << QStringLiteral("WeighingSetupEnumUtils::%1 - should not be here").arg(QLatin1String(function));
        return QString();
    }
    return QCoreApplication::translate(kWeighingTextContext, texts[value], kWeighingTextDisambiguation);
}

} // namespace

QString WeighingSetupEnumUtils::dampSystemEnumToStr(WeighingSetupModel::DampSystem value)
{
    return weighingTextOf(kWeighingDampSystemTexts, value, "dampSystemEnumToStr");
}

QString WeighingSetupEnumUtils::weighTimeEnumToStr(WeighingSetupModel::WeighTime value)
{
    return weighingTextOf(kWeighingWeighTimeTexts, value, "weighTimeEnumToStr");
}

QString WeighingSetupEnumUtils::autoZeroTrackEnumToStr(WeighingSetupModel::AutoZeroTrack value)
{
    return weighingTextOf(kWeighingAutoZeroTrackTexts, value, "autoZeroTrackEnumToStr");
}

QString WeighingSetupEnumUtils::loadBarTypeEnumToStr(WeighingSetupModel::LoadBarType value)
{
    return weighingTextOf(kWeighingLoadBarTypeTexts, value, "loadBarTypeEnumToStr");
}

QString WeighingSetupEnumUtils::toleranceEnumToStr(WeighingSetupModel::Tolerance value)
{
    // Shows the stored word, such as "0.5d", untranslated. A value outside the table also gives
    // "0.5d", not an empty text.
    return WeighingSetupModel::toString(value);
}

QStringList WeighingSetupEnumUtils::getResolutionStrList()
{
    // Asked from the live model at each call, since the resolutions on offer depend on the
    // connected load cell.
    return Singleton<QuorvelApp>::instance().weighingSetupModel()->getResolutionStrList();
}
