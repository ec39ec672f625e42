# Run first when installing: refuses a prefix that would put any installed file into the data folder
# of the user who installs, the folder the launcher fills and the user owns. TREVAMO_INSTALL_DIRS
# holds the install folders relative to the prefix.
if(IS_ABSOLUTE "$ENV{XDG_DATA_HOME}")
    set(data_home "$ENV{XDG_DATA_HOME}")
elseif(NOT "$ENV{HOME}" STREQUAL "")
    set(data_home "$ENV{HOME}/.local/share")
else()
    return()
endif()

# Both sides with their links resolved as far as they exist, so that a linked ~/.local is seen through.
function(trevamo_resolve path out)
    cmake_path(ABSOLUTE_PATH path NORMALIZE)
    set(tail "")
    while(NOT EXISTS "${path}")
        cmake_path(GET path FILENAME name)
        cmake_path(GET path PARENT_PATH parent)
        if(parent STREQUAL path)
            break()
        endif()
        set(tail "/${name}${tail}")
        set(path "${parent}")
    endwhile()
    file(REAL_PATH "${path}" path)
    set(${out} "${path}${tail}" PARENT_SCOPE)
endfunction()

trevamo_resolve("${data_home}/trevamo" data)
foreach(dir ${TREVAMO_INSTALL_DIRS})
    trevamo_resolve("$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${dir}" target)
    cmake_path(IS_PREFIX data "${target}" NORMALIZE inside)
    if(inside)
        message(FATAL_ERROR "Installing into ${target} would write into the data folder ${data}. "
                            "Choose another prefix.")
    endif()
endforeach()
