/*
 * Builds a framed block for one drug and answers which label, editor or icon belongs to a given
 * field. The constructor sets up two rows and puts the label in the first; the three setters then
 * hand over an editor, its icon and its field, in whatever order suits the caller. Each setter
 * ends in _updateHBoxLayout(), which waits until the three editors are present and then places
 * them in one go. The queries compare the field asked about with the three stored ones, so a field
 * is answered for as soon as its setter has run.
 */
#include "weighingscreen/treatmentfielditem.h"

#include "customwidgets/customdateedit.h"
#include "customwidgets/customformfieldlabel.h"
#include "customwidgets/customlineedit.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// The two row layouts start without a parent; addLayout() below hands them to m_frameLayout, which
// belongs to the frame. A null label is allowed and leaves the first row with just its stretch
// until the dose editor arrives.
TreatmentFieldItem::TreatmentFieldItem(CustomFormFieldLabel* label, const Drug& drug, int topAndBottomMargin,
                                       Qt::AlignmentFlag labelAlignment, QWidget* parent)
    : AbstractDataEntryFormItem(parent)
    , m_label(label)
    , m_drug(drug)
    , m_frameLayout(nullptr)
    , m_labelLine(new QHBoxLayout)
    , m_editorLine(new QHBoxLayout)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 5, 0, 5);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("treatmentFrame"));
    frame->setFrameStyle(QFrame::Panel | QFrame::Plain);
    frame->setLineWidth(1);
    // The id selector limits the rule to this frame, so the label and editors inside it keep their
    // own borders.
    frame->setStyleSheet(QStringLiteral("#treatmentFrame {border: 0px solid white;}"));
    outer->addWidget(frame);

    m_frameLayout = new QVBoxLayout(frame);
    m_frameLayout->setContentsMargins(4, topAndBottomMargin, 0, topAndBottomMargin);
    m_frameLayout->setSpacing(4);
    m_frameLayout->addLayout(m_labelLine, 0);
    m_frameLayout->addLayout(m_editorLine, 0);
    // These margins add to those of the frame layout: with topAndBottomMargin 3 there are 3 + 3 =
    // 6 pixels below the editors, and the gap between the rows is 4 + 3 = 7.
    m_editorLine->setContentsMargins(4, topAndBottomMargin, 4, topAndBottomMargin);
    m_editorLine->setSpacing(4);
    m_labelLine->setContentsMargins(0, 0, 5, 0);
    if (m_label) {
        m_label->setParent(frame);
        m_label->setAlignment(labelAlignment | Qt::AlignLeft);
        m_label->setSizePolicy(QSizePolicy::Preferred, m_label->sizePolicy().verticalPolicy());
        m_labelLine->addWidget(m_label, 0);
    }
    // The stretch takes up the spare width and so pushes the dose editor, which is added after it,
    // to the right-hand end of the row.
    m_labelLine->addStretch(1);
}

bool TreatmentFieldItem::editsField(QSharedPointer<Field> field) const
{
    // A field not set yet is null, so without the first test a null argument would match it and
    // give true.
    return field && (field == m_dosageField || field == m_batchField || field == m_expiryField);
}

QList<QSharedPointer<Field> > TreatmentFieldItem::fields() const
{
    // The order is dose, batch, expiry. An entry is null until its setter has run.
    return {m_dosageField, m_batchField, m_expiryField};
}

// The argument is ignored because one label serves the three fields.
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
    if (auto* line = qobject_cast<CustomLineEditWithFormatter*>(editor)) {
        line->setPlaceholderText(m_drug.units());
        // The minimum is the width of this sample text in the font the editor has now; a font set
        // later does not change it.
        line->setMinimumWidth(QFontMetrics(line->font()).horizontalAdvance(QStringLiteral("www.w")));
    }
    _updateHBoxLayout();
}

void TreatmentFieldItem::setBatchEditor(QWidget* editor, QLabel* rhsIcon, QSharedPointer<Field> field)
{
    m_batchEditor = editor;
    m_batchIcon = rhsIcon;
    m_batchField = field;
    if (auto* line = qobject_cast<CustomLineEditWithFormatter*>(editor))
        line->setPlaceholderText(QCoreApplication::translate("WeighScreen", "Batch"));
    _updateHBoxLayout();
}

void TreatmentFieldItem::setExpiryEditor(QWidget* editor, QLabel* rhsIcon, QSharedPointer<Field> field)
{
    m_expiryEditor = editor;
    m_expiryIcon = rhsIcon;
    m_expiryField = field;
    if (auto* date = qobject_cast<CustomDateEdit*>(editor)) {
        date->setPlaceholderText(QCoreApplication::translate("WeighScreen", "Expiry Date"));
        date->setMinimumWidth(5);
    }
    _updateHBoxLayout();
}

void TreatmentFieldItem::_updateHBoxLayout()
{
    // The block is laid out once, when the last of its three editors arrives.
    if (!isComplete() || m_laidOut)
        return;
    // From here on the setters still replace the stored pointers but no longer touch the layout.
    m_laidOut = true;
    QWidget* frame = m_frameLayout->parentWidget();
    // Moves the editor and its icon into the frame and joins them in a box without a gap. Without
    // an icon it returns null, and the caller adds the bare editor instead.
    const auto pair = [frame](QWidget* editor, QLabel* icon) -> QLayoutItem* {
        editor->setParent(frame);
        if (!icon)
            return nullptr;
        icon->setParent(frame);
        auto* box = new QHBoxLayout;
        box->setSpacing(0);
        box->addWidget(editor, 129);
        box->addWidget(icon, 0);
        return box;
    };
    // The cast holds because the one non-null result of pair() is the QHBoxLayout it makes.
    if (QLayoutItem* box = pair(m_dosageEditor, m_dosageIcon))
        m_labelLine->addLayout(static_cast<QHBoxLayout*>(box), 0);
    else
        m_labelLine->addWidget(m_dosageEditor, 0);
    // Batch and expiry get the same stretch, so neither is favoured when the row has width to
    // spare.
    if (QLayoutItem* box = pair(m_batchEditor, m_batchIcon))
        m_editorLine->addLayout(static_cast<QHBoxLayout*>(box), 1);
    else
        m_editorLine->addWidget(m_batchEditor, 1);
    if (QLayoutItem* box = pair(m_expiryEditor, m_expiryIcon))
        m_editorLine->addLayout(static_cast<QHBoxLayout*>(box), 1);
    else
        m_editorLine->addWidget(m_expiryEditor, 1);
}
