# DLLs that a Windows target loads at the first call of one of their
# functions instead of at its start: the target links them through an import
# library of the delaying kind, made here from the toolchain's own import
# library (every function it exports).
#   tessaron_delay_load(target dll...)
# The delaying import library takes the place of the ordinary one in the
# target's link interface, so it must not be linked ordinarily as well.

function(tessaron_delay_load target)
  foreach(dll IN LISTS ARGN)
    set(folder ${CMAKE_BINARY_DIR}/delayload)
    set(library ${folder}/lib${dll}_delay.a)
    if(NOT TARGET delayload_${dll})
      find_file(TESSARON_IMPORT_${dll} lib${dll}.a PATHS ${CMAKE_FIND_ROOT_PATH}/lib
                NO_DEFAULT_PATH REQUIRED)
      execute_process(COMMAND ${CMAKE_NM} -g --defined-only ${TESSARON_IMPORT_${dll}}
                      OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
      string(REGEX MATCHALL "__imp_[A-Za-z0-9_@?$]+" imports "${symbols}")
      list(TRANSFORM imports REPLACE "^__imp_" "")
      list(REMOVE_DUPLICATES imports)
      list(JOIN imports "\n" exports)
      file(WRITE ${folder}/${dll}.def "LIBRARY ${dll}.dll\nEXPORTS\n${exports}\n")
      add_custom_command(OUTPUT ${library}
                         COMMAND ${CMAKE_DLLTOOL} --input-def ${folder}/${dll}.def
                                 --output-delaylib ${library} --dllname ${dll}.dll
                         DEPENDS ${folder}/${dll}.def VERBATIM)
      add_custom_target(delayload_${dll} DEPENDS ${library})
    endif()
    add_dependencies(${target} delayload_${dll})
    target_link_libraries(${target} PUBLIC ${library})
  endforeach()
endfunction()
