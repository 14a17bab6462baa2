# Delay-loading for the system DLLs the program imports that are not KnownDLLs.
#
# The loader resolves a program's static imports before any of its code runs, searching the
# program's own folder first: a bcrypt.dll or version.dll planted beside a copy in Downloads would
# load with its elevation. Debian 12's linker has no --dependent-load-flag, so these DLLs are
# delay-loaded instead: the first call loads each, after the program has restricted the search to
# the system folder (platform::RestrictLibrarySearch, the first thing it does).
#
# skyvane_delay_load(TARGET DLL...) makes a delay-import library of every export of each DLL's
# import library (dlltool --output-delaylib) and links all of them whole, ahead of everything
# else, so every reference to those DLLs resolves to its delay stub and the plain import libraries
# that come later are never used.
function(skyvane_delay_load target)
    set(folder ${CMAKE_BINARY_DIR}/delayload)
    file(MAKE_DIRECTORY ${folder})
    set(libraries)
    foreach(dll ${ARGN})
        string(REGEX REPLACE "\\.[^.]*$" "" stem ${dll})
        string(TOLOWER ${stem} stem)
        find_library(import_${stem} NAMES lib${stem}.a PATHS /usr/${CMAKE_CXX_COMPILER_TARGET}/lib
                     /usr/x86_64-w64-mingw32/lib NO_DEFAULT_PATH REQUIRED)
        execute_process(COMMAND ${CMAKE_NM} --defined-only ${import_${stem}}
                        OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "nm could not read ${import_${stem}}")
        endif()
        string(REGEX MATCHALL "[ \t]I __imp_[A-Za-z0-9_@]+" imports "${symbols}")
        set(exports)
        foreach(import ${imports})
            string(REGEX REPLACE ".*__imp_" "" name ${import})
            # Interface ids the import library carries as data are not the DLL's exports.
            if(NOT name MATCHES "^(IID|LIBID|CLSID|DIID)_")
                list(APPEND exports ${name})
            endif()
        endforeach()
        list(REMOVE_DUPLICATES exports)
        list(JOIN exports "\n    " lines)
        file(WRITE ${folder}/${stem}.def "LIBRARY ${dll}\nEXPORTS\n    ${lines}\n")
        set(library ${folder}/lib${stem}_delay.a)
        execute_process(COMMAND ${CMAKE_DLLTOOL} --input-def ${folder}/${stem}.def --dllname ${dll}
                                --output-delaylib ${library}
                        RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "dlltool could not make ${library}")
        endif()
        list(APPEND libraries ${library})
    endforeach()
    target_link_options(${target} PRIVATE "LINKER:--whole-archive" ${libraries} "LINKER:--no-whole-archive")
    target_link_libraries(${target} PRIVATE delayimp)
endfunction()
