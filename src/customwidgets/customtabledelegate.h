#pragma once

#include <QStyledItemDelegate>

// The cell painter of small setup tables, with the keypad line edit as editor.
class CustomTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CustomTableDelegate(QWidget* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

private slots:
    void commitAndCloseEditor();
};

// The cell's horizontal alignment from the model, centred vertically.
Qt::Alignment CustomTableDelegateTextAlignment(const QModelIndex& index);
