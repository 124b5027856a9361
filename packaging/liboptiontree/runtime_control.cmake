# Read by cpack with the library's packages, before it makes them. CPack
# 3.25 would run ldconfig from postinst and postrm scripts for the shared
# library, where Debian wants a trigger; so its own library scanning stays
# off for this package, and the dependencies, the shlibs file and the
# trigger are written here instead. Expects OPTIONTREE_LIBRARY_FILE (the
# built library) and OPTIONTREE_RUNTIME_PACKAGE.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_DEBIAN_OPTIONTREE_RUNTIME_PACKAGE_SHLIBDEPS OFF)

set(control_dir "${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/optiontree-control")
file(MAKE_DIRECTORY "${control_dir}/debian")
file(TOUCH "${control_dir}/debian/control")  # dpkg-shlibdeps reads it
execute_process(COMMAND dpkg-shlibdeps -O "${OPTIONTREE_LIBRARY_FILE}"
                WORKING_DIRECTORY "${control_dir}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT result EQUAL 0 OR NOT output MATCHES "^shlibs:Depends=(.+)$")
  message(FATAL_ERROR "dpkg-shlibdeps failed on ${OPTIONTREE_LIBRARY_FILE}: ${errors}")
endif()
set(CPACK_DEBIAN_OPTIONTREE_RUNTIME_PACKAGE_DEPENDS "${CMAKE_MATCH_1}")

# Programs built against this version need at least this version.
string(REGEX REPLACE "^lib(.+)([0-9]+)$" "lib\\1 \\2" soname_fields "${OPTIONTREE_RUNTIME_PACKAGE}")
file(WRITE "${control_dir}/shlibs"
     "${soname_fields} ${OPTIONTREE_RUNTIME_PACKAGE} (>= ${CPACK_PACKAGE_VERSION})\n")
file(WRITE "${control_dir}/triggers" "activate-noawait ldconfig\n")
set(CPACK_DEBIAN_OPTIONTREE_RUNTIME_PACKAGE_CONTROL_EXTRA
    "${control_dir}/shlibs;${control_dir}/triggers")
