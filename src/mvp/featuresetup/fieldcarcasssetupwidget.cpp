/*
 * Lays out a title and one percentage editor, and passes values between that editor and a
 * presenter that works on the field settings. An edit travels from the line edit's editingFinished
 * through the page's slot to the presenter, which reads the number back through the view
 * interface. A stored value travels the other way, through the presenter into the editor's text.
 */
#include "mvp/featuresetup/fieldcarcasssetupwidget.h"

#include "customwidgets/customlineedit.h"
#include "customwidgets/widgethelper.h"
#include "fieldsetup/fieldsettingsmodel.h"
#include "mvp/featuresetup/fieldcarcassweightpresenter.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kPercentDecimals = 1;

} // namespace

FieldCarcassSetupWidget::FieldCarcassSetupWidget(QWidget* parent)
    : BasePage(parent)
{
    auto* body = new QWidget(this);
    QVBoxLayout* master = WidgetHelper::createMasterVBoxLayout(body);
    AbstractFontFactory* fonts = FontFactory::current();

    auto* title = new QLabel(QCoreApplication::translate("Settings_Field", "Carcass Weight Setup"), body);
    title->setFont(fonts->carcassWeightSetupTitleFont());
    master->addWidget(title);

    auto* grid = new QGridLayout();
    auto* label = new QLabel(QCoreApplication::translate("Settings_Field", "Percentage:", "Label"), body);
    label->setFont(fonts->carcassWeightSetupLabelFont());
    grid->addWidget(label, 0, 0, Qt::AlignRight);
    m_percent = new CustomLineEdit(body, QString());
    m_percent->setMaximumWidth(StyleAttributeLibrary::current()->carcassWeightSetupLineEditWidth());
    m_percent->setFont(fonts->carcassWeightSetupFieldFont());
    m_percent->setToolTip(QCoreApplication::translate("Settings_Field", "Percentage edit", "Popup"));
    label->setBuddy(m_percent);
    grid->addWidget(m_percent, 0, 1, Qt::AlignLeft);
    auto* unit = new QLabel(QStringLiteral("%"), body);
    unit->setFont(fonts->carcassWeightSetupLabelFont());
    grid->addWidget(unit, 0, 2, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
    master->addLayout(grid);
    master->addStretch();
    connect(m_percent, &QLineEdit::editingFinished, this, &FieldCarcassSetupWidget::eh_percentageChanged);

    setWidgetResizable(true);
    setWidget(body);

    // The page is both the view and the parent of the presenter. initialiseView() writes into
    // m_percent at once, so the editor must exist by now.
    m_presenter = new FieldCarcassWeightPresenter(this, Singleton<QuorvelApp>::instance().fieldSettingsModel(), this);
    m_presenter->initialiseView();
}

void FieldCarcassSetupWidget::setChildWidgetFocus()
{
    m_percent->setFocus(Qt::OtherFocusReason);
}

double FieldCarcassSetupWidget::getCarcassWeightPercent() const
{
    return m_percent->text().toDouble();
}

void FieldCarcassSetupWidget::setCarcassWeightPercent(double percent)
{
    // One decimal is always shown: 52 becomes "52.0". setText() does not emit editingFinished, so
    // filling the editor does not call back into the presenter.
    m_percent->setText(QString::number(percent, 'f', kPercentDecimals));
}

void FieldCarcassSetupWidget::eh_percentageChanged()
{
    m_presenter->carcassWeightPercentChangedFromView();
}
