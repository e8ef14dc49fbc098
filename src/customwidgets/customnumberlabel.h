#pragma once

#include <QLabel>

// A number drawn right-aligned on a baseline that stays put whatever the
// digits (digit mode), or plain text centred vertically.
class CustomNumberLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CustomNumberLabel(QWidget* parent);

    bool digitMode() const { return m_digitMode; }
    void setDigitMode(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_digitMode = true;
};
