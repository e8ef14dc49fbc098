/*
 * Supplies the neutral behaviour of a form row that has no fields, and the lookups and editor
 * access that work for every kind of row. The lookups rest on two virtual methods, fields() and
 * editorWidget(): a subclass that overrides these gets focus tracking, the default editor, field
 * searches, and reading and writing of values from them. Where several fields match, the first in
 * the order of fields() wins.
 */
#include "weighingscreen/abstractdataentryformitem.h"

#include "customwidgets/customcombobox.h"
#include "customwidgets/customdateedit.h"
#include "customwidgets/customlineedit.h"
#include "field/field.h"
#include "logging/debuglogger.h"

#include <QLabel>

bool AbstractDataEntryFormItem::editsField(QSharedPointer<Field>) const
{
    return false;
}

// Asks each field's editor in turn; a null result means that no editor of this row has the focus.
QSharedPointer<Field> AbstractDataEntryFormItem::focusedField() const
{
    for (const QSharedPointer<Field>& f : fields()) {
        QWidget* editor = editorWidget(f);
        if (editor && editor->hasFocus())
            return f;
    }
    return QSharedPointer<Field>();
}

QList<QSharedPointer<Field> > AbstractDataEntryFormItem::fields() const
{
    return {};
}

QString AbstractDataEntryFormItem::labelName(QSharedPointer<Field>) const
{
    return QString();
}

QWidget* AbstractDataEntryFormItem::labelWidget(QSharedPointer<Field>) const
{
    return nullptr;
}

QWidget* AbstractDataEntryFormItem::editorWidget(QSharedPointer<Field>) const
{
    return nullptr;
}

QWidget* AbstractDataEntryFormItem::defaultEditor() const
{
    const QList<QSharedPointer<Field> > list = fields();
    return list.isEmpty() ? nullptr : editorWidget(list.first());
}

QLabel* AbstractDataEntryFormItem::rhsIconLabel(QSharedPointer<Field>) const
{
    return nullptr;
}

void AbstractDataEntryFormItem::setMaxWidthOnLeftOfColon(int) {}

void AbstractDataEntryFormItem::showColon(bool) {}

bool AbstractDataEntryFormItem::representsField(QSharedPointer<Field> field) const
{
    for (const QSharedPointer<Field>& f : fields()) {
        // The null test keeps a null argument from matching a null entry in the list.
        if (f && f == field)
            return true;
    }
    return false;
}

QSharedPointer<Field> AbstractDataEntryFormItem::represents(const QString& column) const
{
    for (const QSharedPointer<Field>& f : fields()) {
        if (f && f->dbColumn() == column)
            return f;
    }
    return QSharedPointer<Field>();
}

QSharedPointer<Field> AbstractDataEntryFormItem::field(QWidget* editor) const
{
    for (const QSharedPointer<Field>& f : fields()) {
        // editorWidget() may return null for a field, so without the editor test a null argument
        // would match the first field that has no editor.
        if (editor && editorWidget(f) == editor)
            return f;
    }
    return QSharedPointer<Field>();
}

// Returns an empty string for a missing editor and for an unsupported type as well as for an empty
// editor, so callers can't tell these apart by the result; only the unsupported type is logged.
QString AbstractDataEntryFormItem::editorValue(QSharedPointer<Field> field) const
{
    QWidget* editor = editorWidget(field);
    if (!editor)
        return QString();
    // Tried before QLineEdit because QLineEdit::text() is not virtual: through the base pointer, a
    // text() of the custom class would not be reached.
    if (auto* custom = qobject_cast<CustomLineEdit*>(editor))
        return custom->text();
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        return line->text();
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        return combo->currentText();
    if (auto* date = qobject_cast<CustomDateEdit*>(editor))
        return date->isoDateStr();
    QLOG(Log::Warning | Log::Gui) << "AbstractDataEntryFormItem::editorValue(): unsupported type:"
                                  << editor->metaObject()->className();
    return QString();
}

void AbstractDataEntryFormItem::setEditorValue(const QString& text, QSharedPointer<Field> field)
{
    QWidget* editor = editorWidget(field);
    if (!editor)
        return;
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        if (!line->isReadOnly())
            line->setReadOnly(true);
        line->setText(text);
        // Comes after setText(), so that the change just made is covered by the clearing too.
        if (auto* custom = qobject_cast<CustomLineEdit*>(editor))
            custom->clearUndoBuffer();
    } else if (auto* combo = qobject_cast<CustomComboBox*>(editor)) {
        // Signals are blocked so that filling the box from code doesn't look like a choice by the
        // user. The earlier state is remembered because a caller may have blocked them already,
        // and that block must outlast this call.
        const bool wasBlocked = combo->signalsBlocked();
        if (!wasBlocked)
            combo->blockSignals(true);
        const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        combo->setCurrentIndex(index);
        // A text that is not in the list leaves the box at index -1, with nothing selected; it is
        // handed over for display so that the stored value is not lost from view.
        if (index < 0)
            combo->setDisplayStrOfInvalidIndex(text);
        if (!wasBlocked)
            combo->blockSignals(false);
    } else if (auto* date = qobject_cast<CustomDateEdit*>(editor)) {
        // An empty text is no ISO date, so it empties the editor instead of being passed on as
        // one.
        if (text.isEmpty())
            date->clear();
        else
            date->setISODate(text);
    } else {
        QLOG(Log::Warning | Log::Gui) << "AbstractDataEntryFormItem::setEditorValue(): unsupported type:"
                                      << editor->metaObject()->className();
    }
}
