#pragma once

#include "windowwidgets/basepage.h"

class CustomFocusableLabel;
class IBluetoothManager;
class QFormLayout;
class QLineEdit;

// One Bluetooth device as the manager knows it, and its live link text: the
// link is measured from the page's making to its end, except for a phone on
// Bluetooth Low Energy.
class BluetoothDiagnosticWidget : public BasePage
{
    Q_OBJECT

public:
    BluetoothDiagnosticWidget(IBluetoothManager* manager, const QVariant& data, QWidget* parent);
    ~BluetoothDiagnosticWidget() override;

    void setDiagnosticInfo(const QString& text);

    PageType pageType() const override { return BluetoothDiagnosticPage; }
    void setChildWidgetFocus() override;
    QList<QWidget*> findAllObjectsToSave() const override { return {}; }

    CustomFocusableLabel* statusBox() const { return m_statusBox; }
    QFormLayout* form() const { return m_form; }

private slots:
    void eh_DiagnosticInfoChanged(QString text);

private:
    void _createAndAddWidgets(QWidget* parent, QFormLayout* form, const QString& label, const QVariant& value);

    IBluetoothManager* m_BtManager;
    QString m_address;
    bool m_measuring = false;
    QFormLayout* m_form = nullptr;
    CustomFocusableLabel* m_statusBox = nullptr;
    QLineEdit* m_focusHolder = nullptr;
};
