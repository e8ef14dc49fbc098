#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

#include <QList>
#include <QVector>

// The settings menu: no page, the wide soft-key column is the menu. Its
// entries come four to a page; the fifth key turns the page, and Escape
// steps back a page and, on the first, leaves the menu.
class SetupLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    static constexpr int kEntriesPerPage = 4;

    SetupLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
    bool isSKListWide() const override { return true; }
    virtual bool isSoftKeyListWide() { return true; }

    void nextPage();
    // False on the first page, where nothing changes.
    bool prevPage();

    int currentPage() const { return m_currentPage; }
    int pageCount() const { return m_pages.size(); }
    QList<QSharedPointer<AbstractContextAction>> currentPageKeys() const;

private:
    void _createSoftkeys();
    void setSoftKeysForCurrentPage();
    void updateMsgBar() const;
    QSharedPointer<AbstractContextAction> createNextPageAction(const QString& text, const QString& description,
                                                               const QString& icon);

    int m_currentPage = 0;
    QVector<QList<QSharedPointer<AbstractContextAction>>> m_pages;
};
