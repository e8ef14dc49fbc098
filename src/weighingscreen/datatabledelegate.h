#pragma once

#include "weighingscreen/listofanimalstabledelegate.h"

// The delegate of the two session data tables: in offspring pairing the
// row's animal can be set as dam, and the draft-direction column has a
// fixed width.
class DataTableDelegate : public ListOfAnimalsTableDelegate
{
    Q_OBJECT

public:
    static inline const QString kDraftColumnWidthText = QStringLiteral("99 (WWWWWW)");
    static constexpr int kDraftColumnExtraWidthPx = 14;

    DataTableDelegate(IAbstractTablePresenter* presenter, IViewWithTable* viewInterface, ListOfValuesTableView* view,
                      QAbstractTableModel* model, bool leftAligned);

    int maxWidthOfColumn(const QString& fieldName, const QString& text) const override;
    QSharedPointer<AbstractContextAction> createSetAsDam() override;

    // Whether the recording setup asks for offspring pairing.
    static bool offspringPairingMode();
};
