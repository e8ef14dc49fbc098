/*
 * Builds a label and an editor for each named field that the field manager knows and keeps the
 * pairs in a map by name. The other methods work from that map: they look up an editor, fill in
 * values or place the pairs in a grid. The widgets are made without being parented to the
 * container, so addIdWidgetsToGridLayout() is what gives them a place and, through the grid's
 * widget, an owner.
 */
#include "customwidgets/customidfieldcontainer.h"

#include "customwidgets/customfocusablelabel.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/widgethelper.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "fieldlayout/layoutfield.h"
#include "startup/quorvelapp.h"
#include "style/abstractfontfactory.h"
#include "style/fontfactory.h"

#include <QCoreApplication>
#include <QGridLayout>

CustomIdFieldContainer::CustomIdFieldContainer(HeadingWidgetContainer::TranslationContext context,
                                               const QList<QString>& names, QObject* parent)
    : QObject(parent)
    , m_context(context)
{
    IFieldManager* fields = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().fieldManager()
                                                             : nullptr;
    AbstractFontFactory* fonts = FontFactory::current();
    // Without a field manager or fonts the map stays empty, and the getters below then return
    // null.
    if (!fields || !fonts)
        return;
    const QFont fieldFont = fonts->defaultFieldFont();
    const QFont labelFont = fonts->defaultLabelFont();
    for (const QString& name : names) {
        const FieldPtr field = fields->getField(name, true);
        // A name with no field gets no pair, so callers must expect null for a name they passed
        // in.
        if (!field)
            continue;
        const QSharedPointer<LayoutField> layoutField = fields->layouts()
            ? fields->layouts()->findLayoutField(field, QString())
            : QSharedPointer<LayoutField>();
        CustomLineEditWithFormatter* edit = AnimalWidgetHelper::createLineEdit(field, fieldFont);
        auto* label = new CustomFocusableLabel(field->longLabel() + QLatin1Char(':'), nullptr);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFont(labelFont);
        label->setBuddyWidgetToReceiveFocus(edit);
        edit->setBuddy(label);
        edit->setToolTip(customIdLineEditTranslatedToolTipText());
        edit->setLayoutField(layoutField);
        edit->setObjectName(field->longLabel());
        // A name given twice keeps the pair built last.
        const IdWidgets old = m_idWidgets.value(name);
        // For a name met the first time value() gives two null pointers, and deleting null does
        // nothing.
        delete old.lineEdit;
        delete old.label;
        m_idWidgets.insert(name, IdWidgets{edit, label});
    }
}

CustomLineEdit* CustomIdFieldContainer::getIdLineEdit(const QString& name) const
{
    return m_idWidgets.value(name).lineEdit;
}

CustomFocusableLabel* CustomIdFieldContainer::getIdLabel(const QString& name) const
{
    return m_idWidgets.value(name).label;
}

QList<CustomLineEdit*> CustomIdFieldContainer::allIdLineEdits() const
{
    QList<CustomLineEdit*> edits;
    // The map yields the pairs sorted by field name, not in the order of the list given to the
    // constructor; the grid row follows the same order.
    for (const IdWidgets& pair : m_idWidgets) {
        if (pair.lineEdit)
            edits.append(pair.lineEdit);
    }
    return edits;
}

void CustomIdFieldContainer::setIdValues(const QMap<QString, QString>& values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        CustomLineEdit* edit = getIdLineEdit(it.key());
        if (!edit)
            continue;
        // An empty value does not wipe what the user is typing: the open editor keeps its text and
        // only the text that a cancel would restore is emptied. A value that is not empty replaces
        // the text even then.
        if (!edit->isEditing() || !it.value().isEmpty())
            edit->QLineEdit::setText(it.value());
        else
            edit->clearUndoBuffer();
    }
}

QString CustomIdFieldContainer::customIdLineEditTranslatedToolTipText() const
{
    switch (m_context) {
    case HeadingWidgetContainer::AnimalLifetimeContext:
        return QCoreApplication::translate("Popups", "Animal Lifetime:custom ID Edit", "Popups");
    case HeadingWidgetContainer::AnimalSummaryContext:
        return QCoreApplication::translate("Popups", "Animal Summary:custom ID Edit", "Popups");
    case HeadingWidgetContainer::AnimalFullHistoryContext:
        return QCoreApplication::translate("Popups", "Animal Full History:custom ID Edit", "Popups");
    }
    // An empty tip also means that the editor does not answer a help request itself, see
    // CustomLineEdit::event().
    return QString();
}

void CustomIdFieldContainer::addIdWidgetsToGridLayout(QGridLayout* grid)
{
    if (!grid)
        return;
    // Read once before the loop, since adding widgets makes the count grow and would put each pair
    // on a row of its own. Pair k takes columns 2k and 2k + 1, so the third sits in 4 and 5.
    const int row = grid->rowCount();
    int k = 0;
    for (const IdWidgets& pair : qAsConst(m_idWidgets)) {
        grid->addWidget(pair.label, row, 2 * k, Qt::AlignRight);
        grid->addWidget(pair.lineEdit, row, 2 * k + 1, Qt::AlignLeft);
        ++k;
    }
}
