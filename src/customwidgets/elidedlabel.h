#pragma once

#include <QFrame>
#include <QString>

// Text wrapped over as many lines as the label's height holds, the last one
// ending in an ellipsis when text is left over. Reports each change of that
// state once.
class ElidedLabel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(bool isElided READ isElided)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)

public:
    ElidedLabel(const QString& text, QWidget* parent);

    QString text() const { return m_text; }
    void setText(const QString& text);
    bool isElided() const { return m_elided; }
    Qt::Alignment alignment() const { return m_alignment; }
    // Only right alignment (exactly) moves the lines; anything else is left.
    void setAlignment(Qt::Alignment alignment);

signals:
    void elisionChanged(bool elided);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_elided = false;
    QString m_text;
    Qt::Alignment m_alignment = Qt::AlignLeft;
};
