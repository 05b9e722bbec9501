# play(ID [options...]): a run of `playthrough` that has to finish.
function(play)
    string(JOIN " " name playthrough ${ARGN})
    add_test(NAME ${name} COMMAND playthrough ${ARGN})
    set_tests_properties(${name} PROPERTIES LABELS playthrough)
endfunction()

play(demo)
play(template)
play(narrator-sample)
play(effects-sample)
play(demo --shots shots/demo)
