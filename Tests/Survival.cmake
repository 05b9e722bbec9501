# Runs that every module with a walkthrough has to survive, in the build's own flavour (with the
# sanitizers in the sanitize preset): leaving and starting again at seeded moments, a trainee who plays
# about before the walkthrough, and for the modules that rooms share, rooms over a network that lags, loses
# and jitters, with trainees who load at very different speeds. New
# modules of the catalogue are picked up when CMake runs again. A few seeds run among the tests; more are
# a matter of `-DTAVIK_SURVIVAL_SEEDS=50`, and Docs/performance.md says how to run only these.
set(TAVIK_SURVIVAL_SEEDS 1 CACHE STRING "How many seeds each survival run is tried with")
set(TAVIK_CHAOS_SECONDS 10 CACHE STRING "How long the trainee plays about before the walkthrough")
# Runs that fail for a fault not mended yet: shown by ctest as disabled, not left out, until they pass. A
# name disables every seed of that run; a name with a seed, that seed alone.
# The top filter's room under the first condition: the trainer waits for good at the filter elements' split
# key (SkFilterElementInstallation), which a trainee's turn does not place.
set(survival_known_faults "reactor-13 room 1")

# The catalogue's lines, each module's entry in one.
set(lines ${TAVIK_CATALOGUE_LINES})

# The networks and members that a room survives, one after another as the seeds go on: lag one way and
# the jitter above it in milliseconds, the share of messages lost in percent, trainees who act at the first
# moment they can, and trainees who load up to so many times slower than the trainer.
set(room_conditions
    "--room 3 --lag 150 --loss 10 --jitter 100 --hasty --slowest-load 8"
    "--room 4 --lag 300 --loss 15 --jitter 150 --slowest-load 12"
    "--room 4 --lag 50 --loss 5 --jitter 200 --hasty --slowest-load 16"
    "--room 4 --lag 250 --loss 12 --jitter 40 --hasty --slowest-load 2")
list(LENGTH room_conditions room_condition_count)

# survive(NAME options...): a run of `playthrough` that has to finish, once for every seed. With ROOM first,
# each seed plays the module as a room under the next of the conditions above.
function(survive name)
    set(options ${ARGN})
    set(room FALSE)
    if(options MATCHES "^ROOM;")
        list(POP_FRONT options)
        set(room TRUE)
    endif()
    foreach(seed RANGE 1 ${TAVIK_SURVIVAL_SEEDS})
        set(these ${options})
        if(room)
            math(EXPR which "(${seed} - 1) % ${room_condition_count}")
            list(GET room_conditions ${which} condition)
            separate_arguments(condition UNIX_COMMAND "${condition}")
            list(APPEND these ${condition})
        endif()
        # What these judge is that every member finishes with every copy alike; whether the trainee sees what
        # it acts on is judged by the catalogue's own plays.
        add_test(NAME "survive ${name} ${seed}" COMMAND playthrough ${these} --seed ${seed} --allow-unseen)
        set_tests_properties("survive ${name} ${seed}" PROPERTIES LABELS "test;survival" TIMEOUT 1500)
        if(name IN_LIST survival_known_faults OR "${name} ${seed}" IN_LIST survival_known_faults)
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
                    survive("${module} room" ROOM ${module})
                endif()
            endif()
        endforeach()
    endif()
endforeach()
