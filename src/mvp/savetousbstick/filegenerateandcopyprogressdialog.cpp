#include "mvp/savetousbstick/filegenerateandcopyprogressdialog.h"

#include "style/fontfactory.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

FileGenerateAndCopyProgressDialog::FileGenerateAndCopyProgressDialog(const QString& title, const QString& text,
                                                                     int steps)
    : ProgressDialog(title, text, steps)
{
}

QWidget* FileGenerateAndCopyProgressDialog::contents()
{
    auto* holder = new QWidget(this);
    auto* layout = new QVBoxLayout(holder);
    layout->addWidget(ProgressDialog::contents());
    m_label = new QLabel(holder);
    if (!FontFactory::currentConcreteFontFactory.isNull())
        m_label->setFont(FontFactory::current()->addingFieldDialogFieldFont());
    layout->addWidget(m_label);
    m_generateBar = new QProgressBar(holder);
    m_generateBar->setMinimum(0);
    m_generateBar->setMaximum(0);
    m_generateBar->setValue(0);
    layout->addWidget(m_generateBar);
    return holder;
}

void FileGenerateAndCopyProgressDialog::setCopyNumFiles(int n)
{
    setProgress(n);
}

void FileGenerateAndCopyProgressDialog::makeProgressOnCopy()
{
    makeProgress();
}

void FileGenerateAndCopyProgressDialog::setGenerateFileName(const QString& name)
{
    if (m_label)
        m_label->setText(QCoreApplication::translate("SaveToUSB", "Exporting %1", "Popup").arg(name));
}

void FileGenerateAndCopyProgressDialog::setGenerateFileSteps(int n)
{
    if (!m_generateBar)
        return;
    m_generateBar->setMaximum(n);
    m_generateBar->setValue(0);
}

void FileGenerateAndCopyProgressDialog::makeProgressOnGenerate()
{
    if (m_generateBar)
        m_generateBar->setValue(m_generateBar->value() + 1);
}
