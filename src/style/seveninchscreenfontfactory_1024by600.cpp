#include "style/seveninchscreenfontfactory_1024by600.h"

QFont SevenInchScreenFontFactory_1024by600::dataTableHeaderFont() const
{
    return getFont(fontname::BOLD_CONDENSED, 28);
}
