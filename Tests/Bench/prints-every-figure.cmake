# Runs the benchmark briefly and fails unless it prints each of its figures as a number. Speed is not judged.
execute_process(COMMAND ${BENCH} --short OUTPUT_VARIABLE output RESULT_VARIABLE result)
message("${output}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "quillfen-bench ended with ${result}")
endif()
foreach(name race_cpu_share_p99 race_frame_vs_fill race_draw_calls race_cpu_share_max scene_build_ms
             first_frame_vs_bare memory_over_bare_mib memory_growth_mib map_cpu_share_max
             server_ranking_crowd_vs_one server_race_record_crowd_vs_one server_race_list_crowd_vs_one
             server_popular_races_crowd_vs_one server_opponents_crowd_vs_one server_suggestions_crowd_vs_one
             server_nickname_search_crowd_vs_one)
    if(NOT output MATCHES "(^|\n)${name} -?[0-9]+(\\.[0-9]+)?\n")
        message(FATAL_ERROR "quillfen-bench printed no ${name}")
    endif()
endforeach()
