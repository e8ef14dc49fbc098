/*
 * Builds a page with a title above a single line edit, which the focus and text methods then reach
 * through one pointer, doing nothing or giving an empty string while it is null.
 */
#include "weighingscreen/findintablecolumndialogwidget.h"

#include "customwidgets/customlineedit.h"
#include "style/fontfactory.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

FindInTableColumnDialogWidget::FindInTableColumnDialogWidget(QWidget* parent)
    : BasePage(parent)
{
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    auto* title = new QLabel(QCoreApplication::translate("Unused", "Find"), body);
    title->setFont(FontFactory::current()->findInTableColumnDialogTitleFont());
    m_findField = new CustomLineEdit(body, QString());
    m_findField->setFont(FontFactory::current()->findInTableColumnDialogFont());
    layout->addWidget(title);
    layout->addWidget(m_findField);
    // The stretch takes the spare height, so title and field stay together at the top.
    layout->addStretch(1);
    setWidgetResizable(true);
    setWidget(body);
}

void FindInTableColumnDialogWidget::setChildWidgetFocus()
{
    if (m_findField)
        m_findField->setFocus(Qt::OtherFocusReason);
}

QString FindInTableColumnDialogWidget::strToFind() const
{
    return m_findField ? m_findField->text() : QString();
}
