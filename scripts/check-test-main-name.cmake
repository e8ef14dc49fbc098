# Fails when a test file uses the name main for anything but its main
# function: tests/common/testmain.h makes main a macro in every test file, and
# a local variable, parameter or helper called main would fail to compile with
# an error about the macro's expansion, far from the cause. Comments (line and
# block), string literals (raw ones too) and character literals are not code
# and may say "main".
#
# tests/CMakeLists.txt includes this file and calls the function at
# configuration; run alone it checks the files of -DQUORVEL_CHECK_FILES=a;b:
#   cmake -DQUORVEL_CHECK_FILES=FILE -P scripts/check-test-main-name.cmake
function(quorvel_check_test_main_name)
  foreach(src ${ARGN})
    if(NOT src MATCHES "\\.(cpp|h)$")
      continue()
    endif()
    # Only lines that name main, open or close a block comment or open or
    # close a raw string matter; the comment's or raw string's state carries
    # from one such line to the next.
    file(STRINGS "${src}" lines REGEX "main|/\\*|\\*/|R\"|\\)[A-Za-z0-9_]*\"")
    # Square brackets would join list elements when the list is split.
    string(REPLACE "[" "<" lines "${lines}")
    string(REPLACE "]" ">" lines "${lines}")
    set(in_comment FALSE)
    set(raw_end "")
    foreach(line IN LISTS lines)
      set(rest "${line}")
      set(code "")
      while(NOT rest STREQUAL "")
        if(in_comment OR NOT raw_end STREQUAL "")
          if(in_comment)
            set(end "*/")
          else()
            set(end "${raw_end}")
          endif()
          string(FIND "${rest}" "${end}" close)
          if(close LESS 0)
            break()
          endif()
          string(LENGTH "${end}" length)
          math(EXPR after "${close} + ${length}")
          string(SUBSTRING "${rest}" ${after} -1 rest)
          set(in_comment FALSE)
          set(raw_end "")
          continue()
        endif()
        # Whichever comes first of a string, a character, a line comment and
        # a block comment: a "//" or "/*" in a string opens no comment, a
        # quote in a comment or a character ('"') opens no string.
        string(FIND "${rest}" "\"" quote)
        string(FIND "${rest}" "'" apostrophe)
        string(FIND "${rest}" "//" line_comment)
        string(FIND "${rest}" "/*" block)
        set(first -1)
        foreach(position ${quote} ${apostrophe} ${line_comment} ${block})
          if(position GREATER_EQUAL 0 AND (first LESS 0 OR position LESS first))
            set(first ${position})
          endif()
        endforeach()
        if(first LESS 0)
          string(APPEND code "${rest}")
          break()
        endif()
        string(SUBSTRING "${rest}" 0 ${first} part)
        string(APPEND code "${part} ")
        string(SUBSTRING "${rest}" ${first} -1 rest)
        if(first EQUAL line_comment)
          break()
        elseif(first EQUAL block)
          string(SUBSTRING "${rest}" 2 -1 rest)
          set(in_comment TRUE)
        elseif(first EQUAL apostrophe)
          # A character, unless the apostrophe follows a digit or a name
          # other than a character's prefix (a digit separator, 1'000).
          if((NOT part MATCHES "[A-Za-z0-9_]$" OR part MATCHES "(^|[^A-Za-z0-9_])(u8|u|U|L)$")
             AND rest MATCHES "^'([^'\\\\]|\\\\.)+'")
            string(LENGTH "${CMAKE_MATCH_0}" length)
          else()
            set(length 1)
          endif()
          string(SUBSTRING "${rest}" ${length} -1 rest)
        elseif(part MATCHES "R$" AND rest MATCHES "^\"([^ ()\\\t]*)\\(")
          # A raw string, R"delimiter( ... )delimiter", over lines or not:
          # quotes in it end nothing.
          set(raw_end ")${CMAKE_MATCH_1}\"")
          string(LENGTH "${CMAKE_MATCH_0}" length)
          string(SUBSTRING "${rest}" ${length} -1 rest)
        elseif(rest MATCHES "^\"([^\"\\\\]|\\\\.)*\"")
          string(LENGTH "${CMAKE_MATCH_0}" length)
          string(SUBSTRING "${rest}" ${length} -1 rest)
        else()
          # A string not closed on its line.
          break()
        endif()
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
