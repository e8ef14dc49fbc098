/*
 * Edits one range limit through two editors that share a place, one for numbers and one for dates,
 * with one visible at a time. The current type decides which editor text() and setText() use, so
 * set the type before the text; a value is not carried over from one editor to the other.
 */
#include "mvp/draftingsetupsummary/draftlimitseditor.h"

#include "customwidgets/customdateedit.h"
#include "customwidgets/customlineedit.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QDateTime>
#include <QHBoxLayout>

namespace {
constexpr int kLimitsEditorStretch = 10;
}

DraftLimitsEditor::DraftLimitsEditor(QWidget* parent, const QString& name)
    : QWidget(parent)
{
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    const QFont font = FontFactory::current()->draftingSetupNumberFont();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_number = new CustomLineEdit(this, QString());
    m_number->setObjectName(name);
    m_number->setMaximumWidth(style->draftingLimitLineEditWidth());
    m_number->setFixedHeight(style->draftingSetupFieldHeight());
    m_number->setTextLeftMargin(style->draftingSetupLineEditTextMargin());
    m_number->setFont(font);
    m_number->setFocusPolicy(Qt::StrongFocus);
    m_date = new CustomDateEdit(this, QString());
    m_date->setObjectName(name);
    m_date->setFixedHeight(style->draftingSetupFieldHeight());
    m_date->setFont(font);
    layout->addWidget(m_number);
    layout->addWidget(m_date);
    layout->addStretch(kLimitsEditorStretch);
    // Whichever editor is changed, the owner hears the same signal and reads the result through
    // text().
    connect(m_number, &CustomLineEdit::editingFinishedFromEditableMode, this, &DraftLimitsEditor::dataChanged);
    connect(m_date, &CustomDateEdit::dateEdited, this, &DraftLimitsEditor::dataChanged);
    // Comes last because it shows, hides and focuses editors that must exist by now.
    setWigetType(NumberType);
}

QString DraftLimitsEditor::text() const
{
    if (m_type == NumberType)
        return m_number->text();
    if (m_type == DateType) {
        const QDate date = m_date->date();
        if (!date.isValid())
            return QString();
        // The date becomes its local midnight in seconds: in UTC, 2 January 1970 gives "86400".
        return QString::number(QDateTime(date, QTime(0, 0)).toSecsSinceEpoch());
    }
    return QString();
}

void DraftLimitsEditor::setText(const QString& text)
{
    if (m_type == NumberType) {
        m_number->setText(text);
    } else if (m_type == DateType) {
        bool ok = false;
        const qint64 seconds = text.toLongLong(&ok);
        // Empty or non-numeric text leaves the old date in place. A time of day is dropped: in
        // UTC, 90000 shows 2 January 1970 and text() then returns "86400".
        if (ok)
            m_date->setDate(QDateTime::fromSecsSinceEpoch(seconds).date());
    }
}

void DraftLimitsEditor::setWigetType(int type)
{
    m_type = type;
    if (type == NumberType) {
        m_date->hide();
        m_number->show();
        m_number->setFocusPolicy(Qt::StrongFocus);
    } else if (type == DateType) {
        m_number->hide();
        m_date->show();
        m_date->setFocusPolicy(Qt::StrongFocus);
    } else {
        // An unknown type leaves both editors as they were, but it is already stored, so text()
        // gives an empty string and setText() does nothing.
        return;
    }
    // The proxy has to move with the type, as a hidden editor cannot take the focus.
    setChildFocus();
    update();
}

void DraftLimitsEditor::setChildFocus()
{
    setFocusProxy(m_type == DateType ? static_cast<QWidget*>(m_date) : static_cast<QWidget*>(m_number));
}

bool DraftLimitsEditor::childHasFocus() const
{
    return m_number->hasFocus() || m_date->hasFocus();
}
