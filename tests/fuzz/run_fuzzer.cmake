# Runs one fuzz target for a bounded time: cmake -DFUZZER=<binary> -DSEEDS=<seed folder>
# -DWORK=<scratch folder> -DSECONDS=<n> [-DDICTIONARY=<file>] -P run_fuzzer.cmake
# The seeds are copied into WORK, which the fuzzer grows; a finding (failed property, sanitizer
# report, timeout, memory limit) fails the run and leaves its input in WORK.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus)
file(GLOB seeds ${SEEDS}/*)
file(COPY ${seeds} DESTINATION ${WORK}/corpus)

set(options "")
if(DICTIONARY)
    list(APPEND options -dict=${DICTIONARY})
endif()
execute_process(
    COMMAND ${FUZZER} ${options}
        -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix=${WORK}/ ${WORK}/corpus
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    file(GLOB findings ${WORK}/crash-* ${WORK}/leak-* ${WORK}/timeout-* ${WORK}/oom-*)
    message(FATAL_ERROR "${FUZZER} found a problem (exit ${result}). Reproduce with:\n"
        "  ${FUZZER} ${findings}")
endif()
