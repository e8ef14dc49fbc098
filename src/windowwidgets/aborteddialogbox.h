#pragma once

#include "customwidgets/customdialogbox.h"

class QLabel;

// The notice that the program ended abnormally: after a run that left its
// abort marker behind, or with the database's message when the database
// failed its check at start-up. Any key closes it, and closing it removes
// the abort marker.
class AbortedDialogBox : public CustomDialogBox
{
    Q_OBJECT

public:
    AbortedDialogBox();
    ~AbortedDialogBox() override;

    // Empty details: the previous run's notice, with its stored abort
    // message; otherwise the details are shown.
    void populateDialog(const QString& details);
    // Hides the crash sentence, leaving the title and the message.
    void hideLable();

    QLabel* headerLabel() const { return m_headerLabel; }
    QLabel* detailsLabel() const { return m_messageLabel; }

    // Set from the first show of a notice until it is destroyed; the USB
    // screens hold back while it is set.
    static bool m_isVisible;

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    QWidget* contents() override;

private:
    static QString modelName();
    // The message below the heading, as wide as the panel lets it be.
    void setDetails(const QString& details);

    QLabel* m_headerLabel = nullptr;
    QLabel* m_messageLabel = nullptr;
};
