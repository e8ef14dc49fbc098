#pragma once

#include "mvp/portsetup/iportsetupview.h"

#include <QFlags>
#include <QWidget>

class CustomComboBox;
class IFieldManager;
class ISerialPortManager;
class PortSetupPresenter;

// The setup rows of one port under a heading: what its reader fills and
// from which device type, which label it prints on an animal and which
// template it sends on a recorded weight. Used by the serial cable, USB
// and Bluetooth setup pages.
class PortSetupWidget : public QWidget, public IPortSetupView
{
    Q_OBJECT

public:
    enum UIPart {
        Input = 1,
        OutputOnId = 2,
        OutputOnRecord = 4,
    };
    Q_DECLARE_FLAGS(UIParts, UIPart)

    PortSetupWidget(const QString& port, const QString& label, ISerialPortManager* serialPortManager,
                    IFieldManager* fieldManager, QFlags<PortSetupWidget::UIPart> parts, QWidget* parent);

    void populateInputFieldList(const QStringList& texts, const QList<QVariant>& data) override;
    void populateInputDeviceList(const QStringList& texts, const QList<QVariant>& data) override;
    void populateOutputFieldList(const QStringList& texts, const QList<QVariant>& data) override;
    void populateOutputFormatList(const QStringList& texts, const QList<QVariant>& data) override;
    void setInputField(const QString& port, const QString& fieldText, const QString& deviceText) override;
    void setOutputField(const QString& port, const QString& text) override;
    void setOutputFormatOnRecord(const QString& port, const QString& format) override;
    QString getInputField(const QString& port) const override;

    QString port() const { return m_port; }
    UIParts parts() const { return m_parts; }
    CustomComboBox* inputFieldComboBox() const { return m_inputField; }
    CustomComboBox* inputDeviceComboBox() const { return m_inputDevice; }
    CustomComboBox* labelComboBox() const { return m_label; }
    CustomComboBox* templateComboBox() const { return m_template; }

signals:
    void barcodeSelected();

public slots:
    void clearBarcodeSelection();

private slots:
    void eh_inputComboBoxIndexChanged();
    void eh_outputComboBoxIndexChanged();
    void eh_outputRecordFormatComboBoxIndexChanged();

private:
    QString m_port;
    CustomComboBox* m_inputField;
    CustomComboBox* m_inputDevice;
    CustomComboBox* m_label;
    CustomComboBox* m_template;
    ISerialPortManager* m_serialPortManager;
    PortSetupPresenter* m_presenter;
    UIParts m_parts;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(PortSetupWidget::UIParts)
