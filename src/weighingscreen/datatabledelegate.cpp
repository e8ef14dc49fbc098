/*
 * Adapts the animal list delegate to the session tables. The constructor asks
 * offspringPairingMode() whether to offer the dam command, and createSetAsDam() builds that
 * command for the animal at the delegate's current index.
 */
#include "weighingscreen/datatabledelegate.h"

#include "customwidgets/widgethelper.h"
#include "database/weighttablemodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "startup/quorvelapp.h"
#include "contextaction/ianimallistpresenterforidretrieval.h"
#include "weighingscreen/tablemenuactions.h"

#include <QTableView>

DataTableDelegate::DataTableDelegate(IAbstractTablePresenter* presenter, IViewWithTable* viewInterface,
                                     ListOfValuesTableView* view, QAbstractTableModel* model, bool leftAligned)
    : ListOfAnimalsTableDelegate(viewInterface, view, model, presenter, leftAligned)
{
    // Checked at construction only; nothing in this class updates the option if the recording
    // setup changes later.
    if (offspringPairingMode())
        setAvailableOptions(availableOptions() | SetAsDamOption);
}

bool DataTableDelegate::offspringPairingMode()
{
    if (!Singleton<QuorvelApp>::exists() || !Singleton<QuorvelApp>::instance().recordingSetupModel())
        return false;
    return Singleton<QuorvelApp>::instance().recordingSetupModel()->weightRecording() ==
           IRecordingSetupModel::WeightRecordingOffspringPairing;
}

int DataTableDelegate::maxWidthOfColumn(const QString& fieldName, const QString& text) const
{
    if (fieldName == WeightTableModel::kDraftDirectionColumnName) {
        // The cell text is ignored for this column, so its width does not follow the content: a
        // sample text measuring 90 px gives 90 + 14 = 104.
        const QFont font = tableView() ? tableView()->font() : QFont();
        return WidgetHelper::textWidth(kDraftColumnWidthText, font, false) + kDraftColumnExtraWidthPx;
    }
    return ListOfAnimalsTableDelegate::maxWidthOfColumn(fieldName, text);
}

QSharedPointer<AbstractContextAction> DataTableDelegate::createSetAsDam()
{
    IAnimalListPresenterForIDRetrieval* ids = idRetrieval();
    // Without an ID retrieval interface the action is built with -1 as the animal ID.
    return TableMenuActions::setAsDam(ids ? ids->animalIdOfIndex(currentIndex()) : -1);
}
