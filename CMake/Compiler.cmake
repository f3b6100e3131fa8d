# The compiler, its flags, and what keeps rebuilds short.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR
        "Pellmora needs clang 19 or later, not ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}: "
        "g++ 12 destroys temporaries in co_await expressions twice, and older clang lacks std::expected. "
        "Configure with 'cmake --preset release' or run Scripts/run.")
endif()

set(CMAKE_CXX_STANDARD 23)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

add_compile_options(
    -Wall -Wextra -Wnon-virtual-dtor -Wimplicit-fallthrough
    -Wno-missing-field-initializers # Records have default member values, and callers name only what differs.
    -Wno-missing-braces
    -Wno-deprecated-declarations # std::stable_sort of libstdc++ 12 calls a function that libstdc++ itself deprecates.
    -fPIC -fvisibility=hidden
    -ffile-compilation-dir=.)
add_compile_definitions(QT_NO_KEYWORDS QT_NO_FOREACH)
add_link_options(-fuse-ld=mold -Wl,--as-needed)

if(PELLMORA_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_library(SanitizerOptions OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerOptions.cpp)
    link_libraries($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:SanitizerOptions>)
    target_sources(SanitizerOptions INTERFACE $<TARGET_OBJECTS:SanitizerOptions>)
else()
    add_compile_options(-ffunction-sections -fdata-sections)
    add_link_options(-Wl,--gc-sections)
endif()

find_program(PELLMORA_CCACHE ccache)
if(PELLMORA_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/cached-compile ${PROJECT_SOURCE_DIR})
endif()
