# Fixtures shared by every test program: the test runner's main, the per-case fixture, scripted prompts.
file(GLOB support_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp
     ${CMAKE_SOURCE_DIR}/tests/support/*.h)
add_library(testsupport STATIC ${support_sources})
_braidmere_use_pch(testsupport test)
_braidmere_unity_sources(testsupport)
_braidmere_moc_in_batch(testsupport)
target_link_libraries(testsupport PUBLIC core $<TARGET_NAME_IF_EXISTS:platform>
                                         $<TARGET_NAME_IF_EXISTS:platform_ui>)
