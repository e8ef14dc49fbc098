#include "windowwidgets/symbolkeyboarddialog.h"

#include "style/styleattributelibrary.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QPointer>

namespace {

// Plain translation: a key with its text, nothing deferred.
SymbolKeyboardDialog::MutatorDef symbolKeyDef(int key, const QString& text)
{
    SymbolKeyboardDialog::MutatorDef def;
    def.key = key;
    def.text = text;
    def.mutator = [](QKeyEvent*) -> QKeyEvent* { return nullptr; };
    return def;
}

// A dead key: the listed letters become their accented forms, with the
// given key code or, when 0, the accented character's code.
SymbolKeyboardDialog::MutatorDef symbolDeadKeyDef(int key, const QMap<Qt::Key, QPair<int, QChar>>& letters)
{
    SymbolKeyboardDialog::MutatorDef def;
    def.key = key;
    def.deferred = true;
    def.mutator = [letters](QKeyEvent* event) -> QKeyEvent* {
        const auto it = letters.constFind(Qt::Key(event->key()));
        if (it == letters.constEnd())
            return nullptr;
        return new QKeyEvent(QEvent::KeyPress, it->first, event->modifiers(), QString(it->second), false, 1);
    };
    return def;
}

QPair<int, QChar> symbolAccented(ushort code)
{
    return qMakePair(int(code), QChar(code));
}

} // namespace

SymbolKeyboardDialog::SymbolKeyboardDialog(QWidget* parent)
    : CustomDialogBox(parent, QString(), Qt::WindowFlags(), false)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // The picture panel takes the focus within the dialog while it is built;
    // the editor behind the keypad must keep it.
    QPointer<QWidget> focus = QApplication::focusWidget();
    initialize();
    if (focus && QApplication::focusWidget() != focus)
        focus->setFocus(Qt::OtherFocusReason);

    const QPixmap picture(QString::fromLatin1(kPagePicture).arg(0));
    if (QWidget* panel = contentsPanel()) {
        if (panel->width() < picture.width() || panel->height() < picture.height()) {
            const int margin = StyleAttributeLibrary::current()->symbolImageMargin();
            panel->setGeometry((width() - picture.width()) / 2, (height() - picture.height()) / 2,
                               picture.width() + margin, picture.height() + margin);
        }
    }
    buildPages();
    clearDeferred();
}

QWidget* SymbolKeyboardDialog::contents()
{
    m_picturePanel = new QWidget(this);
    m_picturePanel->setObjectName(QStringLiteral("SymbolKeyboardPicture"));
    m_picturePanel->setAttribute(Qt::WA_StyledBackground);
    m_picturePanel->setFocusPolicy(Qt::NoFocus);
    m_currentPage = 0;
    setContent();
    return m_picturePanel;
}

void SymbolKeyboardDialog::setContent()
{
    if (!m_picturePanel)
        return;
    m_picturePanel->setStyleSheet(QStringLiteral("background-image: url(\"%1\");background-repeat: no-repeat;"
                                                 "background-position: center;")
                                      .arg(QString::fromLatin1(kPagePicture).arg(m_currentPage)));
}

void SymbolKeyboardDialog::gotoFirstPage()
{
    m_currentPage = 0;
    setContent();
}

bool SymbolKeyboardDialog::nextPage()
{
    if (m_currentPage == kPageCount - 1) {
        gotoFirstPage();
        return false;
    }
    ++m_currentPage;
    setContent();
    return true;
}

bool SymbolKeyboardDialog::hasDeferredMutator() const
{
    return m_current.deferred;
}

void SymbolKeyboardDialog::clearDeferred()
{
    m_current = MutatorDef();
    m_current.key = Qt::Key_unknown;
    m_current.mutator = [](QKeyEvent*) -> QKeyEvent* { return nullptr; };
}

bool SymbolKeyboardDialog::mutate(QKeyEvent* event, QKeyEvent** result)
{
    if (!event || !result)
        return false;
    if (m_current.deferred) {
        event->accept();
        *result = m_current.mutator ? m_current.mutator(event) : nullptr;
        clearDeferred();
        return true;
    }
    const QMap<Qt::Key, MutatorDef>& page = m_pages.at(m_currentPage);
    const auto it = page.constFind(Qt::Key(event->key()));
    const MutatorDef def = it != page.constEnd() ? *it : symbolKeyDef(event->key(), event->text());
    m_current = def;
    // A dead key produces no key event of its own.
    *result = def.deferred ? nullptr : new QKeyEvent(QEvent::KeyPress, def.key, Qt::NoModifier, def.text, false, 1);
    return !def.deferred;
}

void SymbolKeyboardDialog::buildPages()
{
    QMap<Qt::Key, MutatorDef> common;
    const struct {
        Qt::Key pressed;
        int key;
        ushort character;
    } symbols[] = {
        {Qt::Key_Q, Qt::Key_Exclam, '!'},         {Qt::Key_W, Qt::Key_At, '@'},
        {Qt::Key_E, Qt::Key_NumberSign, '#'},     {Qt::Key_R, Qt::Key_Percent, '%'},
        {Qt::Key_T, Qt::Key_AsciiCircum, '^'},    {Qt::Key_Y, Qt::Key_Ampersand, '&'},
        {Qt::Key_U, Qt::Key_multiply, '*'},       {Qt::Key_I, Qt::Key_ParenLeft, '('},
        {Qt::Key_O, Qt::Key_ParenRight, ')'},     {Qt::Key_P, Qt::Key_Question, '?'},
        {Qt::Key_A, Qt::Key_Colon, ':'},          {Qt::Key_S, Qt::Key_Underscore, '_'},
        {Qt::Key_D, Qt::Key_Plus, '+'},           {Qt::Key_F, Qt::Key_Minus, '-'},
        {Qt::Key_G, Qt::Key_Equal, '='},          {Qt::Key_H, Qt::Key_Dollar, '$'},
        {Qt::Key_J, Qt::Key_sterling, 0x00A3},    {Qt::Key_K, Qt::Key_yen, 0x00A5},
        {Qt::Key_L, Qt::Key_unknown, 0x20AC},
    };
    for (const auto& s : symbols)
        common.insert(s.pressed, symbolKeyDef(s.key, QString(QChar(s.character))));
    // The camera key: the main window's Print shortcut takes a screenshot.
    common.insert(Qt::Key_Z, symbolKeyDef(Qt::Key_Print, QString()));

    QMap<Qt::Key, MutatorDef> accents;
    accents.insert(Qt::Key_Q, symbolDeadKeyDef(Qt::Key_Dead_Acute, {{Qt::Key_A, symbolAccented(0xC1)},
                                                                    {Qt::Key_E, symbolAccented(0xC9)},
                                                                    {Qt::Key_I, symbolAccented(0xCD)},
                                                                    {Qt::Key_O, symbolAccented(0xD3)},
                                                                    {Qt::Key_U, symbolAccented(0xDA)}}));
    accents.insert(Qt::Key_W, symbolDeadKeyDef(Qt::Key_Dead_Circumflex, {{Qt::Key_A, symbolAccented(0xC2)},
                                                                         {Qt::Key_E, symbolAccented(0xCA)},
                                                                         {Qt::Key_O, symbolAccented(0xD4)}}));
    accents.insert(Qt::Key_E, symbolDeadKeyDef(Qt::Key_Dead_Grave, {{Qt::Key_A, symbolAccented(0xC0)}}));
    accents.insert(Qt::Key_R, symbolDeadKeyDef(Qt::Key_Dead_Tilde, {{Qt::Key_A, symbolAccented(0xC3)},
                                                                    {Qt::Key_O, symbolAccented(0xD5)}}));
    accents.insert(Qt::Key_T, symbolDeadKeyDef(Qt::Key_unknown, {{Qt::Key_U, symbolAccented(0xDC)}}));
    accents.insert(Qt::Key_A, symbolDeadKeyDef(Qt::Key_Dead_Cedilla,
                                               {{Qt::Key_C, qMakePair(int(Qt::Key_cedilla), QChar(0xC7))}}));
    accents.insert(Qt::Key_S, symbolKeyDef(Qt::Key_masculine, QString(QChar(0x00BA))));
    accents.insert(Qt::Key_D, symbolKeyDef(Qt::Key_unknown, QString(QChar(0x00AA))));
    accents.insert(Qt::Key_F, symbolKeyDef(Qt::Key_unknown, QString(QChar(0x00AB))));
    accents.insert(Qt::Key_G, symbolKeyDef(Qt::Key_unknown, QString(QChar(0x00BB))));

    m_pages = {common, accents};
}
