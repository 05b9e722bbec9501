# Runs that every module with a walkthrough has to survive, in the build's own flavour (with the
# sanitizers in the sanitize preset): leaving and starting again at seeded moments, a trainee who plays
# about before the walkthrough, and for the modules that rooms share, rooms over a lossy network. New
# modules of the catalogue are picked up when CMake runs again. A few seeds run among the tests; more are
# a matter of `-DTAVIK_SURVIVAL_SEEDS=50`, and Docs/performance.md says how to run only these.
set(TAVIK_SURVIVAL_SEEDS 1 CACHE STRING "How many seeds each survival run is tried with")
set(TAVIK_CHAOS_SECONDS 10 CACHE STRING "How long the trainee plays about before the walkthrough")
# Runs that fail for a fault not mended yet: shown by ctest as disabled, not left out, until they pass.
set(survival_known_faults)

# The catalogue's lines, each module's entry in one.
set(lines ${TAVIK_CATALOGUE_LINES})

# survive(NAME options...): a run of `playthrough` that has to finish, once for every seed.
function(survive name)
    foreach(seed RANGE 1 ${TAVIK_SURVIVAL_SEEDS})
        add_test(NAME "survive ${name} ${seed}" COMMAND playthrough ${ARGN} --seed ${seed})
        set_tests_properties("survive ${name} ${seed}" PROPERTIES LABELS "test;survival" TIMEOUT 1500)
        if(name IN_LIST survival_known_faults)
            set_tests_properties("survive ${name} ${seed}" PROPERTIES DISABLED TRUE)
        endif()
    endforeach()
endfunction()

foreach(line IN LISTS lines)
    if(NOT line MATCHES "^  ([A-Za-z0-9_-]+): {(.*walkthrough: .*)}")
        continue()
    endif()
    set(module ${CMAKE_MATCH_1})
    set(entry ${CMAKE_MATCH_2})
    survive("${module} leaves" ${module} --leaves 3)
    survive("${module} chaos" ${module} --chaos ${TAVIK_CHAOS_SECONDS})
    # A room shares a module whose root is seen over the network.
    if(entry MATCHES "root: ([A-Za-z0-9_]+)")
        set(root ${CMAKE_MATCH_1})
        foreach(template IN LISTS lines)
            if(template MATCHES "^  ${root}: ([^ ]+)$")
                file(READ ${PROJECT_SOURCE_DIR}/Content/${CMAKE_MATCH_1}.yaml prefab)
                if(prefab MATCHES "NetworkView")
                    survive("${module} room" ${module} --room 3 --lag 80 --loss 5)
                endif()
            endif()
        endforeach()
    endif()
endforeach()
