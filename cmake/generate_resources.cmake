# Writes ids.h and content.cpp of one resource library (see resources.cmake). Each is rewritten only when it changes,
# so that new wording recompiles nothing but the library itself.
cmake_minimum_required(VERSION 3.25)

function(write_if_changed file content)
    file(WRITE ${file}.new "// Generated from the resource library's .inc files.\n${content}")
    file(COPY_FILE ${file}.new ${file} ONLY_IF_DIFFERENT)
endfunction()

file(GLOB tables ${folder}/*.inc)
set(content "")
set(drawings)
foreach(table ${tables})
    file(READ ${table} text)
    cmake_path(GET table FILENAME file)
    string(APPEND content "#line 1 \"${file}\"\n${text}\n")

    string(REGEX MATCHALL "\n[A-Z]+\\([A-Za-z0-9_]+, *[0-9A-Fa-fx]+" entries "\n${text}")
    foreach(entry ${entries})
        string(REGEX MATCH "([A-Z]+)\\((.+), *(.+)" _ ${entry})
        set(type ${CMAKE_MATCH_1})
        set(symbol ${CMAKE_MATCH_2})
        math(EXPR id ${CMAKE_MATCH_3})
        string(REPLACE COMMAND TEXT space ${type})
        if(DEFINED taken_${space}_${id})
            message(SEND_ERROR "${name}: ${type} ${id} is both ${symbol} (${file}) and ${taken_${space}_${id}}")
        endif()
        set(taken_${space}_${id} "${symbol} (${file})")
        string(APPEND enum_${type} "    ${symbol} = ${id},\n")
    endforeach()

    string(REGEX MATCHALL "[a-z0-9_]+\\.svg" used "${text}")
    list(APPEND drawings ${used})
endforeach()

set(ids "#pragma once\n\n#include <cstdint>\n\nnamespace ui {\nclass Resources;\n}\n\nnamespace ${name} {\n\n")
foreach(enum Text Command Bitmap Icon Menu)
    string(TOUPPER ${enum} type)
    string(APPEND ids "enum class ${enum} : std::uint16_t {\n${enum_${type}}};\n\n")
endforeach()
write_if_changed(${out}/ids.h "${ids}const ui::Resources& Resources();\n\n}\n")

set(embedded "")
list(REMOVE_DUPLICATES drawings)
foreach(drawing ${drawings})
    set(path ${folder}/pictures/${drawing})
    if(NOT EXISTS ${path})
        set(path ${shared_pictures}/${drawing})
    endif()
    file(READ ${path} svg)
    string(APPEND embedded "library.AddDrawing(\"${drawing}\", R\"svg(${svg})svg\");\n")
endforeach()

set(entry "")
if(NOT static)
    set(entry "extern \"C\" const ui::Resources* TarnwellResources() { return &${name}::Resources(); }\n")
endif()
write_if_changed(${out}/content.cpp "#include \"${name}/ids.h\"
#include \"platform/ui/resources.h\"

#define TEXT(name, id, wording) library.AddText(id, wording);
#define COMMAND TEXT
#define BITMAP(name, id, width, height, ...) library.AddBitmap(id, {width, height}, {__VA_ARGS__}); library.NameBitmap(id, #name);
#define ICON(name, id, drawing) library.AddIcon(id, drawing);
#define MENU(name, id, ...) library.AddMenu(id, {__VA_ARGS__});

${entry}
const ui::Resources& ${name}::Resources()
{
    static const ui::Resources resources = [] {
        using namespace ui::menu;
        ui::Resources library;
${embedded}${content}
        return library;
    }();
    return resources;
}
")
file(TOUCH ${out}/stamp)
