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
    // Kept clear each side of a section's text, so that the headings of
    // neighbouring columns never run together.
    static constexpr int kTextInset = 2;

    // The text painted for a section, and where within the section.
    QString sectionText(int logicalIndex) const;
    QRect sectionTextRect(const QRect& section) const { return section.adjusted(kTextInset, 0, -kTextInset, 0); }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    Qt::Alignment m_alignment;
};
