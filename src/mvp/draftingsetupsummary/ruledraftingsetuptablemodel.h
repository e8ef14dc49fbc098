#pragma once

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

class DraftRule;
class DraftingRules;
class IRegionalSettingsModel;

// The drafting rules in evaluation order, one row each: the rule's number,
// its direction and its conditions in words. It changes the live rules in
// place and announces nothing beyond its own rows.
class RuleDraftingSetupTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { NumberColumn = 0, DirectionColumn = 1, DescriptionColumn = 2 };
    static constexpr int kColumns = 3;
    // The private-use characters of the rule numbers (the first rule's is
    // kFirstRuleNumber), of a configured condition and of one still to be set.
    static constexpr ushort kFirstRuleNumber = 0xE192;
    static constexpr ushort kConditionMark = 0xE442;
    static constexpr ushort kUnconfiguredMark = 0xE240;

    RuleDraftingSetupTableModel(DraftingRules& rules, IRegionalSettingsModel* regional, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Appends a new rule (one empty condition) and returns its row.
    int newRule();
    void deleteRule(int row);
    // Moves the row of `from` to the place of `to`; used for neighbours.
    void swap(const QModelIndex& from, const QModelIndex& to);
    void moveUp(int row);
    void moveDown(int row);

    // "Pen 3", "STOP", an arrow code as it is, "?" for none.
    static QString directionText(const QString& code);
    // The label in parentheses, then one line per condition with a field.
    QString description(const DraftRule& rule) const;

private:
    DraftingRules& m_rules;
    IRegionalSettingsModel* m_regional;
};

// Paints the rule list: numbers, direction icons or texts, and the
// description with its first line in the cell font and the rest smaller.
class RuleDraftingSetupTableModelDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit RuleDraftingSetupTableModelDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The private-use marks as the screen's fonts can draw them.
    static QString visibleText(const QString& text);
};
