# Run as a script: writes OUTPUT, a source file that knows a digest of each folder of the packer.
file(GLOB folders RELATIVE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/*)
set(rows "")
foreach(folder ${folders})
    file(GLOB_RECURSE files ${CMAKE_CURRENT_LIST_DIR}/${folder}/*)
    set(digests "")
    foreach(file ${files})
        file(SHA256 ${file} digest)
        string(APPEND digests ${digest})
    endforeach()
    if(files)
        string(SHA256 digest ${digests})
        string(APPEND rows "    if (folder == \"${folder}\") return \"${digest}\";\n")
    endif()
endforeach()
file(CONFIGURE OUTPUT ${OUTPUT} @ONLY CONTENT [[
#include <stdexcept>
#include <string_view>
namespace pack {
std::string_view ModuleDigest(std::string_view folder)
{
@rows@    throw std::logic_error("the packer has no such folder");
}
}
]])
