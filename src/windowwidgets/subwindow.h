#pragma once

#include "windowwidgets/basepage.h"

#include <QGroupBox>
#include <QTimer>

class CustomBorder;
class CustomButton;
class QSpacerItem;

// The frame of one page: placed by the main window at a page location, it
// holds exactly one page, can draw a border that turns thick with a short
// flash when it takes the focus, and can act as a dialog (modal, deleted
// when closed, with an optional exit and OK button row). It answers the key
// listener's questions about its page.
class SubWindow : public QGroupBox
{
    Q_OBJECT

public:
    enum ButtonPosition {
        ButtonsAtBottom = 0,
        NoButtons = 1,
    };

    static constexpr int kFlashStepMs = 300;
    static constexpr int kExitButtonClickMs = 100;
    static constexpr int kDialogInset = 2;

    // With useStyleBorder the style decides whether the custom border
    // exists; without, it always does.
    SubWindow(QWidget* parent, bool useStyleBorder);
    ~SubWindow() override;

    void insertClientAreaChildWidget(BasePage* page);
    void removeClientAreaChildWidget();
    BasePage* page() const { return m_page; }
    // The room the frame keeps around its page: the dialog's inset, the
    // border and the button row.
    QMargins pageMargins() const;

    void setButtonPosition(ButtonPosition position);
    ButtonPosition buttonPosition() const { return m_buttonPosition; }
    void setSubWindowToDialogLike(bool showButtons);
    bool isDialogLike() const { return m_dialogLike; }
    bool hasCustomBorder() const { return m_customBorder; }
    bool isThick() const { return m_thick; }

    void setExitButtonFocus();
    void setOkButtonFocus();
    void showExitButton(bool show);
    void setOKButtonLabel(const QString& text);
    void setExitButtonLabel(const QString& text);
    CustomButton* exitButton() const { return m_exitButton; }
    CustomButton* okButton() const { return m_okButton; }

    void setBasePageFocus();
    bool containsPage(BasePage::PageType* type) const;
    bool showCommonContextMenuItems() const;
    QList<QSharedPointer<AbstractContextAction>> basePageActionList() const;
    bool canProcessWeighKeyPressed();
    bool canProcessHomeKeyPressed();
    bool canProcessRecKeyPressed();
    bool canProcessEscKeyPressed();

    void displayThickBorder();
    void displayThinBorder();
    void setThinBorder();

signals:
    void exitSetupButtonClicked();
    void okButtonClicked();
    void closeThisSubWindowRequest();

public slots:
    // Thick, thin 300 ms later, thick again after 600 ms.
    void setThickBorderWithFlash();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutContent(const QRect& rect);

    QTimer m_flashTimer;
    bool m_customBorder = false;
    bool m_inset = false;
    bool m_dialogLike = false;
    BasePage* m_page = nullptr;
    ButtonPosition m_buttonPosition = NoButtons;
    QWidget* m_buttonRow = nullptr;
    CustomButton* m_exitButton = nullptr;
    CustomButton* m_okButton = nullptr;
    QSpacerItem* m_spacer = nullptr;
    CustomBorder* m_borders[4] = {nullptr, nullptr, nullptr, nullptr};
    bool m_thick = false;
    int m_flashPhase = 0;
};
