# How every target of ours is compiled and linked: the warnings we keep the
# code clean of, the hardening Debian gives its packages, and no build path
# in the output. Included by the top-level project and by tools/picturegen.

include_guard(GLOBAL)
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

option(QVO_DEV_BUILD "Developer build: a compiler warning stops the build" OFF)

# The warnings apply to whatever the targets compile, Qt's moc and rcc
# output included: with Qt 6.4 that code compiles clean under them, and a
# warning it raises comes from one of our headers that moc read.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion)
if(QVO_DEV_BUILD)
    add_compile_options(-Werror)
endif()

# Hardened as dpkg-buildflags' hardening=+all builds Debian's packages: a
# position-independent executable, the stack protector on every function
# with an array or an address taken, stack clash and control-flow
# protection where the compiler and processor have them, and relocations
# resolved at start and then made read-only (full RELRO, BIND_NOW).
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported(LANGUAGES CXX)
add_compile_options(-fstack-protector-strong)
foreach(_flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "QVO_HAS${_flag}" _have)
    check_cxx_compiler_flag(${_flag} ${_have})
    if(${_have})
        add_compile_options(${_flag})
    endif()
endforeach()
add_link_options(LINKER:-z,relro LINKER:-z,now)
# The checked string and memory functions need the optimiser, and they would
# keep the sanitizers from seeing the calls they check: optimised builds
# without a sanitizer only. A compiler that defines the level itself is
# overruled, so every build gets the same.
if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
    add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()

# No folder of this machine in the binary (__FILE__, debug information):
# the same sources give the same bytes wherever they and the build folder
# lie. Of two maps that match, GCC takes the one given last, so the build
# folder, which may lie inside the sources, comes second. A Debug build
# keeps its paths, so that a debugger finds the sources from anywhere.
add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=>"
                    "$<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_BINARY_DIR}/=build/>")
