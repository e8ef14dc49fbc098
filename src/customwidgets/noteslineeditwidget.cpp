#include "customwidgets/noteslineeditwidget.h"

#include "customwidgets/idlineedithelpers.h"
#include "customwidgets/widgethelper.h"
#include "database/ifieldattributetable.h"
#include "database/weighttablemodel.h"
#include "field/field.h"
#include "style/abstractfontfactory.h"
#include "style/abstractstyleattributelibrary.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

NotesLineEditWidget::NotesLineEditWidget(QWidget* parent)
    : CustomLineEdit(parent, QString())
{
    setLayoutField(idLineEditLayoutFieldFor(WeightTableModel::kAnimalNotesColumnName));
    if (AbstractFontFactory* fonts = FontFactory::current())
        WidgetHelper::initCtrlProperties(this, fonts->defaultNotesFont());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    const QSharedPointer<Field> bound = field();
    setMaxInputLength(bound ? bound->maxInputLength() : IFieldAttributeTable::kNotesLimits.first);
    setTextMargins(-2, -1, 0, 0);
    if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current()) {
        setTextLeftMargin(style->dataEntryFormEditorTextLeftMargin());
        setTextRightMargin(style->dataEntryFormEditorTextRightMargin());
    }
}
