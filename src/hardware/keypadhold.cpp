/*
 * Pairs one hold with one release on the keypad resolved at construction; the guarded pointer
 * skips the release if that keypad has been destroyed in between.
 */
#include "hardware/keypadhold.h"

#include "hardware/keypad.h"
#include "namingservice/inamingservice.h"

KeyPadHold::KeyPadHold()
    : m_keyPad(INamingService::isActive()
                   ? qobject_cast<KeyPad*>(INamingService::instance()->resolve(QStringLiteral("KeyPad")))
                   : nullptr)
{
    if (m_keyPad)
        m_keyPad->hold();
}

KeyPadHold::~KeyPadHold()
{
    if (m_keyPad)
        m_keyPad->release();
}
