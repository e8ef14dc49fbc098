# AUTOMOC through cmake/moc-wrapper.sh.in: moc reads the project's headers
# and, instead of the Qt and Qwt headers they include, a file written here
# once at configure time that declares what moc would learn from those: each
# of their QObject and gadget classes (so that a signal's QWidget* argument is
# registered for queued connections as before), each metatype they declare,
# and every macro that Qt's global and configuration headers define with the
# configuration's definitions (QT_NO_DEBUG outside Debug). The generated code
# is the same; a cold build spends a fraction of the time in moc.
# QUORVEL_FAST_MOC=OFF runs moc as Qt ships it.
#
# Only files whose outcome cannot differ go that way: cmake/moc-gate.awk
# sends to stock moc, with AUTOMOC's own arguments, every file that itself or
# through a project header it includes holds a preprocessor condition on a
# macro that the command line does not define or that a Qt header defines or
# tests (QT_DEBUG, SQLITE_OK, Q_OS_LINUX ...), or an include it cannot follow.
#
# The one rule it imposes: a header that names a Qt QObject class in a
# signal, slot or invokable includes that class's header, never only
# declares it ("class QUdpSocket;"): this moc knows every Qt QObject class and
# registers the argument's type, which needs the whole class. The modules
# declared are those of the Qt targets the project links; a Qt module the
# wrapper does not know fails the configuration. The test
# build/moc-identity (scripts/check-moc.py) runs stock moc on the headers
# changed since the last checked commit and fails on any difference from
# the wrapper's output; build/moc-probe holds the wrapper to stock moc on a
# header of conditions it must not decide itself (tests/moc/probe.h).
option(QUORVEL_FAST_MOC "Run AUTOMOC's moc without preprocessing the Qt headers" ON)

function(quorvel_fast_moc_prepare qwt_include_dir)
  if(NOT QUORVEL_FAST_MOC)
    return()
  endif()
  # The declarations hold for one configuration's definitions.
  get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
  if(multi_config)
    message(STATUS "A generator of several configurations: AUTOMOC runs moc as shipped")
    set(QUORVEL_FAST_MOC OFF PARENT_SCOPE)
    return()
  endif()
  set(dir "${PROJECT_BINARY_DIR}/moc")
  set(knowledge "${dir}/qt_declarations.h")
  file(MAKE_DIRECTORY "${dir}")

  # Every Qt module that a target of the project links, directly or through
  # another module, and all of Qwt.
  quorvel_fast_moc_linked_qt_modules("${PROJECT_SOURCE_DIR}" modules)
  set(known_modules Core Gui Widgets Network Sql Xml DBus Test WebKit WebKitWidgets PrintSupport OpenGL
                    Positioning Sensors Qml Quick Multimedia MultimediaWidgets)
  set(umbrella "")
  set(qt_umbrella "")
  set(includes "-I${qwt_include_dir}")
  set(definitions "")
  set(compile_options "")
  set(config_definitions "")
  set(config_headers "#include <QtCore/qglobal.h>\n")
  foreach(module ${modules})
    if(NOT module IN_LIST known_modules)
      message(FATAL_ERROR "cmake/QuorvelMoc.cmake does not know the Qt module ${module}: add it to "
        "known_modules once its QObject classes are seen by the wrapper (or configure with -DQUORVEL_FAST_MOC=OFF)")
    endif()
    string(APPEND umbrella "#include <Qt${module}>\n")
    string(APPEND qt_umbrella "#include <Qt${module}>\n")
    string(TOLOWER "${module}" lower)
    get_target_property(dirs Qt5::${module} INTERFACE_INCLUDE_DIRECTORIES)
    foreach(d ${dirs})
      list(APPEND includes "-I${d}")
      if(EXISTS "${d}/qt${lower}-config.h")
        string(APPEND config_headers "#include <qt${lower}-config.h>\n")
      endif()
    endforeach()
    # Qt's global header refuses code without the options it was built for
    # (-fPIC).
    get_target_property(options Qt5::${module} INTERFACE_COMPILE_OPTIONS)
    foreach(option ${options})
      if(option AND NOT option MATCHES "[$<>]")
        list(APPEND compile_options "${option}")
      endif()
    endforeach()
    get_target_property(defs Qt5::${module} INTERFACE_COMPILE_DEFINITIONS)
    foreach(def ${defs})
      quorvel_fast_moc_configuration_value("${def}" value known)
      if(NOT known)
        message(WARNING "cmake/QuorvelMoc.cmake cannot evaluate the definition ${def} of Qt5::${module}; "
          "AUTOMOC runs moc as shipped")
        set(QUORVEL_FAST_MOC OFF PARENT_SCOPE)
        return()
      endif()
      if(value)
        list(APPEND definitions "-D${value}")
        if(NOT value MATCHES "^QT_[A-Z0-9]+_LIB$")
          list(APPEND config_definitions "${value}")
        endif()
      endif()
    endforeach()
  endforeach()
  file(GLOB qwt_headers "${qwt_include_dir}/*.h")
  foreach(header ${qwt_headers})
    get_filename_component(name "${header}" NAME)
    string(APPEND umbrella "#include <${name}>\n")
  endforeach()
  file(WRITE "${dir}/umbrella.h" "${umbrella}")
  # The compiler stops at a Qwt header whose module is not installed, which
  # moc passes over: the macros' pass reads Qt's modules only.
  file(WRITE "${dir}/umbrella_qt.h" "${qt_umbrella}")
  file(WRITE "${dir}/config_headers.h" "${config_headers}")
  list(REMOVE_DUPLICATES includes)
  list(REMOVE_DUPLICATES definitions)
  list(REMOVE_DUPLICATES compile_options)
  # A new Qwt or moc reruns the configuration, which writes the wrapper and the
  # declarations anew.
  get_target_property(real Qt5::moc IMPORTED_LOCATION)
  set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               "${qwt_include_dir}/qwt_global.h" "${real}")
  # The compiler's own macros, as AUTOMOC gives moc, so that the headers take
  # the branches they take in the build.
  execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -std=c++17 -dM -E -x c++ /dev/null
                  OUTPUT_FILE "${dir}/predefs.h" RESULT_VARIABLE status)
  if(status EQUAL 0)
    execute_process(COMMAND "${real}" ${definitions} ${includes} --include "${dir}/predefs.h" -E "${dir}/umbrella.h"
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

  # The macros of Qt's global header and of each module's configuration, as
  # the compiler sees them with the modules' definitions.
  if(status EQUAL 0)
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -std=c++17 ${compile_options} -dM -E ${definitions} ${includes}
                            -x c++ "${dir}/config_headers.h"
                    OUTPUT_FILE "${dir}/qt_macros.h" RESULT_VARIABLE status ERROR_QUIET)
  endif()
  # Every macro that a Qt header defines, tests or expands: a
  # condition on one of them is left to stock moc (cmake/moc-gate.awk).
  if(status EQUAL 0)
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -std=c++17 ${compile_options} -dU -E ${definitions} ${includes}
                            -x c++ "${dir}/umbrella_qt.h"
                    OUTPUT_FILE "${dir}/qt_used_macros.h" RESULT_VARIABLE status ERROR_QUIET)
  endif()
  if(NOT status EQUAL 0)
    message(WARNING "the compiler could not read Qt's global header (${status}); AUTOMOC runs moc as shipped")
    set(QUORVEL_FAST_MOC OFF PARENT_SCOPE)
    return()
  endif()

  # moc's description of each class, one line a key: a class's own keys are
  # the ones indented by twelve spaces, "className" first and its name last
  # (moc sorts them). Read in one pass: a JSON query per class re-reads the
  # whole description, seconds of every configuration.
  file(STRINGS "${dir}/umbrella_moc.cpp.json" keys
       REGEX "^            \"(className|object|qualifiedClassName)\": ")
  set(lines "// Written by cmake/QuorvelMoc.cmake: what moc learns from the Qt and Qwt headers.\n")
  # Each only where the command line has not defined it (a target's own
  # definitions, moc's predefined macros): the headers define most of them
  # only then, and a target that does not link a module must not see its
  # QT_<MODULE>_LIB.
  file(READ "${dir}/qt_macros.h" macros)
  string(REGEX REPLACE "#define ([A-Za-z_][A-Za-z0-9_]*)([^\n]*)\n" "#ifndef \\1\n#define \\1\\2\n#endif\n"
         macros "${macros}")
  foreach(definition ${definitions})
    string(REGEX REPLACE "^-D([A-Za-z_][A-Za-z0-9_]*).*" "\\1" name "${definition}")
    string(REGEX REPLACE "#ifndef ${name}\n#define ${name}[^\n]*\n#endif\n" "" macros "${macros}")
  endforeach()
  string(APPEND lines "${macros}")
  set(body "Q_GADGET")
  foreach(key ${keys})
    if(key MATCHES "\"className\": ")
      set(body "Q_GADGET")
    elseif(key MATCHES "\"object\": true")
      set(body "Q_OBJECT")
    elseif(key MATCHES "\"qualifiedClassName\": \"([^\"]+)\"")
      string(REPLACE "::" ";" parts "${CMAKE_MATCH_1}")
      list(POP_BACK parts short)
      set(declaration "class ${short} { ${body} };")
      list(REVERSE parts)
      foreach(namespace ${parts})
        set(declaration "namespace ${namespace} { ${declaration} }")
      endforeach()
      string(APPEND lines "${declaration}\n")
    endif()
  endforeach()
  file(STRINGS "${dir}/umbrella.i" metatypes REGEX "^Q_DECLARE_METATYPE\\(")
  foreach(line ${metatypes})
    string(APPEND lines "${line}\n")
  endforeach()
  file(WRITE "${knowledge}.new" "${lines}")
  # Rewritten only when it changes: every moc output depends on it.
  configure_file("${knowledge}.new" "${knowledge}" COPYONLY)
  file(STRINGS "${dir}/qt_macros.h" defined_lines REGEX "^#define ")
  file(STRINGS "${dir}/qt_used_macros.h" used_lines REGEX "^#(define|undef) ")
  set(names "")
  foreach(line ${defined_lines} ${used_lines})
    if(line MATCHES "^#[a-z]+ ([A-Za-z_][A-Za-z0-9_]*)")
      list(APPEND names "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)
  list(SORT names)
  string(REPLACE ";" "\n" qt_names "${names};")
  file(WRITE "${dir}/qt_macro_names.txt.new" "${qt_names}")
  configure_file("${dir}/qt_macro_names.txt.new" "${dir}/qt_macro_names.txt" COPYONLY)

  set(QUORVEL_MOC_REAL "${real}")
  set(QUORVEL_MOC_KNOWLEDGE "${knowledge}")
  set(QUORVEL_MOC_QT_NAMES "${dir}/qt_macro_names.txt")
  set(QUORVEL_MOC_GATE "${PROJECT_SOURCE_DIR}/cmake/moc-gate.awk")
  list(REMOVE_DUPLICATES config_definitions)
  string(REPLACE ";" " " QUORVEL_MOC_CONFIG_DEFINITIONS "${config_definitions}")
  # The wrapper names the moc behind it, its version and its file's time:
  # another moc writes another wrapper, and AUTOMOC runs every moc again when
  # its executable is newer than the outputs.
  execute_process(COMMAND "${real}" -v OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE
                  ERROR_VARIABLE version_error)
  file(TIMESTAMP "${real}" stamp "%Y-%m-%dT%H:%M:%S" UTC)
  file(SIZE "${real}" size)
  set(QUORVEL_MOC_IDENTITY "${version}${version_error}, ${size} bytes of ${stamp}")
  string(REPLACE "\n" " " QUORVEL_MOC_IDENTITY "${QUORVEL_MOC_IDENTITY}")
  # What the build's first step compares with the moc and Qwt it finds
  # (cmake/QuorvelMocIdentity.cmake): changed contents under an older file
  # time configure the build again too.
  file(MD5 "${real}" moc_sum)
  set(qwt_sum "none")
  if(EXISTS "${qwt_include_dir}/qwt_global.h")
    file(MD5 "${qwt_include_dir}/qwt_global.h" qwt_sum)
  endif()
  file(WRITE "${dir}/moc-identity.txt" "${moc_sum} ${qwt_sum}")
  string(APPEND QUORVEL_MOC_IDENTITY ", MD5 ${moc_sum}")
  if(NOT TARGET quorvel_moc_identity)
    add_custom_target(quorvel_moc_identity
      COMMAND "${CMAKE_COMMAND}" "-DREAL=${real}" "-DQWT_GLOBAL=${qwt_include_dir}/qwt_global.h"
              "-DSTAMP=${dir}/moc-identity.txt" "-DBINARY_DIR=${PROJECT_BINARY_DIR}"
              -P "${PROJECT_SOURCE_DIR}/cmake/QuorvelMocIdentity.cmake"
      COMMENT "Checking the moc behind the wrapper" VERBATIM)
  endif()
  configure_file("${PROJECT_SOURCE_DIR}/cmake/moc-wrapper.sh.in" "${dir}/moc-wrapper.sh" @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
  set(QUORVEL_MOC_WRAPPER "${dir}/moc-wrapper.sh" PARENT_SCOPE)
endfunction()

# The value of a definition of a Qt target in the configuration being made
# (CMAKE_BUILD_TYPE), for the generator expressions Qt's targets use:
# "$<$<CONFIG:Debug>:X>" and "$<$<NOT:$<CONFIG:Debug>>:X>". known is false for
# any other expression.
function(quorvel_fast_moc_configuration_value def out known)
  set(${known} TRUE PARENT_SCOPE)
  if(NOT def MATCHES "[$<>]")
    set(${out} "${def}" PARENT_SCOPE)
  elseif(def MATCHES "^\\$<\\$<(NOT:\\$<)?CONFIG:([A-Za-z0-9_,]+)>>?:([^$<>]*)>$")
    string(REPLACE "," ";" configs "${CMAKE_MATCH_2}")
    set(matches FALSE)
    foreach(config ${configs})
      string(TOUPPER "${config}" config)
      string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
      if(config STREQUAL type)
        set(matches TRUE)
      endif()
    endforeach()
    if(CMAKE_MATCH_1)
      if(matches)
        set(matches FALSE)
      else()
        set(matches TRUE)
      endif()
    endif()
    if(matches)
      set(${out} "${CMAKE_MATCH_3}" PARENT_SCOPE)
    else()
      set(${out} "" PARENT_SCOPE)
    endif()
  else()
    set(${known} FALSE PARENT_SCOPE)
  endif()
endfunction()

# The Qt modules (Core, Widgets, ...) that the targets below dir link, with
# the modules those link in turn.
function(quorvel_fast_moc_linked_qt_modules dir out)
  set(pending "")
  quorvel_fast_moc_collect_links("${dir}" pending)
  set(seen "")
  set(modules "")
  while(pending)
    list(POP_FRONT pending item)
    if(item IN_LIST seen OR NOT item MATCHES "^Qt5::([A-Za-z]+)$")
      continue()
    endif()
    list(APPEND seen "${item}")
    set(module "${CMAKE_MATCH_1}")
    if(NOT TARGET "${item}")
      continue()
    endif()
    get_target_property(type ${item} TYPE)
    if(type STREQUAL "EXECUTABLE")
      continue()
    endif()
    list(APPEND modules "${module}")
    get_target_property(links ${item} INTERFACE_LINK_LIBRARIES)
    if(links)
      list(APPEND pending ${links})
    endif()
  endwhile()
  list(REMOVE_DUPLICATES modules)
  list(SORT modules)
  set(${out} "${modules}" PARENT_SCOPE)
endfunction()

function(quorvel_fast_moc_collect_links dir out)
  set(found "${${out}}")
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(links ${target} ${property})
      if(links)
        list(APPEND found ${links})
      endif()
    endforeach()
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    quorvel_fast_moc_collect_links("${subdir}" found)
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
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
      set_property(TARGET ${target} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS quorvel_moc_identity)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    quorvel_fast_moc_apply("${subdir}")
  endforeach()
endfunction()
