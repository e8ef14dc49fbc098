# Writes the MAC-prefix vendor table that the Wi-Fi manager names access-point
# clients with, from the IEEE registry data that Debian ships (package
# ieee-data): one line per prefix, six upper-case hexadecimal digits, a space
# and the organisation's name, after a few comment lines; the prefixes of
# common virtual network adapters close the list.
#   cmake -DOUI=/usr/share/ieee-data/oui.txt -DOUTPUT=<file> -P generate-mac-prefixes.cmake
set(lines
  "# MAC address prefixes and the makers of network adapters."
  "# Generated at build time from the IEEE registry data (oui.txt)."
  "# Format: six upper-case hexadecimal digits, a space, the vendor's name."
  "# A prefix listed twice takes the vendor of its last line."
  "#")
if(EXISTS "${OUI}")
  file(READ "${OUI}" content)
  # HTML entities and semicolons would break the list of lines.
  string(REPLACE "&amp;" "&" content "${content}")
  string(REPLACE ";" "," content "${content}")
  string(REPLACE "\r" "" content "${content}")
  string(REGEX MATCHALL "[0-9A-F][0-9A-F]-[0-9A-F][0-9A-F]-[0-9A-F][0-9A-F][ \t]+\\(hex\\)[^\n]*" entries "${content}")
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE "^([0-9A-F][0-9A-F])-([0-9A-F][0-9A-F])-([0-9A-F][0-9A-F])[ \t]+\\(hex\\)[ \t]*(.*)$"
      "\\1\\2\\3 \\4" line "${entry}")
    string(STRIP "${line}" line)
    string(SUBSTRING "${line}" 0 93 line)
    list(APPEND lines "${line}")
  endforeach()
else()
  message(WARNING "IEEE registry data not found at ${OUI} (Debian package ieee-data): "
                  "the MAC-prefix table holds only the virtual adapters")
endif()
list(APPEND lines
  "525400 QEMU Virtual NIC"
  "B0C420 Bochs Virtual NIC"
  "DEADCA PearPC Virtual NIC"
  "00FFD1 Cooperative Linux virtual NIC")
string(REPLACE ";" "\n" text "${lines}")
file(WRITE "${OUTPUT}.tmp" "${text}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
