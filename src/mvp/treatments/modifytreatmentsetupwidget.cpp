/*
 * Builds the edit form for one drug and carries its values both ways between the editors and a
 * ModifyTreatmentSetupPresenter. The constructor makes the editors, then the presenter, then the
 * connections, and hands over the drug id last. Values come in through the set... methods and go
 * out through slots and lambdas, which turn number text into numbers and send 0, or -1 for an
 * emptied day count, where there is none. The units and the calculate box together decide whether
 * the dosage increment row shows. Style, fonts and the application object may be absent.
 */
#include "mvp/treatments/modifytreatmentsetupwidget.h"

#include "customwidgets/customcheckbox.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/customtextedit.h"
#include "customwidgets/fieldwidgets.h"
#include "customwidgets/widgethelper.h"
#include "drugs/idrugmanager.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "fieldlayout/layoutfield.h"
#include "logging/telemetrylogger.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "mvp/treatments/modifytreatmentsetuppresenter.h"
#include "mvp/treatments/treatmentcontextactions.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace TreatmentScreens {

// With "kg" the result is "ml/kg", "ml", "g/kg", "g", "fl.oz/kg", "fl.oz", "each". The "/" is more
// than display: dosageIncrementVisible looks for it to recognise a per-weight unit, so a
// translated word must not contain one.
QStringList unitsEntries(const QString& weightUnit)
{
    QStringList words = QCoreApplication::translate("Settings_Treatments", "ml;g;fl.oz;each").split(QLatin1Char(';'));
    // A catalogue that gives fewer than four words falls back on the
    // untranslated ones for the missing places.
    const QStringList fallback = {QStringLiteral("ml"), QStringLiteral("g"), QStringLiteral("fl.oz"),
                                  QStringLiteral("each")};
    // The current size is also the index of the next missing word: "ml;gr" has size 2, so "fl.oz"
    // and then "each" are added. Words beyond the fourth are ignored below.
    while (words.size() < fallback.size())
        words << fallback.at(words.size());
    const QString per = QLatin1Char('/') + weightUnit;
    return {words.at(0) + per, words.at(0), words.at(1) + per, words.at(1), words.at(2) + per, words.at(2),
            words.at(3)};
}

} // namespace TreatmentScreens

namespace {

// The translation extractor can't see a text passed in a variable, so callers wrap the literal in
// QT_TRANSLATE_NOOP with this same context.
QString treatmentText(const char* text, const char* disambiguation)
{
    return QCoreApplication::translate("Settings_Treatments", text, disambiguation);
}

CustomComboBox* newTreatmentComboBox(QWidget* parent, int height)
{
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    auto* box = new CustomComboBox(nullptr, parent, style ? style->dataEntryFormEditorTextLeftMargin() : 5, false,
                                   false, false, true, 10);
    if (AbstractFontFactory* fonts = FontFactory::current())
        box->setFont(fonts->individualFieldSetupFieldFont());
    box->setFixedHeight(height);
    // The width is taken from the contents at the first show, so callers can add their entries
    // after this function returns. The fixed horizontal policy then keeps the box from stretching
    // across its row.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    box->setSizePolicy(QSizePolicy::Fixed, box->sizePolicy().verticalPolicy());
    return box;
}

CustomLineEdit* newNumberEditor(QWidget* parent, int height)
{
    auto* editor = new CustomLineEdit(parent, QString());
    if (AbstractFontFactory* fonts = FontFactory::current())
        editor->setFont(fonts->individualFieldSetupFieldFont());
    editor->setFixedHeight(height);
    editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return editor;
}

// The editor's input rules are those of the drug table's column.
void bindToDrugField(CustomLineEdit* editor, const QSharedPointer<Field>& field)
{
    if (!editor || !field || !Singleton<QuorvelApp>::exists())
        return;
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    IFieldManager* manager = app.fieldManager();
    QSharedPointer<LayoutField> layoutField;
    // The field's entry in the manager's layouts wins. With no manager, no layouts or no entry, a
    // LayoutField is made from the field itself, so the editor is still bound to the drug column.
    if (manager && manager->layouts())
        layoutField = manager->layouts()->findLayoutField(field, QString());
    if (!layoutField)
        layoutField = QSharedPointer<LayoutField>::create(field, app.fieldAttributeTable(), manager);
    editor->setLayoutField(layoutField);
}

} // namespace

ModifyTreatmentSetupWidget::ModifyTreatmentSetupWidget(const QVariant& drugId, QWidget* parent)
    : BasePage(drugId, parent)
{
    WidgetHelper::applyAppStyleSheet(this);
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    AbstractFontFactory* fonts = FontFactory::current();
    // Has to precede the first caption and editor, which read m_rowHeight while they are built.
    // Without a style it keeps its default of 40.
    if (style)
        m_rowHeight = style->individualFieldSetupFieldHeight();

    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);

    // Box 1: name and description.
    QWidget* box1 = createBox(body);
    // createBox installs a QFormLayout, so the cast succeeds. With another layout type there it
    // would give null and the addRow calls would crash; the same holds for form2 and form3.
    auto* form1 = qobject_cast<QFormLayout*>(box1->layout());
    m_nameCaption = createCaption(treatmentText(QT_TRANSLATE_NOOP("Settings_Treatments", "Name:"), "Label"), box1);
    m_name = new QLabel(box1);
    if (fonts)
        m_name->setFont(fonts->individualFieldSetupFieldFont());
    m_name->setFixedHeight(m_rowHeight);
    auto* nameLine = new QHBoxLayout;
    nameLine->addWidget(m_name);
    nameLine->addStretch();
    form1->addRow(m_nameCaption, nameLine);
    m_description = new NotesEditorWidget(box1, 3);
    m_description->setPlaceholder(treatmentText(QT_TRANSLATE_NOOP("Settings_Treatments", "Add optional description"), "Instruction Text"));
    m_description->setToolTip(
        QCoreApplication::translate("Popups", "Type in an optional description of the treatment."));
    QLabel* descriptionCaption = createCaption(treatmentText(QT_TRANSLATE_NOOP("Settings_Treatments", "Description:"), "TextEdit"), box1);
    descriptionCaption->setBuddy(m_description);
    form1->addRow(descriptionCaption, m_description);
    layout->addWidget(box1);

    // Box 2: repeat and calculate.
    QWidget* box2 = createBox(body);
    auto* form2 = qobject_cast<QFormLayout*>(box2->layout());
    m_repeat = new CustomCheckBox(box2, false);
    m_repeat->setFixedHeight(m_rowHeight);
    m_repeat->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_repeat->setToolTip(QCoreApplication::translate("Popups", "Auto repeat"));
    QLabel* repeatCaption = createCaption(treatmentText(QT_TRANSLATE_NOOP("Settings_Treatments", "Repeat amount:"), "Checkbox"), box2);
    repeatCaption->setBuddy(m_repeat);
    form2->addRow(repeatCaption, FieldWidgets::layoutWithAutoRepeatIcon(m_repeat));
    m_calculate = new CustomCheckBox(box2, false);
    m_calculate->setFixedHeight(m_rowHeight);
    m_calculate->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_calculate->setToolTip(QCoreApplication::translate("Popups", "Calculate based on animals live weight"));
    QLabel* calculateCaption = createCaption(treatmentText(QT_TRANSLATE_NOOP("Settings_Treatments", "Calculate:"), "Checkbox"), box2);
    calculateCaption->setBuddy(m_calculate);
    form2->addRow(calculateCaption, FieldWidgets::layoutWithAutoCalculateIcon(m_calculate));
    layout->addWidget(box2);

    // Box 3: type, dosage, increment and withholding periods.
    QWidget* box3 = createBox(body);
    auto* form3 = qobject_cast<QFormLayout*>(box3->layout());
    m_type = newTreatmentComboBox(box3, m_rowHeight);
    // The qualified call picks QComboBox's addItems even if CustomComboBox declares its own.
    // Filling the box before its signal is connected keeps the automatic selection of the first
    // entry from reaching the presenter.
    m_type->QComboBox::addItems(Drug::treatmentTypes());
    m_type->setToolTip(QCoreApplication::translate("Popups", "Type of treatment"));
    QLabel* typeCaption = createCaption(treatmentText(QT_TRANSLATE_NOOP("Settings_Treatments", "Type:"), "ComboBox"), box3);
    typeCaption->setBuddy(m_type);
    form3->addRow(typeCaption, m_type);

    m_dosage = newNumberEditor(box3, m_rowHeight);
    m_dosage->setToolTip(QCoreApplication::translate("Popups", "Dosage"));
    m_units = newTreatmentComboBox(box3, m_rowHeight);
    m_units->QComboBox::addItems(TreatmentScreens::unitsEntries(weightUnitText()));
    m_units->setToolTip(QCoreApplication::translate("Popups", "Unit of treatment"));
    auto* dosageLine = new QHBoxLayout;
    dosageLine->addWidget(m_dosage);
    dosageLine->addWidget(m_units);
    dosageLine->addStretch();
    QLabel* dosageCaption = createCaption(treatmentText(QT_TRANSLATE_NOOP("Settings_Treatments", "Dosage:"), "Checkbox"), box3);
    dosageCaption->setBuddy(m_dosage);
    form3->addRow(dosageCaption, dosageLine);

    m_increment = newTreatmentComboBox(box3, m_rowHeight);
    m_increment->clear();
    // Each entry carries its number as item data, which setTreatmentDosageIncrement searches,
    // while the visible key is what goes back to the presenter. QMap iterates in key order, so the
    // entries are sorted as text.
    const QMap<QString, double> increments = Drug::dosageIncrementOptions();
    for (auto it = increments.constBegin(); it != increments.constEnd(); ++it) {
        m_increment->addItem(it.key(), it.value());
        if (fonts)
            m_increment->setItemData(m_increment->count() - 1, fonts->liveWeightSetupFieldFont(), Qt::FontRole);
    }
    m_increment->setToolTip(QCoreApplication::translate("Popups", "Dosage Increment"));
    m_perUnit = new QLabel(box3);
    if (fonts)
        m_perUnit->setFont(fonts->individualFieldSetupLabelFont());
    m_perUnit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* incrementLine = new QHBoxLayout;
    incrementLine->addWidget(m_increment);
    incrementLine->addWidget(m_perUnit);
    incrementLine->addStretch();
    m_incrementCaption = createCaption(treatmentText(QT_TRANSLATE_NOOP("Settings_Treatments", "Dosage Increment:"), "ComboBox"), box3);
    m_incrementCaption->setBuddy(m_increment);
    form3->addRow(m_incrementCaption, incrementLine);

    // The editor comes in as a reference to the pointer, so the call sets m_whp or m_esi itself;
    // passed by value, the member would stay null for the connections below.
    const auto daysRow = [this, box3, form3, fonts](CustomLineEdit*& editor, const QString& caption,
                                                    const QString& tip) {
        editor = newNumberEditor(box3, m_rowHeight);
        editor->setToolTip(tip);
        auto* days = new QLabel(treatmentText(QT_TRANSLATE_NOOP("Settings_Treatments", "days"), "Label"), box3);
        if (fonts)
            days->setFont(fonts->individualFieldSetupFieldFont());
        days->setFixedHeight(m_rowHeight);
        auto* line = new QHBoxLayout;
        line->addWidget(editor);
        line->addWidget(days);
        line->addStretch();
        QLabel* label = createCaption(caption, box3);
        label->setBuddy(editor);
        form3->addRow(label, line);
    };
    daysRow(m_whp, treatmentText(QT_TRANSLATE_NOOP("Settings_Treatments", "Withholding period:"), "LineEdit"),
            QCoreApplication::translate("Popups", "Withholding period"));
    daysRow(m_esi, treatmentText(QT_TRANSLATE_NOOP("Settings_Treatments", "Export slaughter interval:"), "LineEdit"),
            QCoreApplication::translate("Popups", "Export slaughter interval"));
    layout->addWidget(box3);
    layout->addStretch();
    setWidgetResizable(true);
    setWidget(body);

    // The connections that update this row follow only now, so its first state is set by hand.
    // From here on dosageIncrementVisible decides after each change of the units or the calculate
    // box.
    m_incrementCaption->hide();
    m_increment->hide();
    m_perUnit->hide();
    connect(m_units, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ModifyTreatmentSetupWidget::dosageIncrementVisible);
    connect(m_calculate, &QAbstractButton::toggled, this, &ModifyTreatmentSetupWidget::dosageIncrementVisible);

    // Created after the widgets, which it reaches through the page's setters, and before the
    // connections below, whose handlers use m_presenter without a null check.
    m_presenter = new ModifyTreatmentSetupPresenter(this);

    connect(m_description, &CustomTextEdit::editedTextChanged, this,
            &ModifyTreatmentSetupWidget::eh_descriptionTextChanged);
    // Index -1 means that nothing is selected and goes over as an empty type; units and increment
    // treat it the same way.
    connect(m_type, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { m_presenter->setDrugType(index < 0 ? QString() : m_type->itemText(index)); });
    // textEdited reports typing but not setText, so filling the number editors sends nothing back.
    // currentIndexChanged and toggled also fire on changes made by code, so the setters for type,
    // units, increment and the check boxes do reach the presenter again.
    connect(m_dosage, &QLineEdit::textEdited, this, &ModifyTreatmentSetupWidget::dosageToPresenter);
    connect(m_units, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { m_presenter->setDrugUnits(index < 0 ? QString() : m_units->itemText(index)); });
    connect(m_increment, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { dosageIncrementToPresenter(index < 0 ? QString() : m_increment->itemText(index)); });
    connect(m_whp, &QLineEdit::textEdited, this, &ModifyTreatmentSetupWidget::withholdingPeriodToPresenter);
    connect(m_esi, &QLineEdit::textEdited, this, &ModifyTreatmentSetupWidget::exportSlaughtIntervalToPresenter);
    connect(m_repeat, &QAbstractButton::toggled, this, &ModifyTreatmentSetupWidget::repeatToPresenter);
    connect(m_calculate, &QAbstractButton::toggled, this, &ModifyTreatmentSetupWidget::dosageCalToPresenter);

    m_name->setObjectName(QStringLiteral("name"));
    m_description->setObjectName(QStringLiteral("description"));
    m_repeat->setObjectName(QStringLiteral("repeat"));
    m_calculate->setObjectName(QStringLiteral("calcDosage"));
    m_type->setObjectName(QStringLiteral("type"));
    m_dosage->setObjectName(QStringLiteral("dosage"));
    m_units->setObjectName(QStringLiteral("units"));
    m_increment->setObjectName(QStringLiteral("dosageIncrement"));
    m_whp->setObjectName(QStringLiteral("WHP"));
    m_esi->setObjectName(QStringLiteral("ESI"));

    // Comes last, when editors, handlers and object names are in place. An id that does not
    // convert to an integer, such as an invalid QVariant, goes over as -1.
    bool ok = false;
    const qint64 id = drugId.toLongLong(&ok);
    m_presenter->setTreatmentId(ok ? id : -1);

    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("modify single treatment setup screen loaded"));
}

QWidget* ModifyTreatmentSetupWidget::createBox(QWidget* parent)
{
    auto* box = new QWidget(parent);
    if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current())
        box->setStyleSheet(style->greyBackgroundStyleSheet());
    auto* form = new QFormLayout(box);
    form->setContentsMargins(5, 5, 5, 5);
    form->setSpacing(10);
    return box;
}

QLabel* ModifyTreatmentSetupWidget::createCaption(const QString& text, QWidget* parent) const
{
    auto* label = new QLabel(text, parent);
    if (AbstractFontFactory* fonts = FontFactory::current())
        label->setFont(fonts->individualFieldSetupLabelFont());
    // The three boxes have separate form layouts, which do not align with each other. The shared
    // minimum width makes their editors start at the same place as long as no caption is wider.
    label->setMinimumWidth(m_captionWidth);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFixedHeight(m_rowHeight);
    return label;
}

void ModifyTreatmentSetupWidget::setChildWidgetFocus()
{
    // isVisible is false until the page and its parents are shown, so an earlier call puts the
    // focus on the type box.
    if (m_description->isVisible())
        m_description->setFocus(Qt::OtherFocusReason);
    else
        m_type->setFocus(Qt::OtherFocusReason);
}

QString ModifyTreatmentSetupWidget::weightUnitText() const
{
    RegionalSettingsModel* regional
        = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().regionalSettingsModel() : nullptr;
    return regional ? regional->weightUnitsStr() : QCoreApplication::translate("Common", "kg");
}

void ModifyTreatmentSetupWidget::setTreatmentName(const QString& name)
{
    m_name->setText(name);
}

void ModifyTreatmentSetupWidget::setDescription(const QString& description)
{
    m_description->setText(description);
}

void ModifyTreatmentSetupWidget::setTreatmentType(const QString& type)
{
    // Text that matches no entry, even if only its case differs, gives -1 and clears the
    // selection.
    m_type->setCurrentIndex(m_type->findText(type, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void ModifyTreatmentSetupWidget::setTreatmentDosage(double dosage)
{
    // A plain %1 writes a decimal point whatever the system locale, 2.5 as "2.5", which is the
    // form dosageToPresenter reads.
    m_dosage->setText(QStringLiteral("%1").arg(dosage));
}

void ModifyTreatmentSetupWidget::setTreatmentDosageIncrement(double increment)
{
    int found = -1;
    for (int i = 0; i < m_increment->count(); ++i) {
        // The comparison is exact, so the value must be the very double the options hold: 0.1 +
        // 0.2 would not match an entry of 0.3. Without a match the selection is cleared.
        if (m_increment->itemData(i).toDouble() == increment) {
            found = i;
            break;
        }
    }
    m_increment->setCurrentIndex(found);
}

void ModifyTreatmentSetupWidget::setTreatmentUnits(const QString& units)
{
    if (units.isEmpty())
        m_units->setCurrentIndex(0);
    // Without the case-sensitive flag the match ignores case, so "ML" selects "ml". A per-weight
    // text must use the weight unit the list was built with: "ml/lb" is not found among "/kg"
    // entries.
    m_units->setCurrentIndex(m_units->findText(units, Qt::MatchFixedString));
}

void ModifyTreatmentSetupWidget::setDomesticWithHoldingPeriod(int days)
{
    m_whp->setText(QString::number(days));
}

// Leaves the editor empty, the state that withholdingPeriodToPresenter turns into -1; a period of
// 0 days is shown as "0" instead.
void ModifyTreatmentSetupWidget::setHasNoDomesticWithholdingPeriod()
{
    m_whp->clear();
}

void ModifyTreatmentSetupWidget::setExportSlaughterInterval(int days)
{
    m_esi->setText(QString::number(days));
}

void ModifyTreatmentSetupWidget::setHasNoExportWithholdingPeriod()
{
    m_esi->clear();
}

void ModifyTreatmentSetupWidget::setTreatmentRepeat(bool repeat)
{
    // toggled fires only if the state changes, so setting the value already shown sends nothing to
    // the presenter.
    m_repeat->setChecked(repeat);
}

void ModifyTreatmentSetupWidget::setTreatmentAutoCalculate(bool autoCalculate)
{
    m_calculate->setChecked(autoCalculate);
}

void ModifyTreatmentSetupWidget::associateEditControlsWithDrugFields()
{
    // Without a drug manager the editors keep the input rules they have. The increment needs no
    // binding, as it is chosen from a list.
    IDrugManager* drugs = TreatmentScreens::drugManager();
    if (!drugs)
        return;
    bindToDrugField(m_dosage, drugs->dosageField());
    bindToDrugField(m_whp, drugs->domesticSlaughterWithholdingDaysField());
    bindToDrugField(m_esi, drugs->exportSlaughterWithholdingDaysField());
}

QList<QWidget*> ModifyTreatmentSetupWidget::findAllObjectsToSave() const
{
    // The name is a plain label the user can't edit here, so it and its caption are left out.
    // removeAll does nothing if the base list lacks them.
    QList<QWidget*> objects = BasePage::findAllObjectsToSave();
    objects.removeAll(m_nameCaption);
    objects.removeAll(m_name);
    return objects;
}

QList<QWidget*> ModifyTreatmentSetupWidget::findAllObjectsToRestore() const
{
    return findAllObjectsToSave();
}

void ModifyTreatmentSetupWidget::eh_descriptionTextChanged()
{
    m_presenter->setDescription(m_description->toPlainText());
}

void ModifyTreatmentSetupWidget::dosageToPresenter(const QString& text)
{
    // Empty or half-typed text such as "-" does not parse and goes over as 0.0, so, unlike in the
    // day editors, an emptied dosage can't be told from zero.
    bool ok = false;
    const double dosage = QLocale::c().toDouble(text, &ok);
    m_presenter->setDrugDosage(ok ? dosage : 0.0);
}

void ModifyTreatmentSetupWidget::withholdingPeriodToPresenter(const QString& text)
{
    // An emptied editor means no withholding period, as in the wizard.
    bool ok = false;
    const int days = text.toInt(&ok, 10);
    // "14" gives 14, "" gives -1, and text that is no whole number, such as "2.5", or is too large
    // for an int gives 0. Emptiness is tested on its own because toInt fails for it as well.
    m_presenter->setDomesticSlaughterWithholdingDays(text.isEmpty() ? -1 : (ok ? days : 0));
}

void ModifyTreatmentSetupWidget::exportSlaughtIntervalToPresenter(const QString& text)
{
    bool ok = false;
    const int days = text.toInt(&ok, 10);
    // Same mapping as for the withholding period, with -1 for no interval.
    m_presenter->setExportSlaughterWithholdingDays(text.isEmpty() ? -1 : (ok ? days : 0));
}

void ModifyTreatmentSetupWidget::repeatToPresenter(bool checked)
{
    m_presenter->setRepeat(checked);
}

void ModifyTreatmentSetupWidget::dosageCalToPresenter(bool checked)
{
    m_presenter->setDosageAutoCal(checked);
}

void ModifyTreatmentSetupWidget::dosageIncrementToPresenter(const QString& text)
{
    bool ok = false;
    // Reads the entry's label, not its item data, so each label must be a plain number equal to
    // its data: "0.5" gives 0.5, other text 0.0. A cleared selection arrives as an empty string
    // and also gives 0.0.
    const double increment = QLocale::c().toDouble(text, &ok);
    m_presenter->setDrugDosageIncrement(ok ? increment : 0.0);
}

void ModifyTreatmentSetupWidget::dosageIncrementVisible()
{
    const QString units = m_units->currentText();
    // "ml/kg" with calculate on shows the row with "ml" after the box. "ml", "each" or calculate
    // off hides it and empties the label, but leaves the selected increment as it is.
    const bool shown = units.contains(QLatin1Char('/')) && m_calculate->isChecked();
    m_incrementCaption->setVisible(shown);
    m_increment->setVisible(shown);
    m_perUnit->setVisible(shown);
    m_perUnit->setText(shown ? units.section(QLatin1Char('/'), 0, 0) : QString());
}
