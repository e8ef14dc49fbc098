#pragma once

// The soft-key manager as the key listener sees it.
class ISoftKeyMenuManagerForKeyListener
{
public:
    virtual ~ISoftKeyMenuManagerForKeyListener() = default;
    // Soft key 0 (F4) to 4 (F8).
    virtual void softKeyPressed(int index) = 0;
    virtual void homeKeyPressed() = 0;
};
