#pragma once

#include <QAbstractButton>
#include <QSize>

// The flat push button of dialogs and service pages: a rounded frame, filled
// black with white text while focused; Return or Enter clicks it after
// showing it pressed for a moment.
class CustomButton : public QAbstractButton
{
    Q_OBJECT

public:
    // How long Return or Enter shows the button pressed before clicked().
    static constexpr int kReturnClickMs = 100;

    CustomButton(QWidget* parent, bool moveTextBoxTopLeftOutwards, bool alignAbsCentreText);

    QSize sizeHint() const override { return m_sizeHint; }
    void setSizeHint(const QSize& size) { m_sizeHint = size; }
    void setMoveTextBoxTopLeftOutwards(bool move);
    void setAlignAbsCentreText(bool centre);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_moveTextBoxTopLeftOutwards;
    bool m_alignAbsCentreText;
    QSize m_sizeHint{100, 10};
};
