/*
 * Builds a left-aligned two-entry combo box whose labels take their letter case from the regional
 * settings' postfix.
 */
#include "customwidgets/ampmselector.h"

#include "customwidgets/widgethelper.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "style/abstractfontfactory.h"
#include "style/fontfactory.h"

namespace {
constexpr int kAmPmSelectorTextLeftOffset = 5;
constexpr int kAmPmSelectorArrowOffset = 10;
} // namespace

AmPmSelector::AmPmSelector(QWidget* parent)
    : CustomComboBox(nullptr, parent, kAmPmSelectorTextLeftOffset, false, false, false, true,
                     kAmPmSelectorArrowOffset)
{
    if (AbstractFontFactory* fonts = FontFactory::current())
        WidgetHelper::initCtrlProperties(this, QSizePolicy::Fixed, fonts->defaultFieldFont());
    // Only the first letter left after trimming decides the case: " pm" would give am and pm,
    // while an empty postfix gives AM and PM.
    const QString postfix = RegionalSettingsModel::kFactoryTime24Postfix.trimmed();
    const bool lower = !postfix.isEmpty() && postfix.at(0).isLower();
    addItems(lower ? QStringList{QStringLiteral("am"), QStringLiteral("pm")}
                   : QStringList{QStringLiteral("AM"), QStringLiteral("PM")},
             font());
}
