/*
 * Hosts one DataTableFullScreenWidget, built with its own presenter, and passes focus and action
 * requests on to it. The page sizes that widget itself on each resize and filters what the base
 * class would save.
 */
#include "weighingscreen/datatablefullscreenbasepagewidget.h"

#include "customwidgets/customlineedit.h"
#include "customwidgets/sessionselectorwidget.h"
#include "style/styleattributelibrary.h"
#include "weighingscreen/datatablefullscreenwidget.h"

#include <QLabel>

DataTableFullScreenBasePageWidget::DataTableFullScreenBasePageWidget(QWidget* parent)
    : BasePage(parent)
    , m_widget(new DataTableFullScreenWidget(this, true))
{
}

void DataTableFullScreenBasePageWidget::setChildWidgetFocus()
{
    if (m_widget)
        m_widget->setTableFocus();
}

QList<QSharedPointer<AbstractContextAction>> DataTableFullScreenBasePageWidget::actionList() const
{
    return m_widget ? m_widget->actionList() : QList<QSharedPointer<AbstractContextAction>>();
}

QList<QWidget*> DataTableFullScreenBasePageWidget::findAllObjectsToSave() const
{
    QList<QWidget*> objects = BasePage::findAllObjectsToSave();
    if (!m_widget)
        return objects;
    QWidget* selector = m_widget->sessionSelector();
    QWidget* search = m_widget->searchBox();
    objects.removeAll(selector);
    objects.removeAll(search);
    // The labels tied to the two removed fields go as well. The loop runs from the end because
    // removeAt() shifts the later entries down, which would make a forward loop skip one.
    for (int i = objects.size() - 1; i >= 0; --i) {
        auto* label = qobject_cast<QLabel*>(objects.at(i));
        if (label && label->buddy() && (label->buddy() == selector || label->buddy() == search))
            objects.removeAt(i);
    }
    return objects;
}

void DataTableFullScreenBasePageWidget::resizeEvent(QResizeEvent* event)
{
    if (m_widget) {
        // With an offset of 40 in a page 600 high, the table widget starts at y = 40 and is 560
        // high.
        const int offset = StyleAttributeLibrary::current()->basePageVerticalOffset();
        m_widget->setGeometry(0, offset, width(), height() - offset);
    }
    BasePage::resizeEvent(event);
}
