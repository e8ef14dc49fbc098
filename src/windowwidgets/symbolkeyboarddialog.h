#pragma once

#include "customwidgets/customdialogbox.h"

#include <QList>
#include <QMap>

#include <functional>

class QKeyEvent;

// The symbol keypad: a picture of the letter keys with a symbol over each,
// shown over the screen without taking the focus. While it is shown the
// next key press is replaced by that key's symbol; the second page holds
// dead keys that turn the following letter into an accented one.
class SymbolKeyboardDialog : public CustomDialogBox
{
    Q_OBJECT

public:
    static constexpr int kPageCount = 2;
    static constexpr const char* kPagePicture = ":/images/symcharacter_%1.png";

    // One translation: the key event it produces, or, for a dead key, the
    // function applied to the next key press (null: the key is swallowed).
    struct MutatorDef {
        int key = Qt::Key_unknown;
        QString text;
        bool deferred = false;
        std::function<QKeyEvent*(QKeyEvent*)> mutator;
    };

    explicit SymbolKeyboardDialog(QWidget* parent);

    void gotoFirstPage();
    // The next page; after the last one back to the first, returning false.
    bool nextPage();
    int currentPage() const { return m_currentPage; }
    // A dead key is waiting for its letter.
    bool hasDeferredMutator() const;
    // Translates the key press; true when the caller should deliver *result
    // (when not null). The caller owns *result.
    bool mutate(QKeyEvent* event, QKeyEvent** result);

    QWidget* picturePanel() const { return m_picturePanel; }

protected:
    QWidget* contents() override;

private:
    void setContent();
    void buildPages();
    void clearDeferred();

    QList<QMap<Qt::Key, MutatorDef>> m_pages;
    MutatorDef m_current;
    QWidget* m_picturePanel = nullptr;
    int m_currentPage = 0;
};
