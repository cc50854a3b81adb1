# Helpers that keep every folder's CMakeLists short and alike, and the settings that keep a build
# of the program with its three hundred test programs short on a small machine.

# Shared libraries: each test program then links only its own file, instead of copying the
# libraries it uses into itself again. The benchmarks build static libraries, as a release would.
option(TAVRIN_SHARED_LIBS "Build the program's libraries as shared libraries" ON)
# "full" for a debugger, "lines" for back-traces with file and line only (a third of the
# compiler's output), "none".
set(TAVRIN_DEBUG_INFO "full" CACHE STRING "Debug information in the build: full, lines or none")
set_property(CACHE TAVRIN_DEBUG_INFO PROPERTY STRINGS full lines none)

# Unity builds: each library is compiled as a few large files, so the Qt headers every source
# includes are read once a batch instead of once a file (a third of the compile time).
option(TAVRIN_UNITY_BUILD "Compile each library in batches of its sources" ON)
set(TAVRIN_UNITY_BATCH_SIZE 8 CACHE STRING "Sources compiled together in a unity build")
if(TAVRIN_UNITY_BUILD)
    find_package(Python3 COMPONENTS Interpreter)
    if(NOT Python3_Interpreter_FOUND)
        message(STATUS "No python3: the libraries are compiled file by file")
        set(TAVRIN_UNITY_BUILD OFF)
    endif()
endif()

# Puts every library's sources into unity batches, keeping apart the files that declare the
# same file-local name (scripts/unity_groups.py); called once all libraries exist. The batches
# are chosen when CMake runs: a name added later that clashes in its batch fails to compile
# until CMake runs again.
function(tavrin_unity_batches)
    get_property(targets GLOBAL PROPERTY TAVRIN_UNITY_TARGETS)
    set(listing "")
    foreach(target IN LISTS targets)
        get_target_property(folder ${target} SOURCE_DIR)
        get_target_property(sources ${target} SOURCES)
        foreach(source IN LISTS sources)
            if(source MATCHES "\\.cpp$")
                get_filename_component(source ${source} ABSOLUTE BASE_DIR ${folder})
                string(APPEND listing "${target}\t${source}\n")
            endif()
        endforeach()
    endforeach()
    set(listing_file ${PROJECT_BINARY_DIR}/unity-sources.txt)
    file(WRITE ${listing_file} "${listing}")
    execute_process(
        COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/unity_groups.py
                ${TAVRIN_UNITY_BATCH_SIZE} ${listing_file}
        OUTPUT_VARIABLE batches
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "scripts/unity_groups.py failed")
    endif()
    string(REPLACE "\n" ";" batches "${batches}")
    foreach(line IN LISTS batches)
        if(line MATCHES "^([^\t]+)\t([0-9]+)\t(.+)$")
            get_target_property(folder ${CMAKE_MATCH_1} SOURCE_DIR)
            set_source_files_properties(${CMAKE_MATCH_3} DIRECTORY ${folder}
                PROPERTIES UNITY_GROUP ${CMAKE_MATCH_1}_${CMAKE_MATCH_2})
        endif()
    endforeach()
    foreach(target IN LISTS targets)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    endforeach()
endfunction()

# CMake's automatic moc runs moc through cmake/moc.sh.in, which leaves out the compiler's own
# include folders: moc read the C++ library behind every Qt header, half of all its time.
find_package(Qt5 5.15 REQUIRED COMPONENTS Core)
get_target_property(TAVRIN_MOC Qt5::moc IMPORTED_LOCATION)
set(TAVRIN_MOC_SKIPPED "|")
foreach(folder IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
    string(APPEND TAVRIN_MOC_SKIPPED "${folder}|")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/moc.sh.in ${PROJECT_BINARY_DIR}/CMakeFiles/moc.in/moc @ONLY)
file(COPY ${PROJECT_BINARY_DIR}/CMakeFiles/moc.in/moc DESTINATION ${PROJECT_BINARY_DIR}/CMakeFiles
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                     WORLD_EXECUTE)

# Gives every target of the folder and the folders below it that uses the automatic moc the
# moc above; called once all targets exist.
function(tavrin_use_moc_wrapper folder)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(automoc ${target} AUTOMOC)
        if(automoc)
            set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${PROJECT_BINARY_DIR}/CMakeFiles/moc)
        endif()
    endforeach()
    get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(sub IN LISTS folders)
        tavrin_use_moc_wrapper(${sub})
    endforeach()
endfunction()

include(GNUInstallDirs)
# Installed, the program lies in bin/; its private libraries, plugins and helper programs lie
# together in lib/tavrin/ (never in the shared lib/), and its data in share/tavrin/.
set(TAVRIN_INSTALL_PRIVATEDIR lib/tavrin)
set(TAVRIN_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/tavrin)
if(TAVRIN_SHARED_LIBS)
    set(TAVRIN_LIBRARY_TYPE SHARED)
    # A library built anew is found by the programs that load it at run time: they need no link.
    set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
    # Installed, the libraries and plugins find each other in their own folder, and the program
    # finds them through its own search path (tavrin_installed_program). Every file gets a
    # search path when it is built, which the installation can then rewrite.
    set(CMAKE_INSTALL_RPATH "\$ORIGIN")
    set(CMAKE_BUILD_RPATH "\$ORIGIN")
else()
    set(TAVRIN_LIBRARY_TYPE STATIC)
endif()

# mold links the largest test program in a second, where ld took most of a minute.
find_program(TAVRIN_MOLD mold)
if(TAVRIN_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

if(TAVRIN_DEBUG_INFO STREQUAL "lines")
    add_compile_options(-g1)
elseif(TAVRIN_DEBUG_INFO STREQUAL "none")
    add_compile_options(-g0)
elseif(NOT TAVRIN_DEBUG_INFO STREQUAL "full")
    message(FATAL_ERROR "TAVRIN_DEBUG_INFO is full, lines or none, not ${TAVRIN_DEBUG_INFO}")
endif()

# Precompiled headers: the Qt headers every batch includes (cmake/precompiled.h) are compiled
# once, by tavrin_pch, and every library and test program reuses that one file. clang reads
# from it only what a batch uses, which cut a sanitized batch's compile by a fifth to a third;
# GCC loads all of it (125 MB) for every batch, which cost as much as reading the headers as
# text in unity batches, so the GCC build reads them as text. The compiler takes the file only
# where every definition it was made with is defined alike, so tavrin_pch has the definitions
# all targets share and no Qt module's own.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(precompiled_default ON)
else()
    set(precompiled_default OFF)
endif()
option(TAVRIN_PRECOMPILED_HEADERS "Compile the common Qt headers once for every target"
    ${precompiled_default})
if(TAVRIN_PRECOMPILED_HEADERS)
    find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets)
    # The headers are compiled for a target with a source of its own; the source is empty.
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CMakeFiles/tavrin_pch.cpp CONTENT "")
    add_library(tavrin_pch OBJECT ${PROJECT_BINARY_DIR}/CMakeFiles/tavrin_pch.cpp)
    set_target_properties(tavrin_pch PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_precompile_headers(tavrin_pch PRIVATE ${CMAKE_CURRENT_LIST_DIR}/precompiled.h)
    # Qt Core brings its include folder, -fPIC and QT_NO_DEBUG as every target gets them.
    target_link_libraries(tavrin_pch PRIVATE Qt5::Core)
    target_include_directories(tavrin_pch SYSTEM PRIVATE
        $<TARGET_PROPERTY:Qt5::Gui,INTERFACE_INCLUDE_DIRECTORIES>
        $<TARGET_PROPERTY:Qt5::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        # clang would refuse a cached copy whose headers' times differ from a fresh checkout's.
        target_compile_options(tavrin_pch PRIVATE -Xclang -fno-pch-timestamp)
    endif()
endif()

# tavrin_use_precompiled_headers(<target>)
# The target compiles with the shared precompiled headers; it must link Qt.
function(tavrin_use_precompiled_headers target)
    if(TAVRIN_PRECOMPILED_HEADERS)
        target_precompile_headers(${target} REUSE_FROM tavrin_pch)
        # The meta-object file of a target holds next to nothing (each source includes its
        # own): loading the headers would cost it ten times its compile.
        get_target_property(folder ${target} BINARY_DIR)
        set_source_files_properties(${folder}/${target}_autogen/mocs_compilation.cpp
            PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            # ccache sees the precompiled header in the preprocessed file only with this.
            target_compile_options(${target} PRIVATE -fpch-preprocess)
        endif()
    endif()
endfunction()

# tavrin_add_library(<target> [SUBDIRS <folders...>] [SOURCES <files...>] [PUBLIC_LIBS <libs...>]
#                    [PRIVATE_LIBS <libs...>])
# One library per source folder, made of every source in that folder and in the listed
# sub-folders, or of the listed SOURCES where the folder also holds a plugin's files. Only src/
# is on the include path, so every include names the folder it reaches into
# ("core/settings.h"); scripts/check_layers.py keeps them to the declared uses.
function(tavrin_add_library target)
    cmake_parse_arguments(ARG "" "" "SUBDIRS;SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
    set(sources ${ARG_SOURCES})
    if(NOT sources)
        set(folders ${CMAKE_CURRENT_SOURCE_DIR})
        foreach(sub IN LISTS ARG_SUBDIRS)
            list(APPEND folders ${CMAKE_CURRENT_SOURCE_DIR}/${sub})
        endforeach()
        foreach(folder IN LISTS folders)
            file(GLOB found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h ${folder}/*.ui)
            list(APPEND sources ${found})
        endforeach()
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    endif()
    add_library(${target} ${TAVRIN_LIBRARY_TYPE} ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    tavrin_use_precompiled_headers(${target})
    set_property(GLOBAL APPEND PROPERTY TAVRIN_UNITY_TARGETS ${target})
    if(TAVRIN_SHARED_LIBS)
        # Every symbol a library uses comes from a library it declares; a sanitizer's runtime
        # comes with the program instead.
        if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
            target_link_options(${target} PRIVATE -Wl,--no-undefined)
        endif()
        install(TARGETS ${target} LIBRARY DESTINATION ${TAVRIN_INSTALL_PRIVATEDIR})
    endif()
endfunction()

# tavrin_add_plugin(<target> NAME <file name> SOURCES <files...> LIBS <libs...>)
# A plugin that the program loads from its plugin folder on first use (ProgramFolders): written
# beside the program as lib<NAME>.so and installed into the private library folder. It links none of the program's own libraries; what it
# shares with the program are interfaces defined in their headers.
function(tavrin_add_plugin target)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS" ${ARGN})
    add_library(${target} MODULE ${ARG_SOURCES})
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME ${ARG_NAME}
        LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/src/app)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PRIVATE ${ARG_LIBS})
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    install(TARGETS ${target} LIBRARY DESTINATION ${TAVRIN_INSTALL_PRIVATEDIR})
endfunction()

# tavrin_installed_program(<target>)
# The program itself, installed into bin/, finds its private libraries in lib/tavrin/.
function(tavrin_installed_program target)
    set_target_properties(${target} PROPERTIES
        INSTALL_RPATH "\$ORIGIN/../${TAVRIN_INSTALL_PRIVATEDIR}")
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# Tests are linked several to a program and compiled in unity batches: compiling each test on
# its own read the same headers four hundred times and was most of a build's time. OFF gives
# every test a program of its own again.
option(TAVRIN_GROUPED_TESTS "Link the tests of a folder into a few programs" ON)
if(TAVRIN_GROUPED_TESTS AND NOT TAVRIN_UNITY_BUILD)
    set(TAVRIN_GROUPED_TESTS OFF)
endif()

# tavrin_add_tests([SUBDIRS <folders...>] LIBS <libs...> [SEPARATE <tests...>])
# Every tst_<name>.cpp of the calling folder (and of the listed sub-folders) becomes a Qt Test
# registered with CTest under its name. Tests run headless and link the built-in resources, so
# they see the same ":/" files as the program, and they know where the real program is for
# black-box runs. A test named in SEPARATE keeps a program of its own, named after it, which the
# folder's CMakeLists can give definitions, libraries and dependencies of its own.
function(tavrin_add_tests)
    cmake_parse_arguments(ARG "" "" "SUBDIRS;LIBS;SEPARATE" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    foreach(sub IN LISTS ARG_SUBDIRS)
        file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/tst_*.cpp)
        list(APPEND tests ${found})
    endforeach()
    # Which program each test goes into: "-" is a program of its own.
    set(listing "")
    set(ordered "")
    foreach(source IN LISTS tests)
        get_filename_component(name ${source} NAME_WE)
        if(TAVRIN_GROUPED_TESTS AND NOT name IN_LIST ARG_SEPARATE)
            string(APPEND listing "tests\t${source}\n")
        else()
            set(program_of_${name} "-")
            list(APPEND ordered ${source})
        endif()
    endforeach()
    if(listing)
        set(listing_file ${CMAKE_CURRENT_BINARY_DIR}/test-sources.txt)
        file(WRITE ${listing_file} "${listing}")
        execute_process(
            COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/unity_groups.py --tests
                    ${TAVRIN_UNITY_BATCH_SIZE} ${listing_file}
            OUTPUT_VARIABLE placed
            RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "scripts/unity_groups.py --tests failed")
        endif()
        string(REPLACE "\n" ";" placed "${placed}")
        foreach(line IN LISTS placed)
            if(line MATCHES "^[^\t]+\t([^\t]+)\t([0-9]+)\t(.+)$")
                get_filename_component(name ${CMAKE_MATCH_3} NAME_WE)
                set(program_of_${name} ${CMAKE_MATCH_1})
                set(batch_of_${name} ${CMAKE_MATCH_2})
                # A batch compiles its files in the order they are added: the script's.
                list(APPEND ordered ${CMAKE_MATCH_3})
            endif()
        endforeach()
    endif()
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" folder "${folder}")
    foreach(source IN LISTS ordered)
        get_filename_component(name ${source} NAME_WE)
        if(program_of_${name} STREQUAL "-")
            set(program ${name})
        else()
            set(program tests_${folder}_${program_of_${name}})
        endif()
        # A test declares its classes in its own file and includes their meta-object code
        # ("tst_name.moc"), so moc reads that file alone: CMake's automatic moc would first
        # scan every header the test includes, which cost more than compiling some tests.
        # The folder is made here, which spares every test a second process at build time.
        set(moc_folder ${CMAKE_CURRENT_BINARY_DIR}/${name}_moc)
        file(MAKE_DIRECTORY ${moc_folder})
        add_custom_command(OUTPUT ${moc_folder}/${name}.moc
            COMMAND Qt5::moc ${source} -o ${moc_folder}/${name}.moc
            DEPENDS ${source} Qt5::moc
            VERBATIM)
        if(NOT TARGET ${program})
            add_executable(${program})
            set_target_properties(${program} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
            target_link_libraries(${program} PRIVATE ${ARG_LIBS} tavrin_testsupport tavrin_assets
                                                     Qt5::Test)
            # Tests are compiled with less optimisation than the program: the code under test
            # keeps the libraries' own, and the test's is run once.
            target_compile_options(${program} PRIVATE -Wall -Wextra -O1)
            tavrin_use_precompiled_headers(${program})
            # Where the program and its plugins are, and the sources a test may read.
            target_compile_definitions(${program} PRIVATE
                TAVRIN_PROGRAM_DIR="$<TARGET_FILE_DIR:tavrin>"
                TAVRIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
            add_dependencies(${program} tavrin)
            if(NOT program STREQUAL name)
                target_sources(${program} PRIVATE $<TARGET_OBJECTS:tavrin_testmain>)
                target_compile_definitions(${program} PRIVATE TAVRIN_TEST_REGISTRY)
                set_target_properties(${program} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
            endif()
        endif()
        target_sources(${program} PRIVATE ${source} ${moc_folder}/${name}.moc)
        target_include_directories(${program} PRIVATE ${moc_folder})
        if(NOT program STREQUAL name)
            set_source_files_properties(${source} PROPERTIES
                UNITY_GROUP ${program}_${batch_of_${name}})
        endif()
        # A test named in TAVRIN_SPLIT_TESTS ("<name>=<parts>") runs as that many CTest
        # entries, <name>_1 to <name>_<parts>, each holding every so many of its data rows
        # (TestPart::runsRow), so that CTest spreads one long test over several cores.
        set(parts 1)
        foreach(entry IN LISTS TAVRIN_SPLIT_TESTS)
            if(entry MATCHES "^${name}=([0-9]+)$")
                set(parts ${CMAKE_MATCH_1})
                set_property(GLOBAL APPEND PROPERTY TAVRIN_SPLIT_FOUND ${name})
            endif()
        endforeach()
        set(cost "")
        foreach(entry IN LISTS TAVRIN_TEST_COSTS)
            if(entry MATCHES "^${name}=([0-9]+)$")
                math(EXPR cost "${CMAKE_MATCH_1} / ${parts}")
                set_property(GLOBAL APPEND PROPERTY TAVRIN_COSTED_FOUND ${name})
            endif()
        endforeach()
        if(name IN_LIST TAVRIN_THREADED_TESTS)
            set_property(GLOBAL APPEND PROPERTY TAVRIN_THREADED_FOUND ${name})
        endif()
        foreach(part RANGE 1 ${parts})
            set(entry_name ${name})
            set(part_environment "")
            if(parts GREATER 1)
                set(entry_name ${name}_${part})
                set(part_environment ";TAVRIN_TEST_PART=${part}/${parts}")
            endif()
            add_test(NAME ${entry_name} COMMAND ${program})
            # A test function may take long on a busy machine; Qt's own limit of five minutes
            # would end it while it still works, so it gets CTest's limit on the whole test.
            set_tests_properties(${entry_name} PROPERTIES
                ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TAVRIN_BINARY=$<TARGET_FILE:tavrin>;QTEST_FUNCTION_TIMEOUT=900000;TAVRIN_TEST=${name}${part_environment}")
            if(name IN_LIST TAVRIN_THREADED_TESTS)
                set_tests_properties(${entry_name} PROPERTIES LABELS threads)
            endif()
            if(name IN_LIST TAVRIN_SERIAL_TESTS)
                set_tests_properties(${entry_name} PROPERTIES RUN_SERIAL TRUE)
            endif()
            if(cost)
                set_tests_properties(${entry_name} PROPERTIES COST ${cost})
            endif()
        endforeach()
    endforeach()
endfunction()
