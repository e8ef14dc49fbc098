#pragma once

#include "customwidgets/viewwithcomboboxdelegate.h"

class IAbstractTablePresenter;
class ListOfValuesTableView;
class QAbstractTableModel;

// Makes the cells of a list-of-values table editable from the keypad by the
// type of each column's field (a list pops up at once, dates get the date
// editor, everything else the line edit), lets digits pick list values and
// Backspace clear a cell, and tells the table how wide each column wants to
// be from the screen's field layout and the heading.
class ListOfValuesTableViewDelegate : public ViewWithComboBoxDelegate
{
    Q_OBJECT

public:
    static constexpr int kFixedWidthRole = Qt::UserRole + 1;

    ListOfValuesTableViewDelegate(ListOfValuesTableView* table, QAbstractTableModel* model, bool leftAligned);
    ListOfValuesTableViewDelegate(ListOfValuesTableView* table, QAbstractTableModel* model,
                                  IAbstractTablePresenter* presenter, bool leftAligned);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    bool needComboBoxForThisModelIndex(const QModelIndex& index, QList<QString>* texts, QList<QString>* values,
                                       QList<QIcon>* icons, QString* heading, int* currentIndex) const override;
    bool setModelDataForModelIndexWithPossibleComboBox(const QModelIndex& index, const QVariant& value) override;
    virtual int maxWidthOfColumn(const QString& fieldName, const QString& headingText) const;

    ListOfValuesTableView* customTable() const;
    bool appendMode() const { return m_appendMode; }
    bool isListOfValuesFieldType(const QModelIndex& index) const;
    bool processDigitKeyPressRequestFromView(const QModelIndex& index, int key);
    bool processBackSpaceKeyPressRequestFromView(const QModelIndex& index);
    void initialiseHorizontalHeaderWidthRequestFromView();
    void updateHorizontalHeaderColumnWidths(int first, int last);
    QList<int> columnWidths(int first, int last) const;
    QStringList listOfValuesWithEmptyOption(const QString& fieldName, const QModelIndex& index) const;

public slots:
    void commitAndCloseEditor();
    void closeEditorWithoutCommitData();
    void eh_modelRowInserted(const QModelIndex& parent, int first, int last);
    void eh_modelDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void eh_modelReset();
    void eh_enableAppendMode() { m_appendMode = true; }
    void eh_enableTruncateMode() { m_appendMode = false; }

private:
    void connectModel();
    QFont headerFont() const;

    QAbstractTableModel* m_model;
    bool m_appendMode = false;
};
