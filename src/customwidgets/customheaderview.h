#pragma once

#include <QHeaderView>

// A header painted flat: the style's background, black lines along the top
// and bottom edges, wrapped text.
class CustomHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    // Text aligned right and top.
    CustomHeaderView(Qt::Orientation orientation, QWidget* parent);
    CustomHeaderView(Qt::Orientation orientation, Qt::Alignment alignment, QWidget* parent);

    Qt::Alignment textAlignment() const { return m_alignment; }
    QSize sizeHint() const override;
    // The text painted for a section.
    QString sectionText(int logicalIndex) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    Qt::Alignment m_alignment;
};
