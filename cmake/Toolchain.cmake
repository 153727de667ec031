set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g1 -D_GLIBCXX_ASSERTIONS")
set(CMAKE_CXX_FLAGS_SANITIZE "-O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")

# Table rows leave out the fields they do not need. GCC 12 reports false overlaps inside std::string.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

set(VELUNDER_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(VELUNDER_SANITIZERS)
    add_compile_options(-fsanitize=${VELUNDER_SANITIZERS} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${VELUNDER_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths and the precompiled-header settings let every checkout share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>
        "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
endif()

find_program(MOLD mold)
if(MOLD)
    # Unless segments begin on a page, mold 1.10 now and then starts the read-only data in an unmapped one, and the
    # program cannot be loaded.
    add_link_options(-fuse-ld=mold LINKER:-z,separate-loadable-segments)
endif()
add_link_options(LINKER:--as-needed)

# The program's code stays resident in every run: a release leaves out what nothing calls, and keeps one copy of
# functions that compile to the same instructions, such as many templates' instances.
add_compile_options("$<$<CONFIG:Release>:-ffunction-sections;-fdata-sections>")
add_link_options("$<$<CONFIG:Release>:LINKER:--gc-sections>")
if(MOLD)
    add_link_options("$<$<CONFIG:Release>:LINKER:--icf=safe>")
endif()
