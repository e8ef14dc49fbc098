/*
 * Builds a page with a heading and a warning about returning to factory defaults, and registers it
 * with the naming service for as long as it lives. It only shows text: the reset itself is not
 * started here.
 */
#include "mvp/factoryreset/factoryresetdialogwidget.h"

#include "namingservice/inamingservice.h"
#include "style/fontfactory.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kFactoryResetStretch = 1;
} // namespace

FactoryResetDialogWidget::FactoryResetDialogWidget(QWidget* parent)
    : BasePage(parent)
    , m_heading(nullptr)
    , m_warning(nullptr)
{
    const QFont font = FontFactory::current()->defaultSetupScreenTitleFont();
    auto* body = new QWidget(this);
    m_heading = new QLabel(QCoreApplication::translate("Settings_General_Reset", "Warning:", "Label"), body);
    m_heading->setFont(font);
    // Wrapping lets a long translation run over several lines instead of widening the page.
    m_heading->setWordWrap(true);
    m_warning = new QLabel(QCoreApplication::translate("Settings_General_Reset",
                                                       "Do you wish to revert to factory defaults? This will will "
                                                       "remove all animal and weighing data and delete all favourites.",
                                                       "Label"),
                           body);
    m_warning->setFont(font);
    m_warning->setWordWrap(true);
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(m_heading);
    layout->addWidget(m_warning);
    // Takes up the spare height, which keeps both texts at the top.
    layout->addStretch(kFactoryResetStretch);
    setWidgetResizable(true);
    setWidget(body);
    // Comes last, so whoever finds the page through the service gets it with its labels in place.
    if (INamingService::isActive())
        INamingService::instance()->bind(this);
}

FactoryResetDialogWidget::~FactoryResetDialogWidget()
{
    // Undoes the binding so the service does not keep a pointer to a deleted page. Activity is
    // checked again because the service may have gone since construction.
    if (INamingService::isActive())
        INamingService::instance()->unbind(this);
}
