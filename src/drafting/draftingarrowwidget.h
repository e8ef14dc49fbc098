#pragma once

#include "customwidgets/customcombobox.h"

#include <QString>

// The drafting quadrant's big arrow: paints where the animal goes (an arrow,
// a pen number or "Stop") and lets the operator override the direction by
// picking another entry; the override lasts until the end of the animal.
class DraftingArrowWidget : public CustomComboBox
{
    Q_OBJECT

public:
    static constexpr int kMarkerWidth = 8;
    static constexpr int kMarkerHeight = 4;

    explicit DraftingArrowWidget(QWidget* parent);

    QString getDraftDirection_testScriptOnly() const { return m_direction; }

signals:
    void draftDirectionChanged(QString columnName, QString value);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void eh_draftingDirectionChangedFromModel();
    void eh_draftingDirectionChangedFromView();
    void eh_EOA();

private:
    void populateDirections(int fontHeight, bool arrows);

    QString m_direction;
};
