#include "customwidgets/sessionlineeditwidget.h"

#include "customwidgets/widgethelper.h"
#include "database/sessiontablemodel.h"
#include "style/abstractfontfactory.h"
#include "style/fontfactory.h"

namespace {
constexpr int kSessionLineEditFormatterTag = 100;
} // namespace

SessionLineEditWidget::SessionLineEditWidget(QWidget* parent)
    : CustomLineEditWithFormatter(kSessionLineEditFormatterTag, parent)
{
    if (AbstractFontFactory* fonts = FontFactory::current())
        WidgetHelper::initCtrlProperties(this, fonts->defaultFieldFont());
    setDBColumn(SessionTableModel::kSessionNameColumnName);
}
