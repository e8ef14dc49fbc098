/*
 * Lays out one form row as a single-row grid and keeps pointers to its parts, which it hands out
 * on request. The constructor works out the columns from the parts it was given, and the width
 * setters later size the label so that it shares the space left of the colon with a second label.
 * The separation line is a row without a field; it holds one frame and places it on each resize.
 */
#include "weighingscreen/formfielditem.h"

#include "customwidgets/customformfieldlabel.h"
#include "style/abstractstyleattributelibrary.h"
#include "style/styleattributelibrary.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QSpacerItem>

namespace {
constexpr int kFormItemGridSpacing = 2;
constexpr int kFormItemLabelSlack = 2;
constexpr int kFormItemEditorStretch = 1000;
} // namespace

FormFieldItem::FormFieldItem(CustomFormFieldLabel* label, QLabel* secondLabel, QLabel* afterColonLabel,
                             QWidget* editor, QLabel* rhsIconLabel, QLabel* unitsLabel, QSharedPointer<Field> field,
                             int spacing, int topAndBottomMargin, Qt::AlignmentFlag alignment, QWidget* parent)
    : AbstractDataEntryFormItem(parent)
    , m_label(label)
    , m_secondLabel(secondLabel)
    , m_colonLabel(new QLabel(QStringLiteral(":"), this))
    , m_afterColonLabel(afterColonLabel)
    , m_editor(editor)
    , m_rhsIconLabel(rhsIconLabel)
    , m_unitsLabel(unitsLabel)
    , m_field(field)
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, topAndBottomMargin, 0, topAndBottomMargin);
    grid->setSpacing(kFormItemGridSpacing);
    // Shifts the later columns by one when there is a second label. With a second and an
    // after-colon label the columns are label 0, second 1, colon 2, spacer 3, after-colon 4,
    // editor 5, units 6; with neither they are label 0, colon 1, spacer 2, editor 3, units 4.
    const int c = m_secondLabel ? 1 : 0;
    if (m_label) {
        m_label->setAlignment(alignment | Qt::AlignRight);
        m_label->setSizePolicy(QSizePolicy::Fixed, m_label->sizePolicy().verticalPolicy());
        grid->addWidget(m_label, 0, 0);
        if (m_editor)
            m_label->setBuddy(m_editor);
    }
    if (m_secondLabel) {
        m_secondLabel->setSizePolicy(QSizePolicy::Fixed, m_secondLabel->sizePolicy().verticalPolicy());
        grid->addWidget(m_secondLabel, 0, 1);
    }
    m_colonLabel->setSizePolicy(QSizePolicy::Fixed, m_colonLabel->sizePolicy().verticalPolicy());
    m_colonLabel->setAlignment(alignment | Qt::AlignLeft);
    if (m_label)
        m_colonLabel->setFont(m_label->font());
    grid->addWidget(m_colonLabel, 0, c + 1, alignment | Qt::AlignLeft);
    grid->addItem(new QSpacerItem(spacing, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), 0, c + 2);
    int e = c + 3;
    if (m_afterColonLabel) {
        m_afterColonLabel->setSizePolicy(QSizePolicy::Fixed, m_afterColonLabel->sizePolicy().verticalPolicy());
        grid->addWidget(m_afterColonLabel, 0, c + 3);
        e = c + 4;
    }
    int unitsColumn = e;
    if (m_editor) {
        m_editor->setSizePolicy(QSizePolicy::Expanding, m_editor->sizePolicy().verticalPolicy());
        if (m_rhsIconLabel) {
            auto* box = new QHBoxLayout;
            box->setSpacing(0);
            box->setContentsMargins(0, 0, 0, 0);
            box->addWidget(m_editor, 1);
            m_rhsIconLabel->setSizePolicy(QSizePolicy::Fixed, m_rhsIconLabel->sizePolicy().verticalPolicy());
            box->addWidget(m_rhsIconLabel, 0);
            grid->addLayout(box, 0, e);
        } else {
            grid->addWidget(m_editor, 0, e);
        }
        // The other columns keep a stretch of 0, so the editor takes the spare width.
        grid->setColumnStretch(e, kFormItemEditorStretch);
        unitsColumn = e + 1;
    } else if (m_rhsIconLabel) {
        grid->addWidget(m_rhsIconLabel, 0, e);
        unitsColumn = e + 1;
    }
    if (m_unitsLabel) {
        m_unitsLabel->setSizePolicy(QSizePolicy::Fixed, m_unitsLabel->sizePolicy().verticalPolicy());
        grid->addWidget(m_unitsLabel, 0, unitsColumn, alignment);
    }
    // Installing the grid makes this row the parent of the widgets placed in it, so they are
    // destroyed with it.
    setLayout(grid);
    // Ignored drops the width hint, so the widths of the parts don't dictate the row's width to
    // the layout around it.
    setSizePolicy(QSizePolicy::Ignored, sizePolicy().verticalPolicy());
}

bool FormFieldItem::editsField(QSharedPointer<Field> field) const
{
    // A null field matches no row, not even one built without a field, and a row without a label
    // counts as editing nothing.
    return field && field == m_field && m_label;
}

QList<QSharedPointer<Field> > FormFieldItem::fields() const
{
    return {m_field};
}

QString FormFieldItem::labelName(QSharedPointer<Field>) const
{
    return m_label ? m_label->text() : QString();
}

QWidget* FormFieldItem::labelWidget(QSharedPointer<Field>) const
{
    return m_label;
}

QWidget* FormFieldItem::editorWidget(QSharedPointer<Field>) const
{
    return m_editor;
}

QLabel* FormFieldItem::rhsIconLabel(QSharedPointer<Field>) const
{
    return m_rhsIconLabel;
}

int FormFieldItem::widthForLabel(int width) const
{
    // For a width of 120 and a second label 30 wide this leaves 120 - (30 + 2) = 88.
    return m_secondLabel ? width - (m_secondLabel->width() + kFormItemLabelSlack) : width;
}

void FormFieldItem::setMaxWidthOnLeftOfColon(int width)
{
    if (!m_label)
        return;
    const int available = qMax(0, widthForLabel(width) - kFormItemLabelSlack);
    const int textWidth = m_label->fontMetrics().horizontalAdvance(m_label->text());
    // The text width is a floor, so this limit does not cut the text: with 88 left for the label
    // 86 is available, but a text 95 wide raises the limit to 95.
    m_label->setMaximumWidth(qMax(textWidth, available));
    m_label->updateGeometry();
}

void FormFieldItem::setFixedWidthOnLeftOfColon(int width)
{
    if (!m_label)
        return;
    // The text gives no floor here: the label gets exactly the remaining width, or 0 when the
    // second label and the slack use it up.
    m_label->setFixedWidth(qMax(0, widthForLabel(width) - kFormItemLabelSlack));
    m_label->updateGeometry();
}

void FormFieldItem::showColon(bool show)
{
    m_colonLabel->setVisible(show);
}

DataEntryFormSeparationLine::DataEntryFormSeparationLine(QWidget* parent, const QColor& colour)
    : AbstractDataEntryFormItem(parent)
{
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::HLine);
    const AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    const int thickness = style ? style->dataEntryFormSeparationLineThickness() : 1;
    const int height = style ? style->dataEntryFormSeparationLineHeight() : thickness;
    frame->setMinimumHeight(thickness);
    frame->setMaximumHeight(thickness);
    frame->setLineWidth(thickness);
    frame->setStyleSheet(QStringLiteral("color: %1").arg(colour.name()));
    setMinimumHeight(height);
    setMaximumHeight(height);
    m_line = frame;
}

void DataEntryFormSeparationLine::resizeEvent(QResizeEvent* event)
{
    AbstractDataEntryFormItem::resizeEvent(event);
    const QSize size = event->size();
    if (size.width() < 1 || size.height() < 1)
        return;
    // The constructor set the maximum height to the thickness, so it can be read back here; a line
    // of 1 in a row 9 high lands at y = 4.
    const int thickness = m_line->maximumHeight();
    m_line->setGeometry(0, (size.height() - thickness) / 2, size.width(), thickness);
}
