#pragma once

#include <QStyledItemDelegate>

// Paints a list item in two colours (black with white text when focused,
// white with black text otherwise), with an optional icon at the text's side.
class CustomListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    CustomListDelegate(QObject* parent, int indent, bool alignLeft);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_indent;
    bool m_alignLeft;
};
