# AUTOMOC through cmake/moc-wrapper.sh.in: moc reads the project's headers
# and, instead of the Qt and Qwt headers they include, a file written here
# once at configure time that declares what moc would learn from those: each
# of their QObject and gadget classes (so that a signal's QWidget* argument is
# registered for queued connections as before) and each metatype they declare.
# The generated code is the same; a cold build spends a fraction of the time
# in moc. QUORVEL_FAST_MOC=OFF runs moc as Qt ships it.
option(QUORVEL_FAST_MOC "Run AUTOMOC's moc without preprocessing the Qt headers" ON)

function(quorvel_fast_moc_prepare qwt_include_dir)
  if(NOT QUORVEL_FAST_MOC)
    return()
  endif()
  if(CMAKE_VERSION VERSION_LESS 3.19)
    message(STATUS "CMake before 3.19 reads no JSON; AUTOMOC runs moc as shipped")
    return()
  endif()
  get_target_property(real Qt5::moc IMPORTED_LOCATION)
  set(dir "${PROJECT_BINARY_DIR}/moc")
  set(knowledge "${dir}/qt_declarations.h")
  file(MAKE_DIRECTORY "${dir}")

  # Every Qt module the project uses, and all of Qwt.
  set(umbrella "")
  foreach(module QtCore QtGui QtWidgets QtNetwork QtSql QtXml QtDBus QtTest QtWebKitWidgets)
    string(APPEND umbrella "#include <${module}>\n")
  endforeach()
  file(GLOB qwt_headers "${qwt_include_dir}/*.h")
  foreach(header ${qwt_headers})
    get_filename_component(name "${header}" NAME)
    string(APPEND umbrella "#include <${name}>\n")
  endforeach()
  file(WRITE "${dir}/umbrella.h" "${umbrella}")

  set(includes "-I${qwt_include_dir}")
  foreach(target Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Network Qt5::Sql Qt5::Xml Qt5::DBus Qt5::Test
                 Qt5::WebKitWidgets)
    get_target_property(dirs ${target} INTERFACE_INCLUDE_DIRECTORIES)
    foreach(d ${dirs})
      list(APPEND includes "-I${d}")
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES includes)
  # The compiler's own macros, as AUTOMOC gives moc, so that the headers take
  # the branches they take in the build.
  execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -std=c++17 -dM -E -x c++ /dev/null
                  OUTPUT_FILE "${dir}/predefs.h" RESULT_VARIABLE status)
  if(status EQUAL 0)
    execute_process(COMMAND "${real}" ${includes} --include "${dir}/predefs.h" -E "${dir}/umbrella.h"
                    OUTPUT_FILE "${dir}/umbrella.i" RESULT_VARIABLE status ERROR_QUIET)
  endif()
  if(status EQUAL 0)
    execute_process(COMMAND "${real}" --output-json -o "${dir}/umbrella_moc.cpp" "${dir}/umbrella.i"
                    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  endif()
  if(NOT status EQUAL 0)
    message(WARNING "moc could not read the Qt headers (${status}); AUTOMOC runs moc as shipped")
    set(QUORVEL_FAST_MOC OFF PARENT_SCOPE)
    return()
  endif()

  file(READ "${dir}/umbrella_moc.cpp.json" json)
  string(JSON count LENGTH "${json}" classes)
  set(lines "// Written by cmake/QuorvelMoc.cmake: what moc learns from the Qt and Qwt headers.\n")
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON class GET "${json}" classes ${i})
    string(JSON name GET "${class}" qualifiedClassName)
    string(JSON object ERROR_VARIABLE no_object GET "${class}" object)
    if(no_object OR NOT object)
      set(body "Q_GADGET")
    else()
      set(body "Q_OBJECT")
    endif()
    string(REPLACE "::" ";" parts "${name}")
    list(POP_BACK parts short)
    set(declaration "class ${short} { ${body} };")
    list(REVERSE parts)
    foreach(namespace ${parts})
      set(declaration "namespace ${namespace} { ${declaration} }")
    endforeach()
    string(APPEND lines "${declaration}\n")
  endforeach()
  file(STRINGS "${dir}/umbrella.i" metatypes REGEX "^Q_DECLARE_METATYPE\\(")
  foreach(line ${metatypes})
    string(APPEND lines "${line}\n")
  endforeach()
  file(WRITE "${knowledge}.new" "${lines}")
  # Rewritten only when it changes: every moc output depends on it.
  configure_file("${knowledge}.new" "${knowledge}" COPYONLY)

  set(QUORVEL_MOC_REAL "${real}")
  set(QUORVEL_MOC_KNOWLEDGE "${knowledge}")
  configure_file("${PROJECT_SOURCE_DIR}/cmake/moc-wrapper.sh.in" "${dir}/moc-wrapper.sh" @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
  set(QUORVEL_MOC_WRAPPER "${dir}/moc-wrapper.sh" PARENT_SCOPE)
endfunction()

# Gives every AUTOMOC target below dir the wrapper.
function(quorvel_fast_moc_apply dir)
  if(NOT QUORVEL_FAST_MOC OR NOT QUORVEL_MOC_WRAPPER)
    return()
  endif()
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE "${QUORVEL_MOC_WRAPPER}")
    endif()
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    quorvel_fast_moc_apply("${subdir}")
  endforeach()
endfunction()
