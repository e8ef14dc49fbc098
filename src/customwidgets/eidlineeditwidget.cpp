/*
 * Sets up a line edit for the EID column, with upper case as both its current and its default
 * mode.
 */
#include "customwidgets/eidlineeditwidget.h"

#include "customwidgets/idlineedithelpers.h"
#include "customwidgets/widgethelper.h"
#include "database/animaltablemodel.h"
#include "field/field.h"
#include "style/abstractfontfactory.h"
#include "style/fontfactory.h"

namespace {
constexpr int kEIDLineEditFormatterTag = 100;
} // namespace

EIDLineEditWidget::EIDLineEditWidget(QWidget* parent)
    : CustomLineEditWithFormatter(kEIDLineEditFormatterTag, parent)
{
    setLayoutField(idLineEditLayoutFieldFor(AnimalTableModel::kEIDColumnName));
    setDefaultCaseMode(UpperCase);
    setCaseMode(UpperCase);
    setSentenceCaseMode(false);
    // Without a font factory the font and size policy stay as the base class left them.
    if (AbstractFontFactory* fonts = FontFactory::current())
        WidgetHelper::initCtrlProperties(this, QSizePolicy::Fixed, fonts->defaultTitleFont());
    // No bound field means no length to size by, so the width is left alone.
    if (const QSharedPointer<Field> bound = field())
        WidgetHelper::setFixedWidth(this, bound->maxDisplayChars());
}
