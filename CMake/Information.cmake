# Info.json tells the program its version and which services it may contact. By default there are none.

set(PELLMORA_BUILD_NUMBER 1 CACHE STRING "The number of this build")
set(PELLMORA_API_BASE_URL "" CACHE STRING "The address of the web service that takes feedback")
set(PELLMORA_UPDATE_FEED_URL "" CACHE STRING "The address of the update feed")
set(PELLMORA_UPDATE_PUBLIC_KEY "" CACHE STRING "The Ed25519 key that updates are checked with, in Base64")
set(PELLMORA_SUPPORT_ADDRESS "" CACHE STRING "The e-mail address for feedback that could not be sent")
option(PELLMORA_DEVELOPER_TOOLS "Show the developer tools on the About page" OFF)

block()
    set(keys PellmoraAPIBaseURL PellmoraUpdateFeedURL PellmoraUpdatePublicKey PellmoraSupportAddress
        PellmoraDeveloperTools)
    set(options PELLMORA_API_BASE_URL PELLMORA_UPDATE_FEED_URL PELLMORA_UPDATE_PUBLIC_KEY PELLMORA_SUPPORT_ADDRESS
        PELLMORA_DEVELOPER_TOOLS)
    foreach(key option IN ZIP_LISTS keys options)
        if(${option} MATCHES "[\"\\\n]")
            message(FATAL_ERROR "${option} must not hold quotes, backslashes or line breaks.")
        elseif(${option})
            string(APPEND optional_entries "\"${key}\": \"${${option}}\",\n    ")
        endif()
    endforeach()

    configure_file(${PROJECT_SOURCE_DIR}/Resources/Info.json.in share/pellmora/Info.json @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/share/pellmora/Info.json DESTINATION share/pellmora)
endblock()
