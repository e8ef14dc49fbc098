#pragma once

#include "customwidgets/customcheckbox.h"

#include <QIcon>
#include <QPointer>
#include <QStyledItemDelegate>

// The cell painter of the row-selectable tables: row colours, the focus bar,
// check boxes drawn in the pen colour, texts formatted for their column; it
// makes a check-box editor for every editable cell.
class CustomRowSelectableTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // The room a cell's text leaves at its right edge.
    static constexpr int kTextRightInsetPx = 4;

    CustomRowSelectableTableDelegate(QObject* parent, bool formatAsField);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    CustomCheckBox* currentCheckBox() const { return m_checkBox; }

signals:
    void checkBoxStateChanged(int state);

private slots:
    void displaySettingChangedAndCommitData();

private:
    QIcon m_checked;
    QIcon m_unchecked;
    bool m_formatAsField;
    mutable QPointer<CustomCheckBox> m_checkBox;
};
