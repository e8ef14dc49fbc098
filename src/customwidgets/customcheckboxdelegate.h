#pragma once

#include <QIcon>
#include <QStyledItemDelegate>

// Shows the boolean cells of a table column (column 1) as the check-box
// images and edits them with a CustomCheckBox; other columns show their text.
class CustomCheckBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CustomCheckBoxDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    QIcon m_checkedImage;
    QIcon m_uncheckedImage;
};
