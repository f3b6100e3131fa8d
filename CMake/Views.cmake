# How QML files become modules such as "Pellmora".

# Gathers every QML file below the current folder in share/pellmora/qml/URI, with the dots of the URI as folders, where
# each is a type named after its file. The build folder holds links, so an edit needs no build at all. A release also
# gets each file's byte code, which the target MODULE waits for. A module without files yet is an empty one.
function(pellmora_add_views module uri)
    string(REPLACE . / path ${uri})
    set(destination share/pellmora/qml/${path})
    set(folder ${PROJECT_BINARY_DIR}/${destination})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS *.qml)
    file(GLOB links ${folder}/*.qml)
    file(REMOVE ${folder}/qmldir ${links})
    file(MAKE_DIRECTORY ${folder})

    set(index "module ${uri}\n")
    foreach(file IN LISTS files)
        cmake_path(GET file STEM type)
        set(link ${folder}/${type}.qml)
        if(EXISTS ${link})
            message(FATAL_ERROR "There are two views named ${type}; one is ${file}.")
        endif()
        file(CREATE_LINK ${file} ${link} SYMBOLIC)

        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        if(singleton)
            string(APPEND index "singleton ")
        endif()
        string(APPEND index "${type} 1.0 ${type}.qml\n")

        if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
            add_custom_command(OUTPUT ${link}c COMMAND Qt6::qmlcachegen --only-bytecode -o ${link}c ${file} DEPENDS ${file})
            list(APPEND bytecode ${link}c)
        endif()
    endforeach()
    file(WRITE ${folder}/qmldir ${index})

    add_custom_target(${module}Qml DEPENDS ${bytecode})
    add_dependencies(${module} ${module}Qml)
    install(FILES ${files} ${bytecode} ${folder}/qmldir DESTINATION ${destination})
endfunction()
