# What `cmake --install` puts on a Linux system: both programs and their
# manual pages. The pages are compressed at build time as Debian keeps
# them (gzip -9n: no name or time stamp inside, so the same page always
# gives the same bytes).
include(GNUInstallDirs)

install(TARGETS kitsplay kitsview RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

find_program(TESSARON_GZIP gzip REQUIRED)
set(man_pages)
foreach(page kitsplay.1 kitsview.1)
  set(source ${CMAKE_SOURCE_DIR}/docs/man/${page})
  set(copy ${CMAKE_BINARY_DIR}/man/${page})
  add_custom_command(
    OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${TESSARON_GZIP} -9nf ${copy}
    DEPENDS ${source}
    COMMENT "Compressing the manual page ${page}"
    VERBATIM)
  list(APPEND man_pages ${copy}.gz)
endforeach()
add_custom_target(man_pages ALL DEPENDS ${man_pages})
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
