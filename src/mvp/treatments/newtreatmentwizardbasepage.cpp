/*
 * Builds a six-step wizard as a stack of widgets and hands the entered values out through plain
 * getters. The constructor creates the steps first, then the connections, and the presenter last,
 * since the presenter works on a finished page. Moves by page number or Esc go through the
 * presenter, while switchToPage does the actual showing. On the way it refreshes the headings that
 * quote the drug name and, for the last step, the summary built from the editors. Style, fonts,
 * application and drug manager may each be absent, and the page is then built with fallbacks.
 */
#include "mvp/treatments/newtreatmentwizardbasepage.h"

#include "customwidgets/customcheckbox.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/customtextedit.h"
#include "customwidgets/fieldwidgets.h"
#include "drugs/idrugmanager.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/layoutfield.h"
#include "logging/telemetrylogger.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "mvp/treatments/modifytreatmentsetupwidget.h"
#include "mvp/treatments/newtreatmentwizardpresenter.h"
#include "mvp/treatments/treatmentcontextactions.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The text reaches translate() as a variable, which Qt's string extraction cannot see. That is why
// callers wrap their literals in QT_TRANSLATE_NOOP, with the same context name as used here.
QString wizardText(const char* text, const char* disambiguation = nullptr)
{
    return QCoreApplication::translate("Settings_Treatments", text, disambiguation);
}

// Takes a pointer to one of the factory's getters, so the check for a missing factory is written
// once; without a factory the default QFont is used.
QFont wizardFont(QFont (AbstractFontFactory::*getter)() const)
{
    AbstractFontFactory* fonts = FontFactory::current();
    return fonts ? (fonts->*getter)() : QFont();
}

// Creates a new LayoutField on each call, or returns null when there is no field or no application
// object. Callers test for null and leave the editor unbound.
QSharedPointer<LayoutField> drugLayoutField(const QSharedPointer<Field>& field)
{
    if (!field || !Singleton<QuorvelApp>::exists())
        return {};
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    return QSharedPointer<LayoutField>::create(field, app.fieldAttributeTable(), app.fieldManager());
}

} // namespace

// Serves both the first display and eh_drugNameTextChanged, which puts this text back after a
// warning.
QString NewTreatmentWizardBasePage::Page0DefaultWarningMsg()
{
    return wizardText(QT_TRANSLATE_NOOP("Settings_Treatments", "There are six steps, press Next to progress"), "Label");
}

NewTreatmentWizardBasePage::NewTreatmentWizardBasePage(QWidget* parent)
    : BasePage(parent)
{
    // Must run before the steps are created, because their editors take m_rowHeight as a fixed
    // height. Without a style library the member keeps its initial value.
    if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current())
        m_rowHeight = style->individualFieldSetupFieldHeight();
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(5, 5, 5, 5);
    // The stack has to exist before the create calls, since createPageFrame uses it as the parent
    // of each step.
    m_stack = new QStackedWidget(body);
    // The order of these calls is fixed. switchToPage uses the Page value as the stack index, and
    // the data options step connects to m_units, which the dosage step creates.
    m_stack->addWidget(createPage0NameAndDescription());
    m_stack->addWidget(createPage1TreatmentType());
    m_stack->addWidget(createPage2Dosage());
    m_stack->addWidget(createPage3WithHoldingPeriod());
    m_stack->addWidget(createPage4DataOptions());
    m_stack->addWidget(createPage5Confirm());
    layout->addWidget(m_stack);
    setWidgetResizable(true);
    setWidget(body);

    // These two connections keep the boxes from being ticked together; each slot unticks the other
    // box.
    connect(m_repeat, &QAbstractButton::toggled, this, &NewTreatmentWizardBasePage::eh_repeatToggled);
    connect(m_calculate, &QAbstractButton::toggled, this, &NewTreatmentWizardBasePage::eh_calculateDosageToggled);

    // The naming dereferences widgets that the create functions assign, so it can only follow
    // them.
    m_message->setObjectName(QStringLiteral("warning"));
    m_name->setObjectName(QStringLiteral("name"));
    m_description->setObjectName(QStringLiteral("description"));
    m_type->setObjectName(QStringLiteral("type"));
    m_dosage->setObjectName(QStringLiteral("dosage"));
    m_units->setObjectName(QStringLiteral("units"));
    m_whp->setObjectName(QStringLiteral("WHP"));
    m_esi->setObjectName(QStringLiteral("ESI"));
    m_repeat->setObjectName(QStringLiteral("repeat"));
    m_calculate->setObjectName(QStringLiteral("calcDosage"));
    m_increment->setObjectName(QStringLiteral("dosageIncrement"));
    m_confirmation->setObjectName(QStringLiteral("confirmation"));

    // Comes after the widgets and connections so that initialiseView() finds them in place. Until
    // this line m_presenter is not usable, which setCurrentPageNumber checks for.
    m_presenter = new NewTreatmentWizardPresenter(this, this);
    m_presenter->initialiseView();

    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("new treatment wizard loaded"));
}

// Makes the shell shared by the steps and returns the outer widget, which goes into the stack. The
// content goes into the inner panel, whose widget and layout come back through the two out
// parameters; both pointers must be non-null.
QWidget* NewTreatmentWizardBasePage::createPageFrame(QWidget** inner, QVBoxLayout** innerLayout)
{
    auto* step = new QWidget(m_stack);
    auto* stepLayout = new QVBoxLayout(step);
    stepLayout->setContentsMargins(0, 0, 0, 0);
    *inner = new QWidget(step);
    if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current())
        (*inner)->setStyleSheet(style->greyBackgroundStyleSheet());
    *innerLayout = new QVBoxLayout(*inner);
    (*innerLayout)->setContentsMargins(5, 5, 5, 50);
    (*innerLayout)->setSpacing(10);
    stepLayout->addWidget(*inner);
    // The stretch takes up the spare height, so the panel stays at the top instead of growing with
    // the page.
    stepLayout->addStretch();
    return step;
}

QLabel* NewTreatmentWizardBasePage::rowLabel(const QString& text, Qt::Alignment alignment, QWidget* parent) const
{
    auto* label = new QLabel(text, parent);
    label->setFont(wizardFont(&AbstractFontFactory::individualFieldSetupLabelFont));
    // A shared minimum width lines up the fields of separate rows, including the increment row,
    // which is not part of a form layout.
    label->setMinimumWidth(m_rowLabelWidth);
    label->setAlignment(alignment);
    return label;
}

// Makes a right-aligned editor and binds it to the field's layout when there is one. A null field
// is allowed and gives a plain editor.
CustomLineEdit* NewTreatmentWizardBasePage::numberEditor(QWidget* parent, const QSharedPointer<Field>& field) const
{
    auto* editor = new CustomLineEdit(parent, QString());
    editor->setFont(wizardFont(&AbstractFontFactory::individualFieldSetupFieldFont));
    editor->setFixedHeight(m_rowHeight);
    editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (const QSharedPointer<LayoutField> bound = drugLayoutField(field))
        editor->setLayoutField(bound);
    return editor;
}

CustomComboBox* NewTreatmentWizardBasePage::comboBox(QWidget* parent) const
{
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    auto* box = new CustomComboBox(nullptr, parent, style ? style->dataEntryFormEditorTextLeftMargin() : 5, false,
                                   false, false, true, 10);
    box->setFont(wizardFont(&AbstractFontFactory::individualFieldSetupFieldFont));
    box->setFixedHeight(m_rowHeight);
    // The width is worked out when the box is first shown and the fixed policy then holds it.
    // Entries should be added before that, as a longer one added later does not widen the box.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    box->setSizePolicy(QSizePolicy::Fixed, box->sizePolicy().verticalPolicy());
    return box;
}

QWidget* NewTreatmentWizardBasePage::createPage0NameAndDescription()
{
    QWidget* inner = nullptr;
    QVBoxLayout* content = nullptr;
    QWidget* step = createPageFrame(&inner, &content);
    // The message belongs above the grey panel, so it goes into the outer layout. This relies on
    // createPageFrame giving the step a QVBoxLayout.
    auto* stepLayout = qobject_cast<QVBoxLayout*>(step->layout());
    m_message = new QLabel(Page0DefaultWarningMsg(), step);
    m_message->setFont(wizardFont(&AbstractFontFactory::defaultDescriptionFont));
    m_message->setStyleSheet(kPage0MsgDefaultStyleSheet);
    m_message->setWordWrap(true);
    // Inserting at 0 and 1 puts the message and a 10 pixel gap ahead of what createPageFrame
    // added: message, gap, panel, stretch.
    stepLayout->insertWidget(0, m_message);
    stepLayout->insertSpacing(1, 10);

    auto* heading = new QLabel(wizardText(QT_TRANSLATE_NOOP("Settings_Treatments", "Enter a unique name for the new treatment")), inner);
    heading->setFont(wizardFont(&AbstractFontFactory::defaultSetupScreenTitleFont));
    heading->setWordWrap(true);
    content->addWidget(heading);

    auto* form = new QFormLayout;
    form->setContentsMargins(0, 0, 0, 0);
    form->setVerticalSpacing(10);
    m_name = new CustomLineEdit(inner, QString());
    m_name->setFont(wizardFont(&AbstractFontFactory::individualFieldSetupFieldFont));
    m_name->setFixedHeight(m_rowHeight);
    m_name->setToolTip(QCoreApplication::translate("Popups", "Name of treatment"));
    // Without a drug manager the name editor still works as a plain line edit, just not bound to
    // the name field.
    if (IDrugManager* drugs = TreatmentScreens::drugManager()) {
        if (const QSharedPointer<LayoutField> bound = drugLayoutField(drugs->nameField()))
            m_name->setLayoutField(bound);
    }
    connect(m_name, &QLineEdit::textChanged, this, &NewTreatmentWizardBasePage::eh_drugNameTextChanged);
    // The nested line with a stretch lets the editor keep its own width; placed directly in the
    // form it could be stretched across the row.
    auto* nameLine = new QHBoxLayout;
    nameLine->addWidget(m_name);
    nameLine->addStretch();
    QLabel* nameLabel = rowLabel(wizardText(QT_TRANSLATE_NOOP("Settings_Treatments", "Name:"), "Label"), Qt::AlignRight | Qt::AlignVCenter, inner);
    nameLabel->setBuddy(m_name);
    form->addRow(nameLabel, nameLine);

    m_description = new NotesEditorWidget(inner, 3);
    m_description->setToolTip(
        QCoreApplication::translate("Popups", "Type in an optional description of the treatment."));
    m_description->setPlaceholder(wizardText(QT_TRANSLATE_NOOP("Settings_Treatments", "Add optional description"), "Instruction Text"));
    QLabel* descriptionLabel
        = rowLabel(wizardText(QT_TRANSLATE_NOOP("Settings_Treatments", "Description:"), "TextEdit"), Qt::AlignRight | Qt::AlignVCenter, inner);
    descriptionLabel->setBuddy(m_description);
    form->addRow(descriptionLabel, m_description);
    content->addLayout(form);
    return step;
}

QWidget* NewTreatmentWizardBasePage::createPage1TreatmentType()
{
    QWidget* inner = nullptr;
    QVBoxLayout* content = nullptr;
    QWidget* step = createPageFrame(&inner, &content);
    m_typeHeading = new QLabel(inner);
    m_typeHeading->setFont(wizardFont(&AbstractFontFactory::defaultSetupScreenTitleFont));
    m_typeHeading->setWordWrap(true);
    content->addWidget(m_typeHeading);
    m_type = comboBox(inner);
    // The qualified call selects QComboBox's own addItems, even if CustomComboBox declares a
    // function of that name.
    m_type->QComboBox::addItems(Drug::treatmentTypes());
    m_type->setCurrentIndex(0);
    m_type->setToolTip(QCoreApplication::translate("Popups", "Type of treatment"));
    m_typeHeading->setBuddy(m_type);
    content->addWidget(m_type);
    // Gives the new heading its first text. The headings of later steps do not exist yet at this
    // point, so the refresh tests each pointer.
    refreshTreatmentLabelsText();
    return step;
}

QWidget* NewTreatmentWizardBasePage::createPage2Dosage()
{
    QWidget* inner = nullptr;
    QVBoxLayout* content = nullptr;
    QWidget* step = createPageFrame(&inner, &content);
    m_dosageHeading = new QLabel(inner);
    m_dosageHeading->setFont(wizardFont(&AbstractFontFactory::defaultSetupScreenTitleFont));
    m_dosageHeading->setWordWrap(true);
    content->addWidget(m_dosageHeading);
    QFont note = wizardFont(&AbstractFontFactory::defaultSetupScreenLabelFont);
    note.setItalic(true);
    auto* noteLabel = new QLabel(wizardText(QT_TRANSLATE_NOOP("Settings_Treatments", "Used to automatically calculate dosage")), inner);
    noteLabel->setFont(note);
    content->addWidget(noteLabel);

    IDrugManager* drugs = TreatmentScreens::drugManager();
    // A missing drug manager turns into a null field here, which numberEditor accepts.
    m_dosage = numberEditor(inner, drugs ? drugs->dosageField() : QSharedPointer<Field>());
    m_dosage->setToolTip(QCoreApplication::translate("Popups", "Dosage"));
    m_units = comboBox(inner);
    // The unit entries depend on the user's weight unit; without regional settings the translated
    // "kg" is used.
    RegionalSettingsModel* regional
        = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().regionalSettingsModel() : nullptr;
    m_units->QComboBox::addItems(TreatmentScreens::unitsEntries(
        regional ? regional->weightUnitsStr() : QCoreApplication::translate("Common", "kg")));
    m_units->setCurrentIndex(0);
    m_units->setToolTip(QCoreApplication::translate("Popups", "Units of treatment"));
    m_dosageHeading->setBuddy(m_dosage);
    auto* line = new QHBoxLayout;
    line->addWidget(m_dosage);
    line->addWidget(m_units);
    line->addStretch();
    content->addLayout(line);
    refreshTreatmentLabelsText();
    return step;
}

QWidget* NewTreatmentWizardBasePage::createPage3WithHoldingPeriod()
{
    QWidget* inner = nullptr;
    QVBoxLayout* content = nullptr;
    QWidget* step = createPageFrame(&inner, &content);
    m_withholdingHeading = new QLabel(inner);
    m_withholdingHeading->setFont(wizardFont(&AbstractFontFactory::defaultSetupScreenTitleFont));
    m_withholdingHeading->setWordWrap(true);
    content->addWidget(m_withholdingHeading);
    QFont note = wizardFont(&AbstractFontFactory::defaultSetupScreenLabelFont);
    note.setItalic(true);
    auto* noteLabel = new QLabel(wizardText(QT_TRANSLATE_NOOP("Settings_Treatments", "Used to alert if animal in a withholding period")), inner);
    noteLabel->setFont(note);
    content->addWidget(noteLabel);

    IDrugManager* drugs = TreatmentScreens::drugManager();
    auto* form = new QFormLayout;
    form->setContentsMargins(0, 0, 0, 0);
    form->setVerticalSpacing(10);
    // The editor is a reference to a member pointer, so calling the lambda with m_whp or m_esi
    // sets that member. Each call adds one form row: caption, editor and the word "days".
    const auto row = [this, inner, form](CustomLineEdit*& editor, const QString& caption, const QString& tip,
                                         const QSharedPointer<Field>& field) {
        editor = numberEditor(inner, field);
        editor->setToolTip(tip);
        auto* days = new QLabel(wizardText(QT_TRANSLATE_NOOP("Settings_Treatments", "days"), "Label"), inner);
        days->setFont(wizardFont(&AbstractFontFactory::individualFieldSetupFieldFont));
        days->setFixedHeight(m_rowHeight);
        auto* line = new QHBoxLayout;
        line->addWidget(editor);
        line->addWidget(days);
        line->addStretch();
        // The buddy link ties the caption to the editor, not to the line layout that the form row
        // holds.
        QLabel* label = rowLabel(caption, Qt::AlignRight | Qt::AlignVCenter, inner);
        label->setBuddy(editor);
        form->addRow(label, line);
    };
    row(m_whp, wizardText(QT_TRANSLATE_NOOP("Settings_Treatments", "Withholding period:"), "LineEdit"),
        QCoreApplication::translate("Popups", "Withholding period"),
        drugs ? drugs->domesticSlaughterWithholdingDaysField() : QSharedPointer<Field>());
    row(m_esi, wizardText(QT_TRANSLATE_NOOP("Settings_Treatments", "Export slaughter interval:"), "LineEdit"),
        QCoreApplication::translate("Popups", "Export slaughter interval"),
        drugs ? drugs->exportSlaughterWithholdingDaysField() : QSharedPointer<Field>());
    content->addLayout(form);
    refreshTreatmentLabelsText();
    return step;
}

QWidget* NewTreatmentWizardBasePage::createPage4DataOptions()
{
    QWidget* inner = nullptr;
    QVBoxLayout* content = nullptr;
    QWidget* step = createPageFrame(&inner, &content);
    m_optionsHeading = new QLabel(inner);
    m_optionsHeading->setFont(wizardFont(&AbstractFontFactory::defaultSetupScreenTitleFont));
    m_optionsHeading->setWordWrap(true);
    content->addWidget(m_optionsHeading);

    // Works like the row lambda of the previous step: the box reference sets m_repeat or
    // m_calculate. The icon is made by the caller and placed between the box and its text.
    const auto optionRow = [this, inner, content](CustomCheckBox*& box, const QString& tip, QLabel* icon,
                                                  const QString& text) {
        box = new CustomCheckBox(inner, false);
        box->setFixedHeight(m_rowHeight);
        box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        box->setToolTip(tip);
        auto* line = new QHBoxLayout;
        line->addWidget(box);
        line->addWidget(icon);
        QLabel* label = new QLabel(text, inner);
        label->setFont(wizardFont(&AbstractFontFactory::individualFieldSetupLabelFont));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // With the buddy set, a shortcut in the label text would move the focus to the box.
        label->setBuddy(box);
        line->addWidget(label);
        line->addStretch();
        content->addLayout(line);
    };
    optionRow(m_repeat, QCoreApplication::translate("Popups", "Auto repeat"),
              FieldWidgets::createIconLabelForAutoRepeatFieldAttribute(inner), wizardText(QT_TRANSLATE_NOOP("Settings_Treatments", "Repeat"), "Checkbox"));
    optionRow(m_calculate, QCoreApplication::translate("Popups", "Calculate based on animals live weight"),
              FieldWidgets::createIconLabelForAutoCalculateFieldAttribute(inner),
              wizardText(QT_TRANSLATE_NOOP("Settings_Treatments", "Calculate based on animals live weight"), "Checkbox"));

    // Label, box and unit sit in a widget of their own, so one setVisible call shows or hides the
    // whole line.
    m_incrementRow = new QWidget(inner);
    auto* line = new QHBoxLayout(m_incrementRow);
    line->setContentsMargins(0, 0, 0, 0);
    QLabel* label = rowLabel(wizardText(QT_TRANSLATE_NOOP("Settings_Treatments", "Dosage Increment:"), "ComboBox"), Qt::AlignRight | Qt::AlignVCenter,
                             m_incrementRow);
    m_increment = comboBox(m_incrementRow);
    m_increment->clear();
    const QMap<QString, double> increments = Drug::dosageIncrementOptions();
    // QMap runs in key order and the keys are strings, so an entry "10" would come before "2". The
    // number itself is stored as the item's data.
    for (auto it = increments.constBegin(); it != increments.constEnd(); ++it)
        m_increment->addItem(it.key(), it.value());
    for (int i = 0; i < m_increment->count(); ++i)
        m_increment->setItemData(i, wizardFont(&AbstractFontFactory::liveWeightSetupFieldFont), Qt::FontRole);
    for (int i = 0; i < m_increment->count(); ++i) {
        // Preselects the increment whose stored value is 1. If none has that value, the box keeps
        // the selection it got while being filled.
        if (m_increment->itemData(i).toDouble() == 1.0)
            m_increment->setCurrentIndex(i);
    }
    m_increment->setToolTip(QCoreApplication::translate("Popups", "Dosage Increment"));
    label->setBuddy(m_increment);
    m_incrementUnit = new QLabel(m_incrementRow);
    m_incrementUnit->setFont(wizardFont(&AbstractFontFactory::individualFieldSetupLabelFont));
    m_incrementUnit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    line->addWidget(label);
    line->addWidget(m_increment);
    line->addWidget(m_incrementUnit);
    line->addStretch();
    content->addWidget(m_incrementRow);
    // Starts hidden; eh_dosageIncrementVisible decides from the first toggle or unit change on.
    m_incrementRow->hide();

    // The row depends on both the calculate box and the chosen unit, so a change of either one
    // runs the same slot. The slot takes no arguments and reads both widgets afresh.
    connect(m_calculate, &QAbstractButton::toggled, this, &NewTreatmentWizardBasePage::eh_dosageIncrementVisible);
    connect(m_units, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &NewTreatmentWizardBasePage::eh_dosageIncrementVisible);
    refreshTreatmentLabelsText();
    return step;
}

QWidget* NewTreatmentWizardBasePage::createPage5Confirm()
{
    QWidget* inner = nullptr;
    QVBoxLayout* content = nullptr;
    QWidget* step = createPageFrame(&inner, &content);
    auto* heading = new QLabel(wizardText(QT_TRANSLATE_NOOP("Settings_Treatments", "Press Finish to confirm")), inner);
    heading->setFont(wizardFont(&AbstractFontFactory::defaultSetupScreenTitleFont));
    content->addWidget(heading);
    // The label stays empty until generateConfirmationPageText fills it on entry to this step.
    m_confirmation = new QLabel(inner);
    m_confirmation->setFont(wizardFont(&AbstractFontFactory::defaultSetupScreenLabelFont));
    m_confirmation->setWordWrap(true);
    // The summary separates its parts with <br> tags, which plain text format would print as
    // characters.
    m_confirmation->setTextFormat(Qt::RichText);
    content->addWidget(m_confirmation);
    return step;
}

// Rewrites the headings that quote the drug name. It runs while the steps are being built and
// again on each switch of step, so a name changed on the first step shows up in the later ones.
void NewTreatmentWizardBasePage::refreshTreatmentLabelsText()
{
    const QString name = drugName();
    if (m_typeHeading)
        m_typeHeading->setText(wizardText(QT_TRANSLATE_NOOP("Settings_Treatments", "Select a treatment type for \"%1\":")).arg(name));
    if (m_dosageHeading)
        m_dosageHeading->setText(wizardText(QT_TRANSLATE_NOOP("Settings_Treatments", "Enter dosage rate for \"%1\" (optional)")).arg(name));
    if (m_withholdingHeading)
        m_withholdingHeading->setText(wizardText(QT_TRANSLATE_NOOP("Settings_Treatments", "Enter withholding period/s for \"%1\" (optional)")).arg(name));
    if (m_optionsHeading)
        m_optionsHeading->setText(wizardText(QT_TRANSLATE_NOOP("Settings_Treatments", "Default data entry options for \"%1\" (optional)")).arg(name));
}

// Builds the summary from the current editor values in three parts: name with type and dosage,
// withholding periods, and a closing note. It must run again whenever the step is entered, since
// nothing updates the label while editors change.
void NewTreatmentWizardBasePage::generateConfirmationPageText()
{
    const QString name = drugName();
    QString text = wizardText(QT_TRANSLATE_NOOP("Settings_Treatments", "I want to record a \"%1\" health treatment.")).arg(name) + QStringLiteral("  ");
    // The 'g' format drops trailing zeros, so an entered 2.50 reads 2.5; an empty dosage reads 0.
    const QString dosage = QString::number(treatmentDosage(), 'g');
    if (!treatmentType().isEmpty())
        text += wizardText(QT_TRANSLATE_NOOP("Settings_Treatments", "\"%1\" is a %2 with a dosage rate of %3 %4.")).arg(name, treatmentType(), dosage, drugUnits());
    else
        text += wizardText(QT_TRANSLATE_NOOP("Settings_Treatments", "\"%1\" has a dosage rate of %2 %3.")).arg(name, dosage, drugUnits());
    text += QStringLiteral("<br><br>");
    const int whp = domesticSlaughterWithholdingDays();
    const int esi = exportSlaughterWithholdingDays();
    // Zero stands for nothing entered. With 14 and 0 only the withholding sentence is added, with
    // 0 and 28 only the export one, and with 14 and 28 the sentence that holds both.
    if (whp == 0 && esi == 0)
        text += wizardText(QT_TRANSLATE_NOOP("Settings_Treatments", "No withholding period has been entered for this treatment."));
    else if (whp > 0 && esi > 0)
        text += wizardText(QT_TRANSLATE_NOOP("Settings_Treatments", "\"%1\" has a withholding period (WHP) of %2 days, and an export slaughter interval (ESI) "
                           "of %3 days."))
                    .arg(name, QString::number(whp), QString::number(esi));
    else if (whp > 0)
        text += wizardText(QT_TRANSLATE_NOOP("Settings_Treatments", "\"%1\" has a withholding period (WHP) of %2 days.")).arg(name, QString::number(whp));
    else if (esi > 0)
        text += wizardText(QT_TRANSLATE_NOOP("Settings_Treatments", "\"%1\" has a export slaughter interval (ESI) of %2 days.")).arg(name, QString::number(esi));
    text += QStringLiteral("<br><br>");
    text += wizardText(QT_TRANSLATE_NOOP("Settings_Treatments", "\"%1\" will be automatically added to the weigh screen, where you can optionally record the "
                       "amount and batch."))
                .arg(name);
    text += QStringLiteral("<br>");
    m_confirmation->setText(text);
}

void NewTreatmentWizardBasePage::setChildWidgetFocus()
{
    m_name->setFocus(Qt::OtherFocusReason);
}

// The result is the presenter's answer to the request to step back, passed on to the caller.
bool NewTreatmentWizardBasePage::processEscKey()
{
    return m_presenter->switchToPrevPage();
}

QList<QWidget*> NewTreatmentWizardBasePage::findAllObjectsToSave() const
{
    return {m_name, m_description, m_type, m_dosage, m_units, m_increment, m_whp, m_esi, m_repeat, m_calculate,
            m_confirmation};
}

QStringList NewTreatmentWizardBasePage::propertiesToSave() const
{
    // Adds the step number to what the base page saves, next to the editors listed in
    // findAllObjectsToSave.
    return BasePage::propertiesToSave() << QStringLiteral("currentPage");
}

// Shows a step without asking the presenter, so outside callers use setCurrentPageNumber. A value
// outside the known pages is still stored in m_currentPage, but the stack does not move.
void NewTreatmentWizardBasePage::switchToPage(Page page)
{
    m_currentPage = page;
    refreshTreatmentLabelsText();
    if (page >= NameAndDescription && page <= DataOptions) {
        m_stack->setCurrentIndex(int(page));
    } else if (page == Confirm) {
        // The summary is built before the step is shown, so the user does not see the text of an
        // earlier visit.
        generateConfirmationPageText();
        m_stack->setCurrentIndex(int(page));
    }
    // The step's first editor takes the keys.
    if (QWidget* step = shownStep()) {
        // One entry for each step that has editors, and the one inside the shown step gets the
        // focus. The confirm step matches none, so focus is not moved there. While the page is not
        // visible, as during construction, nothing is focused either.
        const QList<QWidget*> editors = {m_name, m_type, m_dosage, m_whp, m_repeat};
        for (QWidget* editor : editors) {
            if (step->isAncestorOf(editor) && isVisible()) {
                editor->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
}

// Numbers outside NameAndDescription to Confirm are ignored, as are calls made before the
// presenter exists.
void NewTreatmentWizardBasePage::setCurrentPageNumber(int page)
{
    if (m_presenter && page >= NameAndDescription && page <= Confirm)
        m_presenter->switchToPage(page);
}

QWidget* NewTreatmentWizardBasePage::shownStep() const
{
    return m_stack ? m_stack->currentWidget() : nullptr;
}

// Spaces at the ends are cut, so "  Drench " gives "Drench" and a name of spaces alone counts as
// empty.
QString NewTreatmentWizardBasePage::drugName() const
{
    return m_name ? m_name->text().trimmed() : QString();
}

void NewTreatmentWizardBasePage::setDrugNameWarningMsg(const QString& text)
{
    if (!m_message)
        return;
    m_message->setText(text);
    // The text is replaced on each call, but the warning colours are applied only on the change
    // from normal to warning. The flag stays set until the user edits the name.
    if (!m_warningShown) {
        m_message->setStyleSheet(kPage0MsgWarningStyleSheet);
        if (m_name)
            m_name->setFontColour(Qt::red, Qt::red);
        m_warningShown = true;
    }
}

QString NewTreatmentWizardBasePage::drugDescription() const
{
    return m_description->toPlainText().trimmed();
}

QString NewTreatmentWizardBasePage::treatmentType() const
{
    return m_type->currentText();
}

// Parses with the C locale, so the decimal sign is a point whatever the system language: "2.5"
// gives 2.5. Empty or unreadable text gives 0.0, which callers cannot tell from an entered zero.
double NewTreatmentWizardBasePage::treatmentDosage() const
{
    bool ok = false;
    const double dosage = QLocale::c().toDouble(m_dosage->text(), &ok);
    return ok ? dosage : 0.0;
}

QString NewTreatmentWizardBasePage::drugUnits() const
{
    return m_units->currentText();
}

double NewTreatmentWizardBasePage::treatmentDosageIncrement() const
{
    bool ok = false;
    // Reads the visible text, not the number stored as item data, so the option keys must be
    // numbers in C notation; otherwise the result is 0.0.
    const double increment = QLocale::c().toDouble(m_increment->currentText(), &ok);
    return ok ? increment : 0.0;
}

// Tells an empty editor from an entered 0, which domesticSlaughterWithholdingDays cannot do: it
// returns 0 for both.
bool NewTreatmentWizardBasePage::hasDomesticSlaughterWithholdingDays() const
{
    return !m_whp->text().isEmpty();
}

bool NewTreatmentWizardBasePage::hasExportSlaughterWithholdingDays() const
{
    return !m_esi->text().isEmpty();
}

int NewTreatmentWizardBasePage::domesticSlaughterWithholdingDays() const
{
    // Text that is not a whole decimal number, or does not fit an int, gives 0 as well.
    return m_whp->text().toInt(nullptr, 10);
}

int NewTreatmentWizardBasePage::exportSlaughterWithholdingDays() const
{
    return m_esi->text().toInt(nullptr, 10);
}

bool NewTreatmentWizardBasePage::isAutoRepeat() const
{
    return m_repeat->isChecked();
}

bool NewTreatmentWizardBasePage::isCalculatedDosage() const
{
    return m_calculate->isChecked();
}

void NewTreatmentWizardBasePage::eh_drugNameTextChanged()
{
    // Runs on each change of the name, so it leaves at once unless a warning is showing.
    if (!m_warningShown)
        return;
    m_message->setText(Page0DefaultWarningMsg());
    m_message->setStyleSheet(kPage0MsgDefaultStyleSheet);
    m_name->setFontColour(Qt::white, Qt::black);
    // Clearing the flag lets the next setDrugNameWarningMsg call apply the warning colours again.
    m_warningShown = false;
}

// Ticking repeat unticks calculate. That change calls eh_calculateDosageToggled with false, which
// does nothing, so the two slots cannot keep calling each other. Both boxes may be off together.
void NewTreatmentWizardBasePage::eh_repeatToggled(bool checked)
{
    if (checked && m_calculate->isChecked())
        m_calculate->setChecked(false);
}

void NewTreatmentWizardBasePage::eh_calculateDosageToggled(bool checked)
{
    if (checked && m_repeat->isChecked())
        m_repeat->setChecked(false);
}

void NewTreatmentWizardBasePage::eh_dosageIncrementVisible()
{
    const QString units = m_units->currentText();
    // An increment applies only to a calculated dosage in a unit given per something. "mL/kg" with
    // the box ticked shows the row; plain "mL" hides it.
    const bool shown = units.contains(QLatin1Char('/')) && m_calculate->isChecked();
    m_incrementRow->setVisible(shown);
    // Takes the part before the first slash, so "mL/kg" puts "mL" after the increment box.
    m_incrementUnit->setText(shown ? units.section(QLatin1Char('/'), 0, 0) : QString());
}
