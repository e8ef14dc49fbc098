/*
 * Hosts the details widget on a page, fills it once during construction, and passes focus and
 * context actions on to it.
 */
#include "animals/animaldetailsbasepagewidget.h"

#include "animals/animaldetailswidget.h"
#include "style/styleattributelibrary.h"

AnimalDetailsBasePageWidget::AnimalDetailsBasePageWidget(QWidget* parent)
    : BasePage(parent)
    , m_widget(new AnimalDetailsWidget(this))
{
    m_widget->initalizeView();
}

void AnimalDetailsBasePageWidget::setChildWidgetFocus()
{
    m_widget->setFocus(Qt::OtherFocusReason);
}

QList<QSharedPointer<AbstractContextAction>> AnimalDetailsBasePageWidget::actionList() const
{
    return m_widget->actionList();
}

void AnimalDetailsBasePageWidget::resizeEvent(QResizeEvent* event)
{
    BasePage::resizeEvent(event);
    // The strip above this offset stays free: with a page height of 600 and an offset of 40 the
    // widget gets 560.
    const int top = StyleAttributeLibrary::current()->basePageVerticalOffset();
    m_widget->setGeometry(0, top, width(), height() - top);
}
