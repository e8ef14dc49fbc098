#pragma once

#include <QHeaderView>

// The horizontal header of draft-statistics tables: black rules under each
// heading and between headings, the heading text centred.
class CustomDraftStatTableHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    explicit CustomDraftStatTableHeaderView(QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    // The logical index of the rightmost section shown; -1 when none is.
    int lastVisibleSection() const;
};
