#pragma once

#include <QtGlobal>

namespace WeighScalePortPrivate {

// Reads and writes "celltable.xml" in the working directory: up to ten cell
// codes, each with a sensitivity. A service file; the engine does not use it.
class CellTableXmlSettings
{
public:
    static constexpr int kMaxRows = 10;
    static constexpr const char* kFileName = "celltable.xml";

    CellTableXmlSettings();

    // Appends the file's cells to those held (at most ten are held); a missing
    // or unreadable file, or another root element, reads nothing.
    void loadXml();
    // Writes the held cells; a failure is logged and leaves the file alone.
    void saveXml();
    // The entry's value for 0 to count - 1; -1 for any other index.
    int getCellCode(int index) const;
    double getSensitivity(int index) const;
    int count() const { return m_nrows; }
    // Holds one more entry; false when ten are held.
    bool append(int code, double sensitivity);

private:
    int m_nrows = 0;
    int m_codes[kMaxRows];
    double m_sensitivities[kMaxRows];
};

} // namespace WeighScalePortPrivate
