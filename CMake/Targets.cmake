# How modules, programs and their precompiled headers are declared.

include(GNUInstallDirs)

# The build folder is laid out like an installation, so the program finds its companions and data alike in both.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

set(PELLMORA_COMMON_HEADERS
    <algorithm> <array> <chrono> <coroutine> <functional> <map> <memory> <optional> <ranges> <set> <span> <variant>
    <vector> <QDateTime> <QHash> <QObject> <QPointer> <QRectF> <QSet> <QString> <QStringList> <QUrl> <QUuid> <QVariant>)

# Lets the target and its users include <Name/...> from the current folder, and nothing from the folders beside it.
function(pellmora_export_headers target name)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# A static library of every source file below the current folder, but for a main.cpp.
function(pellmora_add_module name)
    cmake_parse_arguments(PARSE_ARGV 1 module "" "" "PUBLIC;PRIVATE;PRECOMPILE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.h *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    # A new source file does not make moc run again, but a change to an included script does.
    file(CONFIGURE OUTPUT SourceList.cmake CONTENT "# ${sources}")
    include(${CMAKE_CURRENT_BINARY_DIR}/SourceList.cmake)
    pellmora_export_headers(${name} ${name})
    target_link_libraries(${name} PUBLIC ${module_PUBLIC} PRIVATE ${module_PRIVATE})
    target_precompile_headers(${name} PRIVATE ${PELLMORA_COMMON_HEADERS} ${module_PRECOMPILE})
endfunction()
