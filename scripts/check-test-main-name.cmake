# Fails when a test file uses the name main for anything but its main
# function: tests/common/testmain.h makes main a macro in every test file, and
# a local variable, parameter or helper called main would fail to compile with
# an error about the macro's expansion, far from the cause. Comments (line and
# block) and string literals are not code and may say "main".
#
# tests/CMakeLists.txt includes this file and calls the function at
# configuration; run alone it checks the files of -DQUORVEL_CHECK_FILES=a;b:
#   cmake -DQUORVEL_CHECK_FILES=FILE -P scripts/check-test-main-name.cmake
function(quorvel_check_test_main_name)
  foreach(src ${ARGN})
    if(NOT src MATCHES "\\.(cpp|h)$")
      continue()
    endif()
    # Only lines that name main or open or close a block comment matter; the
    # comment state carries from one such line to the next.
    file(STRINGS "${src}" lines REGEX "main|/\\*|\\*/")
    # Square brackets would join list elements when the list is split.
    string(REPLACE "[" "<" lines "${lines}")
    string(REPLACE "]" ">" lines "${lines}")
    set(in_comment FALSE)
    foreach(line IN LISTS lines)
      set(rest "${line}")
      set(code "")
      while(NOT rest STREQUAL "")
        if(in_comment)
          string(FIND "${rest}" "*/" close)
          if(close LESS 0)
            break()
          endif()
          math(EXPR after "${close} + 2")
          string(SUBSTRING "${rest}" ${after} -1 rest)
          set(in_comment FALSE)
          continue()
        endif()
        # Strings first, so that a "//" or "/*" in one opens no comment.
        string(REGEX REPLACE "\"([^\"\\\\]|\\\\.)*\"" "\"\"" rest "${rest}")
        string(FIND "${rest}" "//" line_comment)
        string(FIND "${rest}" "/*" block)
        if(line_comment GREATER_EQUAL 0 AND (block LESS 0 OR line_comment LESS block))
          string(SUBSTRING "${rest}" 0 ${line_comment} part)
          string(APPEND code "${part}")
          break()
        endif()
        if(block LESS 0)
          string(APPEND code "${rest}")
          break()
        endif()
        string(SUBSTRING "${rest}" 0 ${block} part)
        string(APPEND code "${part} ")
        math(EXPR after "${block} + 2")
        string(SUBSTRING "${rest}" ${after} -1 rest)
        set(in_comment TRUE)
      endwhile()
      if(code MATCHES "(^|[^A-Za-z0-9_])main([^A-Za-z0-9_]|$)"
         AND NOT code MATCHES "^[ \t]*int[ \t]+main[ \t]*\\(")
        message(FATAL_ERROR "${src} uses the name main for something else than its main function:\n"
          "  ${line}\n"
          "tests/common/testmain.h turns main into a macro in every test file (so that the tests of a "
          "component share one executable); give it another name.")
      endif()
    endforeach()
  endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED QUORVEL_CHECK_FILES)
  quorvel_check_test_main_name(${QUORVEL_CHECK_FILES})
endif()
