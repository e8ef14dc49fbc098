/*
 * Shows a name editor for one drug and decides after each finished edit whether the new name may
 * be used. The constructor loads the drug from the id in the user data, builds the form and runs
 * the edit handler once by hand. That handler renews the warning text and the softkeys together,
 * so both reflect the same name. The page itself saves nothing: an acceptable name puts a
 * RenameTreatmentContextAction on the last key, and that action does the saving and closes the
 * page.
 */
#include "mvp/treatments/renametreatmentwidget.h"

#include "contextaction/contextactionutils.h"
#include "contextaction/greyoutplaceholdercontextaction.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/widgethelper.h"
#include "drugs/idrugmanager.h"
#include "drugs/treatmentmanager.h"
#include "drugs/treatmenttablemodel.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "fieldlayout/layoutfield.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "mvp/treatments/treatmentcontextactions.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

RenameTreatmentWidget::RenameTreatmentWidget(const QVariant& userData, QWidget* parent)
    : BasePage(userData, parent)
{
    // The user data must hold the drug's id as a number.
    QV_ASSERT(!userData.isNull());
    bool ok = false;
    const qint64 drugId = userData.toLongLong(&ok);
    QV_ASSERT(ok);
    IDrugManager* drugs = TreatmentScreens::drugManager();
    // ok is tested again here, so an unusable id gives the null drug, whose id of -1 is recognised
    // further down, instead of a lookup with a meaningless number.
    m_drug = drugs && ok ? drugs->getDrug(drugId) : Drug::null();

    WidgetHelper::applyAppStyleSheet(this);
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    AbstractFontFactory* fonts = FontFactory::current();
    const int height = style ? style->individualFieldSetupFieldHeight() : 40;

    auto* body = new QWidget(this);
    if (style)
        body->setStyleSheet(style->greyBackgroundStyleSheet());
    auto* layout = new QVBoxLayout(body);

    auto* instruction = new QLabel(QCoreApplication::translate("Treatment",
                                                               "Please enter a new name for the treatment \"%1\". Any "
                                                               "existing applications of the treatment will also be "
                                                               "changed")
                                       .arg(m_drug.name()),
                                   body);
    instruction->setWordWrap(true);
    instruction->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (fonts)
        instruction->setFont(fonts->weighScreenShowHideSetupInstructionFont());
    layout->addWidget(instruction);

    m_warning = new QLabel(body);
    m_warning->setObjectName(QStringLiteral("treatmentRenameWarning"));
    m_warning->setWordWrap(true);
    m_warning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Reserves four field heights, 160 with the fallback height of 40, so a warning that comes or
    // goes within that space does not move the name row below it.
    m_warning->setMinimumHeight(4 * height);
    if (fonts)
        m_warning->setFont(fonts->weighScreenShowHideSetupInstructionFont());
    layout->addWidget(m_warning);

    auto* form = new QFormLayout;
    auto* caption = new QLabel(QCoreApplication::translate("Treatment", "Name:", "Label"), body);
    if (fonts)
        caption->setFont(fonts->individualFieldSetupLabelFont());
    caption->setMinimumWidth(100);
    caption->setFixedHeight(height);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_name = new CustomLineEdit(body, QString());
    m_name->setObjectName(QStringLiteral("treatmentName"));
    if (fonts)
        m_name->setFont(fonts->individualFieldSetupFieldFont());
    m_name->setFixedHeight(height);
    m_name->setTextMargins(style ? style->dataEntryFormEditorTextLeftMargin() : -2, -1,
                           style ? style->dataEntryFormEditorTextRightMargin() : 0, 0);
    m_name->setToolTip(QCoreApplication::translate("Treatment", "Enter a new treatment name", "Bubble text"));
    // Ties the editor to the drug name field. The field's entry in the layouts is preferred; if
    // there is none, a layout field is made from the name field itself. With neither, the editor
    // stays unbound and still works as a plain text input for this page.
    if (drugs && Singleton<QuorvelApp>::exists()) {
        QuorvelApp& app = Singleton<QuorvelApp>::instance();
        QSharedPointer<LayoutField> bound;
        if (app.fieldManager() && app.fieldManager()->layouts())
            bound = app.fieldManager()->layouts()->findLayoutField(drugs->nameField(), QString());
        if (!bound && drugs->nameField())
            bound = QSharedPointer<LayoutField>::create(drugs->nameField(), app.fieldAttributeTable(),
                                                        app.fieldManager());
        if (bound)
            m_name->setLayoutField(bound);
    }
    caption->setBuddy(m_name);
    auto* nameLine = new QHBoxLayout;
    nameLine->addWidget(m_name);
    nameLine->addStretch();
    form->addRow(caption, nameLine);
    layout->addLayout(form);
    layout->addStretch();
    setWidgetResizable(true);
    setWidget(body);

    m_name->setText(m_drug.name());
    // Called directly because the signal is not connected yet and reports finished edits only.
    // Without this call the page would open with no warning and without its own softkeys.
    eh_treatmentNameEditFinished();
    connect(m_name, &CustomLineEdit::editingFinishedFromEditableMode, this,
            &RenameTreatmentWidget::eh_treatmentNameEditFinished);

    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("rename treatment screen loaded"));
}

void RenameTreatmentWidget::setChildWidgetFocus()
{
    m_name->setFocus(Qt::OtherFocusReason);
}

// Compares the typed name exactly, including case, with the drugs in use. The drug being renamed
// is in that list as well while it is in use, so its unchanged name counts as taken and Finish
// stays grey until the name differs.
bool RenameTreatmentWidget::_drugNameUnique() const
{
    IDrugManager* drugs = TreatmentScreens::drugManager();
    // With no catalogue there is nothing to compare with, so the name counts as unique.
    if (!drugs)
        return true;
    const QString name = m_name->text();
    const QList<Drug> all = drugs->allDrugs(true);
    for (const Drug& drug : all) {
        if (drug.name() == name)
            return false;
    }
    return true;
}

// Collects one line for each remark that applies and joins them, so several can show at once. With
// no remark the result is empty, which clears the label. For an unchanged name with 12
// applications it gives two lines: the effect on the 12 administrations and the name being taken.
QString RenameTreatmentWidget::_generateWarningMessage() const
{
    QStringList lines;
    if (m_name->text().isEmpty())
        lines << QCoreApplication::translate("Treatment", "The treatment must have a name.");
    // The manager is asked for only when the treatment table's model exists; otherwise the count
    // below is 0 and the line about applied treatments is left out.
    TreatmentManager* treatments = Singleton<QuorvelApp>::exists() && Singleton<TreatmentTableModel>::exists()
                                       ? Singleton<QuorvelApp>::instance().treatmentManager()
                                       : nullptr;
    const int applied = treatments && m_drug.drugId() != -1 ? treatments->allTreatments(m_drug).size() : 0;
    // This line informs and does not forbid: the handler below looks only at whether the name is
    // empty or taken.
    if (applied > 0)
        lines << QCoreApplication::translate("Treatment",
                                             "Warning, renaming \"%1\" will affect the %2 administrations where "
                                             "\"%1\" has already been applied.")
                     .arg(m_drug.name())
                     .arg(applied);
    if (!_drugNameUnique())
        lines << QCoreApplication::translate("Treatment", "The treatment \"%1\" already exists, please use another name.")
                     .arg(m_name->text());
    return lines.join(QLatin1Char('\n'));
}

// The warning is set before the window is looked up, so it stays current even when there is no
// main window to take the keys.
void RenameTreatmentWidget::eh_treatmentNameEditFinished()
{
    m_warning->setText(_generateWarningMessage());
    MainWindow* window = contextActionMainWindow();
    if (!window)
        return;
    const QString name = m_name->text();
    QSharedPointer<AbstractContextAction> finish;
    // The action receives the name as it is now and does not follow the editor, so a new one must
    // be made after each edit. Using the same two conditions as the warning keeps the key and the
    // text in agreement.
    if (!name.isEmpty() && _drugNameUnique())
        finish = QSharedPointer<AbstractContextAction>(new RenameTreatmentContextAction(m_drug, name));
    else
        finish = QSharedPointer<AbstractContextAction>(
            new GreyoutPlaceholderContextAction(QCoreApplication::translate("Common", "Finish", "Softkey")));
    // Five positions are filled each time, with Finish last whether active or grey, so the keys do
    // not shift while the user tries names.
    window->setSoftKeyActions({placeholderAction(), placeholderAction(),
                               popScreenAction(QCoreApplication::translate("Common", "Cancel", "Softkey")),
                               placeholderAction(), finish},
                              true);
}
