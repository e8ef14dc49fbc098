/*
 * Takes the focused field off the data entry form from a menu item. actionImpl() decides at each
 * call whether the item is offered, and refreshes its text and heading for the field that has the
 * focus then. The handler asks for the focused field again, updates the form layout and the
 * session table layout, has the window laid out anew, moves the focus and saves the settings.
 */
#include "contextaction/removedataentryformfieldcontextaction.h"

#include "contextaction/actionobject.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/dataentryformlayoutediting.h"
#include "weighingscreen/idataentrypresenterfacadeforfocusinfo.h"
#include "database/weighttablemodel.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "fieldlayout/layoutfield.h"
#include "startup/quorvelapp.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>

namespace E = DataEntryFormLayoutEditing;

// The field is not known yet, so the name in the text is left empty; actionImpl() fills it in
// before handing the action out.
RemoveDataEntryFormFieldContextAction::RemoveDataEntryFormFieldContextAction(
    IDataEntryPresenterFacadeForFocusInfo* focusInfo)
    : AbstractContextAction(FieldNameOptionCategory, Role::DeleteData)
    , m_focusInfo(focusInfo)
    , m_action(new ActionObject(QCoreApplication::translate("Menu", "Remove \"%1\" from screen", "Item").arg(QString()),
                                this))
{
    connect(m_action, &QAction::triggered, this, &RemoveDataEntryFormFieldContextAction::eh_removeFieldTriggered);
}

FieldPtr RemoveDataEntryFormFieldContextAction::_field() const
{
    bool found = false;
    return m_focusInfo ? m_focusInfo->fieldOfCurrFocusEditor(&found) : FieldPtr();
}

// Expects a non-null field; actionImpl() tests for that first.
bool RemoveDataEntryFormFieldContextAction::_showRemoveFromScreenAction(const FieldPtr& field) const
{
    return field->name() != WeightTableModel::kWeightColumnName;
}

// With fields A, B and C, removing A gives B, and removing C, the last, gives B before it. A field
// that is not listed, or is the only one, gives a null pointer, and the focus is then not moved.
FieldPtr RemoveDataEntryFormFieldContextAction::_nextField(const FieldPtr& field) const
{
    const QList<FieldPtr> fields = E::combinedFields(m_focusInfo);
    const int current = fields.indexOf(field);
    if (current < 0 || fields.size() < 2)
        return {};
    return current + 1 < fields.size() ? fields.at(current + 1) : fields.at(current - 1);
}

ActionObject* RemoveDataEntryFormFieldContextAction::actionImpl() const
{
    const FieldPtr field = _field();
    if (!field || !_showRemoveFromScreenAction(field))
        return nullptr;
    m_action->setText(
        QCoreApplication::translate("Menu", "Remove \"%1\" from screen", "Item").arg(field->longLabel()));
    // fieldNameOptionCategoryStr() returns what the latest successful call here stored, so the
    // heading is empty until then. It is mutable because this method is const.
    m_heading = QCoreApplication::translate("Menu", "Options for selected item", "Heading");
    return m_action;
}

void RemoveDataEntryFormFieldContextAction::eh_removeFieldTriggered()
{
    // The window, field and layout model are tested before the first change, so if one is missing
    // the layouts stay as they were.
    MainWindow* window = contextActionMainWindow();
    if (!window || !m_focusInfo)
        return;
    const FieldPtr field = _field();
    IFieldLayoutSetupModel* layouts = E::layouts();
    if (!field || !layouts)
        return;
    const FieldPtr next = _nextField(field);
    const QList<FieldPtr> drugFields = E::isDrugField(field) ? E::drugFields(E::drugOf(field)) : QList<FieldPtr>();

    FieldList form = layouts->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1);
    for (const FieldPtr& member : drugFields) {
        // A drug member that the form does not hold yields a null entry and is passed over.
        if (const QSharedPointer<LayoutField> entry = member ? form.field(member, false) : nullptr)
            entry->setVisible(false);
    }
    if (const QSharedPointer<LayoutField> entry = form.field(field, false)) {
        entry->setVisible(false);
        form.sort();
        layouts->setFieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, form, -1);
    }

    // A column with values in the session stays in the session table.
    FieldList table = layouts->fieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, -1);
    for (const FieldPtr& member : drugFields) {
        if (const QSharedPointer<LayoutField> entry = member ? table.field(member, false) : nullptr)
            entry->hideIfEmpty();
    }
    if (const QSharedPointer<LayoutField> entry = table.field(field, false)) {
        entry->hideIfEmpty();
        table.sort();
        layouts->setFieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, table, -1);
    }

    layouts->setFieldVisible(field, false);
    window->rePerformLayoutStrategy();
    if (next)
        m_focusInfo->setFocusToField(next);
    if (Singleton<QuorvelApp>::exists())
        Singleton<QuorvelApp>::instance().saveCurrentSettings();
}
