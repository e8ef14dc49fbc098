#pragma once

#include <QImage>
#include <QLabel>

// A label that paints one image, standing at its bottom-left corner: the
// mark of a field's data-entry attribute beside its editor.
class FieldAttributeIconLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString filename READ fileName)

public:
    FieldAttributeIconLabel(const QString& fileName, QWidget* parent);

    QString fileName() const { return m_fileName; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    QString m_fileName;
};
