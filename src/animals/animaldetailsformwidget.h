#pragma once

#include "customwidgets/customabstractscrollarea.h"
#include "customwidgets/customlineedit.h"
#include "weighingscreen/iviewwithfields.h"
#include "windowwidgets/ishowbubble.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

class AbstractDataEntryFormItem;
class Bubble;
class Field;
class QVBoxLayout;

// A vertically scrolling column of field rows that record screens address by
// field name: values in and out, undo buffer, ID state and edit mode of a
// row's editor, a help bubble at a field, Up and Down between rows, and the
// focused editor kept in view.
class AnimalDetailsFormWidget : public CustomAbstractScrollArea, public IViewWithFields, public IShowBubble
{
    Q_OBJECT

public:
    // Scrolls a focused editor this far inside the visible area.
    static constexpr int kEnsureVisibleMargin = 50;

    AnimalDetailsFormWidget(const QList<AbstractDataEntryFormItem*>& items, QWidget* parent);

    // Replaces every row; the old rows are detached at once and deleted on
    // the next turn of the event loop.
    void setFormItems(const QList<AbstractDataEntryFormItem*>& items);
    void layoutFormItems();

    void setValue(const QString& name, const QString& value);
    QString getValue(const QString& name) const;
    void clearFieldUndoBuffer(const QString& name);
    void setIDState(const QString& name, CustomLineEdit::IDState state);
    bool isEditing(const QString& name) const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool processUpDownArrowKeyForScrolling(bool up) override;

    void setFocusOnTopField() override;
    QSharedPointer<Field> fieldOfCurrFocusField(bool* ok) const override;
    void showBubble(const QString& fieldName, const QString& text, const QColor& colour) override;
    void hideBubble() override;

    // The rows in creation order.
    QList<AbstractDataEntryFormItem*> formItems() const;
    QWidget* contentWidget() const { return m_content; }
    Bubble* bubble() const { return m_bubble; }

signals:
    void formItemUpdated();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The first row that represents the field and edits it with a line edit.
    CustomLineEdit* lineEditOf(const QString& name) const;

    QWidget* m_content;
    QVBoxLayout* m_layout = nullptr;
    Bubble* m_bubble;
};
