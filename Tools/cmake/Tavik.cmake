# Compiler settings, and the few functions from which every target is made.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
    # GCC 12 destroys the temporaries of a co_await expression twice.
    message(FATAL_ERROR "Tavik Training needs Clang 16 or newer: configure with `cmake --preset release`.")
endif()

option(TAVIK_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Content that the build makes (narration, effects) lies here, laid out like Content/.
set(TAVIK_GENERATED_CONTENT ${CMAKE_BINARY_DIR}/content)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
include_directories(${PROJECT_SOURCE_DIR})

if(TAVIK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

option(TAVIK_PCH "Precompile the headers that nearly every file includes" ON)

find_program(CCACHE ccache)
if(CCACHE)
    # Precompiled headers are cached only when ccache may overlook their timestamps and defines.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
if(TAVIK_PCH)
    add_compile_options(-Xclang -fno-pch-timestamp)
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)

# Everything that run.sh needs.
add_custom_target(programs)

# tavik_library(NAME [PUBLIC libraries...] [PRIVATE libraries...] [SOURCES globs...])
# A library of every source file in and below the current folder, or of those that SOURCES matches.
function(tavik_library name)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE;SOURCES" ${ARGN})
    if(NOT ARG_SOURCES)
        set(ARG_SOURCES *.cpp)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_SOURCES})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    if(folder MATCHES "^(Engine|Framework|Implementations|App|Tools/Playthrough)" AND
       NOT folder MATCHES "^Engine/Rooms/Protocol")
        tavik_precompile(${name} ENGINE)
    else()
        tavik_precompile(${name})
    endif()
endfunction()

# tavik_classes(NAME [PUBLIC libraries...] [PRIVATE libraries...] [SOURCES globs...])
# The library of one folder of a client in Implementations, like tavik_library, whose classes the function
# Register<NAME>(Registry&) of the folder's Classes.h adds. The application links every such library and calls
# every such function: a module's folder is all that it needs.
function(tavik_classes name)
    tavik_library(${name} ${ARGN})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set_property(GLOBAL APPEND PROPERTY TAVIK_CLASS_LIBRARIES ${name})
    set_property(GLOBAL APPEND PROPERTY TAVIK_CLASS_FOLDERS ${folder})
endfunction()

# tavik_precompile(TARGET [ENGINE] [HEADERS headers...])
# Precompiles, for each file of the target, the standard library headers that nearly every file includes,
# and with ENGINE the engine's objects and components too: together about half of a file's compile time.
function(tavik_precompile target)
    if(NOT TAVIK_PCH)
        return()
    endif()
    cmake_parse_arguments(ARG "ENGINE" "" "HEADERS" ${ARGN})
    set(headers <algorithm> <array> <chrono> <functional> <iostream> <map> <memory> <optional> <set>
        <sstream> <string> <unordered_map> <variant> <vector> ${ARG_HEADERS})
    if(ARG_ENGINE)
        list(APPEND headers ${PROJECT_SOURCE_DIR}/Engine/Core/Component.h)
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# tavik_program(NAME libraries...)
# A program made of the current folder's main.cpp.
function(tavik_program name)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_compile_definitions(${name} PRIVATE TAVIK_VERSION="${PROJECT_VERSION}")
    add_dependencies(programs ${name})
endfunction()
