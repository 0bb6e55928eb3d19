# tw_resources(name [STATIC] USES ...): a resource library, made from the folder's *.inc files, whose lines are
#
#   TEXT(Name, id, "wording")
#   COMMAND(Name, id, "prompt")                       a command, and the text that has its id
#   BITMAP(Name, id, width, height, "a.svg", ...)     several drawings make a strip of cells of that size
#   ICON(Name, id, "a.svg")
#   MENU(Name, id, Popup("&File", {Item("&New", Command::New, "Ctrl+N"), Separator()}), ...)
#
# Drawings are taken from the folder's pictures/, else from standins/resources/pictures/.
#
# The target <name>_ids gives "<name>/ids.h" with the enums Text, Command, Bitmap, Icon and Menu in namespace <name>.
# The target <name> holds the content: link it and call <name>::Resources(), or load lib<name>.so with
# ui::LoadResources. A library that is only part of one deliverable is STATIC.

function(tw_resources name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "STATIC" "" "USES")
    set(shared_pictures ${PROJECT_SOURCE_DIR}/standins/resources/pictures)
    set(generator ${PROJECT_SOURCE_DIR}/cmake/generate_resources.cmake)
    set(out ${PROJECT_BINARY_DIR}/generated/${name}/${name})
    file(GLOB inputs CONFIGURE_DEPENDS *.inc pictures/*.svg ${shared_pictures}/*.svg)
    # A removed file must make the library stale too.
    file(CONFIGURE OUTPUT ${out}/inputs CONTENT "${inputs}")
    add_custom_command(
        OUTPUT ${out}/stamp
        BYPRODUCTS ${out}/ids.h ${out}/content.cpp
        COMMAND ${CMAKE_COMMAND} -Dname=${name} -Dfolder=${CMAKE_CURRENT_SOURCE_DIR} -Dstatic=${arg_STATIC}
                -Dshared_pictures=${shared_pictures} -Dout=${out} -P ${generator}
        DEPENDS ${inputs} ${generator} ${out}/inputs
        COMMENT "Collecting the resources of ${name}")
    add_custom_target(${name}_generated DEPENDS ${out}/stamp)

    add_library(${name}_ids INTERFACE)
    add_dependencies(${name}_ids ${name}_generated)
    target_include_directories(${name}_ids INTERFACE ${PROJECT_BINARY_DIR}/generated/${name})
    _tw_publish_folder(${name}_ids INTERFACE)

    _tw_folder_sources(sources)
    if(arg_STATIC)
        add_library(${name} STATIC ${out}/content.cpp ${sources})
    else()
        add_library(${name} SHARED ${out}/content.cpp ${sources})
        install(TARGETS ${name} LIBRARY DESTINATION lib)
    endif()
    target_link_libraries(${name} PUBLIC ${name}_ids ui ${arg_USES})
    _tw_use_header(${name} pch_widgets)
endfunction()
