#pragma once

#include "windowwidgets/basepage.h"

class QFormLayout;
class QLabel;

// The unit's identity and software: version and build, model, serial number,
// Bluetooth address and, in trade mode, the weights-and-measures counters.
// Every value is read when the page is built; reopening it refreshes them.
class AboutWidget : public BasePage
{
    Q_OBJECT

public:
    explicit AboutWidget(QWidget* parent);

    PageType pageType() const override { return AboutPage; }
    QList<QWidget*> findAllObjectsToSave() const override { return {}; }

    // The value shown for a caption, or a null string when the page has no
    // such row (for tests and the screenshot checks).
    QString valueFor(const QString& caption) const;
    QStringList captions() const;

    // "<version>.<build number>"; the branch row is shown only for other
    // branches than "master" and "main".
    static QString softwareVersionText(const char* version, const char* buildNumber);
    static bool showsBranch(const QString& branch);
    // The revision time stamp up to its first "+": the zone is cut off.
    static QString lastChangedText(const QString& timeStamp);

private:
    void addRow(const QString& caption, const QString& value, QWidget* body, QFormLayout* form);
    void createCalibrationCountWidgets(QWidget* body, QFormLayout* form);
    void createConfigurationsCountWidgets(QWidget* body, QFormLayout* form);
    void _createBluetoothAddressWidgets(QWidget* body, QFormLayout* form);
    void addCounterRow(const QString& caption, const QString& toolTip, qint32 count, QWidget* body, QFormLayout* form);

    QList<QPair<QLabel*, QLabel*>> m_rows;
};
