#include "weighingscreen/treatmentfielditem.h"

#include "customwidgets/customformfieldlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TreatmentFieldItem::TreatmentFieldItem(CustomFormFieldLabel* label, const Drug& drug, int topAndBottomMargin,
                                       Qt::AlignmentFlag labelAlignment, QWidget* parent)
    : AbstractDataEntryFormItem(parent)
    , m_label(label)
    , m_drug(drug)
    , m_frameLayout(new QVBoxLayout(this))
    , m_labelLine(new QHBoxLayout)
    , m_editorLine(new QHBoxLayout)
{
    m_frameLayout->setContentsMargins(0, topAndBottomMargin, 0, topAndBottomMargin);
    m_frameLayout->setSpacing(topAndBottomMargin);
    m_frameLayout->addLayout(m_labelLine);
    m_frameLayout->addLayout(m_editorLine);
    if (m_label) {
        m_label->setParent(this);
        m_label->setAlignment(labelAlignment | Qt::AlignRight);
        m_labelLine->addWidget(m_label);
    }
    setSizePolicy(QSizePolicy::Ignored, sizePolicy().verticalPolicy());
}

bool TreatmentFieldItem::editsField(QSharedPointer<Field> field) const
{
    return field && (field == m_dosageField || field == m_batchField || field == m_expiryField);
}

QList<QSharedPointer<Field> > TreatmentFieldItem::fields() const
{
    return {m_dosageField, m_batchField, m_expiryField};
}

QString TreatmentFieldItem::labelName(QSharedPointer<Field>) const
{
    return m_label ? m_label->text() : QString();
}

QWidget* TreatmentFieldItem::labelWidget(QSharedPointer<Field>) const
{
    return m_label;
}

QWidget* TreatmentFieldItem::editorWidget(QSharedPointer<Field> field) const
{
    if (!field)
        return nullptr;
    if (field == m_dosageField)
        return m_dosageEditor;
    if (field == m_batchField)
        return m_batchEditor;
    if (field == m_expiryField)
        return m_expiryEditor;
    return nullptr;
}

QLabel* TreatmentFieldItem::rhsIconLabel(QSharedPointer<Field> field) const
{
    if (!field)
        return nullptr;
    if (field == m_dosageField)
        return m_dosageIcon;
    if (field == m_batchField)
        return m_batchIcon;
    if (field == m_expiryField)
        return m_expiryIcon;
    return nullptr;
}

void TreatmentFieldItem::setDosageEditor(QWidget* editor, QLabel* rhsIcon, QSharedPointer<Field> field)
{
    m_dosageEditor = editor;
    m_dosageIcon = rhsIcon;
    m_dosageField = field;
    _updateHBoxLayout();
}

void TreatmentFieldItem::setBatchEditor(QWidget* editor, QLabel* rhsIcon, QSharedPointer<Field> field)
{
    m_batchEditor = editor;
    m_batchIcon = rhsIcon;
    m_batchField = field;
    _updateHBoxLayout();
}

void TreatmentFieldItem::setExpiryEditor(QWidget* editor, QLabel* rhsIcon, QSharedPointer<Field> field)
{
    m_expiryEditor = editor;
    m_expiryIcon = rhsIcon;
    m_expiryField = field;
    _updateHBoxLayout();
}

void TreatmentFieldItem::_updateHBoxLayout()
{
    // Each editor is placed once, in its line, the moment it arrives.
    const auto place = [this](QHBoxLayout* line, QWidget* editor, QLabel* icon) {
        if (!editor || editor->parentWidget() == this)
            return;
        editor->setParent(this);
        editor->setSizePolicy(QSizePolicy::Expanding, editor->sizePolicy().verticalPolicy());
        line->addWidget(editor, 1);
        if (icon) {
            icon->setParent(this);
            line->addWidget(icon, 0);
        }
    };
    place(m_labelLine, m_dosageEditor, m_dosageIcon);
    place(m_editorLine, m_batchEditor, m_batchIcon);
    place(m_editorLine, m_expiryEditor, m_expiryIcon);
}
