/*
 * Hosts the summary widget as a page, initialises it on construction and forwards focus to it.
 */
#include "animals/animalsummarybasepagewidget.h"

#include "animals/animalscreenactions.h"
#include "animals/animalsummarywidget.h"
#include "logging/debuglogger.h"
#include "style/styleattributelibrary.h"

AnimalSummaryBasePageWidget::AnimalSummaryBasePageWidget(QWidget* parent)
    : BasePage(parent)
    , m_animalSummaryWidget(new AnimalSummaryWidget(this))
    , m_sessionsAction(AnimalScreenActions::sessionsShortcut())
{
    QV_ASSERT(m_animalSummaryWidget);
    m_animalSummaryWidget->initializeView();
}

void AnimalSummaryBasePageWidget::setChildWidgetFocus()
{
    m_animalSummaryWidget->setFocus(Qt::OtherFocusReason);
}

QList<QSharedPointer<AbstractContextAction>> AnimalSummaryBasePageWidget::actionList() const
{
    QList<QSharedPointer<AbstractContextAction>> actions = m_animalSummaryWidget->actionList();
    // The shortcut is added at page level, after the summary widget's own actions; the history
    // screen adds it inside its widget instead.
    if (m_sessionsAction)
        actions << m_sessionsAction;
    return actions;
}

void AnimalSummaryBasePageWidget::resizeEvent(QResizeEvent* event)
{
    BasePage::resizeEvent(event);
    // With an offset of 60, a page 480 high leaves the summary 420.
    const int top = StyleAttributeLibrary::current()->basePageVerticalOffset();
    m_animalSummaryWidget->setGeometry(0, top, width(), height() - top);
}
