# One interface target that every Letterfall target links: language level, warnings and the
# rule that every conversion between bytes and text names its charset.
add_library(letterfall_flags INTERFACE)
target_compile_features(letterfall_flags INTERFACE cxx_std_20)
target_compile_options(letterfall_flags INTERFACE -Wall -Wextra -Wpedantic)
if(LETTERFALL_WERROR)
    target_compile_options(letterfall_flags INTERFACE -Werror)
endif()
target_compile_definitions(letterfall_flags INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_KEYWORDS
    QT_DISABLE_DEPRECATED_UP_TO=0x060000)
# The version users see (--version, the About box) is the project's, set once in project().
target_compile_definitions(letterfall_flags INTERFACE LETTERFALL_VERSION="${PROJECT_VERSION}")
target_include_directories(letterfall_flags INTERFACE ${PROJECT_SOURCE_DIR})
if(LETTERFALL_SANITIZE)
    # Every finding fails the test that made it: undefined behaviour stops the process as an
    # address error does.
    set(sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(letterfall_flags INTERFACE ${sanitize_flags})
    target_link_options(letterfall_flags INTERFACE ${sanitize_flags})
endif()

# letterfall_core_library(NAME LIBS...): a static library of every .cpp directly in the
# calling folder.
function(letterfall_core_library name)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC letterfall_flags ${ARGN})
endfunction()
