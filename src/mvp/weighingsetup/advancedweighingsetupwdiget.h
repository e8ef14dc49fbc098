#pragma once

#include "windowwidgets/basepage.h"

#include <QVariant>
#include <QVector>

class CustomComboBox;
class Vuda4WeighingSetupPresenter;

// The advanced weighing page: the Vuda4 parameter-set index and one editor
// per filter parameter (line editors for numbers, check boxes for flags).
class AdvancedWeighingSetupWdiget : public BasePage
{
    Q_OBJECT

public:
    explicit AdvancedWeighingSetupWdiget(QWidget* parent);

    PageType pageType() const override { return AdvancedWeighingSetupPage; }
    bool widgetsShowModel() const override { return true; }
    void setChildWidgetFocus() override;

    ushort getVuda4Index() const;
    void setVuda4Index(ushort index);
    // A row's value as its editor holds it: a line editor's text that does
    // not convert reads as 0.
    QVariant value(int row) const;
    // Unsigned shorts as decimal text, floats at six significant digits.
    void setValue(int row, const QVariant& value);

    CustomComboBox* indexBox() const { return m_index; }
    // The editor of the row with that label ("CutoffWaveLength:"), or null.
    QWidget* editor(const QString& label) const;

private:
    Vuda4WeighingSetupPresenter* m_presenter = nullptr;
    CustomComboBox* m_index = nullptr;
    QVector<QWidget*> m_editors;
};
