#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

// One data field that may be a criterion of the multi-criteria table.
struct AdvancedDraftingSetupCriteriaTypeInfo
{
    QString name;
    // 0 text, 1 numeric, 2 list of values, 3 date.
    int kind = 0;
    QStringList listOfValues;
    QStringList possibleOperators;
};

// The criterion of one column: its place among the possible criteria (-1
// for none) and its operator.
struct AdvancedDraftingSetupCriteriaTypeIndex
{
    int index = -1;
    QString operatorText;
};

// One way: a value per criterion column and the direction it drafts to.
struct AdvancedDraftingSetupCriteriaValue
{
    QStringList values = QStringList{QStringLiteral(""), QStringLiteral(""), QStringLiteral(""), QStringLiteral("")};
    QString arrowOrPenNumber;
};

// The multi-criteria drafting table as a table model: row 0 names up to four
// criteria, row 1 holds their operators, each further row is one way with
// its criterion values and, in the last column, its direction (an arrow or a
// pen number with an optional label).
class AdvancedDraftingSetupTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int kCriteriaColumns = 4;
    static constexpr int kColumns = 5;

    AdvancedDraftingSetupTableModel(const QList<AdvancedDraftingSetupCriteriaTypeInfo>& possibleCriteria, int ways,
                                    QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    static bool isCriteriaNameRow(int row) { return row == 0; }
    static bool isNumericOperatorRow(int row) { return row == 1; }
    bool isArrowOrPenColumn(int column) const { return column >= 0 && column == columnCount() - 1; }
    bool isCriteriaTypeIndexValid(int column) const;
    static QString kArrowHeadingString();
    static QString kPenHeadingString();

    QString criteriaName(int column) const;
    QString criteriaNumericOperatorString(int column) const;
    QString criteriaValue(int way, int column) const;
    QString criteriaArrowOrPenNumber(int way) const;
    int criteriaType(int column) const;
    int maxNCriteria() const { return m_ways; }
    // 0 arrows, 1 pen numbers.
    int directionDisplay() const { return m_directionDisplay; }

    void setIndexOfCriteriaTypeIndex(int column, const QString& name);
    void setNumericOperatorOfCriteriaTypeIndex(int column, const QString& text);
    void setCriteriaValue(int way, int column, const QString& text);
    void setCriteriaArrowOrPenNumber(int way, const QString& text);
    void clearEntireColumn(int column);
    int findCriteriaIndexWithName(const QString& name) const;
    void setCurrentCriteriaNames(const QStringList& names);

    QStringList possibleCriteriaTypeList() const;
    QStringList possibleOperatorString(int column) const;
    QString criteriaDefaultNumericOperatorString(int column) const;
    QStringList possibleValuesForOneCriteriaType(int column) const;
    static QStringList possibleValuesForArrowOrPenNumbers(bool arrows);
    bool hasListOfPossibleValuesWhenEdited(const QModelIndex& index) const;
    QStringList listOfPossibleValuesWhenEdited(const QModelIndex& index, bool arrows) const;

    void _rectifyArrowOrPenNumberColumn();

private:
    QList<AdvancedDraftingSetupCriteriaTypeInfo> m_possibleCriteria;
    QList<AdvancedDraftingSetupCriteriaTypeIndex> m_criteria;
    QList<AdvancedDraftingSetupCriteriaValue> m_wayRows;
    int m_ways;
    int m_directionDisplay = 0;
};
