#pragma once

#include "customwidgets/progressdialog.h"

class QLabel;
class QProgressBar;

// The save-to-stick progress: the overall bar counts the items copied, the
// second bar the lines of the file being written.
class FileGenerateAndCopyProgressDialog : public ProgressDialog
{
    Q_OBJECT
public:
    FileGenerateAndCopyProgressDialog(const QString& title, const QString& text, int steps);

    void setCopyNumFiles(int n);
    void makeProgressOnCopy();
    void setGenerateFileName(const QString& name);
    void setGenerateFileSteps(int n);
    void makeProgressOnGenerate();

    QProgressBar* generateBar() const { return m_generateBar; }
    QLabel* generateLabel() const { return m_label; }

protected:
    QWidget* contents() override;

private:
    QLabel* m_label = nullptr;
    QProgressBar* m_generateBar = nullptr;
};
