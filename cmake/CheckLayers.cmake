# Checks that the sources' includes point downward only.
#   cmake -DSOURCE_DIR=<repo>/src -P CheckLayers.cmake
# Every folder under src/ has a rank; a file may include its own folder and
# folders of a lower rank, never one of the same or a higher rank. A folder
# missing from the table fails the check, so a new one is ranked on purpose.
# docs/architecture.md draws the same table.

set(layer_foundation 0)
set(layer_widgets 1)
set(layer_db 1)
set(layer_link 2)
set(layer_telephony 3)
set(layer_consoles 4)
set(layer_contacts 5)
set(layer_notify 6)
set(layer_media 7)
set(layer_news 7)
set(layer_calendar 7)
set(layer_core 8)
set(layer_app 9)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayers: SOURCE_DIR is not set")
endif()

file(GLOB folders LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
set(violations "")
foreach(folder IN LISTS folders)
  if(NOT IS_DIRECTORY "${SOURCE_DIR}/${folder}")
    continue()
  endif()
  if(NOT DEFINED layer_${folder})
    string(APPEND violations "  src/${folder}/ has no rank in cmake/CheckLayers.cmake\n")
    continue()
  endif()
  set(rank ${layer_${folder}})
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[A-Za-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([A-Za-z_]+)/.*$" "\\1" target "${line}")
      if(target STREQUAL folder OR NOT DEFINED layer_${target})
        continue()
      endif()
      if(NOT layer_${target} LESS rank)
        file(RELATIVE_PATH shown "${SOURCE_DIR}/.." "${source}")
        string(STRIP "${line}" line)
        string(APPEND violations
               "  ${shown} (${folder}, rank ${rank}): ${line} (${target}, rank ${layer_${target}})\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Includes that point sideways or upward:\n${violations}")
endif()
message(STATUS "Layering: every include points downward")
