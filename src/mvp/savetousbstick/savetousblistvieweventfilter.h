#pragma once

#include <QObject>

// Swallows Return and Enter on the list of saved items, where they would
// start editing a name; every other event goes through.
class SaveToUsbListViewEventFilter : public QObject
{
    Q_OBJECT

public:
    explicit SaveToUsbListViewEventFilter(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
