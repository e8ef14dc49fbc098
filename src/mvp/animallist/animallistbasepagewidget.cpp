/*
 * Hosts the list widget as a page. It hands focus and commands on to the list, leaves the search
 * box and its label out of the saved objects, and sizes the list by hand on a resize, as no layout
 * holds it.
 */
#include "mvp/animallist/animallistbasepagewidget.h"

#include "customwidgets/customlineedit.h"
#include "customwidgets/widgetutils.h"
#include "mvp/animallist/animallistwidget.h"
#include "style/styleattributelibrary.h"

#include <QLabel>

AnimalListBasePageWidget::AnimalListBasePageWidget(QWidget* parent)
    : BasePage(parent)
    , m_widget(new AnimalListWidget(this))
{
}

void AnimalListBasePageWidget::setChildWidgetFocus()
{
    if (m_widget)
        m_widget->setFocus(Qt::OtherFocusReason);
}

QList<QSharedPointer<AbstractContextAction>> AnimalListBasePageWidget::actionList() const
{
    if (!m_widget || !WidgetUtils::focusWidgetDirectAncestorList().contains(m_widget))
        return {};
    return m_widget->actionList();
}

QList<QWidget*> AnimalListBasePageWidget::findAllObjectsToSave() const
{
    QList<QWidget*> objects = BasePage::findAllObjectsToSave();
    if (!m_widget)
        return objects;
    QWidget* search = m_widget->searchBox();
    objects.removeAll(search);
    // Runs from the end, so that removeAt() does not shift positions still to be visited. The
    // label is found through its buddy link to the search box.
    for (int i = objects.size() - 1; i >= 0; --i) {
        auto* label = qobject_cast<QLabel*>(objects.at(i));
        if (label && label->buddy() == search)
            objects.removeAt(i);
    }
    return objects;
}

void AnimalListBasePageWidget::resizeEvent(QResizeEvent* event)
{
    if (m_widget) {
        const int offset = StyleAttributeLibrary::current()->basePageVerticalOffset();
        // With an offset of 40, a page of 800 by 600 gives the list 800 by 560 at (0, 40).
        m_widget->setGeometry(0, offset, width(), height() - offset);
    }
    BasePage::resizeEvent(event);
}
