#pragma once

#include "serialport/iserialportmanager.h"

#include <QList>
#include <QObject>
#include <QString>

class IFieldManager;
class IPortSetupView;

// Fills one port's setup rows from the serial port manager and stores each
// choice in the port's configuration the moment it is made.
class PortSetupPresenter : public QObject
{
    Q_OBJECT

public:
    PortSetupPresenter(const QString& port, IFieldManager* fieldManager, ISerialPortManager* serialPortManager,
                       IPortSetupView* view, QObject* parent);

    void initialiseView();
    void changeSerialInputToField(const QString& port, const QString& field, const QString& device);
    void changeSerialBarcodeOutputField(const QString& port, const ISerialPortManager::PrintLabel& label);
    void changeOutputFormat(const QString& port, const QString& format);
    // The label choice at that index of the offered list; an empty pair
    // when out of range.
    ISerialPortManager::PrintLabel mapIndextoPrintLabel(int index) const;

    static QString barcodeOutputNoneString();
    // The template of the "Ticket" choice in the language in use now.
    static QString ticketTemplate();
    // A device type's name as the screen shows it.
    static QString deviceText(const QString& label);

private:
    QString _buildBarcodeOutputLabel(const ISerialPortManager::PrintLabel& label) const;
    QString _fieldLongLabel(const QString& name) const;

    QString m_port;
    IFieldManager* m_fieldManager;
    ISerialPortManager* m_serialPortManager;
    IPortSetupView* m_view;
    QList<ISerialPortManager::PrintLabel> m_labels;
};
