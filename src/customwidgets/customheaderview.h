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
    // Kept clear each side of a section's text: half a space of the
    // header's face, at least kTextInset, so that the headings of
    // neighbouring columns stand further apart than the words of one.
    static constexpr int kTextInset = 2;
    int textInset() const;

    // The text painted for a section, and where within the section.
    QString sectionText(int logicalIndex) const;
    QRect sectionTextRect(const QRect& section) const
    {
        const int inset = textInset();
        return section.adjusted(inset, 0, -inset, 0);
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    // Room for the text beside its insets, so a column sized to its
    // heading shows it whole.
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    Qt::Alignment m_alignment;
};
