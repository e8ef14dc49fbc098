#pragma once

#include <QCheckBox>
#include <QIcon>

// The check box of setup pages: '1' checks it, '0' clears it (both keys also
// travel on to the parent), Return or Enter toggles it. It is drawn by the
// application style sheet, or, in one of its image modes, as the image of its
// state alone (black, grey when disabled), centred or at a top offset.
class CustomCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    CustomCheckBox(QWidget* parent, bool sizeFromImages);

    QSize sizeHint() const override;

    // Only the image, centred both ways; switches the top-image mode off.
    void setCentreAlignIconAndNoText(bool on);
    // Only the image, centred horizontally at `top` pixels from the top;
    // switches the centre-image mode off.
    void setHorizontalCentreAndTopAlignAndNoText(bool on, int top);

    bool isCentreImageMode() const { return m_centreImageMode; }
    bool isTopImageMode() const { return m_topImageMode; }
    int topOffset() const { return m_topOffset; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_centreImageMode = false;
    bool m_topImageMode = false;
    int m_topOffset = 0;
    QIcon m_checkedImage;
    QIcon m_uncheckedImage;
    QIcon m_checkedFocusImage;
    QIcon m_uncheckedFocusImage;
    bool m_sizeFromImages;
};
