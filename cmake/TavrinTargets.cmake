# Helpers that keep every folder's CMakeLists short and alike.

# tavrin_add_library(<target> [SUBDIRS <folders...>] [PUBLIC_LIBS <libs...>] [PRIVATE_LIBS <libs...>])
# One static library per source folder, made of every source in that folder and in the
# listed sub-folders. Only src/ is on the include path, so every include names the folder
# it reaches into ("core/settings.h"); scripts/check_layers.py keeps them to the declared uses.
function(tavrin_add_library target)
    cmake_parse_arguments(ARG "" "" "SUBDIRS;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
    set(folders ${CMAKE_CURRENT_SOURCE_DIR})
    foreach(sub IN LISTS ARG_SUBDIRS)
        list(APPEND folders ${CMAKE_CURRENT_SOURCE_DIR}/${sub})
    endforeach()
    set(sources)
    foreach(folder IN LISTS folders)
        file(GLOB found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h ${folder}/*.ui)
        list(APPEND sources ${found})
    endforeach()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# tavrin_add_tests([SUBDIRS <folders...>] LIBS <libs...>)
# Every tst_<name>.cpp of the calling folder (and of the listed sub-folders) becomes a Qt Test executable registered with
# CTest. Tests run headless and link the built-in resources, so they see the same ":/"
# files as the program, and they know where the real program is for black-box runs.
function(tavrin_add_tests)
    cmake_parse_arguments(ARG "" "" "SUBDIRS;LIBS" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    foreach(sub IN LISTS ARG_SUBDIRS)
        file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/tst_*.cpp)
        list(APPEND tests ${found})
    endforeach()
    foreach(source IN LISTS tests)
        get_filename_component(name ${source} NAME_WE)
        add_executable(${name} ${source})
        target_link_libraries(${name} PRIVATE ${ARG_LIBS} tavrin_testsupport tavrin_assets Qt5::Test)
        target_compile_options(${name} PRIVATE -Wall -Wextra)
        add_dependencies(${name} tavrin)
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TAVRIN_BINARY=$<TARGET_FILE:tavrin>")
    endforeach()
endfunction()
