/*
 * Builds a scrollable page of two wrapped labels and the presenter that fills them. Both labels
 * start empty; text arrives through the setters, which the presenter calls.
 */
#include "contextaction/confirmationwidget.h"

#include "contextaction/confirmationpresenter.h"
#include "style/abstractfontfactory.h"
#include "style/fontfactory.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

ConfirmationWidget::ConfirmationWidget(QWidget* parent)
    : BasePage(parent)
    , m_mainLabel(new QLabel(this))
    , m_auxLabel(new QLabel(this))
{
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    // The names let findChild or a style sheet tell the two labels apart.
    m_mainLabel->setObjectName(QStringLiteral("mainMessage"));
    m_auxLabel->setObjectName(QStringLiteral("auxMessage"));
    m_mainLabel->setWordWrap(true);
    m_auxLabel->setWordWrap(true);
    int spacing = 0;
    if (AbstractFontFactory* fonts = FontFactory::current()) {
        const QFont mainFont = fonts->defaultSetupScreenFieldFont();
        m_mainLabel->setFont(mainFont);
        m_auxLabel->setFont(fonts->defaultDescriptionFont());
        // The gap is one line of the main font; without a font factory it stays 0.
        spacing = QFontMetrics(mainFont).height();
    }
    // Adding the labels to this layout moves them from the page to body, the widget that scrolls.
    layout->addWidget(m_mainLabel);
    layout->addSpacing(spacing);
    layout->addWidget(m_auxLabel);
    layout->addStretch();
    setWidgetResizable(true);
    setWidget(body);
    // The page is both view and parent, so the presenter is deleted with it.
    m_presenter = new ConfirmationPresenter(this, this);
}

void ConfirmationWidget::setMainMsg(const QString& message)
{
    m_mainLabel->setText(message);
}

void ConfirmationWidget::setAuxMsg(const QString& message)
{
    m_auxLabel->setText(message);
}

QString ConfirmationWidget::mainMsg() const
{
    return m_mainLabel->text();
}

QString ConfirmationWidget::auxMsg() const
{
    return m_auxLabel->text();
}
