#pragma once

#include <QDialog>

class QLabel;

// The base of every dialog: it covers the whole screen, dims the screen
// behind it and shows a white rounded panel in the middle with an optional
// heading and the dialog's own contents. Nothing is built until the first
// show. Keys reach the dialog's widgets unfiltered by the key listener.
class CustomDialogBox : public QDialog
{
    Q_OBJECT

public:
    CustomDialogBox();
    CustomDialogBox(QWidget* parent, const QString& message, Qt::WindowFlags flags, bool wordWrap);
    CustomDialogBox(QWidget* parent, const QString& message, const QString& title, Qt::WindowFlags flags,
                    bool wordWrap);
    // Parented to the registered main window, when there is one.
    CustomDialogBox(const QString& message, const QString& title, Qt::WindowFlags flags, bool wordWrap);

    void setTitle(const QString& title);
    QString title() const { return m_title; }
    void setMessage(const QString& message);
    QString message() const { return m_message; }

    QWidget* contentsPanel() const { return m_contentsPanel; }
    QLabel* headingLabel() const { return m_headingLabel; }
    QLabel* messageLabel() const { return m_messageLabel; }

    void setVisible(bool visible) override;

    // The registered main window, or null.
    static QWidget* registeredMainWindow();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // Builds heading, contents and panel; runs once, at the first show (a
    // subclass may call it earlier).
    virtual void initialize();
    // The widget shown in the panel below the heading: by default the
    // message label.
    virtual QWidget* contents();
    // Makes the panel taller, still centred, when its contents need more
    // than two thirds of the screen, up to the whole screen; never smaller.
    void fitPanelToContents();

private:
    QWidget* m_contentsPanel = nullptr;
    QString m_message;
    QString m_title;
    bool m_wordWrap = false;
    QLabel* m_headingLabel = nullptr;
    QLabel* m_messageLabel = nullptr;
};
