/*
 * Builds a page with two tables side by side, both backed by the field settings but in different
 * ways. The breed table shows a QStandardItemModel filled once from the stored weights and the
 * breed field's values; a changed item makes the page turn the whole model back into a map and
 * store it. The growth table's model reads and writes the settings itself, so the page has no slot
 * for it. createTable() gives both tables the same look before the constructor attaches their
 * models.
 */
#include "mvp/featuresetup/fieldtargetweightsetupwidget.h"

#include "customwidgets/customheaderview.h"
#include "customwidgets/customscrollbar.h"
#include "customwidgets/customtableview.h"
#include "customwidgets/widgethelper.h"
#include "features/featuresupport.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "fieldsetup/fieldsettingsmodel.h"
#include "mvp/featuresetup/targetweightagepercentagemodel.h"
#include "mvp/featuresetup/targetweightbreedmap.h"
#include "mvp/featuresetup/targetweightsitemdelegate.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

constexpr int kHeaderHeight = 64;
constexpr int kSpacer = 20;
constexpr int kTableSpacer = 40;
// Stretch factors of the two table layouts: the breed side counts double against the growth side.
constexpr int kBreedStretch = 2;
constexpr int kGrowthStretch = 1;
const QString kBreedField = QStringLiteral("breed");

} // namespace

FieldTargetWeightSetupWidget::FieldTargetWeightSetupWidget(QWidget* parent)
    : BasePage(parent)
{
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("FieldTargetWeightSetupWidget"));
    auto* outer = new QVBoxLayout(body);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    AbstractFontFactory* fonts = FontFactory::current();
    // Fonts go in as style sheet rules. This one reaches the labels inside body, while the title's
    // own rule below takes precedence for the title.
    body->setStyleSheet(FontToStyleSheetRuleFragment(fonts->defaultSetupScreenFieldFont()));

    auto* title = new QLabel(tr("Target live weight (TWT)"), body);
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setStyleSheet(FontToStyleSheetRuleFragment(fonts->defaultSetupScreenTitleFont()));
    outer->addWidget(title);
    outer->addSpacerItem(new QSpacerItem(kSpacer, kSpacer));
    auto* explanation = new QLabel(tr("The target live weight is calculated based on the mature live weight for the "
                                      "animals breed composition.\nTo use this feature each animal requires a breed "
                                      "and date of birth."),
                                   body);
    explanation->setObjectName(QStringLiteral("label1"));
    explanation->setWordWrap(true);
    outer->addWidget(explanation);
    outer->addSpacerItem(new QSpacerItem(kSpacer, kSpacer));
    auto* note = new QLabel(tr("Note: Calculation is based on % of mature live weight."), body);
    note->setObjectName(QStringLiteral("label"));
    outer->addWidget(note);
    auto* tables = new QHBoxLayout();
    tables->setObjectName(QStringLiteral("horizontalLayout_3"));
    auto* tableLayout = new QVBoxLayout();
    tableLayout->setObjectName(QStringLiteral("tableLayout"));
    auto* editLayout = new QVBoxLayout();
    editLayout->setObjectName(QStringLiteral("editLayout"));
    tables->addLayout(tableLayout, kBreedStretch);
    tables->addSpacerItem(new QSpacerItem(kTableSpacer, kSpacer, QSizePolicy::Expanding, QSizePolicy::Minimum));
    tables->addLayout(editLayout, kGrowthStretch);
    outer->addLayout(tables, 1);

    setWidgetResizable(true);
    // The layout is already set on body when the page takes it as its scrolled widget. The tables
    // are made later with the page as parent and become children of body when they join the nested
    // layouts.
    setWidget(body);

    m_breedTable = createTable(QStringLiteral("targetWeightsTable"),
                               QCoreApplication::translate("Popups", "Target Weight:breed weight table", "Popups"),
                               false);
    tableLayout->addWidget(m_breedTable);
    m_growthTable = createTable(QStringLiteral("targetPercentageTable"),
                                QCoreApplication::translate("Popups", "Target Weight:age and percent model", "Popups"),
                                true);
    editLayout->addWidget(m_growthTable);

    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    // Without a breed field this list stays empty. UpdateBreedMap() still adds the default entry
    // then, so the table has at least one row.
    QStringList breeds;
    if (const FieldPtr breed = app.fieldManager()->getField(kBreedField, true))
        breeds = breed->listOfValues();
    FieldSettingsModel* settings = app.fieldSettingsModel();
    // Mature weights are entered in the unit of the live weight they meet.
    m_breedModel = BreedMapToModel(UpdateBreedMap(settings->targetWeightBreedWeights(), breeds),
                                   QBrush(StyleAttributeLibrary::current()->customTableHeaderViewBackgroundColour()),
                                   FeatureSupport::weightLabel());
    // BreedMapToModel() returns a model without a parent; from here on the page owns it.
    m_breedModel->setParent(this);
    // Connected after the rows are in place, so that filling the model does not write to the
    // settings.
    connect(m_breedModel, &QStandardItemModel::itemChanged, this, &FieldTargetWeightSetupWidget::eh_tableItemChanged);
    m_breedTable->setModel(m_breedModel);
    m_breedTable->resizeColumnsToContents();

    m_growthModel = new TargetWeightAgePercentageModel(settings, this);
    m_growthTable->setModel(m_growthModel);
    m_growthTable->resizeColumnsToContents();

    m_growthTable->horizontalHeader()->setStretchLastSection(true);
    // Column 1 must exist before its resize mode can be set, so this has to follow setModel().
    m_breedTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
}

// Makes a styled table without a model. wholeNumbers is only handed on to the delegate: false for
// the breed weights, true for the growth table, whose model refuses other numbers.
CustomTableView* FieldTargetWeightSetupWidget::createTable(const QString& name, const QString& toolTip,
                                                           bool wholeNumbers)
{
    auto* table = new CustomTableView(this);
    table->setObjectName(name);
    table->setVerticalScrollBar(new CustomScrollBar(table));
    table->setShowGrid(false);
    table->setFrameShape(QFrame::NoFrame);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->verticalHeader()->hide();
    table->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The view does not take ownership of a delegate, so the table is also made its parent.
    table->setItemDelegate(new TargetWeightsItemDelegate(wholeNumbers, table));
    table->setToolTip(toolTip);
    auto* header = new CustomHeaderView(Qt::Horizontal, table);
    header->setStyleSheet(FontToStyleSheetRuleFragment(FontFactory::current()->dataTableHeaderFont()));
    header->setFixedHeight(kHeaderHeight);
    // This replaces the header the view came with, so resize modes have to be set on
    // horizontalHeader() after this call, as the constructor does.
    table->setHorizontalHeader(header);
    return table;
}

// Starts the user on the weight cell of the first row, column 1, not on the breed's name. Row 0 is
// there because UpdateBreedMap() always adds the default entry and BreedMapToModel() puts it
// first.
void FieldTargetWeightSetupWidget::setChildWidgetFocus()
{
    m_breedTable->setFocus(Qt::OtherFocusReason);
    m_breedTable->selectionModel()->setCurrentIndex(m_breedModel->index(0, 1), QItemSelectionModel::Current);
}

// Stores the complete map for a change to a single item. The map holds just the model's rows, so a
// stored breed that UpdateBreedMap() left out is not part of what is written.
void FieldTargetWeightSetupWidget::eh_tableItemChanged()
{
    Singleton<QuorvelApp>::instance().fieldSettingsModel()->setTargetWeightBreedWeights(ModelToBreedMap(m_breedModel));
}
