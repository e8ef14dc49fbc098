/*
 * Places the rule editor page and passes it the stored rule index as page data, then sets the
 * title.
 */
#include "layoutstrategy/editdraftingrulelayoutstrategy.h"

#include "misc/screentitles.h"
#include "windowwidgets/imainlayoutwindow.h"

EditDraftingRuleLayoutStrategy::EditDraftingRuleLayoutStrategy(IMainLayoutWindow* window, int ruleIndex,
                                                               QObject* parent)
    : AbstractLayoutStrategy(window, parent)
    , m_ruleIndex(ruleIndex)
{
}

void EditDraftingRuleLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    IMainLayoutWindow* window = mainLayoutWindow();
    // Without a window the run ends here, so the title is left alone as well.
    if (!window)
        return;
    window->placeBasePage(BasePage::EditDraftingRulePage, IMainLayoutWindow::LayoutArea, true, QVariant(m_ruleIndex));
    setTopBarTitle(ScreenTitles::EditDraftRuleScreenTitle());
}

AbstractLayoutStrategy* EditDraftingRuleLayoutStrategy::cloneStrategy()
{
    // The index must go along, or the copy would not edit the same rule. The parent is left to its
    // null default.
    return new EditDraftingRuleLayoutStrategy(mainLayoutWindow(), m_ruleIndex);
}
