#pragma once

#include <QHeaderView>
#include <QList>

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
    void setModel(QAbstractItemModel* model) override;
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
    bool event(QEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    // Room for the text beside its insets, so a column sized to its
    // heading shows it whole.
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    void invalidateSizeHint() { m_sizeHint = QSize(); }

    Qt::Alignment m_alignment;
    // The table asks for the header's size each time its geometry is
    // updated, many times while a screen is built; measuring every heading
    // each time shapes their texts again. Kept until a heading, the
    // sections, the font or the style change.
    mutable QSize m_sizeHint;
    QList<QMetaObject::Connection> m_modelConnections;
};
