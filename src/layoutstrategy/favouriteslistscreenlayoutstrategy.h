#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The list of saved favourite setups: for managing them (from the setup
// menu) or, selection-only, for choosing one for a new session. The list
// page sets the soft keys itself.
class FavouritesListScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    FavouritesListScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent, bool selectionOnly = false);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;

    bool isSelectionOnly() const { return m_selectionOnly; }
    void setSelectionOnly(bool selectionOnly) { m_selectionOnly = selectionOnly; }

private:
    bool m_selectionOnly;
};
