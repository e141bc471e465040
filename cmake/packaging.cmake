# The Debian package of the programs (scripts/package): installed under /usr, depending on
# the libraries the programs load (found by dpkg-shlibdeps) and on what they run or need
# beside them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cytomarin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "PCR primer design for bisulfite sequencing")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Cytomarin designs PCR primer pairs for bisulfite sequencing, the standard way to read "
       "DNA methylation: a desktop program, the command line tool cytomarin-cli and the Python "
       "module cytomarin.")
set(CPACK_PACKAGE_CONTACT "Cytomarin developers <cytomarin@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# bowtie checks specificity; the desktop program needs Qt's platform plugins and its font.
set(cytomarin_depends "bowtie")
if(TARGET cytomarin)
  string(APPEND cytomarin_depends ", qt6-qpa-plugins, fonts-dejavu-core")
endif()
if(TARGET cytomarin_python)
  # The module is built for one Python version.
  string(REPLACE "." ";" python_version "${CYTOMARIN_PYTHON_VERSION}")
  list(GET python_version 0 python_major)
  list(GET python_version 1 python_minor)
  math(EXPR python_next "${python_minor} + 1")
  string(APPEND cytomarin_depends ", python3 (>= ${python_major}.${python_minor}), "
         "python3 (<< ${python_major}.${python_next})")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${cytomarin_depends}")
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR}/package)
include(CPack)
