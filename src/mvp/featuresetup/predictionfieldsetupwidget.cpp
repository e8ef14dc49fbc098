/*
 * Builds one of two editors, chosen by the field name given to the constructor, and serves a
 * presenter as its view. The editor that is not built stays null, and the view methods test for
 * that, so the presenter can treat both kinds of page alike. The end of an edit runs through a
 * slot to the presenter, which reads the value back through the getters and stores it if it
 * changed. For any other field name the page shows just its title.
 */
#include "mvp/featuresetup/predictionfieldsetupwidget.h"

#include "customwidgets/customdateedit.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/widgethelper.h"
#include "database/weighttablemodel.h"
#include "features/featureclock.h"
#include "fieldsetup/fieldsettingsmodel.h"
#include "mvp/featuresetup/predictionfieldsetuppresenter.h"
#include "mvp/regionalsettings/iregionalsettingsmodel.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Grid rows of the two editors. A page fills at most one of them.
constexpr int kWeightRow = 0;
constexpr int kDateRow = 2;
constexpr int kDecimalBase = 10;
// Room beside the date text for the editor's frame and margins, in lines.
constexpr int kDateEditorPadding = 1;

} // namespace

PredictionFieldSetupWidget::PredictionFieldSetupWidget(const QVariant& fieldName, IRegionalSettingsModel* regional,
                                                       QWidget* parent)
    : BasePage(parent)
    , m_fieldName(fieldName.toString())
    , m_regional(regional)
{
    auto* body = new QWidget(this);
    QVBoxLayout* master = WidgetHelper::createMasterVBoxLayout(body);
    AbstractFontFactory* fonts = FontFactory::current();

    auto* title = new QLabel(QCoreApplication::translate("Settings_Field", "Predictions Setup"), body);
    title->setFont(fonts->predictionSetupTitleFont());
    master->addWidget(title);

    auto* grid = new QGridLayout();
    // Compared with the column names of the weight table, so the caller has to pass the column
    // name and not a translated label.
    if (m_fieldName == WeightTableModel::kDaysToWeightColumnName) {
        auto* label = new QLabel(QCoreApplication::translate("Settings_Field", "Target Weight:", "Label"), body);
        label->setFont(fonts->predictionSetupLabelFont());
        grid->addWidget(label, kWeightRow, 0, Qt::AlignLeft);
        m_weight = new CustomLineEdit(body, QString());
        m_weight->setMaximumWidth(StyleAttributeLibrary::current()->predictionSetupLineEditWidth());
        m_weight->setFont(fonts->predictionSetupFieldFont());
        m_weight->setToolTip(QCoreApplication::translate("Settings_Field", "Target Weight edit", "Popup"));
        label->setBuddy(m_weight);
        grid->addWidget(m_weight, kWeightRow, 1, Qt::AlignRight);
        // The regional settings may be null; the unit label is then empty. The text is read once
        // here and does not follow a later change of units.
        auto* unit = new QLabel(m_regional ? m_regional->weightUnitsStr() : QString(), body);
        unit->setFont(fonts->predictionSetupLabelFont());
        grid->addWidget(unit, kWeightRow, 2, Qt::AlignLeft);
        connect(m_weight, &QLineEdit::editingFinished, this, &PredictionFieldSetupWidget::eh_targetWeightChanged);
    } else if (m_fieldName == WeightTableModel::kWeightOnDateColumnName) {
        auto* label = new QLabel(QCoreApplication::translate("Settings_Field", "Target Date:", "Label"), body);
        label->setFont(fonts->predictionSetupLabelFont());
        grid->addWidget(label, kDateRow, 0, Qt::AlignLeft);
        m_date = new CustomDateEdit(body, WeightTableModel::kWeightOnDateColumnName);
        // The target is a day still to come: today is never offered.
        const QDate tomorrow = FeatureClock::today().addDays(1);
        m_date->setMinimumDate(tomorrow);
        m_date->setDate(tomorrow);
        // Sized for the font it shows, so that the whole date fits.
        WidgetHelper::initCtrlProperties(m_date, QSizePolicy::Fixed, fonts->predictionSetupFieldFont());
        const QFontMetrics metrics(fonts->predictionSetupFieldFont());
        // The width is measured on tomorrow's date in the editor's own display format, plus one
        // line height for the frame. It is fixed here, so a change of font or format needs a new
        // measurement.
        m_date->setFixedWidth(metrics.horizontalAdvance(tomorrow.toString(m_date->displayFormat()))
                              + kDateEditorPadding * metrics.height());
        m_date->setToolTip(QCoreApplication::translate("Popups", "Target Date edit", "Popups"));
        label->setBuddy(m_date);
        m_date->setBuddy(label);
        grid->addWidget(m_date, kDateRow, 1, Qt::AlignRight);
        // This signal and the next lead to the same slot and may both come for one edit; the
        // second finds the date already stored and writes nothing. They are connected after the
        // first date is set, because m_presenter is still null at that point and the slot uses it
        // untested.
        connect(m_date, &QAbstractSpinBox::editingFinished, this, &PredictionFieldSetupWidget::eh_targetDateChanged);
        connect(m_date, &CustomDateEdit::dateEdited, this, &PredictionFieldSetupWidget::eh_targetDateChanged);
    }
    grid->setColumnStretch(2, 1);
    master->addLayout(grid);
    master->addStretch();

    setWidgetResizable(true);
    setWidget(body);

    m_presenter =
        new PredictionFieldSetupPresenter(this, Singleton<QuorvelApp>::instance().fieldSettingsModel(), this);
    // Replaces the starting values with the stored targets, so it has to come after the editors
    // are built.
    m_presenter->initialiseView();
}

void PredictionFieldSetupWidget::setChildWidgetFocus()
{
    // At most one editor exists, so the order of the tests does not matter; with neither, the
    // focus stays where it is.
    if (m_weight)
        m_weight->setFocus(Qt::OtherFocusReason);
    else if (m_date)
        m_date->setFocus(Qt::OtherFocusReason);
}

int PredictionFieldSetupWidget::getTargetWeight()
{
    // The text "450" gives 450, while an empty text or "450.5" fails to convert and gives 0.
    return m_weight ? int(m_weight->text().toUInt(nullptr, kDecimalBase)) : 0;
}

void PredictionFieldSetupWidget::setTargetWeight(int weight)
{
    if (m_weight)
        m_weight->setText(QString::number(weight));
}

QDate PredictionFieldSetupWidget::getTargetDate()
{
    // The null date differs from a stored valid one, so the presenter would store it. The date
    // slot is therefore meant for a page that has the date editor, the only one that connects it.
    return m_date ? m_date->date() : QDate();
}

void PredictionFieldSetupWidget::setTargetDate(const QDate& date)
{
    if (m_date)
        m_date->setDate(date);
}

void PredictionFieldSetupWidget::eh_targetWeightChanged()
{
    m_presenter->targetWeightChangedFromView();
}

void PredictionFieldSetupWidget::eh_targetDateChanged()
{
    m_presenter->targetDateChangedFromView();
}
