# Deployment settings: cache variables that are compiled into the game through BuildSettings.cpp.in.

function(tovel_setting name default description)
    set(TOVEL_${name} "${default}" CACHE STRING "${description}")
    string(REGEX REPLACE "([\\\\\"])" "\\\\\\1" escaped "${TOVEL_${name}}")
    set(${name} "\"${escaped}\"" PARENT_SCOPE)
endfunction()

function(tovel_require_form name count characters description)
    string(LENGTH "${TOVEL_${name}}" length)
    if(NOT length EQUAL count OR NOT TOVEL_${name} MATCHES "^[${characters}]+$")
        message(FATAL_ERROR "TOVEL_${name} must be ${count} ${description}.")
    endif()
endfunction()

tovel_setting(SAVE_KEY "qorvel@PlumeKite" "Key of the player's files: 16 ASCII characters. Another key cannot read existing files")
tovel_setting(RELAY_HOST "" "The relay server for identity checks. Empty: the game serves itself")
tovel_setting(RELAY_KEY "" "The relay's frame key: 32 digits")
tovel_setting(RELAY_IV "" "The relay's initialisation vector: 16 digits")
tovel_setting(VERIFY_SECRET "" "The verification service's secret: 32 hexadecimal digits")

tovel_setting(DISPLAY_NAME "指尖小事" "The game's name as players see it")
tovel_setting(AD_APP_ID "" "The game's id at the video provider")
tovel_setting(AD_SKIP_SLOT "" "Slot id of the videos that skip a level")
tovel_setting(AD_HINT_SLOT "" "Slot id of the videos that show a hint")
tovel_setting(AD_UNLOCK_SLOT "" "Slot id of the videos that unlock a screen of levels")

tovel_setting(TESTER_NAME "" "The tester's user name. Empty: nobody can log in")
tovel_setting(TESTER_PASSWORD "" "The tester's password. Empty: nobody can log in")

foreach(link SHORT_VIDEO VIDEO_SITE MICRO_BLOG)
    tovel_setting(${link}_URL "" "Web address of the studio's account")
    tovel_setting(${link}_PACKAGE "" "Package name of the app that shows the account")
endforeach()
tovel_setting(SHORT_VIDEO_DEEP_LINK "" "Deep link to the studio's account")
tovel_setting(VIDEO_SITE_DEEP_LINK "" "Deep link to the studio's account")
tovel_setting(STORE_REVIEW_URL "" "Address of the game's page in the store")

tovel_require_form(SAVE_KEY 16 " -~" "ASCII characters")
if(NOT TOVEL_RELAY_HOST STREQUAL "")
    tovel_require_form(RELAY_KEY 32 "0-9" "digits when TOVEL_RELAY_HOST is set")
    tovel_require_form(RELAY_IV 16 "0-9" "digits when TOVEL_RELAY_HOST is set")
    tovel_require_form(VERIFY_SECRET 32 "0-9a-fA-F" "hexadecimal digits when TOVEL_RELAY_HOST is set")
endif()
