/*
 * A page that is a BasePage to the window code and an ISpanCalView to its presenter. The presenter
 * can read entries and show results through the interface without touching a widget, while the
 * accessors hand out the widgets themselves. Capacity and test weight cross the interface as text,
 * the resolution as an index.
 */
#pragma once

#include "mvp/spancal/ispancalview.h"
#include "windowwidgets/basepage.h"

// Forward declarations are enough because only pointers appear here; code that uses a widget from
// an accessor must include that widget's own header.
class CustomButton;
class CustomCheckBox;
class CustomComboBox;
class CustomLineEdit;
class QFormLayout;
class QFrame;
class QLabel;
class SpanCalPresenter;

// The span calibration page: the numbered steps (resolution, capacity,
// no-load reading, test weight, test-weight reading), clearing the cell's
// span calibration, the live test weight, and the cell code, the signal in
// mV/V and the engine's message.
class SpanCalWidget : public BasePage, public ISpanCalView
{
    Q_OBJECT

public:
    explicit SpanCalWidget(QWidget* parent);
    ~SpanCalWidget() override;

    PageType pageType() const override { return SpanCalPage; }
    bool widgetsShowModel() const override { return true; }
    void setChildWidgetFocus() override;

    void setCellCode(int code) override;
    QString getCapacity() const override;
    void setCapacity(const QString& text) override;
    int getResolution() const override;
    void setResolution(int index) override;
    QString getTestWeight() const override;
    void setTestWeight(const QString& text) override;
    bool isLiveTestWeight() const override;
    void setLiveTestWeight(bool live) override;
    void setLoadCellmeasurement(double mVpV) override;
    void setMessage(const QString& text) override;
    void blockAllWnMSignals(bool block) override;

    // The accessors are const but return non-const pointers, so a caller can still change the
    // widgets.
    CustomComboBox* resolutionBox() const { return m_resolution; }
    CustomLineEdit* capacityEdit() const { return m_capacity; }
    CustomLineEdit* testWeightEdit() const { return m_testWeight; }
    CustomButton* zeroButton() const { return m_zero; }
    CustomButton* spanButton() const { return m_span; }
    CustomButton* clearButton() const { return m_clear; }
    CustomCheckBox* liveTestWeightBox() const { return m_liveTestWeight; }
    QLabel* cellCodeLabel() const { return m_cellCode; }
    QLabel* measurementLabel() const { return m_measurement; }
    QLabel* messageLabel() const { return m_message; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void eh_CapacityChanged();
    void eh_ResolutionChanged(int index);
    void eh_TestWeightChanged();
    // The state is an int, not a bool: among Qt's check states 2 is checked and 1 is partly
    // checked, so compare with Qt::Checked rather than 1.
    void eh_liveTestWeightChanged(int state);
    void eh_zeroCalibrationClicked();
    void eh_testWeightCalibrationClicked();
    void eh_clearSpanCalibrationClicked();

private:
    // Static, so the width can depend on the button passed in but not on this page's members.
    static int calButtonWidth(const CustomButton* button);
    // Gives the steps' labels the width the widest field leaves them, each
    // as high as its wrapped lines.
    void fitLabels();

    // The pointers start as null, so code reached before the constructor has made a widget can
    // test for it.
    SpanCalPresenter* m_presenter = nullptr;
    QLabel* m_cellCode = nullptr;
    CustomComboBox* m_resolution = nullptr;
    CustomLineEdit* m_capacity = nullptr;
    CustomButton* m_zero = nullptr;
    CustomLineEdit* m_testWeight = nullptr;
    CustomButton* m_span = nullptr;
    CustomButton* m_clear = nullptr;
    CustomCheckBox* m_liveTestWeight = nullptr;
    QLabel* m_measurement = nullptr;
    QLabel* m_message = nullptr;
    QFrame* m_steps = nullptr;
    QFormLayout* m_form = nullptr;
    // Both lists hold plain pointers and own nothing; a widget deleted elsewhere would leave a
    // dangling entry.
    QList<QLabel*> m_labels;
    QList<QWidget*> m_fields;
};
