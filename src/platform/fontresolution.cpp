/*
 * Sets the font resolution through the process environment.
 */
#include "platform/fontresolution.h"

#include <QByteArray>
#include <QtGlobal>

namespace {
constexpr char kFontResolutionVariable[] = "QT_FONT_DPI";
} // namespace

void FontResolution::useUnitResolution()
{
    // A variable that is present but empty counts as set too.
    if (qEnvironmentVariableIsSet(kFontResolutionVariable))
        return;
    qputenv(kFontResolutionVariable, QByteArray::number(kUnitFontDotsPerInch));
}
