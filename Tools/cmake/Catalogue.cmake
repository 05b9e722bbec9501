# What the build needs to know of Content/catalogue.yaml's modules: which there are, which of them the menu lists,
# how their pictures are drawn and how CI plays them. CMake runs again when the catalogue changes.
#
# The catalogue writes each module as one flow map, which may go on over further lines indented deeper. Its
# plays and picture options are plain or "double-quoted" texts. Tests/App/CatalogueTest.cpp checks that what is
# read here is what the application reads.
#
# After tavik_read_catalogue():
#   TAVIK_CATALOGUE_LINES        the catalogue's lines, each module's entry joined into one
#   TAVIK_MODULES                every module's ID, in order
#   TAVIK_TRAININGS              those with a title, in order: the menu's list
#   TAVIK_PLAYS_<ID>             the module's plays, each "ID options..."
#   TAVIK_PICTURE_<ID>           the module's picture options, or a scene file below Content/
# and the file TAVIK_CATALOGUE_AS_READ says the same, for the test to compare.
set(TAVIK_CATALOGUE ${PROJECT_SOURCE_DIR}/Content/catalogue.yaml)
set(TAVIK_CATALOGUE_AS_READ ${CMAKE_BINARY_DIR}/catalogue-as-read.txt)

# The unquoted text of a flow value: "a, b" or c.
function(tavik_catalogue_text out value)
    string(STRIP "${value}" value)
    if(value MATCHES "^\"(.*)\"$")
        set(value "${CMAKE_MATCH_1}")
    endif()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

function(tavik_read_catalogue)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TAVIK_CATALOGUE})
    file(READ ${TAVIK_CATALOGUE} _text)
    # Square brackets and semicolons mean something to CMake's lists: <L>, <R> and <S> stand in for them.
    string(REPLACE "[" "<L>" _text "${_text}")
    string(REPLACE "]" "<R>" _text "${_text}")
    string(REPLACE ";" "<S>" _text "${_text}")
    string(REPLACE "\n" ";" _lines "${_text}")
    set(TAVIK_CATALOGUE_LINES)
    set(TAVIK_MODULES)
    set(TAVIK_TRAININGS)
    set(_section)
    set(_entry)
    foreach(_line IN LISTS _lines ITEMS _end_)
        if(_entry AND _line MATCHES "^    +[^ #]")
            string(STRIP "${_line}" _line)
            string(APPEND _entry " ${_line}")
            continue()
        endif()
        if(_entry)
            list(APPEND TAVIK_CATALOGUE_LINES "${_entry}")
            tavik_catalogue_module()
            set(_entry)
        endif()
        if(_line MATCHES "^([a-z]+):")
            set(_section ${CMAKE_MATCH_1})
        endif()
        if(_section STREQUAL "modules" AND _line MATCHES "^  [A-Za-z0-9_-]+: {")
            set(_entry "${_line}")
        elseif(NOT _line STREQUAL "_end_")
            list(APPEND TAVIK_CATALOGUE_LINES "${_line}")
        endif()
    endforeach()
    set(_read)
    foreach(_id IN LISTS TAVIK_MODULES)
        if(_id IN_LIST TAVIK_TRAININGS)
            string(APPEND _read "training ${_id}\n")
        endif()
        if(TAVIK_PICTURE_${_id})
            string(APPEND _read "picture ${_id} ${TAVIK_PICTURE_${_id}}\n")
        endif()
        foreach(_play IN LISTS TAVIK_PLAYS_${_id})
            string(APPEND _read "play ${_play}\n")
        endforeach()
    endforeach()
    file(CONFIGURE OUTPUT ${TAVIK_CATALOGUE_AS_READ} CONTENT "${_read}" @ONLY)
    foreach(_name TAVIK_CATALOGUE_LINES TAVIK_MODULES TAVIK_TRAININGS)
        set(${_name} "${${_name}}" PARENT_SCOPE)
    endforeach()
    foreach(_id IN LISTS TAVIK_MODULES)
        set(TAVIK_PLAYS_${_id} "${TAVIK_PLAYS_${_id}}" PARENT_SCOPE)
        set(TAVIK_PICTURE_${_id} "${TAVIK_PICTURE_${_id}}" PARENT_SCOPE)
    endforeach()
endfunction()

# Reads one module's joined entry, _entry, into the variables above.
macro(tavik_catalogue_module)
    string(REGEX MATCH "^  ([A-Za-z0-9_-]+): {(.*)}" _ "${_entry}")
    set(_id ${CMAKE_MATCH_1})
    set(_fields "${CMAKE_MATCH_2}")
    list(APPEND TAVIK_MODULES ${_id})
    if(_fields MATCHES "(^|, )title: ")
        list(APPEND TAVIK_TRAININGS ${_id})
    endif()
    set(TAVIK_PICTURE_${_id})
    if(_fields MATCHES "(^|, )picture: (\"[^\"]*\"|[^,}]*)")
        tavik_catalogue_text(TAVIK_PICTURE_${_id} "${CMAKE_MATCH_2}")
    endif()
    set(TAVIK_PLAYS_${_id})
    if(_fields MATCHES "(^|, )plays: <L>(.*)<R>")
        string(REGEX MATCHALL "\"[^\"]*\"|[^, \"][^,]*" _plays "${CMAKE_MATCH_2}")
        foreach(_play IN LISTS _plays)
            tavik_catalogue_text(_play "${_play}")
            string(STRIP "${_id} ${_play}" _play)
            list(APPEND TAVIK_PLAYS_${_id} "${_play}")
        endforeach()
    endif()
endmacro()
