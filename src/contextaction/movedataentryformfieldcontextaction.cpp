/*
 * Offers a move key for the focused data-entry field and rewrites the stored entry-form layout
 * when it is pressed. _field() reads the focus and _targetField() finds the neighbour from it;
 * actionImpl() uses both to decide whether there is anything to offer, and the slot calls them
 * again because the focus may have changed since. The slot then rearranges the layout, stores it,
 * redoes the screen and gives the field its focus back, in that order.
 */
#include "contextaction/movedataentryformfieldcontextaction.h"

#include "contextaction/actionobject.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/dataentryformlayoutediting.h"
#include "weighingscreen/idataentrypresenterfacadeforfocusinfo.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "fieldlayout/layoutfield.h"
#include "startup/quorvelapp.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>

namespace E = DataEntryFormLayoutEditing;

namespace {
// The layout entries a field moves with: a drug's dosage, batch and expiry
// (put next to each other in that order), or the field's own entry. Empty
// when an entry is missing.
QList<QSharedPointer<LayoutField>> moveFieldBlock(FieldList& layout, const FieldPtr& field)
{
    if (!E::isDrugField(field)) {
        const QSharedPointer<LayoutField> entry = layout.field(field, false);
        return entry ? QList<QSharedPointer<LayoutField>>{entry} : QList<QSharedPointer<LayoutField>>{};
    }
    QList<QSharedPointer<LayoutField>> block;
    for (const FieldPtr& member : E::drugFields(E::drugOf(field))) {
        const QSharedPointer<LayoutField> entry = member ? layout.field(member, false) : nullptr;
        // One missing entry voids the whole block, so a drug is not moved with only some of its
        // fields.
        if (!entry)
            return {};
        block.append(entry);
    }
    int dosage = layout.indexOf(block.at(0));
    layout.move(layout.indexOf(block.at(1)), dosage + 1);
    dosage = layout.indexOf(block.at(0));
    layout.move(layout.indexOf(block.at(2)), dosage + 2);
    return block;
}
} // namespace

// m_up has to be declared before m_action, because textFor() reads it while the members are
// initialised. The null field gives a text with an empty name, which actionImpl() replaces.
MoveDataEntryFormFieldContextAction::MoveDataEntryFormFieldContextAction(
    bool up, IDataEntryPresenterFacadeForFocusInfo* focusInfo)
    : AbstractContextAction(FieldNameOptionCategory, Role::ChangeSetup)
    , m_up(up)
    , m_focusInfo(focusInfo)
    , m_action(new ActionObject(textFor(nullptr), this))
{
    connect(m_action, &QAction::triggered, this, &MoveDataEntryFormFieldContextAction::eh_moveFieldTriggered);
}

QString MoveDataEntryFormFieldContextAction::textFor(const FieldPtr& field) const
{
    QString name;
    if (field)
        name = E::isDrugField(field) ? E::drugOf(field).name() : field->longLabel();
    return m_up ? QCoreApplication::translate("Menu", "Move \"%1\" up").arg(name)
                : QCoreApplication::translate("Menu", "Move \"%1\" down").arg(name);
}

FieldPtr MoveDataEntryFormFieldContextAction::_field() const
{
    bool found = false;
    return m_focusInfo ? m_focusInfo->fieldOfCurrFocusEditor(&found) : FieldPtr();
}

FieldPtr MoveDataEntryFormFieldContextAction::_targetField() const
{
    const FieldPtr field = _field();
    if (!field)
        return {};
    // Neighbours follow the order of combinedFields(), not that of the stored layout, and a field
    // that is not in this list has no target.
    const QList<FieldPtr> fields = E::combinedFields(m_focusInfo);
    const int current = fields.indexOf(field);
    if (current < 0)
        return {};
    const int step = m_up ? -1 : 1;
    if (!E::isDrugField(field)) {
        const int target = current + step;
        return target >= 0 && target < fields.size() ? fields.at(target) : FieldPtr();
    }
    // The drug's own fields are jumped over as one block.
    const Drug drug = E::drugOf(field);
    // With weight, dosage, batch, expiry, note and the focus on batch at 2, moving down skips
    // expiry at 3 and returns note at 4; moving up skips dosage at 1 and returns weight at 0.
    for (int i = current + step; i >= 0 && i < fields.size(); i += step) {
        const FieldPtr candidate = fields.at(i);
        if (E::isDrugField(candidate) && E::drugOf(candidate) == drug)
            continue;
        return candidate;
    }
    return {};
}

ActionObject* MoveDataEntryFormFieldContextAction::actionImpl() const
{
    const FieldPtr field = _field();
    const FieldPtr target = _targetField();
    if (!field || !target)
        return nullptr;
    // A move stays within one category, and a field of category -1 gets no move key.
    if (field->category() == -1 || field->category() != target->category())
        return nullptr;
    m_action->setText(textFor(field));
    // Kept for fieldNameOptionCategoryStr(), which returns an empty string until a move has been
    // offered.
    m_heading = QCoreApplication::translate("Menu", "Options for selected item", "Heading");
    return m_action;
}

void MoveDataEntryFormFieldContextAction::eh_moveFieldTriggered()
{
    MainWindow* window = contextActionMainWindow();
    if (!window || !m_focusInfo)
        return;
    const FieldPtr field = _field();
    const FieldPtr target = _targetField();
    IFieldLayoutSetupModel* layouts = E::layouts();
    if (field && target && layouts) {
        FieldList layout = layouts->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1);
        const QList<QSharedPointer<LayoutField>> moved = moveFieldBlock(layout, field);
        const QList<QSharedPointer<LayoutField>> other = moveFieldBlock(layout, target);
        const bool movedIsDrug = E::isDrugField(field);
        const bool otherIsDrug = E::isDrugField(target);
        if (!moved.isEmpty() && !other.isEmpty()) {
            if (!movedIsDrug && !otherIsDrug) {
                layout.swap(moved.first(), other.first());
            } else if (movedIsDrug && otherIsDrug) {
                if (moved.size() == other.size()) {
                    for (int i = 0; i < moved.size(); ++i)
                        layout.swap(moved.at(i), other.at(i));
                }
            } else if (movedIsDrug) {
                // The single field jumps across the drug instead of the drug moving. With a note
                // at 0 and the drug at 1 to 3, moving the drug up sends the note to 3 and leaves
                // the drug at 0 to 2.
                const int to = layout.indexOf(m_up ? moved.last() : moved.first());
                layout.move(layout.indexOf(other.first()), to);
            } else {
                // Here the moved field makes the jump itself: from 0 down past a drug at 1 to 3 it
                // goes to 3.
                const int to = layout.indexOf(m_up ? other.first() : other.last());
                layout.move(layout.indexOf(moved.first()), to);
            }
        }
        layouts->setFieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, layout, -1);
        window->rePerformLayoutStrategy();
        // The next press finds its field through the focus, so the focus must return to the moved
        // field once the screen has been redone.
        m_focusInfo->setFocusToField(field);
    }
    if (Singleton<QuorvelApp>::exists())
        Singleton<QuorvelApp>::instance().saveCurrentSettings();
}
