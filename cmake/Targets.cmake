# tovel_library(name [folder...]): a static library of every .cpp in the folders (default: the current one).
function(tovel_library name)
    set(folders ${ARGN})
    if(NOT folders)
        set(folders .)
    endif()
    list(TRANSFORM folders APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folders})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# tovel_link_whole(program library...): components register themselves, so nothing of these libraries may be dropped.
function(tovel_link_whole program)
    target_link_libraries(${program} PRIVATE ${ARGN})
    foreach(library ${ARGN})
        set_property(TARGET ${program} PROPERTY LINK_LIBRARY_OVERRIDE_${library} WHOLE_ARCHIVE)
    endforeach()
endfunction()
