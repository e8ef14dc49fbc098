# Fails when a class of the program has no header of its own: each class or
# struct defined at the top of a header under src/ is the header's own, the
# header named after it in lower case (WeighScaleFacade in
# weighscalefacade.h; a simulated device's in simulatedeeprom_sim.h, a board's
# in <name>_am335x.h; underscores do not count), unless the header is one of
# those listed in scripts/class-files.txt, which hold a family of classes that
# belong together. Forward declarations, nested classes and enums are not
# classes of the header.
#
#   cmake -DQUORVEL_SOURCE_DIR=DIR [-DQUORVEL_CLASS_FILES=LIST] -P scripts/check-class-files.cmake
#
# DIR holds src/; LIST is the list of shared headers (default: DIR's
# scripts/class-files.txt), one path under src/ a line (one that ends in "/":
# every header below it), "#" starting a comment.
cmake_minimum_required(VERSION 3.18)
if(NOT QUORVEL_SOURCE_DIR)
  message(FATAL_ERROR "check-class-files: -DQUORVEL_SOURCE_DIR=DIR is needed")
endif()
if(NOT QUORVEL_CLASS_FILES)
  set(QUORVEL_CLASS_FILES "${QUORVEL_SOURCE_DIR}/scripts/class-files.txt")
endif()

set(shared "")
if(EXISTS "${QUORVEL_CLASS_FILES}")
  file(STRINGS "${QUORVEL_CLASS_FILES}" entries)
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE "#.*$" "" entry "${entry}")
    string(STRIP "${entry}" entry)
    if(entry STREQUAL "")
      continue()
    endif()
    list(APPEND shared "${entry}")
  endforeach()
endif()

set(faults "")
foreach(entry IN LISTS shared)
  if(NOT EXISTS "${QUORVEL_SOURCE_DIR}/src/${entry}")
    list(APPEND faults "  src/${entry} is listed but is not there: take it off the list")
  endif()
endforeach()

file(GLOB_RECURSE headers RELATIVE "${QUORVEL_SOURCE_DIR}/src" "${QUORVEL_SOURCE_DIR}/src/*.h")
list(SORT headers)
foreach(header IN LISTS headers)
  set(listed FALSE)
  foreach(entry IN LISTS shared)
    string(LENGTH "${entry}" length)
    string(SUBSTRING "${header}" 0 ${length} start)
    if(header STREQUAL entry OR (entry MATCHES "/$" AND start STREQUAL entry))
      set(listed TRUE)
      break()
    endif()
  endforeach()
  if(listed)
    continue()
  endif()
  get_filename_component(own "${header}" NAME_WE)
  string(REGEX REPLACE "_(sim|am335x)$" "" own "${own}")
  string(REPLACE "_" "" own "${own}")
  string(TOLOWER "${own}" own)
  file(STRINGS "${QUORVEL_SOURCE_DIR}/src/${header}" definitions REGEX "^(class|struct)[ \t]+[A-Za-z_]")
  foreach(line IN LISTS definitions)
    if(line MATCHES ";[ \t]*$")
      continue()
    endif()
    string(REGEX REPLACE "^(class|struct)[ \t]+([A-Za-z_][A-Za-z0-9_]*).*$" "\\2" name "${line}")
    string(REPLACE "_" "" key "${name}")
    string(TOLOWER "${key}" key)
    if(NOT key STREQUAL own)
      list(APPEND faults "  src/${header} defines ${name}, not its own class")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Classes without a header of their own:\n${text}\n"
    "Give each a header named after it in lower case, or, for a family of classes that belong together, "
    "list their header in ${QUORVEL_CLASS_FILES}.")
endif()
