#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// What the port setup presenter asks of its view: four lists to fill and
// the port's stored choices to show.
class IPortSetupView
{
public:
    virtual ~IPortSetupView() = default;

    virtual void populateInputFieldList(const QStringList& texts, const QList<QVariant>& data) = 0;
    virtual void populateInputDeviceList(const QStringList& texts, const QList<QVariant>& data) = 0;
    virtual void populateOutputFieldList(const QStringList& texts, const QList<QVariant>& data) = 0;
    virtual void populateOutputFormatList(const QStringList& texts, const QList<QVariant>& data) = 0;
    // Each selects by shown text (the template by its stored value) without
    // change signals; a text that is not offered changes nothing.
    virtual void setInputField(const QString& port, const QString& fieldText, const QString& deviceText) = 0;
    virtual void setOutputField(const QString& port, const QString& text) = 0;
    virtual void setOutputFormatOnRecord(const QString& port, const QString& format) = 0;
    virtual QString getInputField(const QString& port) const = 0;
};
