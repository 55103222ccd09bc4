# The suite's programs, each a target of that name: the quiz and the seven calculators.
set(SUITE_CALCULATORS doravel mirtago pelunda vantrel korbesk tesmola lisnoya)
set(SUITE_PROGRAMS kvarnis ${SUITE_CALCULATORS})

# suite_write_program_table(<output>)
# Writes to <output> one C++ initialiser row {"name", "path"} for each program, in the order of
# SUITE_PROGRAMS, for whatever starts the built programs by name. What includes the table depends
# on ${SUITE_PROGRAMS}, so that they are built before it runs.
function(suite_write_program_table output)
    set(rows "")
    foreach(program IN LISTS SUITE_PROGRAMS)
        string(APPEND rows "{\"${program}\", \"$<TARGET_FILE:${program}>\"},\n")
    endforeach()
    file(GENERATE OUTPUT ${output} CONTENT "${rows}")
endfunction()
