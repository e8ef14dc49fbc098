#include "style/seveninchscreenfontfactory_800by480.h"

QFont SevenInchScreenFontFactory_800by480::dataTableHeaderFont() const
{
    return getFont(fontname::BOLD_CONDENSED, 22);
}
