/*
 * Chooses a setup page from the field's column name, places it, and sets the soft keys and a title
 * holding the field's label. Fields without a page of their own get the general one.
 */
#include "layoutstrategy/fieldsetuplayoutstrategy.h"

#include "contextaction/contextactionutils.h"
#include "contextaction/resettargetweightcontextaction.h"
#include "database/weighttablemodel.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "fieldsetup/fieldsettingsmodel.h"
#include "logging/debuglogger.h"
#include "misc/screentitles.h"
#include "startup/quorvelapp.h"
#include "windowwidgets/imainlayoutwindow.h"

FieldSetupLayoutStrategy::FieldSetupLayoutStrategy(IMainLayoutWindow* window, QObject* parent,
                                                   const QString& columnName)
    : AbstractLayoutStrategy(window, parent)
    , m_columnName(columnName)
{
}

void FieldSetupLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    BasePage::PageType page = BasePage::IndividualFieldSetupPage;
    // The general page and the prediction page need the column name to know which field they set
    // up. The carcass and target weight branches replace it with an empty string.
    QVariant data(m_columnName);
    QList<QSharedPointer<AbstractContextAction>> keys;
    if (m_columnName == WeightTableModel::kCarcassWeightColumnName) {
        page = BasePage::FieldCarcassSetupPage;
        data = QVariant(QString());
    } else if (m_columnName == WeightTableModel::kTargetWeightColumnName
               || m_columnName == WeightTableModel::kTargetWeightDifferenceColumnName
               || m_columnName == WeightTableModel::kTargetWeightPercentageColumnName) {
        page = BasePage::FieldTargetWeightSetupPage;
        data = QVariant(QString());
        // The placeholder stays as the first key when the application singleton is missing, so the
        // list below has five entries either way.
        QSharedPointer<AbstractContextAction> reset = placeholderAction();
        if (Singleton<QuorvelApp>::exists())
            reset.reset(new ResetTargetWeightContextAction(Singleton<QuorvelApp>::instance().fieldSettingsModel()));
        keys = {reset, placeholderAction(), placeholderAction(), placeholderAction(), placeholderAction()};
    } else if (m_columnName == WeightTableModel::kDaysToWeightColumnName
               || m_columnName == WeightTableModel::kWeightOnDateColumnName) {
        // Only the page changes here: days to weight and weight on date share it, and the column
        // name in the data tells them apart.
        page = BasePage::PredictionFieldSetupPage;
    }
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(page, IMainLayoutWindow::LayoutArea, true, data);
    // Only the target weight fields fill this list; for the others it is passed on empty.
    setSoftKeyActions(keys);
    // The column name stands in as the label when there is no application, no field manager or no
    // such field, so the title is never left without a name.
    QString label = m_columnName;
    if (Singleton<QuorvelApp>::exists()) {
        if (IFieldManager* fields = Singleton<QuorvelApp>::instance().fieldManager()) {
            if (const FieldPtr field = fields->getField(m_columnName, true))
                label = field->longLabel();
        }
    }
    setTopBarTitle(ScreenTitles::FieldSetupScreenTitle().arg(label));
}

AbstractLayoutStrategy* FieldSetupLayoutStrategy::cloneStrategy()
{
    return new FieldSetupLayoutStrategy(mainLayoutWindow(), nullptr, m_columnName);
}
