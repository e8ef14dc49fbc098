#pragma once

#include <QString>
#include <QWidget>

// Draws the QR code of a text: a square symbol sized by the widget's shorter
// side, with one module of white border, the rest of the widget white.
class QrWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QrWidget(QWidget* parent);

    void setQrData(const QString& text);
    QString qrData() const { return m_data; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_data;
};
