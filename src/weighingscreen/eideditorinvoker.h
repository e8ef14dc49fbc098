#pragma once

#include <QModelIndex>
#include <QObject>
#include <QPersistentModelIndex>

// Waits, for one table cell, for the next EID read on any port and hands it
// to the cell's editing; while it waits, EIDs identify no animal on the
// weighing screen. Armed by the table's add-tag and EID edit commands.
class EIDEditorInvoker : public QObject
{
    Q_OBJECT

public:
    EIDEditorInvoker();
    ~EIDEditorInvoker() override;

    void enableEIDScanToInitateEditor(const QModelIndex& index);
    // Gives the state machine its EIDs back; nothing when no scan is armed.
    void disarm();
    bool isArmed() const { return m_armed; }
    QModelIndex armedIndex() const { return m_index; }

signals:
    void startEditOnIndex(const QModelIndex& index, QString eid);

public slots:
    void eh_EIDReceived(QString eid);

private:
    // Cuts the EID relay's connection to the state machine; true when there
    // was one.
    static bool cutStateMachineEids();

    QPersistentModelIndex m_index;
    bool m_armed = false;
    // Whether disarming must give the state machine its EIDs back.
    bool m_restore = false;
};
