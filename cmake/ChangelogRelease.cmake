# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT

# The release the tree is at, read from the newest entry of debian/changelog, which is the one
# place where a release's version, date and notes are written. Sets
#   CHISLOPLET_RELEASE_VERSION  the version, e.g. 1.0.0
#   CHISLOPLET_RELEASE_DATE     the date of the entry as YYYY-MM-DD
#   CHISLOPLET_RELEASE_NOTES    the entry's items as XML list items (<li>), one a line
set(changelog ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
# Read line by line; a semicolon in the text would split CMake's list, so it is held aside.
file(READ ${changelog} changelog_text)
string(REPLACE ";" "@semicolon@" changelog_text "${changelog_text}")
string(REPLACE "\n" ";" changelog_lines "${changelog_text}")

list(GET changelog_lines 0 heading)
if(NOT heading MATCHES "^chisloplet \\(([0-9]+\\.[0-9]+\\.[0-9]+)\\) ")
    message(FATAL_ERROR "debian/changelog: the first line names no version: ${heading}")
endif()
set(CHISLOPLET_RELEASE_VERSION ${CMAKE_MATCH_1})

# Each item ("  * ...", continued by deeper-indented lines) becomes one <li>.
set(notes "")
set(trailer "")
foreach(line IN LISTS changelog_lines)
    if(line MATCHES "^ -- .*>  (.*)$")
        set(trailer "${CMAKE_MATCH_1}")
        break()
    elseif(line MATCHES "^  \\* (.*)$")
        string(APPEND notes "\n${CMAKE_MATCH_1}")
    elseif(line MATCHES "^    +(.*)$")
        string(APPEND notes " ${CMAKE_MATCH_1}")
    endif()
endforeach()
string(REPLACE "@semicolon@" ";" notes "${notes}")
string(REPLACE "&" "&amp;" notes "${notes}")
string(REPLACE "<" "&lt;" notes "${notes}")
string(REPLACE ">" "&gt;" notes "${notes}")
string(REGEX REPLACE "\n([^\n]*)" "          <li>\\1</li>\n" CHISLOPLET_RELEASE_NOTES "${notes}")
string(REGEX REPLACE "\n$" "" CHISLOPLET_RELEASE_NOTES "${CHISLOPLET_RELEASE_NOTES}")

# The trailer's date is in RFC 2822 form: "Tue, 22 Dec 2026 12:00:00 +0000".
if(NOT trailer MATCHES "^[A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "debian/changelog: the first entry has no dated trailer line")
endif()
set(day ${CMAKE_MATCH_1})
set(month_name ${CMAKE_MATCH_2})
set(year ${CMAKE_MATCH_3})
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND month_names ${month_name} month)
if(month EQUAL -1)
    message(FATAL_ERROR "debian/changelog: unknown month ${month_name}")
endif()
math(EXPR month "${month} + 1")
string(LENGTH "${month}" month_digits)
if(month_digits EQUAL 1)
    set(month "0${month}")
endif()
string(LENGTH "${day}" day_digits)
if(day_digits EQUAL 1)
    set(day "0${day}")
endif()
set(CHISLOPLET_RELEASE_DATE "${year}-${month}-${day}")
