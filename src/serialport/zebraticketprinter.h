#pragma once

#include "database/idatabasetable.h"

#include <QObject>
#include <QString>

// Builds the label ticket for a printer that holds the stored form "EIDVID":
// recall of the form, then the barcode field's value and the text field's
// value as the form's variable data.
class ZebraTicketPrinter : public QObject
{
    Q_OBJECT
public:
    static const QString kFormRecallLine;
    static const QString kVariableDataStart;

    explicit ZebraTicketPrinter(QObject* parent);

    void setBarcodeFieldName(const QString& name) { m_barcodeFieldName = name; }
    void setTextFieldName(const QString& name) { m_textFieldName = name; }

    // Four lines, each ended by one line feed; empty when either column name
    // is empty.
    QString generateTicket(const AVMap& record) const;

private:
    static QString _terminateLine(const QString& line);
    static QString printableValue(const AVMap& record, const QString& column);

    QString m_textFieldName;
    QString m_barcodeFieldName;
};
