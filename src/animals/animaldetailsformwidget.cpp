/*
 * Keeps the field rows as children of one content widget and finds them again by walking those
 * children, so there is no second row list to keep in step. Calls by field name ask the rows in
 * turn whether they represent the field; a name that no row represents leaves the form as it is.
 * Replacing the rows rebuilds the layout, and so does a resize. Focus events of the rows' default
 * editors pass through an event filter that scrolls the editor into view.
 */
#include "animals/animaldetailsformwidget.h"

#include "customwidgets/customscrollbar.h"
#include "customwidgets/widgetutils.h"
#include "field/field.h"
#include "logging/debuglogger.h"
#include "style/styleattributelibrary.h"
#include "weighingscreen/abstractdataentryformitem.h"
#include "windowwidgets/bubble.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
// Fields whose values are calculated, not entered.
constexpr int kCalculatedFieldCategory = 2;
} // namespace

AnimalDetailsFormWidget::AnimalDetailsFormWidget(const QList<AbstractDataEntryFormItem*>& items, QWidget* parent)
    : CustomAbstractScrollArea(parent)
    , m_content(new QWidget(this))
    , m_bubble(new Bubble(this))
{
    setFrameStyle(0);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBar(new CustomScrollBar(this));
    setWidget(m_content);
    setWidgetResizable(true);
    // The rows are only re-parented here; setFormItems also installs the event filter, shows the
    // rows and lays them out.
    for (AbstractDataEntryFormItem* item : items)
        item->setParent(m_content);
}

QList<AbstractDataEntryFormItem*> AnimalDetailsFormWidget::formItems() const
{
    QList<AbstractDataEntryFormItem*> rows;
    // New children are appended, so this order is the order of the rows in the form. The cast
    // passes over other children such as the layout.
    for (QObject* child : m_content->children()) {
        if (auto* row = qobject_cast<AbstractDataEntryFormItem*>(child))
            rows << row;
    }
    return rows;
}

void AnimalDetailsFormWidget::setFormItems(const QList<AbstractDataEntryFormItem*>& items)
{
    // formItems() returns its own list, so detaching rows inside the loop does not disturb the
    // walk.
    for (AbstractDataEntryFormItem* old : formItems()) {
        old->hide();
        // Without this the formItems() call in layoutFormItems() would still find the old rows,
        // since deleteLater() only takes effect later.
        old->setParent(nullptr);
        QV_ASSERT(old->parent() == nullptr);
        old->deleteLater();
    }
    for (AbstractDataEntryFormItem* item : items) {
        item->setParent(m_content);
        if (QWidget* editor = item->defaultEditor())
            editor->installEventFilter(this);
        // Changing a widget's parent hides it, so each row has to be shown again.
        item->show();
    }
    layoutFormItems();
    emit formItemUpdated();
}

void AnimalDetailsFormWidget::layoutFormItems()
{
    // A widget accepts a layout only while it has none, so the old one must go first. Deleting a
    // layout leaves its widgets alive, and the null pointer of the first call is harmless.
    delete m_layout;
    m_layout = new QVBoxLayout();
    const AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    m_layout->setContentsMargins(0, 0, style ? style->animalDetailsScrollAreaRightMargin() : 0, 0);
    m_layout->setSpacing(0);
    for (AbstractDataEntryFormItem* row : formItems())
        m_layout->addWidget(row, 0);
    // Short forms keep their rows at the top.
    m_layout->addStretch();
    m_content->setLayout(m_layout);
}

void AnimalDetailsFormWidget::setValue(const QString& name, const QString& value)
{
    if (name.isEmpty())
        return;
    for (AbstractDataEntryFormItem* row : formItems()) {
        const QSharedPointer<Field> field = row->represents(name);
        if (!field)
            continue;
        // A calculated field without a value shows dashes, while any other field given the same
        // empty value becomes blank.
        if (field->category() == kCalculatedFieldCategory && value.isEmpty())
            row->setEditorValue(QCoreApplication::translate("Common", "---"), field);
        else
            row->setEditorValue(value, field);
        return;
    }
}

QString AnimalDetailsFormWidget::getValue(const QString& name) const
{
    if (name.isEmpty())
        return QString();
    for (AbstractDataEntryFormItem* row : formItems()) {
        if (const QSharedPointer<Field> field = row->represents(name))
            return row->editorValue(field);
    }
    // An unknown name gives the same empty string as a field without a value, so callers cannot
    // tell the two apart.
    return QString();
}

CustomLineEdit* AnimalDetailsFormWidget::lineEditOf(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    for (AbstractDataEntryFormItem* row : formItems()) {
        const QSharedPointer<Field> field = row->represents(name);
        if (!field)
            continue;
        // A row with another kind of editor, such as a combo box, is passed over and the search
        // goes on. The callers treat null as nothing to do.
        if (auto* edit = qobject_cast<CustomLineEdit*>(row->editorWidget(field)))
            return edit;
    }
    return nullptr;
}

void AnimalDetailsFormWidget::clearFieldUndoBuffer(const QString& name)
{
    if (CustomLineEdit* edit = lineEditOf(name))
        edit->clearUndoBuffer();
}

void AnimalDetailsFormWidget::setIDState(const QString& name, CustomLineEdit::IDState state)
{
    if (CustomLineEdit* edit = lineEditOf(name))
        edit->setIDState(state);
}

bool AnimalDetailsFormWidget::isEditing(const QString& name) const
{
    const CustomLineEdit* edit = lineEditOf(name);
    return edit && !edit->isReadOnly();
}

bool AnimalDetailsFormWidget::eventFilter(QObject* watched, QEvent* event)
{
    // isWidgetType() makes the static_cast valid. A row that gets the focus itself does not scroll
    // the form.
    if (event->type() == QEvent::FocusIn && watched->isWidgetType()
        && !qobject_cast<AbstractDataEntryFormItem*>(watched))
        ensureWidgetVisible(static_cast<QWidget*>(watched), kEnsureVisibleMargin, kEnsureVisibleMargin);
    return CustomAbstractScrollArea::eventFilter(watched, event);
}

bool AnimalDetailsFormWidget::processUpDownArrowKeyForScrolling(bool up)
{
    // At an end of the scroll range the key belongs to the caller.
    if (isVerticalScrollBarVisibleAndReachOneEnd(up))
        return false;
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !m_layout)
        return false;
    QList<AbstractDataEntryFormItem*> rows;
    for (int i = 0; i < m_layout->count(); ++i) {
        // The stretch at the end of the layout has no widget, so the cast gives null and it is
        // left out.
        if (auto* row = qobject_cast<AbstractDataEntryFormItem*>(m_layout->itemAt(i)->widget()))
            rows << row;
    }
    if (up)
        std::reverse(rows.begin(), rows.end());
    // Looks for the focused editor, then for the next one that accepts focus. With rows A, B and
    // C, focus on A and B refusing focus, Down goes to C; Up walks the reversed list from C to A.
    bool passed = false;
    for (AbstractDataEntryFormItem* row : rows) {
        QWidget* editor = row->defaultEditor();
        if (!passed) {
            passed = editor && editor == focus;
            continue;
        }
        if (editor && editor->focusPolicy() != Qt::NoFocus) {
            editor->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    // Reached when the focus is on no row's default editor, or when no further row accepts it.
    return false;
}

void AnimalDetailsFormWidget::setFocusOnTopField()
{
    for (AbstractDataEntryFormItem* row : formItems()) {
        if (QWidget* editor = row->defaultEditor()) {
            // Later calls of setFocus() on the form itself go to this editor too.
            setFocusProxy(editor);
            editor->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

QSharedPointer<Field> AnimalDetailsFormWidget::fieldOfCurrFocusField(bool* ok) const
{
    QSharedPointer<Field> found;
    if (QApplication::focusWidget()) {
        for (AbstractDataEntryFormItem* row : formItems()) {
            // The loop does not stop at a match, so if several rows report a field the last one
            // counts.
            if (const QSharedPointer<Field> field = row->focusedField())
                found = field;
        }
    }
    if (ok)
        *ok = !found.isNull();
    return found;
}

void AnimalDetailsFormWidget::showBubble(const QString& fieldName, const QString& text, const QColor& colour)
{
    if (!m_bubble)
        return;
    for (AbstractDataEntryFormItem* row : formItems()) {
        const QSharedPointer<Field> field = row->represents(fieldName);
        QWidget* editor = field ? row->editorWidget(field) : nullptr;
        if (!editor)
            continue;
        m_bubble->showBubble(WidgetUtils::findWidgetGlobalGeometry(editor), text, colour);
        return;
    }
    // Also reached when a row represents the field but has no editor widget for it.
    QLOG(Log::Warning | Log::Gui) << "AnimalDetailsFormWidget::showBubble - cannot find a field to show bubble "
                                  << QStringLiteral("\"%1\"").arg(fieldName);
}

void AnimalDetailsFormWidget::hideBubble()
{
    if (m_bubble)
        m_bubble->hideBubbleIfShown();
}

void AnimalDetailsFormWidget::resizeEvent(QResizeEvent* event)
{
    // The scroll area sizes the rows' widget to its new width first.
    CustomAbstractScrollArea::resizeEvent(event);
    layoutFormItems();
}
