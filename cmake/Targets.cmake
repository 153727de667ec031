# Sources are found by folder: adding a class edits no list. A program's entry point is its Main.cpp.

set(VELUNDER_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <future> <map> <memory> <optional> <ranges> <set>
    <span> <string> <string_view> <unordered_map> <unordered_set> <vector> <fmt/format.h> <glm/glm.hpp> <tsl/ordered_map.h>)

function(velunder_find_sources result)
    set(found)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
        list(APPEND found ${files})
    endforeach()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

function(velunder_library name)
    cmake_parse_arguments(arg "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    velunder_find_sources(sources ${arg_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${arg_PUBLIC})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${name} PRIVATE ${VELUNDER_COMMON_HEADERS})
endfunction()

function(velunder_program name)
    cmake_parse_arguments(arg "" "" "FOLDERS;LINK" ${ARGN})
    velunder_find_sources(sources ${arg_FOLDERS})
    list(FILTER sources INCLUDE REGEX "/Main\\.cpp$")
    if(sources)
        add_executable(${name} ${sources})
        target_link_libraries(${name} PRIVATE ${arg_LINK})
    endif()
endfunction()

# Thin archives only name their objects, so a one-file change relinks at once.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")
