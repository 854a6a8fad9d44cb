# The benchmarks' test: a salon of the smallest size is made (or taken from the cache), then every
# benchmark and its floor run a few times on it. It fails when the generator fails or a benchmark breaks
# (a path that fails, prompts, gives a wrong result, measures nothing, or leaves a transaction or a
# reading statement behind), or when a path misses its budget scaled to this run: the smallest salon holds
# little, but CI builds for debugging, checks memory and runs the tests side by side, so each budget (and
# ratio) is taken BUDGET_SCALE times.
foreach(var MAKE_SALON BENCH CACHE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "smoke.cmake needs -D${var}=...")
  endif()
endforeach()

execute_process(COMMAND ${MAKE_SALON} --cache ${CACHE} --seed 1 --size 0.002
                OUTPUT_VARIABLE salon OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "make_salon failed (${made})")
endif()

# In random order, twice, as scripts/bench runs them: a path that leaves something behind for the next one
# breaks it whichever comes first.
if(NOT DEFINED BUDGET_SCALE)
  set(BUDGET_SCALE 10)
endif()
# A sanitized build keeps several times the memory of the program it checks.
if(NOT DEFINED MEMORY_SCALE)
  set(MEMORY_SCALE 1)
endif()
execute_process(COMMAND ${BENCH} --salon ${salon} --work ${CACHE} --benchmark_min_time=0.01
                        --benchmark_repetitions=2 --benchmark_enable_random_interleaving=true
                        --enforce-budgets --budget-scale ${BUDGET_SCALE} --memory-scale ${MEMORY_SCALE}
                        --least-runs 2
                RESULT_VARIABLE ran)
if(ran EQUAL 3)
  message(FATAL_ERROR "braidmere_bench: a path misses its budget, even taken ${BUDGET_SCALE} times")
elseif(NOT ran EQUAL 0)
  message(FATAL_ERROR "braidmere_bench failed (${ran})")
endif()
