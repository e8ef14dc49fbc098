#include "serialport/zebraticketprinter.h"

const QString ZebraTicketPrinter::kFormRecallLine = QStringLiteral("FR\"EIDVID\"");
const QString ZebraTicketPrinter::kVariableDataStart = QStringLiteral("?");

ZebraTicketPrinter::ZebraTicketPrinter(QObject* parent)
    : QObject(parent)
{
}

QString ZebraTicketPrinter::generateTicket(const AVMap& record) const
{
    if (m_barcodeFieldName.isEmpty() || m_textFieldName.isEmpty())
        return QString();
    return _terminateLine(kFormRecallLine) + _terminateLine(kVariableDataStart)
        + _terminateLine(printableValue(record, m_barcodeFieldName))
        + _terminateLine(printableValue(record, m_textFieldName));
}

QString ZebraTicketPrinter::_terminateLine(const QString& line)
{
    return line + QLatin1Char('\n');
}

// Each value is one line of variable data: a line end inside it would start
// the next line or a printer command, so it becomes a space.
QString ZebraTicketPrinter::printableValue(const AVMap& record, const QString& column)
{
    QString value = record.value(column).toString();
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}
