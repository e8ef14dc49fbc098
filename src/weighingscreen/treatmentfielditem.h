/*
 * Declares a form item that answers for three fields at once: the setters fill in an editor, icon
 * and field each, and the overridden queries look the right one up by field.
 */
#pragma once

#include "drugs/drug.h"
#include "weighingscreen/abstractdataentryformitem.h"

class CustomFormFieldLabel;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// One drug's treatment fields in one framed block: the drug's label and the
// dose editor on the first line, batch and expiry side by side on the second.
// The editors are the form's; the block only places them.
class TreatmentFieldItem : public AbstractDataEntryFormItem
{
    Q_OBJECT

public:
    // The label may be null. The alignment given is combined with Qt::AlignLeft.
    TreatmentFieldItem(CustomFormFieldLabel* label, const Drug& drug, int topAndBottomMargin,
                       Qt::AlignmentFlag labelAlignment, QWidget* parent);

    bool editsField(QSharedPointer<Field> field) const override;
    QList<QSharedPointer<Field> > fields() const override;
    QString labelName(QSharedPointer<Field> field) const override;
    QWidget* labelWidget(QSharedPointer<Field> field) const override;
    QWidget* editorWidget(QSharedPointer<Field> field) const override;
    QLabel* rhsIconLabel(QSharedPointer<Field> field) const override;

    void setDosageEditor(QWidget* editor, QLabel* rhsIcon, QSharedPointer<Field> field);
    void setBatchEditor(QWidget* editor, QLabel* rhsIcon, QSharedPointer<Field> field);
    void setExpiryEditor(QWidget* editor, QLabel* rhsIcon, QSharedPointer<Field> field);
    QWidget* dosageEditor() const { return m_dosageEditor; }
    QWidget* batchEditor() const { return m_batchEditor; }
    QWidget* expiryEditor() const { return m_expiryEditor; }
    // Looks at the editors alone: with an icon or a field still null the block counts as complete
    // and is laid out.
    bool isComplete() const { return m_dosageEditor && m_batchEditor && m_expiryEditor; }
    const Drug& drug() const { return m_drug; }

private:
    void _updateHBoxLayout();

    // Shared by the three fields; may be null, and labelName() then gives an empty string.
    CustomFormFieldLabel* m_label;
    // Held by value, so the block does not depend on how long the caller's Drug lives.
    Drug m_drug;
    QWidget* m_dosageEditor = nullptr;
    QWidget* m_batchEditor = nullptr;
    QWidget* m_expiryEditor = nullptr;
    // An icon may stay null; its editor is then placed alone.
    QLabel* m_dosageIcon = nullptr;
    QLabel* m_batchIcon = nullptr;
    QLabel* m_expiryIcon = nullptr;
    // Null until the matching setter runs. Matching is by pointer, so another Field object with
    // the same name does not match.
    QSharedPointer<Field> m_dosageField;
    QSharedPointer<Field> m_batchField;
    QSharedPointer<Field> m_expiryField;
    QVBoxLayout* m_frameLayout;
    QHBoxLayout* m_labelLine;
    QHBoxLayout* m_editorLine;
    // Keeps a setter called after the first layout from adding the editors a second time.
    bool m_laidOut = false;
};
