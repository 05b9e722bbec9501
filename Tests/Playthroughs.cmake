# play(ID [options...]): a run of `playthrough` that has to finish.
function(play)
    string(JOIN " " name playthrough ${ARGN})
    add_test(NAME ${name} COMMAND playthrough ${ARGN})
    set_tests_properties(${name} PROPERTIES LABELS playthrough)
endfunction()

# Every module's plays, as its entry in the catalogue lists them.
foreach(module IN LISTS TAVIK_MODULES)
    foreach(play IN LISTS TAVIK_PLAYS_${module})
        separate_arguments(play UNIX_COMMAND "${play}")
        play(${play})
    endforeach()
endforeach()
