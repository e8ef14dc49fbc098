#pragma once

#include "customwidgets/customdialogbox.h"

class CustomButton;
class QrWidget;

// "Online Help": the QR code of a help address beside the address itself,
// closed only with its "Close" button.
class QrCodeHelpDialog : public CustomDialogBox
{
    Q_OBJECT

public:
    explicit QrCodeHelpDialog(const QString& url);

    void show();
    QString url() const { return m_url; }
    CustomButton* closeButton() const { return m_closeButton; }
    QrWidget* qrWidget() const { return m_qrWidget; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void accept() override;
    QWidget* contents() override;

private:
    QString m_url;
    CustomButton* m_closeButton = nullptr;
    QrWidget* m_qrWidget = nullptr;
};
