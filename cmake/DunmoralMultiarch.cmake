# Debian keeps libraries in a folder per CPU, lib/<multiarch triplet>
# (lib/x86_64-linux-gnu), and its packages must put them there. GNUInstallDirs
# chooses that folder only for the prefix /usr, but a build is configured for
# /usr/local and packaged for /usr: so on Debian and its kin the multiarch
# folder is the default for every prefix. ld.so, pkg-config and find_package
# all look there under /usr/local too. Included before GNUInstallDirs; a
# CMAKE_INSTALL_LIBDIR given on the command line wins.
if(NOT DEFINED CMAKE_INSTALL_LIBDIR AND NOT WIN32 AND CMAKE_LIBRARY_ARCHITECTURE
   AND EXISTS /etc/debian_version)
    set(CMAKE_INSTALL_LIBDIR "lib/${CMAKE_LIBRARY_ARCHITECTURE}" CACHE PATH
        "Object code libraries (lib/${CMAKE_LIBRARY_ARCHITECTURE}, Debian's multiarch folder)")
endif()
