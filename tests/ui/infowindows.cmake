# The About and advert windows: their designs against the real widgets, their
# texts, and the one-copy and reopening rules.
find_package(Qt6 REQUIRED COMPONENTS Test)

foreach(test books_test infowindows_test)
    add_executable(${test} ${test}.cpp)
    target_link_libraries(${test} PRIVATE ui Qt6::Test)
    add_test(NAME ${test} COMMAND ${test})
    set_tests_properties(${test} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endforeach()
